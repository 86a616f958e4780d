/*
 * Shared helpers for the report tests: they build fixture paths, load templates from text, search
 * prepared sheets for items by name, and build a sample report. LoadTemplate wraps a bare fragment
 * in a report element named repTest and gives "test.xml" as its source, which is the name later
 * error messages carry. SampleReport's constructor loads the fixture template, then fills two
 * in-memory tables, binds them to its datasets, attaches those to the report and sets variables
 * whose values are single-quoted expression texts.
 */
#include "ReportTestSupport.h"

QString ReportFixture(const char* name)
{
    return QStringLiteral(TRALVIN_TEST_FIXTURES "/report/") + QLatin1String(name);
}

void LoadTemplate(TfrxReport& report, const QString& xml)
{
    // Only the check trims; the untrimmed text is what gets loaded. For example, "<page
    // name='P'/>" becomes "<report name=\"repTest\"><page name='P'/></report>", which is why the
    // template-check tests expect messages that start with "repTest:".
    const QString text = xml.trimmed().startsWith(QLatin1String("<report"))
                             ? xml
                             : QStringLiteral("<report name=\"repTest\">") + xml + QStringLiteral("</report>");
    report.LoadFromText(text.toUtf8(), QStringLiteral("test.xml"));
}

const TPreparedItem* FindItem(const TPreparedReport& prepared, const QString& name, int* sheet)
{
    // Sheets are scanned in order, and items within a sheet in order; the first match wins.
    // `sheet` is written only on a match, and null is returned when no item has the name.
    for (int i = 0; i < prepared.Count(); ++i)
        for (const TPreparedItem& item : prepared.pages[i].items)
            if (item.name == name) {
                if (sheet)
                    *sheet = i;
                return &item;
            }
    return nullptr;
}

QStringList TextsOf(const TPreparedReport& prepared, const QString& name)
{
    QStringList texts;
    // Gathers matches from all sheets, so a name that is printed once per sheet gives one text per
    // sheet; an absent name gives an empty list.
    for (const TPreparedPage& page : prepared.pages)
        for (const TPreparedItem& item : page.items)
            if (item.name == name)
                texts.append(item.text);
    return texts;
}

SampleReport::SampleReport()
{
    report.LoadFromFile(ReportFixture("TdmUkazka/repUkazka.xml"));
    skupiny.AppendRow({"1", "Velké spotřebiče"});
    skupiny.AppendRow({"2", "Malé spotřebiče"});
    // The SKUPINA values of odpady refer to skupiny rows: group 1 has two rows and group 2 has
    // one. "1,5" is written with a decimal comma.
    odpady.AppendRow({"1", "160211", "1,5"});
    odpady.AppendRow({"2", "200135", "2"});
    odpady.AppendRow({"1", "160213", "3"});
    dsSkupiny.SetTable(&skupiny);
    dsOdpady.SetTable(&odpady);
    report.AddDataset(&dsSkupiny);
    report.AddDataset(&dsOdpady);
    report.Variables().Set("p1_rok", "'2021'");
    report.Variables().Set("P1_VyrobceIco", "'12345678'");
    report.Variables().Set("p1_DatumVyhotoveni", "'05.03.2021'");
    report.Variables().Set("p1_VyrobceNazev", "'Žluťoučký kůň <b>&</b> \"úpěl\" °C – ó'");
    report.Variables().Set("p2_PlastyPETDovoz", "'1 234,5'");
    report.Variables().Set("p1_Typ", "'ANO'");
}
