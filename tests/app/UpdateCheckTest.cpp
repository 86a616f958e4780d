// The update check against a local server: which window or box each answer of the
// server leads to, in the automatic check and in the one the user asks for.
#include "app/UpdThread.h"
#include "app/fDSUpdInfo.h"
#include "platform/ui/MessageService.h"
#include "tests/support/LocalHttpServer.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Snapshot of the update window's height and label texts, taken by the presenter in place of
// showing the window.
struct ShownWindow
{
    int height = 0;
    QString text1, text2, text3, text4, url;
};

class UpdateCheck : public ::testing::Test
{
protected:
    // SetUp points TMPDIR at a temporary directory and the update server at the local server, and
    // it installs a recording presenter; TearDown restores all three.
    void SetUp() override
    {
        FOldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", FTemp.path().toUtf8());
        TUpdThread::SetUpdateServer(FServer.BaseUrl());
        // The previous presenter is kept so TearDown can put it back; otherwise later code would
        // call a lambda that captured a destroyed fixture.
        FOldPresenter = TfrmDSUpdInfo::SetPresenter([this](TfrmDSUpdInfo& okno) {
            shown = ShownWindow{okno.height(), okno.labText1->text(), okno.labText2->text(), okno.labText3->text(),
                                okno.labText4->text(), okno.labUrl->text()};
        });
    }
    void TearDown() override
    {
        TfrmDSUpdInfo::SetPresenter(FOldPresenter);
        TUpdThread::SetUpdateServer(QString());
        qputenv("TMPDIR", FOldTmp);
    }

    // Each call replaces the answer for the same path, so a loop can change the body between
    // checks.
    void Serve(int status, const QByteArray& body)
    {
        FServer.SetAnswer("/dareza/update/pelvusta.xml", {status, body, {}, false});
    }

    // Runs one check and gives the boxes shown.
    std::vector<RecordingMessageService::Call> Check(bool silent, const QString& current = QStringLiteral("1.2.3.4"))
    {
        // Clearing shown makes a check that opens no window leave it empty, instead of keeping the
        // window of the previous check.
        shown.reset();
        RecordingMessageService messages;
        RecordingMessageService::Scope scope(messages);
        // Execute runs on the test's own thread, so the check has finished and all boxes are
        // recorded before calls is returned.
        TUpdThread(silent, current).Execute();
        return messages.calls;
    }

    LocalHttpServer FServer;
    QTemporaryDir FTemp;
    QByteArray FOldTmp;
    TfrmDSUpdInfo::TPresenter FOldPresenter;
    std::optional<ShownWindow> shown;
};

// With withDate false the Vydano element is left out, so Popis and Url follow Verze directly.
QByteArray Description(const char* verze, bool withDate = true)
{
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?><Update><Produkt>Tralvin Reader</Produkt><Verze>";
    xml += verze;
    xml += "</Verze>";
    if (withDate)
        xml += "<Vydano>1.2.2025</Vydano>";
    xml += "<Popis>Opravy chyb</Popis><Url>https://www.bremlix.cz/stahnout</Url></Update>";
    return xml;
}

TEST_F(UpdateCheck, NewerVersionShowsTheDetailsInBothModes)
{
    Serve(200, Description("1.2.10.0"));
    for (bool silent : {true, false}) {
        EXPECT_TRUE(Check(silent).empty());
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->height, 200);
        EXPECT_EQ(shown->text1, QStringLiteral("Byla nalezena nová verze programu Tralvin Reader."));
        EXPECT_EQ(shown->text2, QStringLiteral("Stávající verze: \t 1.2.3.4"));
        EXPECT_EQ(shown->text3, QStringLiteral("Nová verze: \t 1.2.10.0 ze dne 1.2.2025"));
        EXPECT_EQ(shown->text4, QStringLiteral("Opravy chyb"));
        EXPECT_EQ(shown->url, QStringLiteral("https://www.bremlix.cz/stahnout"));
    }
    // "2" counts as 2.0.0.0.
    Serve(200, Description("2"));
    Check(true);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->height, 200);
}

TEST_F(UpdateCheck, SameOrOlderVersionIsSilentUnlessAsked)
{
    // The cases are an equal version, a three-part version, and an older version.
    for (const char* verze : {"1.2.3.4", "1.2.3", "1.1.99.99"}) {
        Serve(200, Description(verze));
        EXPECT_TRUE(Check(true, QStringLiteral("1.2.3.4")).empty());
        EXPECT_FALSE(shown.has_value()) << verze;
        EXPECT_TRUE(Check(false, verze == QByteArray("1.2.3") ? QStringLiteral("1.2.3.0") : QStringLiteral("1.2.3.4")).empty());
        ASSERT_TRUE(shown.has_value()) << verze;
        EXPECT_EQ(shown->height, 110);
        EXPECT_EQ(shown->text1, QStringLiteral("Používáte aktuální verzi programu Tralvin Reader."));
        EXPECT_TRUE(shown->url.isEmpty());
    }
}

TEST_F(UpdateCheck, MissingDateKeepsWhatWasReadBeforeIt)
{
    Serve(200, Description("9.0.0.0", false));
    Check(true);
    ASSERT_TRUE(shown.has_value());
    // Without a date, text3 ends after "ze dne ", and the description and link read after the date
    // stay empty.
    EXPECT_EQ(shown->text3, QStringLiteral("Nová verze: \t 9.0.0.0 ze dne "));
    EXPECT_TRUE(shown->text4.isEmpty());
    EXPECT_TRUE(shown->url.isEmpty());
}

TEST_F(UpdateCheck, AnswersWithoutADescription)
{
    const QString none = QStringLiteral("Nebyly nalezeny žádné informace o aktualizaci.");
    // The bodies are HTML, plain text, a lowercase root, a root with no version, and markup inside
    // Produkt. The automatic check shows nothing for any of them, and the asked check shows one
    // information box.
    const QByteArray bodies[] = {
        "<html><body>Stránka nenalezena</body></html>",
        "není to XML",
        "<update><Verze>9.9.9.9</Verze></update>",
        "<Update><Produkt>x</Produkt></Update>",
        "<Update><Produkt><b>x</b></Produkt><Verze>9.9.9.9</Verze></Update>",
    };
    for (const QByteArray& body : bodies) {
        Serve(200, body);
        EXPECT_TRUE(Check(true).empty()) << body.constData();
        const auto calls = Check(false);
        ASSERT_EQ(calls.size(), 1u) << body.constData();
        EXPECT_EQ(calls[0].text, none);
        EXPECT_EQ(calls[0].caption, QStringLiteral("Informace"));
        EXPECT_FALSE(shown.has_value());
    }
}

// A failed download: the automatic check stays silent, so an offline start greets nobody
// with an error; the check the user asks for shows the error box and then says that
// nothing was found.
TEST_F(UpdateCheck, DownloadFailuresAreReportedOnlyWhenAsked)
{
    const QString unreachable = QStringLiteral("Nepodařilo se otevřít adresu \"http://127.0.0.1:1/dareza/update/pelvusta.xml\"!");
    struct Case { int status; QByteArray body; QString server; QString text; };
    // The cases are a 404 status, a 500 status, a body one byte over MaxDescriptionBytes, and a
    // server on port 1 that cannot be reached.
    const Case cases[] = {
        {404, Description("9.9.9.9"), QString(), QStringLiteral("Stažení souboru se nezdařilo!")},
        {500, "error", QString(), QStringLiteral("Stažení souboru se nezdařilo!")},
        {200, QByteArray(TUpdThread::MaxDescriptionBytes + 1, ' '), QString(),
         QStringLiteral("Stažení souboru se nezdařilo!")},
        {200, Description("9.9.9.9"), QStringLiteral("http://127.0.0.1:1"), unreachable},
    };
    for (const Case& c : cases) {
        Serve(c.status, c.body);
        // The server is set in every case because the last case points it elsewhere.
        TUpdThread::SetUpdateServer(c.server.isEmpty() ? FServer.BaseUrl() : c.server);
        EXPECT_TRUE(Check(true).empty()) << c.text.toStdString();
        EXPECT_FALSE(shown.has_value());

        const auto calls = Check(false);
        // The asked check shows two boxes in order: the error with flags 16, then the information
        // that nothing was found.
        ASSERT_EQ(calls.size(), 2u) << c.text.toStdString();
        EXPECT_EQ(calls[0].text, c.text);
        EXPECT_EQ(calls[0].caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(calls[0].flags, 16);
        EXPECT_EQ(calls[1].text, QStringLiteral("Nebyly nalezeny žádné informace o aktualizaci."));
        EXPECT_FALSE(shown.has_value());
    }
}

// A server that takes the connection and then says nothing: the automatic check gives up
// by its own short limit (a timeout, not an answer or a refusal), so the window it runs in
// is held for a few seconds at most.
TEST_F(UpdateCheck, AutomaticCheckGivesUpOnASilentServer)
{
    FServer.SetAnswer("/dareza/update/pelvusta.xml", {200, Description("9.9.9.9"), {}, false, true});
    const QString file = FTemp.filePath(QStringLiteral("update.xml"));
    // Download is called directly, not through Execute, so the result's status and message can be
    // checked.
    const Http::DownloadResult result = TUpdThread::Download(TUpdThread::UpdateUrl(), file, true);
    EXPECT_EQ(result.status, Http::DownloadStatus::CannotOpen);
    EXPECT_TRUE(result.message.contains(QStringLiteral("timed out"))) << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(file));
    // Exactly one request reached the server.
    ASSERT_EQ(FServer.Requests().size(), 1u);
    EXPECT_TRUE(FServer.Requests()[0].startsWith("GET /dareza/update/pelvusta.xml "));
}

TEST(UpdateCheckPercent, DownloadPercent)
{
    // A total of zero or less gives 0. Otherwise the result is rounded to the nearest percent (1
    // of 3 is 33, 2 of 3 is 67) and capped at 100 when more than the total has arrived.
    EXPECT_EQ(TUpdThread::DownloadPercent(50, 0), 0);
    EXPECT_EQ(TUpdThread::DownloadPercent(50, -1), 0);
    EXPECT_EQ(TUpdThread::DownloadPercent(1, 3), 33);
    EXPECT_EQ(TUpdThread::DownloadPercent(2, 3), 67);
    EXPECT_EQ(TUpdThread::DownloadPercent(5, 3), 100);
}

} // namespace
