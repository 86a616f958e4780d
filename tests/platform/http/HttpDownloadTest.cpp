// Downloads against a local server: only a complete 200 answer within the size limit
// reaches the file; error pages, oversize bodies and dead addresses leave it alone.
#include "platform/http/HttpDownload.h"
#include "tests/support/LocalHttpServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns the file's bytes, or a marker text when the file cannot be opened, so a comparison with
// an expected body fails and shows the marker instead of matching an empty result.
QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(HttpDownload, SavesTheBodyOfAnOkAnswerAndReportsProgress)
{
    LocalHttpServer server;
    const QByteArray body(3000, 'x');
    // The last field is false here; the "/drop" answer below sets it true and expects CannotOpen.
    server.SetAnswer("/a.xml", {200, body, {}, false});
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("a.xml"));

    Http::DownloadOptions options;
    options.userAgent = QStringLiteral("tralvin-reader");
    qint64 lastDone = 0, lastTotal = 0;
    // The callback keeps only the latest pair, so the checks below see the final report: 3000 done
    // of 3000 total for the 3000-byte body.
    options.progress = [&](qint64 done, qint64 total) { lastDone = done; lastTotal = total; };
    const Http::DownloadResult result = Http::DownloadFile(server.BaseUrl() + QStringLiteral("/a.xml"), target, options);

    EXPECT_EQ(result.status, Http::DownloadStatus::Ok) << result.message.toStdString();
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(ReadAll(target), body);
    EXPECT_EQ(lastDone, 3000);
    EXPECT_EQ(lastTotal, 3000);
    // Exactly one request must reach the server; this is checked before the length queries below,
    // which go to the same server.
    ASSERT_EQ(server.Requests().size(), 1u);
    const QByteArray request = server.Requests().front();
    EXPECT_TRUE(request.contains("User-Agent: tralvin-reader")) << request.constData();
    EXPECT_TRUE(request.contains("Cache-Control: no-cache"));
    // The content length gives the body size for a configured path and -1 for a path with no
    // answer.
    EXPECT_EQ(Http::GetUrlContentLength(server.BaseUrl() + QStringLiteral("/a.xml")), 3000);
    EXPECT_EQ(Http::GetUrlContentLength(server.BaseUrl() + QStringLiteral("/none")), -1);
}

TEST(HttpDownload, FailuresLeaveAnEarlierFileUntouched)
{
    LocalHttpServer server;
    server.SetAnswer("/big", {200, QByteArray(5000, 'b'), {}, false});
    server.SetAnswer("/drop", {200, {}, {}, true});
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("update.xml"));

    struct Case { QString url; qint64 max; Http::DownloadStatus expected; };
    // The cases are a path with no answer, a 5000-byte body over a 4096 limit, the dropping
    // answer, a port with nothing listening, a non-HTTP scheme and a string that is no address;
    // the last four expect CannotOpen.
    const Case cases[] = {
        {server.BaseUrl() + QStringLiteral("/missing"), -1, Http::DownloadStatus::HttpError},
        {server.BaseUrl() + QStringLiteral("/big"), 4096, Http::DownloadStatus::TooLarge},
        {server.BaseUrl() + QStringLiteral("/drop"), -1, Http::DownloadStatus::CannotOpen},
        {QStringLiteral("http://127.0.0.1:1/x"), -1, Http::DownloadStatus::CannotOpen},
        {QStringLiteral("file:///etc/passwd"), -1, Http::DownloadStatus::CannotOpen},
        {QStringLiteral("nonsense"), -1, Http::DownloadStatus::CannotOpen},
    };
    for (const Case& c : cases) {
        // The target is rewritten with "old" before each case, so a case cannot pass only because
        // an earlier one left the file alone.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        Http::DownloadOptions options;
        options.maxBytes = c.max;
        const Http::DownloadResult result = Http::DownloadFile(c.url, target, options);
        EXPECT_EQ(result.status, c.expected) << c.url.toStdString();
        EXPECT_EQ(ReadAll(target), QByteArray("old")) << c.url.toStdString();
    }
}

TEST(HttpDownload, OnlyHttpAddressesCount)
{
    EXPECT_TRUE(Http::IsHttpUrl(QStringLiteral("https://www.bremlix.cz/x")));
    // The scheme is matched without regard to case; other schemes, a bare path and an empty string
    // are rejected.
    EXPECT_TRUE(Http::IsHttpUrl(QStringLiteral("HTTP://example.org")));
    EXPECT_FALSE(Http::IsHttpUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(Http::IsHttpUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(Http::IsHttpUrl(QStringLiteral("/tmp/x.sh")));
    EXPECT_FALSE(Http::IsHttpUrl(QString()));
}

} // namespace
