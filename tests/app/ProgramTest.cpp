// The program block and the main window: command-line runs and their exit status, the
// window's "Zobrazit" without a file, the licence page, the automatic update check, and
// the real executable's behaviour without a display.
#include "app/Program.h"
#include "app/UpdThread.h"
#include "app/fDSUpdInfo.h"
#include "app/fMain.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestovaciRocnik.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Counts how often a main window is shown.
class ShowCounter : public QObject
{
public:
    // Number of Show events seen on TfrmMain objects since the filter was installed on the
    // application.
    int shows = 0;
    // Returns false so every event still reaches its target; the filter only watches.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<TfrmMain*>(watched))
            ++shows;
        return false;
    }
};

class Program : public ::testing::Test
{
protected:
    // TMPDIR is pointed at this fixture's own temporary folder, so results and the viewer tree
    // land there. The update check talks to the local server, and update windows are recorded by
    // their first text instead of being shown. The old TMPDIR is read before it is replaced so
    // TearDown can put it back.
    void SetUp() override
    {
        FOldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", FTemp.path().toUtf8());
        TUpdThread::SetUpdateServer(FServer.BaseUrl());
        FOldPresenter = TfrmDSUpdInfo::SetPresenter([this](TfrmDSUpdInfo& okno) { updateWindows << okno.labText1->text(); });
        gCommandLineMode = false;
    }
    // Puts back the presenter, clears the update server and restores TMPDIR. gCommandLineMode is
    // reset because a command-line run leaves it set for the next test.
    void TearDown() override
    {
        TfrmDSUpdInfo::SetPresenter(FOldPresenter);
        TUpdThread::SetUpdateServer(QString());
        qputenv("TMPDIR", FOldTmp);
        gCommandLineMode = false;
    }
    // Writes into the sources folder and returns the path even when the file could not be opened.
    // The EXPECT records that failure while the test goes on.
    QString Write(const QString& name, const QByteArray& content)
    {
        const QString path = FSources.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir FTemp;
    QTemporaryDir FSources;
    QByteArray FOldTmp;
    LocalHttpServer FServer;
    TfrmDSUpdInfo::TPresenter FOldPresenter;
    // Texts of the update windows the presenter received, one entry per window.
    QStringList updateWindows;
    RecordingMessageService FMessages;
    // Each Scope is declared after the recording service it is given. It is therefore built after
    // that service and destroyed before it, so a scope never outlives its service.
    RecordingMessageService::Scope FMessagesScope{FMessages};
    RecordingShellService FShell;
    RecordingShellService::Scope FShellScope{FShell};
    RecordingFileDialogService FDialogs;
    RecordingFileDialogService::Scope FDialogsScope{FDialogs};
};

TEST_F(Program, CommandLineShowsTheFileWithoutTheWindow)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    ShowCounter counter;
    qApp->installEventFilter(&counter);
    const QString file = Write(QStringLiteral("hlaseni.xml"), TestovaciHlaseniXml());

    // The lower-case word "html" selects HTML, and the shell gets exactly one path, that of the
    // result.
    EXPECT_EQ(RunProgram({file, QStringLiteral("html")}), 0);
    ASSERT_EQ(FShell.calls.size(), 1u);
    EXPECT_TRUE(FShell.calls[0].endsWith(QStringLiteral("/hlaseni.html")));

    // The format word is also accepted in capitals, and "NOMSG" leaves the program in command-line
    // mode.
    EXPECT_EQ(RunProgram({file, QStringLiteral("PDF"), QStringLiteral("NOMSG")}), 0);
    ASSERT_EQ(FShell.calls.size(), 2u);
    EXPECT_TRUE(FShell.calls[1].endsWith(QStringLiteral("/hlaseni.pdf")));
    EXPECT_TRUE(gCommandLineMode);

    qApp->removeEventFilter(&counter);
    // Neither run showed a main window, asked the update server anything or raised a message box.
    EXPECT_EQ(counter.shows, 0);
    EXPECT_TRUE(FServer.Requests().empty());
    EXPECT_TRUE(FMessages.calls.empty());
}

TEST_F(Program, CommandLineExitStatusWithoutResult)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    struct Case { QString file; int status; };
    // The test expects status 1 for a readable report whose year or root is not supported. It
    // expects 2 for a missing file, a text that is not XML, and a root element without a version.
    const Case cases[] = {
        {Write(QStringLiteral("2030.xml"), TestovaciHlaseniXml("F_ODP_PROD", "2030")), 1},
        {FSources.filePath(QStringLiteral("neni.xml")), 2},
        {Write(QStringLiteral("text.xml"), "není XML"), 2},
        {Write(QStringLiteral("bez.xml"), "<F_ODP_PROD/>"), 2},
        {Write(QStringLiteral("neznamy.xml"), TestovaciHlaseniXml("F_ODP_NECO")), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunProgram({c.file}), c.status) << c.file.toStdString();
    EXPECT_TRUE(FShell.calls.empty());
}

TEST_F(Program, MissingTemporaryFolderEndsTheRunWithItsMessage)
{
    // TMPDIR names a folder that does not exist.
    qputenv("TMPDIR", FTemp.filePath(QStringLiteral("neexistuje")).toUtf8());
    EXPECT_EQ(RunProgram({Write(QStringLiteral("h.xml"), TestovaciHlaseniXml())}), 2);
    EXPECT_TRUE(FShell.calls.empty());
    // No viewer tree may appear at the filesystem root instead of the missing temporary folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/ZUvivi")));
}

TEST_F(Program, ShowWithoutFileAsksForOne)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    TfrmMain window;
    // With an empty command line, PDF is the selected format.
    window.InitFromCommandLine({});
    EXPECT_TRUE(window.btnPdf->isChecked());
    EXPECT_FALSE(window.IsHtmlSelected());

    // An empty answer is a cancelled open dialog. btnShowClick then returns false after one
    // information message and one open dialog that starts in the program's folder, and nothing is
    // opened.
    FDialogs.answers = {QString()};
    EXPECT_FALSE(window.btnShowClick());
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Vyberte, prosím, soubor, který si přejete zobrazit."));
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Informace"));
    ASSERT_EQ(FDialogs.calls.size(), 1u);
    EXPECT_EQ(FDialogs.calls[0].kind, RecordingFileDialogService::Kind::Open);
    EXPECT_EQ(FDialogs.calls[0].filter, QStringLiteral("XML soubory|*.xml|Všechny soubory|*.*"));
    EXPECT_EQ(FDialogs.calls[0].path, window.ExeDir());
    EXPECT_TRUE(FShell.calls.empty());

    const QString file = Write(QStringLiteral("vybrany.xml"), TestovaciHlaseniXml());
    // Choosing a file fills the source field, and the result is opened as a PDF next to that name.
    FDialogs.answers = {file};
    EXPECT_TRUE(window.btnShowClick());
    EXPECT_EQ(window.edtSrc->text(), file);
    ASSERT_EQ(FShell.calls.size(), 1u);
    EXPECT_TRUE(FShell.calls[0].endsWith(QStringLiteral("/vybrany.pdf")));

    // The open dialog starts in the folder of the chosen file.
    FDialogs.answers = {QString()};
    window.aFileOpenExecute();
    EXPECT_EQ(FDialogs.calls.back().path, FSources.path());
}

TEST_F(Program, RoadErrorsInTheWindowAreShownAndTheWindowStays)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    TfrmMain window;
    // A report whose root is not known is answered with one message, and nothing is thrown out of
    // the window.
    window.InitFromCommandLine({Write(QStringLiteral("neznamy.xml"), TestovaciHlaseniXml("F_ODP_NECO"))});
    window.btnShow->click();
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Soubor neodpovídá žádnému typu hlášení DS TEST!"));

    // An exception of the road is shown in the program's error box.
    window.edtSrc->setText(Write(QStringLiteral("verze.xml"), "<F_ODP_PROD version='x'/>"));
    window.btnShow->click();
    ASSERT_EQ(FMessages.calls.size(), 2u);
    // The error text must name the "version" attribute that could not be read.
    EXPECT_TRUE(FMessages.calls[1].text.contains(QStringLiteral("\"version\"")));
    EXPECT_EQ(FMessages.calls[1].flags, 16);
    // The button stays enabled, so the user can choose another file and try again.
    EXPECT_TRUE(window.btnShow->isEnabled());
}

TEST_F(Program, FirstShowWritesTheCopyrightAndChecksForUpdates)
{
    // The local server answers the update file's path with a product and a version. The test then
    // expects exactly one update window from the first showing.
    FServer.SetAnswer("/dareza/update/pelvusta.xml",
                      {200, "<Update><Produkt>Tralvin Reader</Produkt><Verze>999.0.0.0</Verze></Update>", {}, false});
    TfrmMain window;
    window.InitFromCommandLine({});
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.labBremlix->text(), QStringLiteral("© 2000-%1 Bremlix s.r.o.").arg(QDate::currentDate().year()));
    EXPECT_EQ(window.labBremlix->toolTip(), QStringLiteral("https://www.bremlix.cz"));
    EXPECT_EQ(window.focusWidget(), window.btnShow);
    // The first showing sends exactly one request to the update server.
    EXPECT_EQ(FServer.Requests().size(), 1u);
    EXPECT_EQ(updateWindows, QStringList{QStringLiteral("Byla nalezena nová verze programu Tralvin Reader.")});

    // Showing again does not check again; the link does, and says so when nothing is found.
    window.hide();
    window.show();
    QApplication::processEvents();
    // A second showing makes no new request.
    EXPECT_EQ(FServer.Requests().size(), 1u);
    // An answer with an unrelated root counts as no update information.
    FServer.SetAnswer("/dareza/update/pelvusta.xml", {200, "<jine/>", {}, false});
    window.labUpdClick();
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Nebyly nalezeny žádné informace o aktualizaci."));
}

// Without a network the first showing greets nobody with an error; the link still says
// what went wrong.
TEST_F(Program, OfflineStartShowsNoBoxButTheLinkReportsTheFailure)
{
    // Points the update check at an address whose request fails; the expected message below names
    // it.
    TUpdThread::SetUpdateServer(QStringLiteral("http://127.0.0.1:1"));
    TfrmMain window;
    window.InitFromCommandLine({});
    window.show();
    QApplication::processEvents();
    // The automatic check at the first showing stays silent: no box, no update window, and the
    // window stays visible.
    EXPECT_TRUE(FMessages.calls.empty());
    EXPECT_TRUE(updateWindows.isEmpty());
    EXPECT_TRUE(window.isVisible());

    // Clicking the update link gives two boxes in order: the failed address under the caption
    // "Chyba!", then the no-information message.
    QTest::mouseClick(window.labUpd, Qt::LeftButton);
    ASSERT_EQ(FMessages.calls.size(), 2u);
    EXPECT_EQ(FMessages.calls[0].text,
              QStringLiteral("Nepodařilo se otevřít adresu \"http://127.0.0.1:1/dareza/update/pelvusta.xml\"!"));
    EXPECT_EQ(FMessages.calls[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(FMessages.calls[1].text, QStringLiteral("Nebyly nalezeny žádné informace o aktualizaci."));
}

TEST_F(Program, LicencePageIsWrittenIntoTheTreeAndOpened)
{
    TfrmMain window;
    window.InitFromCommandLine({});
    // The licence page goes into the viewer tree under TMPDIR and does not exist before the click.
    const QString path = FTemp.path() + QStringLiteral("/ZUvivi/Licence.html");
    EXPECT_FALSE(QFileInfo::exists(path));
    // The agreement is the link at the end of the licence sentence.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Clicks 8 pixels in from the right end of the label's preferred width, at half its height, so
    // the click lands on the link that ends the sentence.
    QTest::mouseClick(window.labLic, Qt::LeftButton, {},
                      QPoint(window.labLic->sizeHint().width() - 8, window.labLic->height() / 2));
    ASSERT_EQ(FShell.calls.size(), 1u);
    EXPECT_EQ(FShell.calls[0], path);
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QStringLiteral("Licenční ujednání")));
    EXPECT_TRUE(FMessages.calls.empty());

    // An existing page is kept as it is.
    QFile mine(FSources.filePath(QStringLiteral("vlastni.html")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("vlastni");
    mine.close();
    // An existing target is kept with its own content and the call still reports success. An
    // unknown resource name gives false.
    EXPECT_TRUE(TfrmMain::ExtractResourceToFile(QStringLiteral("htmllic"), mine.fileName()));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), QByteArray("vlastni"));
    EXPECT_FALSE(TfrmMain::ExtractResourceToFile(QStringLiteral("neni"), FSources.filePath(QStringLiteral("x.html"))));
}

// The maker's line and banner open the maker's site through the shell when clicked, and
// Esc presses "Zavřít" (a pressed-looking click, so the window closes a moment later).
TEST_F(Program, MakerLinksOpenTheSiteAndEscapeCloses)
{
    TfrmMain window;
    window.InitFromCommandLine({});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.labBremlix, Qt::LeftButton);
    QTest::mouseClick(window.imgReklama, Qt::LeftButton);
    QTest::mouseClick(window.imgReklama, Qt::RightButton); // only the left button opens
    // Two left clicks, one on the label and one on the banner, give two shell calls; the right
    // click adds none.
    const std::vector<QString> expected{QStringLiteral("https://www.bremlix.cz"), QStringLiteral("https://www.bremlix.cz")};
    EXPECT_EQ(FShell.calls, expected);
    EXPECT_TRUE(window.labBremlix->text().startsWith(QStringLiteral("© 2000-")));

    // Key events go to the active window, so the test activates it and waits before pressing Esc.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    // Waits up to 2000 ms, because the window closes only a moment after the pressed-looking
    // click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
}

TEST_F(Program, UpdateLinkOpensOnlyWebAddresses)
{
    TfrmDSUpdInfo okno;
    // A file: address must not reach the shell.
    okno.labUrl->setText(QStringLiteral("file:///etc/passwd"));
    okno.labUrlClick();
    EXPECT_TRUE(FShell.calls.empty());
    // A web address is passed to the shell unchanged.
    okno.labUrl->setText(QStringLiteral("https://www.bremlix.cz/stahnout"));
    okno.labUrlClick();
    ASSERT_EQ(FShell.calls.size(), 1u);
    EXPECT_EQ(FShell.calls[0], QStringLiteral("https://www.bremlix.cz/stahnout"));
}

// The built program without a display: boxes and exceptions go to standard error, and the
// exit status tells a script that no result was made.
TEST_F(Program, ExecutableReportsFailuresOnStandardError)
{
    struct Case { QString file; int status; const char* error; };
    const Case cases[] = {
        {Write(QStringLiteral("2030.xml"), TestovaciHlaseniXml("F_ODP_PROD", "2030")), 1,
         "Chyba!: Nepodporovaný formát pro zobrazení čtečkou hlášení."},
        {Write(QStringLiteral("verze.xml"), "<F_ODP_PROD version='x'/>"), 2, "\"version\""},
        {FSources.filePath(QStringLiteral("neni.xml")), 2, "neni.xml"},
    };
    for (const Case& c : cases) {
        QProcess process;
        // Removing the display variables leaves the program without a display, and TMPDIR keeps
        // its results in the fixture's folder.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), FTemp.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TRALVIN_READER_EXE), {c.file});
        // A case that takes longer than 20 seconds fails the test.
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status) << c.file.toStdString();
        const QString error = QString::fromUtf8(process.readAllStandardError());
        // The case's text must appear somewhere in standard error.
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
}

// The built program on the road's hard cases: special files, a planted viewer tree, a full
// disk, a failing opener, names the toolkit would take for its options, files the parser
// cannot read, a missing temporary folder. Each ends at once with its status and message,
// and nothing reaches the opener (a script standing in for xdg-open) that was not written
// whole.
TEST_F(Program, ExecutableRoadCases)
{
    QFile fixture(QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/F_ODP_OZD_dopravce.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray report = fixture.readAll();
    Write(QStringLiteral("hlaseni.xml"), report);
    // These two files are named like toolkit command-line options, so the program must take them
    // as file names.
    Write(QStringLiteral("-reverse"), report);
    Write(QStringLiteral("-qwindowtitle"), report);
    // The report with its root renamed to one the program does not know.
    Write(QStringLiteral("neznamy.xml"), QByteArray(report).replace("F_ODP_OZD", "F_ODP_NECO"));
    Write(QStringLiteral("kodovani.xml"), "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                          "<F_ODP_OZD version=\"2021\">\n<a>\x8a\x9a\xe8</a>\n<b>\x98</b>\n</F_ODP_OZD>\n");
    // The first half of the report: XML that ends early.
    Write(QStringLiteral("useknuty.xml"), report.left(report.size() / 2));
    Write(QStringLiteral("velky.xml"), "<F_ODP_OZD version=\"2021\">");
    // Grown to (64 << 20) + 1 = 67108865 bytes, one byte over 64 MiB, which the case expects to be
    // refused as too large.
    ASSERT_TRUE(QFile::resize(FSources.filePath(QStringLiteral("velky.xml")), (qint64(64) << 20) + 1));
    // A FIFO with no writer: a plain read would wait forever, so the case expects it to be refused
    // at once as not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(FSources.filePath(QStringLiteral("roura.xml"))).constData(), 0600), 0);
    // "hl", a byte that is no UTF-8, ".xml"
    const QByteArray rawName = QFile::encodeName(FSources.path()) + "/hl\xe1\x9a.xml";
    // Created through POSIX open with the raw bytes, so the name keeps bytes that a QString path
    // would re-encode.
    const int rawFd = ::open(rawName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(rawFd, 0);
    ASSERT_EQ(::write(rawFd, report.constData(), size_t(report.size())), ssize_t(report.size()));
    ::close(rawFd);

    QDir().mkpath(FSources.filePath(QStringLiteral("bin")));
    // Appends its first argument to the file named by OPENER_LOG and exits with OPENER_STATUS, or
    // 0 when unset. Being first on PATH, it is found before any system opener.
    const QString opener = Write(QStringLiteral("bin/xdg-open"),
                                 "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$OPENER_LOG\"\nexit ${OPENER_STATUS:-0}\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = FSources.filePath(QStringLiteral("opened.log"));
    // The viewer tree under the fixture's TMPDIR, where the expected messages say the program
    // keeps its results.
    const QString tree = FTemp.filePath(QStringLiteral("ZUvivi"));
    // Target of the link planted at the tree's path; nothing may be written there.
    QTemporaryDir elsewhere;
    const passwd* user = ::getpwuid(::geteuid());
    ASSERT_TRUE(user);
    // Whether "/runtime-<user>" already exists is recorded first, so the last check only fails if
    // these runs created it.
    const QString runtimeAtRoot = QStringLiteral("/runtime-") + QString::fromLocal8Bit(user->pw_name);
    const bool runtimeAtRootBefore = QFileInfo::exists(runtimeAtRoot);
    // Lists files matching "*.pdf*", hidden ones included, in every subfolder of the tree. A
    // partial or temporary PDF left by the full-disk case therefore fails the test.
    auto noPdfInTree = [&] {
        QStringList found;
        for (const QFileInfo& run : QDir(tree).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            found << QDir(run.filePath()).entryList({QStringLiteral("*.pdf*")}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char(' ')).toStdString();
    };

    struct Case
    {
        const char* name;
        QString command;        // shell words after the program; may set limits before it
        int status;
        QString error;          // in standard error
        QString opened;         // the end of what the opener got; empty: nothing was opened
        // setUp may change the environment or the filesystem before the run. tearDown runs after
        // the run, even when it timed out.
        std::function<void(QProcessEnvironment&)> setUp = {};
        std::function<void()> tearDown = {};
        // Text that must not appear in standard error; empty means no such check.
        QString notInError = {};
    };
    // An empty text: as an expected error it matches any output, and as the opened path it means
    // nothing may be opened.
    const QString nic;
    std::vector<Case> cases = {
        {"FIFO without writer", QStringLiteral("roura.xml"), 2, QStringLiteral("není to obyčejný soubor"), nic},
        {"endless device", QStringLiteral("/dev/zero"), 2, QStringLiteral("není to obyčejný soubor"), nic},
        {"over the size limit", QStringLiteral("velky.xml"), 2, QStringLiteral("Soubor \"velky.xml\" je příliš velký"), nic},
        {"planted link", QStringLiteral("hlaseni.xml"), 2,
         QStringLiteral("Složka '%1' je symbolický odkaz; program ji z bezpečnostních důvodů nepoužije.").arg(tree), nic,
         [&](QProcessEnvironment&) { QFile::link(elsewhere.path(), tree); }, [&] { QFile::remove(tree); }},
        {"full disk", QStringLiteral("hlaseni.xml"), 1, QStringLiteral("Upozornění: Při zápisu do souboru hlaseni.pdf"),
         nic, [](QProcessEnvironment& e) { e.insert(QStringLiteral("LIMIT"), QStringLiteral("trap '' XFSZ; ulimit -f 8;")); },
         noPdfInTree},
        {"failing opener", QStringLiteral("hlaseni.xml"), 1, QStringLiteral("se nepodařilo otevřít"),
         QStringLiteral("/hlaseni.pdf"), [](QProcessEnvironment& e) { e.insert(QStringLiteral("OPENER_STATUS"), QStringLiteral("4")); }},
        {"missing opener", QStringLiteral("hlaseni.xml"), 1,
         QStringLiteral("S příponou tohoto souboru není asociovaný žádný program.\nVýsledek je uložen v souboru %1/ZUvivi/")
             .arg(FTemp.path()), nic,
         [](QProcessEnvironment& e) { e.insert(QStringLiteral("LIMIT"), QStringLiteral("PATH=/neni")); }},
        {"name like an option", QStringLiteral("-reverse"), 0, nic, QStringLiteral("/-reverse.pdf")},
        {"options ended", QStringLiteral("-- -qwindowtitle html"), 0, nic, QStringLiteral("/-qwindowtitle.html")},
        {"empty argument", QStringLiteral("''"), 1, QStringLiteral("Informace: Není uveden název souboru."), nic},
        {"no argument, no display", QString(), 1, QStringLiteral("žádný displej"), nic},
        {"unknown root", QStringLiteral("neznamy.xml"), 1,
         QStringLiteral("Chyba!: Soubor neodpovídá žádnému typu hlášení DS 2021!"), nic, {}, {},
         QStringLiteral("Není nastaven typ sestavy!")},
        {"undecodable byte", QStringLiteral("kodovani.xml"), 2,
         QStringLiteral("Soubor obsahuje na řádku 4 bajty, které nelze převést z kódování windows-1250 (0x98"), nic, {}, {},
         QStringLiteral("encoding error")},
        {"cut file", QStringLiteral("useknuty.xml"), 2, QStringLiteral("Soubor \"useknuty.xml\" je neúplný"), nic},
        {"name that is no UTF-8", QStringLiteral("\"$(printf 'hl\\341\\232.xml')\""), 0, nic,
         QStringLiteral("hl\uFFFD\uFFFD.pdf")},
        {"missing TMPDIR", QStringLiteral("hlaseni.xml"), 2, QStringLiteral("Dočasnou složku se nepodařilo zjistit."), nic,
         [&](QProcessEnvironment& e) {
             // TMPDIR names a missing folder and XDG_RUNTIME_DIR is removed too. The end of the
             // test checks that neither that folder nor "/runtime-<user>" was created.
             e.insert(QStringLiteral("TMPDIR"), FTemp.filePath(QStringLiteral("neni")));
             e.remove(QStringLiteral("XDG_RUNTIME_DIR"));
         }},
    };
    // Only root can hand the tree to another owner, so this case is added only when running as
    // root.
    if (::geteuid() == 0) {
        cases.push_back({"another user's tree", QStringLiteral("hlaseni.xml"), 2,
                         QStringLiteral("Složka '%1' patří jinému uživateli; program ji z bezpečnostních důvodů nepoužije.")
                             .arg(tree),
                         nic, [&](QProcessEnvironment&) {
                             QDir().mkpath(tree);
                             // A failing ASSERT here returns only from the lambda. The run still
                             // goes ahead and its own expectations then fail.
                             ASSERT_EQ(::chown(QFile::encodeName(tree).constData(), 65534, 65534), 0);
                         },
                         [&] { QDir(tree).removeRecursively(); }});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is removed before each run, so the opened text belongs to this case alone.
        QFile::remove(log);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), FTemp.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The bin folder comes first, so the test's opener script is found before any system
        // opener.
        environment.insert(QStringLiteral("PATH"), FSources.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
        environment.insert(QStringLiteral("OPENER_LOG"), log);
        environment.insert(QStringLiteral("EXE"), QStringLiteral(TRALVIN_READER_EXE));
        if (c.setUp)
            c.setUp(environment);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(FSources.path());
        // The shell applies LIMIT and then exec replaces it with the program, so limits, variables
        // and ignored signals reach the program and the exit status is its own. With "trap ''
        // XFSZ" the signal stays ignored across exec, so writing past "ulimit -f 8" fails with an
        // error instead of ending the process. "PATH=/neni" leaves no opener to find.
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("%1 exec \"$EXE\" %2").arg(environment.value(QStringLiteral("LIMIT")), c.command)});
        const bool finished = process.waitForFinished(60000);
        // A hung program is killed, and tearDown runs before the ASSERT, so a planted link or
        // foreign tree is removed even then.
        if (!finished)
            process.kill();
        if (c.tearDown)
            c.tearDown();
        ASSERT_TRUE(finished);
        const QString error = QString::fromUtf8(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status) << error.toStdString();
        // An empty expected error always matches.
        EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
        if (!c.notInError.isEmpty())
            EXPECT_FALSE(error.contains(c.notInError)) << error.toStdString();
        // Every failing case must say something on standard error.
        if (c.status != 0)
            EXPECT_FALSE(error.trimmed().isEmpty());
        QFile opened(log);
        // A missing log reads as nothing opened.
        const QString openedText = opened.open(QIODevice::ReadOnly) ? QString::fromUtf8(opened.readAll()).trimmed() : QString();
        if (c.opened.isEmpty())
            EXPECT_TRUE(openedText.isEmpty()) << openedText.toStdString();
        else
            EXPECT_TRUE(openedText.endsWith(c.opened)) << openedText.toStdString();
    }
    // Nothing went through the planted link, and no partial PDF stayed in the tree.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    // The missing-TMPDIR case must not have created the folder it was given.
    EXPECT_FALSE(QFileInfo::exists(FTemp.filePath(QStringLiteral("neni"))));
    if (!runtimeAtRootBefore)
        EXPECT_FALSE(QFileInfo::exists(runtimeAtRoot));
}

// What a user meets on a terminal with the commonest mistakes: one Czech first line each (no
// text of a library), the documented status, the usage after a missing file (which is also
// what "--help" gets), and the place of a result that no desktop opener could show.
TEST_F(Program, ExecutableTellsCommandLineMistakesInCzech)
{
    QFile fixture(QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/F_ODP_OZD_dopravce.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    Write(QStringLiteral("hlaseni.xml"), fixture.readAll());
    Write(QStringLiteral("prazdny.xml"), "");
    Write(QStringLiteral("mezery.xml"), "  \r\n\t\n");
    Write(QStringLiteral("text.xml"), "Toto je poznámka, ne hlášení.\n");
    Write(QStringLiteral("useknuty.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<F_ODP_OZD version=\"2021\">\n  <meta-info>\n    <user-agent>Ed");
    Write(QStringLiteral("necitelny.xml"), "<F_ODP_OZD version=\"2021\"/>");
    QFile::setPermissions(FSources.filePath(QStringLiteral("necitelny.xml")), QFileDevice::WriteOwner);
    QDir().mkpath(FSources.filePath(QStringLiteral("slozka.xml")));
    QDir().mkpath(FSources.filePath(QStringLiteral("bin")));
    const QString opener = Write(QStringLiteral("bin/xdg-open"), "#!/bin/sh\nexit 4\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Expected after the missing-file cases, on a later line than the first.
    const QString usage = QStringLiteral("Použití: tralvin-reader SOUBOR [HTML [NOMSG]]");
    const QString kept = QStringLiteral("Výsledek je uložen v souboru ");
    struct Case
    {
        const char* name;
        QString arguments; // shell words
        int status;
        QString firstLine; // of standard error; a trailing "*" stands for any rest
        QString more = {}; // the beginning of a later line, when one must follow
        QString path = {}; // PATH of the run; empty: the failing opener, then the system's
    };
    const std::vector<Case> cases = {
        {"missing file", QStringLiteral("neni.xml"), 2, QStringLiteral("Soubor \"neni.xml\" neexistuje."), usage},
        {"an option taken for a file", QStringLiteral("--help"), 2, QStringLiteral("Soubor \"--help\" neexistuje."), usage},
        {"folder", QStringLiteral("slozka.xml"), 2,
         QStringLiteral("Soubor \"slozka.xml\" nelze číst: není to obyčejný soubor (je to složka, roura nebo zařízení).")},
        {"empty file", QStringLiteral("prazdny.xml"), 2, QStringLiteral("Soubor \"prazdny.xml\" je prázdný.")},
        {"blank file", QStringLiteral("mezery.xml"), 2, QStringLiteral("Soubor \"mezery.xml\" je prázdný.")},
        {"text file", QStringLiteral("text.xml"), 2, QStringLiteral("Soubor \"text.xml\" neobsahuje XML.")},
        {"cut file", QStringLiteral("useknuty.xml"), 2,
         QStringLiteral("Soubor \"useknuty.xml\" je neúplný: XML v něm končí předčasně (řádek 4, sloupec 19).")},
        {"failing opener", QStringLiteral("hlaseni.xml"), 1,
         QStringLiteral("Upozornění: Soubor %1/ZUvivi/*").arg(FTemp.path()), kept},
        {"no opener", QStringLiteral("hlaseni.xml html"), 1,
         QStringLiteral("Upozornění: S příponou tohoto souboru není asociovaný žádný program."), kept,
         QStringLiteral("/neni")},
    };
    // A copy, so the case that depends on the user can be appended to it.
    std::vector<Case> all = cases;
    if (::geteuid() != 0) // root reads every file
        all.push_back({"unreadable file", QStringLiteral("necitelny.xml"), 2,
                       QStringLiteral("Soubor \"necitelny.xml\" nelze číst: chybí oprávnění ke čtení.")});

    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), FTemp.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // By default the opener script exits with 4 and is found ahead of the system folders. The
        // "no opener" case gives /neni, where no opener exists.
        environment.insert(QStringLiteral("RUN_PATH"), c.path.isEmpty()
                               ? FSources.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin")
                               : c.path);
        environment.insert(QStringLiteral("EXE"), QStringLiteral(TRALVIN_READER_EXE));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(FSources.path());
        process.start(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("PATH=\"$RUN_PATH\" exec \"$EXE\" %1").arg(c.arguments)});
        ASSERT_TRUE(process.waitForFinished(60000));
        // Standard error is split into lines; the first is compared and later ones are searched.
        const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status) << lines.join(QLatin1Char('\n')).toStdString();
        // A trailing "*" turns the comparison into a prefix match on the rest of the pattern.
        if (c.firstLine.endsWith(QLatin1Char('*')))
            EXPECT_TRUE(lines.first().startsWith(c.firstLine.chopped(1))) << lines.first().toStdString();
        else
            EXPECT_EQ(lines.first(), c.firstLine);
        if (c.more.isEmpty())
            continue;
        // The search starts at the second line, so the first line cannot satisfy it.
        const auto later = std::find_if(lines.begin() + 1, lines.end(), [&](const QString& l) { return l.startsWith(c.more); });
        ASSERT_NE(later, lines.end()) << lines.join(QLatin1Char('\n')).toStdString();
        // The result that could not be shown is where the message says, under its full path.
        if (c.more == kept) {
            // The rest of the line after the prefix, without the line's last character, is taken
            // as the result's path.
            const QString named = later->mid(kept.size()).chopped(1);
            EXPECT_TRUE(QFileInfo(named).isAbsolute()) << named.toStdString();
            EXPECT_TRUE(QFileInfo(named).isFile()) << named.toStdString();
        }
    }
}

// The results carry the form's Czech name, code, year and reporter as their title (a
// viewer's title bar, a browser's tab), and the program's name as their creator.
TEST_F(Program, ResultsCarryTheFormsNameAsTitle)
{
    QFile fixture(QStringLiteral(TRALVIN_TEST_FIXTURES "/2021/F_ODP_PROD.xml"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    Write(QStringLiteral("produkce.xml"), fixture.readAll());
    QDir().mkpath(FSources.filePath(QStringLiteral("bin")));
    // Overwrites the log, so after each run it holds only the last opened path, which show
    // returns.
    const QString opener =
        Write(QStringLiteral("bin/xdg-open"), "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"$OPENER_LOG\"\nexit 0\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = FSources.filePath(QStringLiteral("opened.log"));
    // The form's name, code, year and reporter joined by en dashes.
    const QString title =
        QStringLiteral("Hlášení o produkci a nakládání s odpady – F_ODP_PROD 2021 – Vodovody a kanalizace Žďársko, a.s.");

    auto show = [&](const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), FTemp.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("PATH"), FSources.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
        environment.insert(QStringLiteral("OPENER_LOG"), log);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(FSources.path());
        process.start(QStringLiteral(TRALVIN_READER_EXE), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        // On a failing status, standard error is printed with the failure.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        QFile opened(log);
        return opened.open(QIODevice::ReadOnly) ? QString::fromUtf8(opened.readAll()).trimmed() : QString();
    };

    const QString pdf = show({QStringLiteral("produkce.xml")});
    ASSERT_TRUE(pdf.endsWith(QStringLiteral(".pdf"))) << pdf.toStdString();
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    QMap<QString, QString> info;
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n')))
        info.insert(line.section(QLatin1Char(':'), 0, 0), line.section(QLatin1Char(':'), 1).trimmed());
    EXPECT_EQ(info.value(QStringLiteral("Title")), title);
    EXPECT_EQ(info.value(QStringLiteral("Creator")), QStringLiteral("Tralvin Reader"));

    const QString html = show({QStringLiteral("produkce.xml"), QStringLiteral("HTML")});
    ASSERT_TRUE(html.endsWith(QStringLiteral(".html"))) << html.toStdString();
    QFile page(html);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Only the first 4096 bytes are read, so the title must appear within them.
    const QString text = QString::fromUtf8(page.read(4096));
    EXPECT_TRUE(text.contains(QStringLiteral("<title>%1</title>").arg(title))) << text.left(400).toStdString();
}

} // namespace
