// Expressions as text objects print them: variables, fields, literals, functions,
// page numbers and errors.
#include "ReportTestSupport.h"

#include "platform/report/DBDataset.h"
#include "platform/report/ReportMemoryTable.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char* text;       // memo text as written in a template (XML-escaped)
    const char* expected;   // printed text
};

const Case kCases[] = {
    {"[p1_Rok]", "2021"},
    {"Rok: [P1_ROK]!", "Rok: 2021!"},                        // names without regard to case
    {"[&lt;p1_rok&gt;]", "2021"},
    {"[p1_Prazdna]", ""},                                    // declared, never set
    {"a[nedeklarovana]b", "ab"},                             // not declared at all
    {"[p1_Jmeno]", "O'Neil"},                                // doubled apostrophe in the value
    {"[p1_Zavorky]", "a [p1_Rok] b &lt;x&gt;"},              // a value is never evaluated again
    {"[p1_Cislo]", "2019"},                                  // a bare number as value
    {"['it''s']", "it's"},
    {"[Copy(p1_Ico,1,1)][Copy(&lt;p1_Ico&gt;,8,1)]", "18"},
    {"[Copy(p1_Ico,8,5)]|[Copy(p1_Ico,9,1)]|[Copy(p1_Ico,0,2)]", "8||12"},
    {"[Copy('Žluťoučký',4,1)]", "ť"},                        // by character, not by byte
    {"[StrToInt('12') + 3]", "15"},
    {"[1 + 2 - 5]|[-3]|[10 - -2]", "-2|-3|12"},
    {"['a' + 'b' + 1]", "ab1"},
    {"[p1_Soucet]", "5"},                                    // variable built from variables
    {"[Copy('a]b',1,3)]", "a]b"},                            // bracket inside a string
    {"[neukoncena", "[neukoncena"},                          // no closing bracket: literal
    {"[ds.\"NAZEV\"]/[DS.\"nazev\"]", "první/první"},        // dataset and field without regard to case
    {"[dsPrazdny.\"X\"]", ""},                               // component without table
    {"[Trim('  x  ')][UpperCase('č')][Length('abc')][IntToStr(7)]", "xČ37"},
};

const Case kErrors[] = {
    {"[StrToInt('x')]", "#CHYBA: 'x' není platné celé číslo"},
    {"[StrToInt('')]", "#CHYBA: '' není platné celé číslo"},
    {"před [Copy(] po", "před #CHYBA:"},
    {"[Neznama(1)]", "#CHYBA: neznámá funkce Neznama"},
    {"[ds.\"CHYBI\"]", "#CHYBA: pole ds.\"CHYBI\" neexistuje"},
    {"[nikdo.\"X\"]", "#CHYBA: neznámý datový zdroj nikdo"},
    {"[p1_Smycka]", "#CHYBA: proměnná"},
    {"['a' - 1]", "#CHYBA: nelze odečíst"},
};

class ReportExpression : public ::testing::Test
{
protected:
    void Prepare(const QString& memos)
    {
        LoadTemplate(report, QStringLiteral(
            "<dataset name='ds' fields='NAZEV'/><dataset name='dsPrazdny' fields='X'/>"
            "<variables><category name='Page1'>"
            "<vars>p1_Rok p1_Prazdna p1_Jmeno p1_Zavorky p1_Cislo p1_Ico p1_Smycka</vars>"
            "<var name='p1_Soucet' value='StrToInt(&lt;p1_Cislo&gt;) - 2014'/>"
            "</category></variables>"
            "<page name='Page1'><reportTitle height='250'>%1</reportTitle></page>").arg(memos));
        report.Variables().Set("p1_Rok", "'2021'");
        report.Variables().Set("p1_Jmeno", "'O''Neil'");
        report.Variables().Set("p1_Zavorky", "'a [p1_Rok] b <x>'");
        report.Variables().Set("p1_Cislo", "2019");
        report.Variables().Set("p1_Ico", "'12345678'");
        report.Variables().Set("p1_Smycka", "<p1_Smycka> + 1");
        table.AppendRow({"první"});
        ds.SetTable(&table);
        report.AddDataset(&ds);
        report.AddDataset(&empty);
        report.PrepareReport();
    }

    template <size_t N> void Run(const Case (&cases)[N], bool prefix)
    {
        QString memos;
        for (size_t i = 0; i < N; ++i)
            memos += QStringLiteral("<memo name='m%1' x='0' y='%2' w='190' h='5' wrap='false'>%3</memo>")
                         .arg(i).arg(i * 5).arg(QString::fromUtf8(cases[i].text));
        Prepare(memos);
        for (size_t i = 0; i < N; ++i) {
            const TPreparedItem* item = FindItem(report.PreparedPages(), QStringLiteral("m%1").arg(i));
            ASSERT_NE(item, nullptr) << cases[i].text;
            QString expected = QString::fromUtf8(cases[i].expected);
            expected.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
            if (prefix)
                EXPECT_TRUE(item->text.startsWith(expected)) << cases[i].text << " -> " << item->text.toStdString();
            else
                EXPECT_EQ(item->text, expected) << cases[i].text;
        }
    }

    TfrxReport report;
    ReportMemoryTable table{{"NAZEV"}};
    TfrxDBDataset ds{"frxDs", "ds"};
    TfrxDBDataset empty{"frxPrazdny", "dsPrazdny"};
};

} // namespace

TEST_F(ReportExpression, ValuesPrint)
{
    Run(kCases, false);
}

TEST_F(ReportExpression, ErrorsPrintInTheirCellAndTheReportGoesOn)
{
    Run(kErrors, true);
    // The literal after a broken expression still prints.
    EXPECT_TRUE(FindItem(report.PreparedPages(), "m2")->text.endsWith(" po"));
}

TEST_F(ReportExpression, SwitchedOffAndUnopenedTables)
{
    table.SetOpen(false);   // an unopened table without fields prints as empty
    Prepare("<memo name='a' x='0' y='0' w='50' h='5' expr='false'>[t] [p1_Rok]</memo>"
            "<memo name='b' x='0' y='5' w='50' h='5'>[ds.\"NAZEV\"][ds.\"JINE\"]</memo>");
    EXPECT_EQ(FindItem(report.PreparedPages(), "a")->text, "[t] [p1_Rok]");
    EXPECT_EQ(FindItem(report.PreparedPages(), "b")->text, "");
}
