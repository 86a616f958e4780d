// The take-back and packaging forms on the whole road the command line takes: the registered
// 2021 reader shows each fixture, the result is exported to PDF and HTML and both carry the
// values of the file.
#include "tests/years/2021/report/Report2021Support.h"

#include "core/reader/CteckaRegistry.h"
#include "core/reader/uCteckaHlaseni.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"
#include "years/2021/report/uCteckaHlaseni2021.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs pdftotext with UTF-8 output to standard output ("-") and waits at most 30 seconds. If the
// tool does not finish in time, or cannot start, the function returns an empty string, so the
// contains checks fail instead of the test hanging.
QString TextPdf(const QString& pPdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pPdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class OdprzCesta2021 : public ::testing::Test
{
protected:
    // TMPDIR is pointed at this test's own temporary folder, with the old value saved, so files
    // written for showing land where the test can read them. The 2021 reader is then registered
    // for the slot.
    void SetUp() override
    {
        FOldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", FTemp.path().toUtf8());
        RegisterCteckaHlaseni2021();
    }
    void TearDown() override
    {
        // Puts an empty factory back into the 2021 slot and restores TMPDIR, so the next test
        // starts from the state before SetUp.
        RegisterCtecka(TCteckaSlot::Ctecka2021, TCteckaFactory());
        qputenv("TMPDIR", FOldTmp);
    }

    QTemporaryDir FTemp;
    QByteArray FOldTmp;
    RecordingMessageService FMessages;
    // Each Scope is declared after the service it takes, so it is built after it and destroyed
    // before it.
    RecordingMessageService::Scope FMessagesScope{FMessages};
    RecordingShellService FShell;
    RecordingShellService::Scope FShellScope{FShell};
};

TEST_F(OdprzCesta2021, EveryFormToPdfAndHtml)
{
    const std::pair<const char*, std::vector<const char*>> pripady[] = {
        {"F_ODPRZ_EL.xml", {"Elektrosystém Bohemia, z. s. – kolektivní systém", "1 513,4300", "Zpracování elektroodpadu Kladno a.s."}},
        {"F_ODPRZ_PNEU.xml", {"Pneuservis Vysočina a.s.", "1 842,3050", "Gumárny Humpolec s.r.o."}},
        {"F_ODPRZ_BAT.xml", {"Akumulátory Morava s.r.o.", "1 208,0700", "Hutní recyklace baterií Příbram a.s."}},
        {"F_OBL_RV.xml", {"Pivovar a sodovkárna Královo Pole a.s.", "136,4830", "seznam_dodavatelů.xlsx"}},
        {"F_OBL_AOS.xml", {"Obalový systém Česko, a.s.", "48 210 550", "91 850,9910"}},
    };
    for (const auto& [soubor, texty] : pripady) {
        const QString cesta = Fixture2021(QString::fromLatin1(soubor));
        // Clearing the recorded calls lets each file's PDF show land at index 0 and its HTML show
        // at index 1.
        FShell.calls.clear();
        ASSERT_TRUE(TCteckaHlaseni::p_SaveToTempAndShowFile(cesta, frmtPdf, false)) << soubor;
        ASSERT_EQ(FShell.calls.size(), 1u) << soubor;
        // The next show clears the working folders: read the PDF first.
        const QString pdf = TextPdf(FShell.calls[0]);
        ASSERT_TRUE(TCteckaHlaseni::p_SaveToTempAndShowFile(cesta, frmtHtml, false)) << soubor;
        ASSERT_EQ(FShell.calls.size(), 2u) << soubor;
        QFile htmlSoubor(FShell.calls[1]);
        ASSERT_TRUE(htmlSoubor.open(QIODevice::ReadOnly)) << soubor;
        const QString html = QString::fromUtf8(htmlSoubor.readAll());
        for (const char* text : texty) {
            EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << soubor << ": " << text;
            // The expected text is searched in HTML-escaped form, so characters such as & or <
            // must appear as entities.
            EXPECT_TRUE(html.contains(QString::fromUtf8(text).toHtmlEscaped())) << soubor << ": " << text;
        }
    }
    // The five files are shown without any message being raised through the message service.
    EXPECT_TRUE(FMessages.calls.empty());
}

} // namespace
