// Shared style sheets and fragments of templates: two forms of two years share a sheet and a
// header fragment whose labels differ by year; every fault of a shared file or of its use is
// named with its place; the check of a folder of shared files.
#include "ReportTestSupport.h"

#include "platform/report/TemplateCheck.h"
#include "platform/report/TemplateShared.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const TfrxMemoView* Memo(const TfrxReport& report, const char* name)
{
    return dynamic_cast<const TfrxMemoView*>(report.FindObject(QString::fromUtf8(name)));
}

TEST(TemplateShared, FormsOfTwoYearsShareTheSheetAndTheHeader)
{
    TfrxReport rep2021(QStringLiteral("rep2021"));
    rep2021.LoadFromFile(ReportFixture("TdmSdileny/rep2021.xml"));
    const TfrxMemoView* title = Memo(rep2021, "hlavNadpis");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Text(), QStringLiteral("Hlášení o produkci odpadů za rok 2021"));
    EXPECT_DOUBLE_EQ(title->Left(), 5);  // moved by the <use>
    EXPECT_DOUBLE_EQ(title->Top(), 2);
    // The default label, and a style of the sheet (size 7) under the sheet's "default".
    EXPECT_EQ(Memo(rep2021, "hlavPopisRoku")->Text(), QStringLiteral("Vykazovaný rok:"));
    EXPECT_DOUBLE_EQ(Memo(rep2021, "hlavPopisRoku")->font.size, 7);
    // A fragment inside a fragment, moved by both: the boxes of the company number.
    EXPECT_DOUBLE_EQ(Memo(rep2021, "hlavIco1")->Left(), 5 + 20);
    EXPECT_DOUBLE_EQ(Memo(rep2021, "hlavIco1")->Top(), 2 + 10);
    EXPECT_EQ(Memo(rep2021, "hlavIco8")->Text(), QStringLiteral("[Copy(<p1_Ico>,8,1)]"));
    // The sheet's list drives the template's own grid; the template's style builds on the sheet's.
    EXPECT_NE(Memo(rep2021, "p2_1_Dovoz"), nullptr);
    EXPECT_EQ(Memo(rep2021, "p2_1_Dovoz")->hAlign, TfrxHAlign::Right);
    EXPECT_NE(Memo(rep2021, "p2_1_Dovoz")->frame.sides, 0);

    TfrxReport rep2020(QStringLiteral("rep2020"));
    rep2020.LoadFromFile(ReportFixture("TdmSdileny/rep2020.xml"));
    rep2020.Variables().Set(QStringLiteral("p1_Rok"), QStringLiteral("'2020'"));
    rep2020.PrepareReport();
    // The year's label as a parameter; arguments take the keys of the repetition around.
    EXPECT_EQ(TextsOf(rep2020.PreparedPages(), QStringLiteral("list2PopisRoku")), QStringList{"Ohlašovací rok:"});
    EXPECT_EQ(TextsOf(rep2020.PreparedPages(), QStringLiteral("list2Nadpis")),
              QStringList{"Hlášení za rok 2020, list 2"});
    EXPECT_EQ(TextsOf(rep2020.PreparedPages(), QStringLiteral("list1Rok")), QStringList{"2020"});
    EXPECT_DOUBLE_EQ(Memo(rep2020, "list2Nadpis")->Top(), 25);
}

// Two years that differ by a page share the others: a fragment of whole pages stands among
// the template's own, in their order, with its parameters.
TEST(TemplateShared, AFragmentOfWholePagesStandsAmongThePages)
{
    TfrxReport report(QStringLiteral("test"));
    report.LoadFromText("<report><stylesheet src=\"../Sdilene/styly.xml\"/>"
                        "<page name=\"Prvni\"><reportTitle height=\"10\"><memo name=\"memPrvni\" x=\"0\" y=\"0\" w=\"50\" "
                        "h=\"6\">Úvod</memo></reportTitle></page>"
                        "<use fragment=\"../Sdilene/strana.xml\" nadpis=\"Seznamy\"/>"
                        "<page name=\"Posledni\"><reportTitle height=\"10\"><memo name=\"memPosledni\" x=\"0\" y=\"0\" "
                        "w=\"50\" h=\"6\">Konec</memo></reportTitle></page></report>",
                        ReportFixture("TdmSdileny/(test).xml"));
    report.PrepareReport();
    const TPreparedReport& prepared = report.PreparedPages();
    ASSERT_EQ(prepared.Count(), 3);
    EXPECT_EQ(prepared.pages[0].name, "Prvni");
    EXPECT_EQ(prepared.pages[1].name, "Strana");
    EXPECT_TRUE(prepared.pages[1].landscape);
    EXPECT_EQ(prepared.pages[2].name, "Posledni");
    EXPECT_EQ(TextsOf(prepared, QStringLiteral("memStrana")), QStringList{"Seznamy"});
}

// Names are relative to the folder of the file that names them, in the resources as on disk.
TEST(TemplateShared, NamesResolveFromTheNamingFile)
{
    EXPECT_EQ(ResolveSharedTemplate(QStringLiteral(":/reports/TdmReporty2021/repOdpProd.xml"),
                                    QStringLiteral("../Sdilene/hlavicka.xml")),
              QStringLiteral(":/reports/Sdilene/hlavicka.xml"));
    EXPECT_EQ(ResolveSharedTemplate(QStringLiteral("/a/Sdilene/hlavicka.xml"), QStringLiteral("ico.xml")),
              QStringLiteral("/a/Sdilene/ico.xml"));
    EXPECT_THROW(ResolveSharedTemplate(QStringLiteral("/a/b.xml"), QStringLiteral(":/reports/x.xml")), EReportError);
    EXPECT_THROW(ResolveSharedTemplate(QStringLiteral("/a/b.xml"), QStringLiteral(" ")), EReportError);
}

TEST(TemplateShared, FaultsNameTheirPlace)
{
    struct Case
    {
        const char* Body;   // the inside of <report>, read as a template of TdmSdileny
        const char* Fault;  // a part of the message
    };
    const Case cases[] = {
        {"<page name=\"P\"><use fragment=\"../Sdilene/hlavicka.xml\"/></page>",
         "(test).xml, řádek 1: fragmentu ../Sdilene/hlavicka.xml chybí parametr \"nadpis\""},
        {"<page name=\"P\"><use fragment=\"../Sdilene/ico.xml\" nazev=\"a\" barva=\"red\"/></page>",
         "řádek 1: fragment ../Sdilene/ico.xml nemá parametr \"barva\""},
        {"<stylesheet src=\"../Sdilene/styly.xml\"/><page name=\"P\"><use fragment=\"../Sdilene/ico.xml\" "
         "nazev=\"a\"><memo/></use></page>",
         "<use> nemá obsah"},
        {"<page name=\"P\"><use nazev=\"a\"/></page>", "chybí atribut \"fragment\""},
        {"<page name=\"P\"><use fragment=\"../Sdilene/chybi.xml\"/></page>", "Sdilene/chybi.xml nelze otevřít"},
        {"<page name=\"P\"><use fragment=\"/etc/passwd\"/></page>", "musí být zadán cestou vůči složce šablony"},
        {"<stylesheet src=\"../Sdilene/ico.xml\"/>", "kořenový prvek musí být <stylesheet>"},
        {"<stylesheet src=\"../SdileneChybne/styly.xml\"/>",
         "SdileneChybne/styly.xml, řádek 3: v <stylesheet> smí být jen <style> a <list> (vloženo ze šablony"},
        {"<page name=\"P\"><use fragment=\"../SdileneChybne/vadny.xml\"/></page>",
         "SdileneChybne/vadny.xml, řádek 2: neznámý styl \"neni\" (vloženo ze šablony"},
        {"<page name=\"P\"><use fragment=\"../SdileneChybne/kruh.xml\"/></page>", "kruh.xml vkládá sám sebe"},
        // Outside a page a fragment brings whole pages, and nothing but them.
        {"<use fragment=\"../Sdilene/ico.xml\" nazev=\"a\"/>",
         "fragment vložený do šablony mimo stránku smí obsahovat jen <page>, ne <memo>"},
        {"<stylesheet src=\"../Sdilene/styly.xml\"/><use fragment=\"../Sdilene/strana.xml\" nadpis=\"a\" y=\"5\"/>",
         "<use> mimo stránku vkládá celé stránky a nemá atributy x a y"},
        // The same fragment twice needs names told apart by a parameter.
        {"<stylesheet src=\"../Sdilene/styly.xml\"/><page name=\"P\"><use fragment=\"../Sdilene/ico.xml\" "
         "nazev=\"a\"/><use fragment=\"../Sdilene/ico.xml\" nazev=\"a\"/></page>",
         "název \"a1\" je v šabloně dvakrát"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Body);
        TfrxReport report(QStringLiteral("test"));
        try {
            report.LoadFromText(QStringLiteral("<report>%1</report>").arg(QString::fromUtf8(c.Body)).toUtf8(),
                                ReportFixture("TdmSdileny/(test).xml"));
            ADD_FAILURE() << "loaded";
        } catch (const EReportError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Fault))) << e.Message().toStdString();
        }
    }
}

TEST(TemplateShared, TheCheckCoversSharedFoldersAndTheModulesThatUseThem)
{
    EXPECT_EQ(CheckTemplateModule(ReportFixture("TdmSdileny")), QStringList());
    EXPECT_EQ(CheckTemplateModule(ReportFixture("Sdilene")), QStringList());

    const QStringList problems = CheckSharedTemplates(ReportFixture("SdileneChybne"));
    const QStringList expected = {
        "cizi.xml: soubor není list stylů (<stylesheet>), fragment (<fragment>) ani šablona (<report>)",
        "SdileneChybne/styly.xml, řádek 3: v <stylesheet> smí být jen <style> a <list>",
        "kruh.xml vkládá sám sebe",
        "nepouzity.xml: parametr \"zbytecny\" se ve fragmentu nepoužívá",
        "SdileneChybne/vadny.xml, řádek 2: neznámý styl \"neni\"",
        "vadnaSablona.xml: ",   // a whole template of the folder passes the template check
    };
    EXPECT_EQ(problems.size(), expected.size()) << problems.join('\n').toStdString();
    for (const QString& e : expected)
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.contains(e); }))
            << e.toStdString() << "\n in:\n" << problems.join('\n').toStdString();
}

} // namespace

namespace {

// Code reads the keys a template lays out from the same list: keys, labels and the elements
// ("path") they stand for; a grid in a fragment takes its lists and name from parameters.
TEST(TemplateShared, ListsAreReadByCodeAndGridsTakeParameters)
{
    QTemporaryDir slozka;
    auto zapis = [&](const char* nazev, const char* text) {
        QFile f(slozka.filePath(QString::fromLatin1(nazev)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    zapis("styly.xml", R"(<stylesheet>
  <list name="mat"><item key="Sklo" path="sklo">Sklo</item><item key="PlastyPET" path="plasty/pet" label="PET"/></list>
  <list name="sl">Vyroba Dovoz</list>
</stylesheet>)");
    zapis("tabulka.xml", R"(<fragment>
  <param name="prefix"/><param name="radky"/><param name="sloupce"/><param name="sirka"/>
  <grid name="{prefix}" x="{sirka}" y="0" rows="{radky}" cols="{sloupce}" colWidths="{sirka}" rowHeights="6" text="[{prefix}_{row}{col}]"/>
</fragment>)");
    zapis("rep.xml", R"(<report><stylesheet src="styly.xml"/><variables><vars>p2_{mat}{sl}</vars></variables>
  <page name="Page1"><use fragment="tabulka.xml" prefix="p2" radky="mat" sloupce="sl" sirka="20"/></page></report>)");

    const QList<TTemplateListItem> mat = ReadTemplateList(slozka.filePath(QStringLiteral("styly.xml")), QStringLiteral("mat"));
    ASSERT_EQ(mat.size(), 2);
    EXPECT_EQ(mat[1].key, QStringLiteral("PlastyPET"));
    EXPECT_EQ(mat[1].label, QStringLiteral("PET"));
    EXPECT_EQ(mat[1].path, QStringLiteral("plasty/pet"));
    const QList<TTemplateListItem> sl = ReadTemplateList(slozka.filePath(QStringLiteral("styly.xml")), QStringLiteral("sl"));
    ASSERT_EQ(sl.size(), 2);
    EXPECT_EQ(sl[1].key, QStringLiteral("Dovoz"));
    EXPECT_TRUE(sl[1].path.isEmpty());
    EXPECT_THROW(ReadTemplateList(slozka.filePath(QStringLiteral("styly.xml")), QStringLiteral("nic")), EReportError);

    TfrxReport rep(QStringLiteral("rep"));
    rep.LoadFromFile(slozka.filePath(QStringLiteral("rep.xml")));
    const TfrxMemoView* bunka = Memo(rep, "p2_PlastyPET_Dovoz");
    ASSERT_NE(bunka, nullptr);
    EXPECT_EQ(bunka->Text(), QStringLiteral("[p2_PlastyPETDovoz]"));
    EXPECT_DOUBLE_EQ(bunka->Left(), 20 + 20);
    EXPECT_TRUE(CheckReportTemplate(rep).isEmpty()) << CheckReportTemplate(rep).join('\n').toStdString();
}

} // namespace
