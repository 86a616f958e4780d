/*
 * Tests the program's startup routine under the offscreen platform. It checks that message boxes
 * and file dialogs write to standard error instead of opening windows. It checks that a second
 * RunStartup keeps one set of shared image lists, year readers and SOAP registrations, and that it
 * resets the family-unit globals. A separate test drives PrepareQtPlatform over sets of
 * environment variables and checks the platform list it chooses. The image lists, registries,
 * globals and environment are process-wide, so several tests first put that state into a known
 * value before calling RunStartup.
 */
#include "app/Startup.h"
#include "controls/dVulImgList.h"
#include "core/reader/CteckaRegistry.h"
#include "years/2018/report/uCteckaHlaseni2018.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include "core/util/DAfunc.h"
#include "core/util/FamilyUnitState.h"
#include "platform/system/BuildVersion.h"
#include "platform/ui/FileDialogService.h"
#include "platform/ui/QtMessageService.h"
#include "services/registers/queue/uProxyIszrAsyncSmazatFrontu.h"
#include "services/registers/shared/uProxyCommon.h"
#include "platform/soap/Registry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(Startup, WithoutADisplayBoxesGoToStandardErrorWithTheirCaption)
{
    // The assertion stops the test on any other platform, since the expectations about standard
    // error hold only when there is no display.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    RunStartup();
    EXPECT_FALSE(ProgramHasDisplay());
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Tralvin Reader"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral(PRODUCT_BUILD_VERSION));
    // A window-based message service would open boxes that no one could close in a headless run,
    // so the installed service must not be the Qt one.
    EXPECT_EQ(dynamic_cast<QtMessageService*>(&MessageService()), nullptr) << "no window that nobody can close";
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"))
        << "the toolkit's own texts are Czech";

    // Capturing covers only the three calls up to GetCapturedStderr, so the checks below see just
    // what those calls wrote.
    testing::internal::CaptureStderr();
    const int question = ShowQuestion(QStringLiteral("Přejete si pokračovat?"));
    const int error = ShowError(QStringLiteral("Soubor nebyl nalezen."));
    const QString dialog = FileDialogService().GetOpenFileName(nullptr, QStringLiteral("Otevřít"), "", "");
    const QString written = QString::fromStdString(testing::internal::GetCapturedStderr());

    EXPECT_EQ(question, 7) << "the default button of a question is no";
    EXPECT_EQ(error, 1);
    EXPECT_TRUE(dialog.isEmpty());
    // Each box is written as its caption, a colon, a space and the text, ending in a newline, e.g.
    // "Dotaz: " for a question and "Chyba!: " for an error.
    EXPECT_TRUE(written.contains(QStringLiteral("Dotaz: Přejete si pokračovat?\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("Chyba!: Soubor nebyl nalezen.\n"))) << written.toStdString();
    // The dialog writes its caption and returns an empty name, because no file can be picked
    // without a display.
    EXPECT_TRUE(written.contains(QStringLiteral("Otevřít"))) << written.toStdString();
}

TEST(Startup, CreatesTheSharedImageListsOnce)
{
    // Freeing first makes the next RunStartup the one that must create the lists, and the null
    // assertion confirms the test starts from nothing.
    FreeImageLists();
    ASSERT_EQ(dmVulImgList, nullptr);
    RunStartup();
    ASSERT_NE(dmVulImgList, nullptr);
    EXPECT_TRUE(dmVulImgList->imgList16->HasPicture(26));
    // Comparing the pointer after a second run shows that RunStartup keeps the existing instance
    // rather than building a new one.
    TdmVulImgList* first = dmVulImgList;
    RunStartup();
    EXPECT_EQ(dmVulImgList, first);
}

TEST(Startup, RegistersTheYearReaders)
{
    // Overwriting the 2021 slot with an empty factory shows that RunStartup registers the reader
    // again, not only when the slot is empty.
    RegisterCtecka(TCteckaSlot::Ctecka2021, TCteckaFactory());
    RunStartup();
    const TCteckaFactory* ctecka = FindCtecka(TCteckaSlot::Ctecka2021);
    ASSERT_NE(ctecka, nullptr);
    // The file need not exist: only the type of the object the factory returns is checked.
    const auto reader = (*ctecka)(QStringLiteral("hlaseni.xml"), QString(), frmtPdf, false);
    EXPECT_NE(dynamic_cast<TCteckaHlaseni2021*>(reader.get()), nullptr);
    const TCteckaFactory* ctecka2018 = FindCtecka(TCteckaSlot::Ctecka2018);
    ASSERT_NE(ctecka2018, nullptr);
    EXPECT_NE(dynamic_cast<TCteckaHlaseni2018*>((*ctecka2018)(QStringLiteral("hlaseni.xml"), QString(), frmtPdf, false).get()),
              nullptr);
}

TEST(Startup, PlatformChoiceFallsBackToOffscreen)
{
    // An empty string in a row sets that variable to empty rather than leaving the old value.
    struct Case { const char* display; const char* wayland; const char* chosen; const char* expected; };
    const Case cases[] = {
        {"", "", "", "offscreen"},
        {":0", "", "", "xcb;offscreen"},
        {":0", "wayland-0", "", "wayland;xcb;offscreen"},
        {"", "wayland-0", "", "wayland;xcb;offscreen"},
        {":0", "", "vnc", "vnc"}, // the user's choice stands
    };
    // The three values are saved so the loop's changes do not leak into later tests.
    const QByteArray saved[] = {qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
    for (const Case& c : cases) {
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("QT_QPA_PLATFORM", c.chosen);
        // With no display variables the result is offscreen alone, DISPLAY puts xcb before it, and
        // WAYLAND_DISPLAY puts wayland before xcb with or without DISPLAY; a value already in
        // QT_QPA_PLATFORM is kept unchanged.
        PrepareQtPlatform();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(c.expected)) << c.display << "|" << c.wayland;
    }
    qputenv("DISPLAY", saved[0]);
    qputenv("WAYLAND_DISPLAY", saved[1]);
    qputenv("QT_QPA_PLATFORM", saved[2]);
}

TEST(Startup, RegistersTheSoapClientsOnce)
{
    // Two runs in a row, after which both registries must hold their entries and the census must
    // still show the single fixed call count.
    RunStartup();
    RunStartup();
    EXPECT_NE(Soap::RemClassRegistry().FindEntry(&uProxyCommon::info::ZadostInfoIszrType), nullptr);
    EXPECT_NE(Soap::InvRegistry().FindEntry(&uProxyIszrAsyncSmazatFrontu::info::IszrAsyncSmazatFrontuPortType), nullptr);
    EXPECT_EQ(Soap::ProcessCensus().Counts(QStringLiteral("uProxyCommon")).Calls, 278);
}

// The family units' state that nothing of the program reads is set as their initialisation
// sets it, whatever it held before.
TEST(Startup, SetsTheFamilyUnitsStateAsTheirInitialisationDoes)
{
    // Non-default values are stored first, so the checks after RunStartup prove that the state was
    // reset and not merely left at its defaults.
    uDASubGrant::gStavPrav.Texty[2] = QStringLiteral("x");
    uDASubGrant::gStavPrav.Cisla[1] = 7;
    fDAAkceSepno::gCislaAkci[4] = 3;
    uDAPreprava::gStavPreprav.CislaRozhrani = {1, 2};
    uDAPreprava::gStavPreprav.Rozhrani = std::make_shared<uDAPreprava::IRodinneRozhrani>();
    uDAPreprava::gStavPreprav.Priznak = false;
    DAActiveDarezaory::gDBUser.ID = 12;
    DAActiveDarezaory::gDBUser.Texty[10] = QStringLiteral("jméno");

    RunStartup();

    for (const QString& text : uDASubGrant::gStavPrav.Texty)
        EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(uDASubGrant::gStavPrav.Cisla, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(fDAAkceSepno::gCislaAkci, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(uDAPreprava::gStavPreprav.Rozhrani, nullptr);
    EXPECT_EQ(uDAPreprava::gStavPreprav.CislaRozhrani, (std::array<int, 2>{0, 0}));
    // Initialisation does not zero everything: Priznak becomes true and Datum a fixed date.
    EXPECT_TRUE(uDAPreprava::gStavPreprav.Priznak);
    EXPECT_EQ(uDAPreprava::gStavPreprav.Datum, QDate(2018, 5, 2));
    EXPECT_EQ(DAActiveDarezaory::gDBUser.ID, -1);
    for (const QString& text : DAActiveDarezaory::gDBUser.Texty)
        EXPECT_TRUE(text.isEmpty());

    // A fresh object starts with a default progress text and no entries read, and assigning
    // ProgressText replaces what GetProgressText returns.
    DAActiveDarezaory::TActiveDarezaory adresar;
    EXPECT_EQ(adresar.GetProgressText(), QStringLiteral("Probíhá načítání informací z Active Darezaory"));
    EXPECT_EQ(adresar.PocetNactenych(), 0);
    adresar.ProgressText = QStringLiteral("Skupiny ...");
    EXPECT_EQ(adresar.GetProgressText(), QStringLiteral("Skupiny ..."));
}
