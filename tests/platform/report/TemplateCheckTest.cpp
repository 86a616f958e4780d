// The check of templates: every module of the program's resources and the example of the
// template documentation pass it, long values included; a module with faults is reported
// fault by fault.
#include "ReportTestSupport.h"

#include "platform/report/TemplateCheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// Every subfolder of resources/reports is checked, whether or not it holds module.xml; if the
// folder is missing, the list is empty and only the fixture below is checked.
TEST(ReportTemplateCheck, EveryModuleOfTheResourcesPasses)
{
    QDir root(QStringLiteral(TRALVIN_SOURCE_DIR "/resources/reports"));
    QStringList folders = root.exists() ? root.entryList(QDir::Dirs | QDir::NoDotAndDotDot) : QStringList();
    for (const QString& folder : folders) {
        const QStringList problems = CheckTemplateModule(root.filePath(folder));
        // The failure message names the folder and lists its problems one per line.
        EXPECT_TRUE(problems.isEmpty()) << folder.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
    // This sits outside the loop, so the fixture module is checked even when no resource folders
    // exist.
    const QStringList fixture = CheckTemplateModule(ReportFixture("TdmUkazka"));
    EXPECT_TRUE(fixture.isEmpty()) << fixture.join('\n').toStdString();
}

// The long-value check prepares every template many times over: one test per module, so the
// modules are checked side by side.
std::vector<std::string> ModulesOfTheResources()
{
    std::vector<std::string> modules;
    const QDir root(QStringLiteral(TRALVIN_SOURCE_DIR "/resources/reports"));
    // Only folders that contain module.xml become parameters; with no such folders the suite has
    // no instances.
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QDir(root.filePath(folder)).exists(QStringLiteral("module.xml")))
            modules.push_back(folder.toStdString());
    return modules;
}

// An empty fixture whose only job is to give TEST_P its parameter type, a module folder name
// relative to resources/reports.
class ReportModuleLongValues : public testing::TestWithParam<std::string>
{
};

TEST_P(ReportModuleLongValues, EveryTemplateKeepsThemWhole)
{
    const QString folder = QStringLiteral(TRALVIN_SOURCE_DIR "/resources/reports/") + QString::fromStdString(GetParam());
    // Runs the long-value check for one module, so each module passes or fails on its own.
    const QStringList problems = CheckTemplateModuleLongValues(folder);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Each test is named after its folder as is, so folder names must be valid, unique gtest parameter
// names (letters, digits, underscores).
INSTANTIATE_TEST_SUITE_P(Resources, ReportModuleLongValues, testing::ValuesIn(ModulesOfTheResources()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(ReportTemplateCheck, DocumentationExampleLoadsAndPasses)
{
    QFile doc(QStringLiteral(TRALVIN_SOURCE_DIR "/docs/templates.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll());
    const QString marker = QStringLiteral("## A complete example");
    // The example is looked up only after this heading; if the heading is missing, the test stops
    // here.
    const int at = text.indexOf(marker);
    ASSERT_GE(at, 0);
    // The non-greedy pattern, with dot matching newlines and started at the heading, captures the
    // body of the first fenced xml block after it, without the fences.
    const auto m = QRegularExpression(QStringLiteral("```xml\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption)
                       .match(text, at);
    ASSERT_TRUE(m.hasMatch());
    TfrxReport report(QStringLiteral("repPriklad"));
    // The document path is given as the source name, so load errors point at the documentation.
    report.LoadFromText(m.captured(1).toUtf8(), QStringLiteral("docs/templates.md"));
    const QStringList problems = CheckReportTemplate(report);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    // Preparing comes after the check, so a faulty template is reported by the check before it is
    // laid out; the example must produce exactly two sheets.
    report.PrepareReport();
    EXPECT_EQ(report.PreparedPages().Count(), 2);
}

TEST(ReportTemplateCheck, FaultsAreReportedOneByOne)
{
    const QStringList problems = CheckTemplateModule(ReportFixture("TdmChybny"));
    const QStringList expected = {
        "repChyby: proměnná p1_Vypocet: proměnná \"p1_Chybi\" není deklarována",
        "repChyby: memPreklep (stránka Page1): proměnná \"p1_Okk\" není deklarována",
        "repChyby: memPole (stránka Page1): pole \"POLEE\" zdroje \"dsA\" není deklarováno",
        "repChyby: memZdroj (stránka Page1): datový zdroj \"dsC\" není deklarován",
        "repChyby: memFunkce (stránka Page1): neznámá funkce Kopie",
        "repChyby: memSyntaxe (stránka Page1): chyba ve výrazu",
        "repChyby: chkBox (stránka Page1): proměnná \"p1_Zaskrtnuto\" není deklarována",
        "repChyby: MasterData1 (stránka Page1): datový zdroj \"dsD\" není deklarován",
        "repChyby: HlavickaBezOpakovani (stránka Page1): hlavička tabulky se na dalších listech neopakuje (reprint=\"true\")",
        "repChyby: datový zdroj \"dsB\" nemá v modulu komponentu",
        "nemá atribut \"barva\"",
        "navic.xml: šablona není v popisu modulu",
    };
    // Each expected entry only has to be a substring of some problem, and in any order, so entries
    // without the "repChyby:" prefix still match.
    for (const QString& e : expected) {
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.contains(e); });
        EXPECT_TRUE(found) << "not reported: " << e.toStdString() << "\n" << problems.join('\n').toStdString();
    }
    // The count check rejects any extra problem that the substring checks would let through.
    EXPECT_EQ(problems.size(), expected.size()) << problems.join('\n').toStdString();
    // memOk is the object expected to be free of faults, so it must not appear anywhere in the
    // output.
    EXPECT_FALSE(problems.join('\n').contains("memOk"));
}

TEST(ReportTemplateCheck, PagesAndBandsTallerThanTheirSheet)
{
    // A4 portrait, margins 10, a 7 mm page header and a 10 mm page footer: 260 mm for bands.
    const QString frame = QStringLiteral(
        "<dataset name='t' fields='A'/><page name='Page1' %1>"
        "<pageHeader height='7'/><pageFooter height='10'/>%2</page>"
        "<page name='Vnorena'>%3</page>");
    struct Case
    {
        const char* name;
        const char* page;       // attributes of Page1
        const char* content;    // of Page1
        const char* inner;      // of the page printed by a subreport
        const char* problem;    // empty: none
    };
    // Room worked out: A4 height 297 minus margins 10+10 gives 277, minus header 7 and footer 10
    // gives 260. In landscape the height is 210, and with margins '10 20' the second value goes
    // above and below: 210-40-17 = 153. Repeated heads: 250+12 > 260 fails, but without reprint
    // the row keeps 260. An object at y 270 with h 8 ends at 278, which is 1 mm past 277. A page
    // printed through a subreport is limited by its host's 260.
    const Case cases[] = {
        {"a band as tall as the room", "", "<reportTitle height='260'/>", "", ""},
        {"a band a little taller", "", "<reportTitle height='260.5'/>", "",
         "repTest: pás reportTitle (stránka Page1): pás je vysoký 260.5 mm, na list se vejde nejvýše 260.0 mm"},
        {"margins and bands of a landscape page", "orientation='landscape' margins='10 20'",
         "<masterData name='Radky' dataset='t' height='154'/>", "",
         "repTest: Radky (stránka Page1): pás je vysoký 154.0 mm, na list se vejde nejvýše 153.0 mm"},
        {"a row below its repeated heads", "",
         "<masterData name='Radky' dataset='t' height='250'><header height='12' reprint='true'/></masterData>", "",
         "repTest: Radky (stránka Page1): řádek vysoký 250.0 mm se pod opakované hlavičky tabulky (12.0 mm) na list "
         "nevejde (místo 260.0 mm)"},
        {"heads not repeated leave the row its room", "",
         "<reportTitle height='20'/><masterData name='Radky' height='250'><header height='12'/></masterData>", "", ""},
        {"header and footer without room", "margins='10 150'", "", "",
         "repTest: stránka Page1: okraje, záhlaví a zápatí stránky nenechávají na listu místo pro pásy"},
        {"an object of the page below the printable area", "", "<memo name='Dole' x='0' y='270' w='20' h='8'/>", "",
         "repTest: Dole (stránka Page1): sahá 1.0 mm pod tisknutelnou plochu listu (277.0 mm)"},
        {"a band of a page printed in a subreport takes the host's room", "",
         "<reportTitle height='20'><subreport x='0' y='0' w='100' h='10' page='Vnorena'/></reportTitle>",
         "<masterData name='Vnitrni' height='270'/>",
         "repTest: Vnitrni (stránka Vnorena): pás je vysoký 270.0 mm, na list se vejde nejvýše 260.0 mm"},
    };
    for (const Case& c : cases) {
        TfrxReport report;
        // One multi-argument arg() fills %1, %2 and %3 in a single pass with the page attributes,
        // the Page1 content and the Vnorena content.
        LoadTemplate(report, frame.arg(QLatin1String(c.page), QLatin1String(c.content), QLatin1String(c.inner)));
        // An empty problem means no problems at all; otherwise the list must be exactly that one
        // message.
        const QStringList expected = *c.problem ? QStringList{QString::fromUtf8(c.problem)} : QStringList();
        EXPECT_EQ(CheckReportTemplate(report), expected) << c.name;
    }
}
