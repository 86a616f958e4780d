// Operations of the report-data base on a report: clearing variables, hiding pages,
// empty tables for every dataset, page estimates, and saving an embedded file.
#include "core/hlaseni/RezimProgramu.h"
#include "core/hlaseni/uHlaseni.h"
#include "platform/dataset/DataSet.h"
#include "platform/report/DBDataset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataModule.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads the named report module from the fixture directory. Reports and datasets looked up from it
// belong to the module, so it must outlive every pointer taken from it.
std::unique_ptr<TReportDataModule> TestModule()
{
    auto module = std::make_unique<TReportDataModule>(QStringLiteral("TdmReportyTest"),
                                                      QStringLiteral(TRALVIN_TEST_FIXTURES "/road"));
    module->Load();
    return module;
}

TEST(HlaseniReport, ClearsVariablesAndHidesPages)
{
    auto module = TestModule();
    TfrxReport* report = module->Report(QStringLiteral("repProd"));
    ASSERT_TRUE(report);
    // Values are set as quoted report expressions; after clearing, every variable, whatever its
    // name, holds the empty quoted text '', and the category " Hlaseni", with its leading space,
    // must exist.
    report->Variables().Set(QStringLiteral("nazev"), QStringLiteral("'Firma'"));
    report->Variables().Set(QStringLiteral("mimo"), QStringLiteral("'x'"));
    THlaseni::p_VymazPromenneReportu(report);
    EXPECT_EQ(report->Variables().Get(QStringLiteral("nazev")), QStringLiteral("''"));
    EXPECT_EQ(report->Variables().Get(QStringLiteral("mimo")), QStringLiteral("''"));
    EXPECT_TRUE(report->Variables().IsCategory(report->Variables().IndexOf(QStringLiteral(" Hlaseni"))));

    THlaseni::p_SkryjVsechnyStranyReportu(report);
    // At least two pages are needed so the loop checks more than the first.
    ASSERT_GE(report->PagesCount(), 2);
    for (int i = 0; i < report->PagesCount(); ++i)
        EXPECT_FALSE(report->Pages(i)->Visible()) << i;
    // A null report must be accepted and do nothing, without a crash or an exception.
    THlaseni::p_VymazPromenneReportu(nullptr);
    THlaseni::p_SkryjVsechnyStranyReportu(nullptr);
}

TEST(HlaseniReport, EmptyTablesForEveryDatasetAndPageEstimates)
{
    auto module = TestModule();
    TfrxDBDataset* dataset = module->Dataset(QStringLiteral("frxSetProd"));
    ASSERT_TRUE(dataset);
    // A dataset the module does not own; the list also holds a null entry, which must be skipped,
    // and both real datasets must end up on one shared empty table.
    TfrxDBDataset druhy(QStringLiteral("frxSetDruhy"));
    THlaseni::p_InicializujDatasety({dataset, nullptr, &druhy}, nullptr);
    ASSERT_TRUE(dataset->DataSet());
    EXPECT_EQ(dataset->DataSet(), druhy.DataSet());
    // With the shared table empty, 5 and 2.5 give an estimate of 1 page, and a null dataset gives
    // 0.
    EXPECT_EQ(THlaseni::p_SpocitejPocetStranekDatasetu(dataset, 5, 2.5f), 1);
    EXPECT_EQ(THlaseni::p_SpocitejPocetStranekDatasetu(nullptr, 5, 2.5f), 0);
    druhy.SetDataSet(nullptr); // the module frees the table it holds
}

class EmbeddedFile : public ::testing::Test
{
protected:
    // Tests switch the global command-line flag on; resetting it here keeps later tests from
    // running in that mode.
    void TearDown() override { gCommandLineMode = false; }
    QTemporaryDir FDir;
    RecordingMessageService FMessages;
    // Each Scope is declared after its service, so the service is built first, is installed for
    // the whole test, and is destroyed only after its Scope.
    RecordingMessageService::Scope FMessagesScope{FMessages};
    RecordingFileDialogService FDialogs;
    RecordingFileDialogService::Scope FDialogsScope{FDialogs};
};

TEST_F(EmbeddedFile, OffersThePlainNameAndWritesTheDecodedBytes)
{
    const QString target = FDir.filePath(QStringLiteral("ulozeno.pdf"));
    // Scripted answers: 6 accepts the question and, in the next test, 7 refuses it; the dialog
    // answer is the path it returns.
    FMessages.answers = {6};
    FDialogs.answers = {target};
    // The name carries directory parts with both separator kinds; the question and the dialog use
    // only its last part, and the filter is built from its extension.
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("..\\..\\Windows/priloha.pdf"),
                                              QStringLiteral("JVBERi0xLjQK"));
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text,
              QStringLiteral("Hlášení obsahuje přiložený soubor priloha.pdf\r\nChcete ho uložit na disk?"));
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Dotaz"));
    ASSERT_EQ(FDialogs.calls.size(), 1u);
    EXPECT_EQ(FDialogs.calls[0].path, QStringLiteral("priloha.pdf"));
    EXPECT_EQ(FDialogs.calls[0].filter, QStringLiteral("Soubory pdf|*.pdf"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4\n"));
}

TEST_F(EmbeddedFile, NothingIsAskedWithoutDataOnTheCommandLineOrWhenRefused)
{
    // Empty data asks nothing, and neither does command-line mode, even with data present.
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("a.pdf"), QString());
    gCommandLineMode = true;
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("a.pdf"), QStringLiteral("QUJD"));
    gCommandLineMode = false;
    EXPECT_TRUE(FMessages.calls.empty());
    EXPECT_TRUE(FDialogs.calls.empty());

    FMessages.answers = {7};
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("a.pdf"), QStringLiteral("QUJD"));
    EXPECT_EQ(FMessages.calls.size(), 1u);
    EXPECT_TRUE(FDialogs.calls.empty());

    // A file above the limit is refused before anything is decoded.
    FMessages.calls.clear();
    // The limit is lowered to 30 bytes and restored before any assertion, so a failing check
    // cannot leave it lowered for later tests. 44 Base64 characters stand for 33 bytes (44 / 4 ×
    // 3), which is over the limit, so only a warning is shown.
    const qint64 limit = THlaseni::MaxVlozenySoubor();
    THlaseni::MaxVlozenySoubor() = 30;
    THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("velky.bin"), QString(44, QLatin1Char('A')));
    THlaseni::MaxVlozenySoubor() = limit;
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Upozornění"));
    EXPECT_TRUE(FDialogs.calls.empty());
}

TEST_F(EmbeddedFile, WriteErrorsPropagate)
{
    FMessages.answers = {6};
    // The folder does not exist, so writing fails and the exception must reach the caller.
    FDialogs.answers = {FDir.filePath(QStringLiteral("neni/slozka/x.txt"))};
    EXPECT_THROW(THlaseni::p_NabidniUlozeniVlozenehoSouboru(QStringLiteral("x.txt"), QStringLiteral("QUJD")),
                 Exception);
}

} // namespace
