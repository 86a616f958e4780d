// The check of templates: every module of the program's resources and the example of the
// template documentation pass it, long values included; a module with faults is reported
// fault by fault.
#include "ReportTestSupport.h"

#include "platform/report/TemplateCheck.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(ReportTemplateCheck, EveryModuleOfTheResourcesPasses)
{
    QDir root(QStringLiteral(TRALVIN_SOURCE_DIR "/resources/reports"));
    QStringList folders = root.exists() ? root.entryList(QDir::Dirs | QDir::NoDotAndDotDot) : QStringList();
    for (const QString& folder : folders) {
        const QStringList problems = CheckTemplateModule(root.filePath(folder));
        EXPECT_TRUE(problems.isEmpty()) << folder.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
    const QStringList fixture = CheckTemplateModule(ReportFixture("TdmUkazka"));
    EXPECT_TRUE(fixture.isEmpty()) << fixture.join('\n').toStdString();
}

TEST(ReportTemplateCheck, EveryModuleOfTheResourcesKeepsLongValuesWhole)
{
    QDir root(QStringLiteral(TRALVIN_SOURCE_DIR "/resources/reports"));
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_FALSE(folders.isEmpty());
    for (const QString& folder : folders) {
        const QStringList problems = CheckTemplateModuleLongValues(root.filePath(folder));
        EXPECT_TRUE(problems.isEmpty()) << folder.toStdString() << ":\n" << problems.join('\n').toStdString();
    }
}

TEST(ReportTemplateCheck, DocumentationExampleLoadsAndPasses)
{
    QFile doc(QStringLiteral(TRALVIN_SOURCE_DIR "/docs/templates.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(doc.readAll());
    const QString marker = QStringLiteral("## A complete example");
    const int at = text.indexOf(marker);
    ASSERT_GE(at, 0);
    const auto m = QRegularExpression(QStringLiteral("```xml\\n(.*?)```"), QRegularExpression::DotMatchesEverythingOption)
                       .match(text, at);
    ASSERT_TRUE(m.hasMatch());
    TfrxReport report(QStringLiteral("repPriklad"));
    report.LoadFromText(m.captured(1).toUtf8(), QStringLiteral("docs/templates.md"));
    const QStringList problems = CheckReportTemplate(report);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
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
    for (const QString& e : expected) {
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.contains(e); });
        EXPECT_TRUE(found) << "not reported: " << e.toStdString() << "\n" << problems.join('\n').toStdString();
    }
    EXPECT_EQ(problems.size(), expected.size()) << problems.join('\n').toStdString();
    EXPECT_FALSE(problems.join('\n').contains("memOk"));
}
