// The road of one file with the test year: working folder and copy, result names,
// export and hand-over to the shell, and how each failure ends the road.
#include "core/reader/uCteckaHlaseni.h"
#include "core/ui/fPrubehPripravyDat.h"
#include "platform/base/Exception.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"
#include "platform/report/ReportDataModule.h"
#include "tests/support/TestovaciRocnik.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

// Points TMPDIR at a private folder so the working tree is created inside the test's own space;
// TearDown restores the old value. The two scope members are declared after the services they
// install, so they are built after those services and destroyed before them.
class Road : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", FTemp.path().toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", FOldTmp); }

    // Sources are written to their own folder, apart from the working tree, so clearing the tree
    // cannot remove them.
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = FSources.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // The trailing slash matches the form in which p_GetDirTemp returns the tree, so the two
    // compare directly.
    QString Tree() const { return FTemp.path() + QStringLiteral("/ZUvivi/"); }

    QTemporaryDir FTemp;
    QTemporaryDir FSources;
    QByteArray FOldTmp;
    RecordingMessageService FMessages;
    RecordingMessageService::Scope FMessagesScope{FMessages};
    RecordingShellService FShell;
    RecordingShellService::Scope FShellScope{FShell};
};

// Returns the first n bytes, or an empty array if the file cannot be opened.
QByteArray ReadStart(const QString& path, int n)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(n) : QByteArray();
}

// Expects one shown result: hlaseni.pdf in a new timestamp-named folder directly under the tree.
// It starts with %PDF- and sits next to a copy of the source. The stale folder is gone, and the
// tree allows no group read and no read or write for others.
TEST_F(Road, ShowsAFileThroughAFreshWorkingFolder)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    const QString source = Write(QStringLiteral("hlaseni.xml"), TestovaciHlaseniXml());
    // Left-overs of an earlier run disappear with the tree.
    QDir().mkpath(Tree() + QStringLiteral("2000_01_01_000000"));
    Write(QStringLiteral("x"), "x");
    QFile::copy(FSources.filePath(QStringLiteral("x")), Tree() + QStringLiteral("2000_01_01_000000/stary.pdf"));

    // False means no progress window is shown.
    ASSERT_TRUE(TCteckaHlaseni::p_SaveToTempAndShowFile(source, frmtPdf, false));

    EXPECT_TRUE(FMessages.calls.empty());
    ASSERT_EQ(FShell.calls.size(), 1u);
    const QFileInfo result(FShell.calls[0]);
    EXPECT_EQ(result.fileName(), QStringLiteral("hlaseni.pdf"));
    // 17 characters is yyyy_mm_dd_hhmmss: fourteen digits and three underscores.
    EXPECT_EQ(result.dir().dirName().size(), 17);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{6}$")).match(result.dir().dirName()).hasMatch());
    EXPECT_EQ(result.absolutePath() + QLatin1Char('/'), Tree() + result.dir().dirName() + QLatin1Char('/'));
    EXPECT_EQ(ReadStart(result.filePath(), 5), QByteArray("%PDF-"));
    EXPECT_TRUE(QFileInfo::exists(result.absolutePath() + QStringLiteral("/hlaseni.xml")));
    EXPECT_FALSE(QFileInfo::exists(Tree() + QStringLiteral("2000_01_01_000000")));
    EXPECT_EQ(QFileInfo(Tree()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFile::Permissions());
}

TEST_F(Road, ResultNames)
{
    // Only the last suffix is replaced, so report.final.xml becomes report.final.pdf, and a name
    // without a suffix gets one. When naming by number, the name is the XML's ico and year joined
    // by an underscore. An empty ico leaves "_2015", and when both are empty the source name is
    // used. Only the last part of a path-like ico is kept, and the space, asterisk and question
    // mark each become an underscore.
    struct Case { const char* source; TDSFormat format; bool byNumber; const char* ico; const char* rok; const char* result; };
    const Case cases[] = {
        {"report.final.xml", frmtPdf, false, nullptr, nullptr, "report.final.pdf"},
        {"hlaseni.xml", frmtHtml, false, nullptr, nullptr, "hlaseni.html"},
        {"bez_pripony", frmtPdf, false, nullptr, nullptr, "bez_pripony.pdf"},
        {"a.xml", frmtHtml, true, "12345678", "2015", "12345678_2015.html"},
        {"a.xml", frmtHtml, true, "", "2015", "_2015.html"},
        {"a.xml", frmtPdf, true, "", "", "a.pdf"},
        {"a.xml", frmtPdf, true, "../../etc/x", "2015", "x_2015.pdf"},
        {"a.xml", frmtPdf, true, "a b*?", "2015", "a_b___2015.pdf"},
    };
    for (const Case& c : cases) {
        // Each row gets its own settings carrying its naming-by-number flag.
        TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021, TestovaciNastaveni(QString(), c.byNumber));
        const QString source = Write(QString::fromUtf8(c.source),
                                     TestovaciHlaseniXml("F_ODP_PROD", "2021", QStringLiteral("x"),
                                                         c.ico ? QString::fromUtf8(c.ico) : QString(),
                                                         c.rok ? QString::fromUtf8(c.rok) : QString()));
        // Clearing the recorded calls per row makes each check see only this row's result.
        FShell.calls.clear();
        ASSERT_TRUE(TCteckaHlaseni::p_SaveToTempAndShowFile(source, c.format, false)) << c.source;
        ASSERT_EQ(FShell.calls.size(), 1u);
        const QFileInfo result(FShell.calls[0]);
        EXPECT_EQ(result.fileName(), QString::fromUtf8(c.result));
        EXPECT_TRUE(result.exists()) << c.result;
        // The result's folder is one level below the tree: each run gets its own subfolder.
        EXPECT_EQ(result.absolutePath().section(QLatin1Char('/'), 0, -2) + QLatin1Char('/'), Tree()) << c.result;
    }
}

TEST_F(Road, EmptyNameVanishedSourceAndUnsupportedYearEndWithoutResult)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    // An empty file name ends with an information box, not an exception.
    EXPECT_FALSE(TCteckaHlaseni::p_SaveToTempAndShowFile(QString(), frmtPdf, false));
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Není uveden název souboru."));
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Informace"));

    const QString source = Write(QStringLiteral("zmizi.xml"), TestovaciHlaseniXml());
    // The reader is created while the source exists; then the source is removed and a stale folder
    // is planted. p_ShowFile must report the missing source, and afterwards the tree is gone or
    // empty, so the stale folder was cleared too.
    auto ctecka = TCteckaHlaseni::GetCtecka(source, QString(), frmtPdf, true);
    ASSERT_TRUE(ctecka);
    QDir().mkpath(Tree() + QStringLiteral("stary"));
    QFile::remove(source);
    FMessages.calls.clear();
    EXPECT_FALSE(ctecka->p_ShowFile(false));
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Zdrojový soubor '%1' nenalezen!").arg(source));
    EXPECT_EQ(FMessages.calls[0].flags, 64);
    EXPECT_TRUE(!QFileInfo::exists(Tree()) || QDir(Tree()).isEmpty());

    FMessages.calls.clear();
    // A 2030 file has no reader, so it ends with the error box and nothing is opened.
    EXPECT_FALSE(TCteckaHlaseni::p_SaveToTempAndShowFile(Write(QStringLiteral("r.xml"), TestovaciHlaseniXml("F_ODP_PROD", "2030")),
                                                         frmtPdf, false));
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(FShell.calls.empty());
}

TEST_F(Road, UnknownFormsAndFormsWithoutClass)
{
    const QString neznamy = Write(QStringLiteral("n.xml"), TestovaciHlaseniXml("F_ODP_NECO"));
    const QString bezTridy = Write(QStringLiteral("b.xml"), TestovaciHlaseniXml("F_OBL_RV"));
    {
        // An unknown form is told once, by the year's own text.
        TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
        EXPECT_FALSE(TCteckaHlaseni::p_SaveToTempAndShowFile(neznamy, frmtPdf, false));
        ASSERT_EQ(FMessages.calls.size(), 1u);
        EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS TEST!"));
        EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Chyba!"));

        // F_OBL_RV has no class in the test year, so it throws instead of showing a box.
        EXPECT_THROW(TCteckaHlaseni::p_SaveToTempAndShowFile(bezTridy, frmtPdf, false), Exception);
    }
    {
        // With a message set in the year's settings, the exception carries exactly that text.
        TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021,
                                 TestovaciNastaveni(QStringLiteral("Tento typ hlášení za rok TEST nelze zobrazit.")));
        try {
            TCteckaHlaseni::p_SaveToTempAndShowFile(bezTridy, frmtPdf, false);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tento typ hlášení za rok TEST nelze zobrazit."));
        }
    }
    // None of these failures opened anything.
    EXPECT_TRUE(FShell.calls.empty());
}

TEST_F(Road, ProgressWindowShowsWhileTheReportIsBuilt)
{
    auto nastaveni = TestovaciNastaveni();
    QStringList seen;
    TFormularRoku& prod = nastaveni->Formulare[F_ODP_PROD];
    auto vytvor = prod.VytvorHlaseni;
    // The original builder is captured by value, so the wrapper can still call it after the form's
    // builder is replaced. While the report is built, the wrapper records the label of every
    // visible progress window.
    prod.VytvorHlaseni = [&seen, vytvor](const QString& xml, TReportDataModule& reporty) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* okno = qobject_cast<TfrmPrubehPripravyDat*>(w); okno && okno->isVisible())
                seen << okno->labInfo->text();
        return vytvor(xml, reporty);
    };
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021, nastaveni);
    const QString source = Write(QStringLiteral("p.xml"), TestovaciHlaseniXml());
    ASSERT_TRUE(TCteckaHlaseni::p_SaveToTempAndShowFile(source, frmtPdf, true));
    // With the window requested, it is visible exactly once, with its text, at build time.
    EXPECT_EQ(seen, QStringList{QStringLiteral("Probíhá příprava dat ...")});
    seen.clear();
    ASSERT_TRUE(TCteckaHlaseni::p_SaveToTempAndShowFile(source, frmtPdf, false));
    EXPECT_TRUE(seen.isEmpty());
    // After both runs no progress window is left visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<TfrmPrubehPripravyDat*>(w) && w->isVisible());
}

// A disk that fills up while the result is written (here: a limit on the size of files this
// process writes) is a failure with the system's reason, leaves no cut file and opens
// nothing.
TEST_F(Road, ResultCutByAFullDiskIsAFailure)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    const QString source = Write(QStringLiteral("plny.xml"), TestovaciHlaseniXml());
    for (const TDSFormat format : {frmtPdf, frmtHtml}) {
        FMessages.calls.clear();
        bool shown = true;
        {
            // SIGXFSZ is ignored so that going over the limit makes the write fail with EFBIG
            // instead of ending the process. The limit and the handler are restored right after
            // the call, before any check that could stop the test.
            const sighandler_t oldSignal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit old;
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
            rlimit limit = old;
            limit.rlim_cur = 400; // the copy of the source fits, no result does
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
            shown = TCteckaHlaseni::p_SaveToTempAndShowFile(source, format, false);
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, oldSignal);
        }
        EXPECT_FALSE(shown);
        EXPECT_TRUE(FShell.calls.empty());
        ASSERT_EQ(FMessages.calls.size(), 1u);
        EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Upozornění"));
        // The warning includes the system's text for EFBIG.
        EXPECT_TRUE(FMessages.calls[0].text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << FMessages.calls[0].text.toStdString();
        // Across all run folders, hidden files included, only the source copy may remain; no
        // partly written result is kept.
        QStringList left;
        for (const QFileInfo& run : QDir(Tree()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            left << QDir(run.filePath()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(left, QStringList{QStringLiteral("plny.xml")});
    }
}

// A directory is created where blok.pdf would go in the working folder just before building. The
// export cannot replace it, so a warning box appears and nothing is opened.
TEST_F(Road, FailedExportIsAFailureAndNothingIsOpened)
{
    auto nastaveni = TestovaciNastaveni();
    TFormularRoku& prod = nastaveni->Formulare[F_ODP_PROD];
    auto vytvor = prod.VytvorHlaseni;
    // A folder where the result should go: the export cannot write it.
    prod.VytvorHlaseni = [vytvor](const QString& xml, TReportDataModule& reporty) {
        // The builder receives the copied XML, so its folder is the run's working folder.
        QDir().mkpath(QFileInfo(xml).absolutePath() + QStringLiteral("/blok.pdf/obsah"));
        return vytvor(xml, reporty);
    };
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021, nastaveni);
    EXPECT_FALSE(TCteckaHlaseni::p_SaveToTempAndShowFile(Write(QStringLiteral("blok.xml"), TestovaciHlaseniXml()),
                                                         frmtPdf, false));
    EXPECT_TRUE(FShell.calls.empty());
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Upozornění"));
}

TEST_F(Road, SavingIntoAChosenFolder)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    const QString source = Write(QStringLiteral("ulozit.xml"), TestovaciHlaseniXml());
    QTemporaryDir target;
    RecordingFileDialogService dialogs;
    RecordingFileDialogService::Scope dialogsScope(dialogs);
    // Answers are used one per dialog. The empty answer cancels, so the call returns false and the
    // folder stays as it was. The next answer saves the HTML there and updates the folder, without
    // opening anything. The third meets a non-empty directory named ulozit.pdf.
    dialogs.answers = {QString(), target.path(), target.path()};

    QString folder = QStringLiteral("/start");
    EXPECT_FALSE(TCteckaHlaseni::p_SaveToSelectedDir(source, frmtPdf, folder));
    EXPECT_EQ(folder, QStringLiteral("/start"));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].caption, QStringLiteral("Vyberte složku pro uložení souboru"));

    EXPECT_TRUE(TCteckaHlaseni::p_SaveToSelectedDir(source, frmtHtml, folder));
    EXPECT_EQ(folder, target.path());
    EXPECT_TRUE(QFileInfo::exists(target.filePath(QStringLiteral("ulozit.html"))));
    EXPECT_TRUE(FShell.calls.empty());

    // A target that cannot be replaced.
    QDir().mkpath(target.filePath(QStringLiteral("ulozit.pdf/obsah")));
    EXPECT_FALSE(TCteckaHlaseni::p_SaveToSelectedDir(source, frmtPdf, folder));
    ASSERT_FALSE(FMessages.calls.empty());
    EXPECT_EQ(FMessages.calls.back().text,
              QStringLiteral("Nepodařilo se smazat starý soubor %1!\r\nNelze uložit nový soubor.")
                  .arg(target.filePath(QStringLiteral("ulozit.pdf"))));
}

// The tree is created only when asked: false returns its path without creating it, true creates
// it. p_GetDirTemp(false, true) returns the system temporary folder with a slash.
// p_IsDarezaoryEmpty counts hidden files and is false for a path that does not exist.
// p_ClearDirTemp removes the whole tree.
TEST_F(Road, FolderHelpersAndAnnexes)
{
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{6}$"))
                    .match(TCteckaHlaseni::p_GetTimeStamp()).hasMatch());
    EXPECT_EQ(TCteckaHlaseni::p_GetDirTemp(false, true), FTemp.path() + QLatin1Char('/'));
    EXPECT_EQ(TCteckaHlaseni::p_GetDirTemp(false, false), Tree());
    EXPECT_FALSE(QFileInfo::exists(Tree()));
    EXPECT_EQ(TCteckaHlaseni::p_GetDirTemp(true, false), Tree());
    EXPECT_TRUE(QFileInfo(Tree()).isDir());
    EXPECT_TRUE(TCteckaHlaseni::p_IsDarezaoryEmpty(Tree()));
    Write(QStringLiteral(".skryty"), "x");
    QFile::copy(FSources.filePath(QStringLiteral(".skryty")), Tree() + QStringLiteral(".skryty"));
    EXPECT_FALSE(TCteckaHlaseni::p_IsDarezaoryEmpty(Tree()));
    EXPECT_FALSE(TCteckaHlaseni::p_IsDarezaoryEmpty(Tree() + QStringLiteral("neni")));
    EXPECT_TRUE(TCteckaHlaseni::p_ClearDirTemp());
    EXPECT_FALSE(QFileInfo::exists(Tree()));

    // A tree that is not our own folder is neither used nor emptied: the road ends with the
    // reason, and what the link points to stays as it was.
    QTemporaryDir elsewhere;
    QFile::copy(FSources.filePath(QStringLiteral(".skryty")), elsewhere.filePath(QStringLiteral("cenne")));
    // Dropping the trailing slash places the link or file at the tree's own path.
    const QString planted = Tree().chopped(1);
    struct Planted { const char* name; std::function<void()> plant; QString message; };
    const Planted cases[] = {
        {"link", [&] { QFile::link(elsewhere.path(), planted); },
         QStringLiteral("Složka '%1' je symbolický odkaz; program ji z bezpečnostních důvodů nepoužije.").arg(planted)},
        {"file", [&] { QFile::copy(FSources.filePath(QStringLiteral(".skryty")), planted); },
         QStringLiteral("'%1' není složka.").arg(planted)},
    };
    TestovaciCteckaScope rokOdkaz(TCteckaSlot::Ctecka2021);
    const QString zdroj = Write(QStringLiteral("o.xml"), TestovaciHlaseniXml());
    for (const Planted& c : cases) {
        c.plant();
        // Clearing, creating and the whole road must each throw with the case's message.
        for (const std::function<void()>& use : std::initializer_list<std::function<void()>>{
                 [] { TCteckaHlaseni::p_ClearDirTemp(); }, [] { TCteckaHlaseni::p_GetDirTemp(true, false); },
                 [&] { TCteckaHlaseni::p_SaveToTempAndShowFile(zdroj, frmtPdf, false); }}) {
            try {
                use();
                ADD_FAILURE() << c.name << ": no exception";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.message) << c.name;
            }
        }
        // Removes the planted entry so the next case starts from an absent tree.
        QFile::remove(planted);
    }
    // The folder the link pointed to still holds only its own file.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("cenne")});
    EXPECT_TRUE(FShell.calls.empty());

    // Annexes land in the working folder under their plain name and are opened.
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    auto ctecka = TCteckaHlaseni::GetCtecka(Write(QStringLiteral("s.xml"), TestovaciHlaseniXml()), QString(), frmtPdf, true);
    // p_Prepare must succeed before the annex is written, and PathTmp is then the run's working
    // folder. The annex's path parts are dropped, so "../../priloha.txt" lands as priloha.txt. The
    // file holds the base64-decoded content and is opened once.
    ASSERT_TRUE(ctecka->p_Prepare());
    ctecka->p_WriteTextAndOpen(QStringLiteral("../../priloha.txt"), QStringLiteral("UMWFmWxvaGE="));
    ASSERT_EQ(FShell.calls.size(), 1u);
    EXPECT_EQ(FShell.calls[0], ctecka->PathTmp() + QStringLiteral("priloha.txt"));
    EXPECT_EQ(ReadStart(FShell.calls[0], 100), QByteArray::fromBase64("UMWFmWxvaGE="));
}

} // namespace
