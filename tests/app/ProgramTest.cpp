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
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts how often a main window is shown.
class ShowCounter : public QObject
{
public:
    int shows = 0;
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
    void SetUp() override
    {
        FOldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", FTemp.path().toUtf8());
        TUpdThread::SetUpdateServer(FServer.BaseUrl());
        FOldPresenter = TfrmDSUpdInfo::SetPresenter([this](TfrmDSUpdInfo& okno) { updateWindows << okno.labText1->text(); });
        gCommandLineMode = false;
    }
    void TearDown() override
    {
        TfrmDSUpdInfo::SetPresenter(FOldPresenter);
        TUpdThread::SetUpdateServer(QString());
        qputenv("TMPDIR", FOldTmp);
        gCommandLineMode = false;
    }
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
    QStringList updateWindows;
    RecordingMessageService FMessages;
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

    EXPECT_EQ(RunProgram({file, QStringLiteral("html")}), 0);
    ASSERT_EQ(FShell.calls.size(), 1u);
    EXPECT_TRUE(FShell.calls[0].endsWith(QStringLiteral("/hlaseni.html")));

    EXPECT_EQ(RunProgram({file, QStringLiteral("PDF"), QStringLiteral("NOMSG")}), 0);
    ASSERT_EQ(FShell.calls.size(), 2u);
    EXPECT_TRUE(FShell.calls[1].endsWith(QStringLiteral("/hlaseni.pdf")));
    EXPECT_TRUE(gCommandLineMode);

    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.shows, 0);
    EXPECT_TRUE(FServer.Requests().empty());
    EXPECT_TRUE(FMessages.calls.empty());
}

TEST_F(Program, CommandLineExitStatusWithoutResult)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    struct Case { QString file; int status; };
    const Case cases[] = {
        {Write(QStringLiteral("2030.xml"), TestovaciHlaseniXml("F_ODP_PROD", "2030")), 1},
        {FSources.filePath(QStringLiteral("neni.xml")), 2},
        {Write(QStringLiteral("text.xml"), "není XML"), 2},
        {Write(QStringLiteral("bez.xml"), "<F_ODP_PROD/>"), 2},
        {Write(QStringLiteral("neznamy.xml"), TestovaciHlaseniXml("F_ODP_NECO")), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunProgram({c.file}), c.status) << c.file.toStdString();
    EXPECT_TRUE(FShell.calls.empty());
}

TEST_F(Program, MissingTemporaryFolderEndsTheRunWithItsMessage)
{
    qputenv("TMPDIR", FTemp.filePath(QStringLiteral("neexistuje")).toUtf8());
    EXPECT_EQ(RunProgram({Write(QStringLiteral("h.xml"), TestovaciHlaseniXml())}), 2);
    EXPECT_TRUE(FShell.calls.empty());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/ZUvivi")));
}

TEST_F(Program, ShowWithoutFileAsksForOne)
{
    TestovaciCteckaScope rok(TCteckaSlot::Ctecka2021);
    TfrmMain window;
    window.InitFromCommandLine({});
    EXPECT_TRUE(window.btnPdf->isChecked());
    EXPECT_FALSE(window.IsHtmlSelected());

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
    window.InitFromCommandLine({Write(QStringLiteral("neznamy.xml"), TestovaciHlaseniXml("F_ODP_NECO"))});
    window.btnShow->click();
    ASSERT_EQ(FMessages.calls.size(), 2u);
    EXPECT_EQ(FMessages.calls[1].text, QStringLiteral("Není nastaven typ sestavy!"));
    EXPECT_EQ(FMessages.calls[1].flags, 16);
    EXPECT_TRUE(window.btnShow->isEnabled());
}

TEST_F(Program, FirstShowWritesTheCopyrightAndChecksForUpdates)
{
    FServer.SetAnswer("/dareza/update/pelvusta.xml",
                      {200, "<Update><Produkt>Tralvin Reader</Produkt><Verze>999.0.0.0</Verze></Update>", {}, false});
    TfrmMain window;
    window.InitFromCommandLine({});
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.labBremlix->text(), QStringLiteral("© 2000-%1 Bremlix s.r.o.").arg(QDate::currentDate().year()));
    EXPECT_EQ(window.labBremlix->toolTip(), QStringLiteral("https://www.bremlix.cz"));
    EXPECT_EQ(window.focusWidget(), window.btnShow);
    EXPECT_EQ(FServer.Requests().size(), 1u);
    EXPECT_EQ(updateWindows, QStringList{QStringLiteral("Byla nalezena nová verze programu Tralvin Reader.")});

    // Showing again does not check again; the link does, and says so when nothing is found.
    window.hide();
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(FServer.Requests().size(), 1u);
    FServer.SetAnswer("/dareza/update/pelvusta.xml", {200, "<jine/>", {}, false});
    window.labUpdClick();
    ASSERT_EQ(FMessages.calls.size(), 1u);
    EXPECT_EQ(FMessages.calls[0].text, QStringLiteral("Nebyly nalezeny žádné informace o aktualizaci."));
}

// Without a network the first showing greets nobody with an error; the link still says
// what went wrong.
TEST_F(Program, OfflineStartShowsNoBoxButTheLinkReportsTheFailure)
{
    TUpdThread::SetUpdateServer(QStringLiteral("http://127.0.0.1:1"));
    TfrmMain window;
    window.InitFromCommandLine({});
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(FMessages.calls.empty());
    EXPECT_TRUE(updateWindows.isEmpty());
    EXPECT_TRUE(window.isVisible());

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
    const QString path = FTemp.path() + QStringLiteral("/ZUvivi/Licence.html");
    EXPECT_FALSE(QFileInfo::exists(path));
    // The agreement is the link at the end of the licence sentence.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
    const std::vector<QString> expected{QStringLiteral("https://www.bremlix.cz"), QStringLiteral("https://www.bremlix.cz")};
    EXPECT_EQ(FShell.calls, expected);
    EXPECT_TRUE(window.labBremlix->text().startsWith(QStringLiteral("© 2000-")));

    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000));
}

TEST_F(Program, UpdateLinkOpensOnlyWebAddresses)
{
    TfrmDSUpdInfo okno;
    okno.labUrl->setText(QStringLiteral("file:///etc/passwd"));
    okno.labUrlClick();
    EXPECT_TRUE(FShell.calls.empty());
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
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), FTemp.path());
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TRALVIN_READER_EXE), {c.file});
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), c.status) << c.file.toStdString();
        const QString error = QString::fromUtf8(process.readAllStandardError());
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
    }
}

} // namespace
