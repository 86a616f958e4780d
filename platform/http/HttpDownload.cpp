// libcurl behind Http::DownloadFile. The body is streamed into a QSaveFile, which is
// committed only after a complete 200 answer, so an error page or a broken transfer
// leaves an earlier file untouched.
#include "platform/http/HttpDownload.h"

#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>

namespace Http {

namespace {

struct Sink
{
    QSaveFile* file = nullptr;
    qint64 maxBytes = -1;
    qint64 done = 0;
    qint64 total = -1;
    bool tooLarge = false;
    bool writeFailed = false;
    CURL* curl = nullptr;
    const std::function<void(qint64, qint64)>* progress = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* userData)
{
    Sink& sink = *static_cast<Sink*>(userData);
    const qint64 length = qint64(size * count);
    if (sink.maxBytes >= 0 && sink.done + length > sink.maxBytes) {
        sink.tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    if (sink.file->write(data, length) != length) {
        sink.writeFailed = true;
        return 0;
    }
    sink.done += length;
    if (sink.progress && *sink.progress) {
        if (sink.total < 0) {
            curl_off_t announced = -1;
            if (curl_easy_getinfo(sink.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK)
                sink.total = announced;
        }
        (*sink.progress)(sink.done, sink.total);
    }
    return size_t(length);
}

bool IsNoAnswer(CURLcode code)
{
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_GOT_NOTHING:
        return true;
    default:
        return false;
    }
}

// The options both requests share: protocols, redirects, timeouts, no signals.
void SetCommonOptions(CURL* curl, const QByteArray& url, long connectTimeout, long totalTimeout)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, totalTimeout);
}

} // namespace

bool IsHttpUrl(const QString& pUrl)
{
    const QUrl url(pUrl.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

DownloadResult DownloadFile(const QString& pUrl, const QString& pFileName, const DownloadOptions& pOptions)
{
    DownloadResult result;
    if (!IsHttpUrl(pUrl)) {
        result.message = QStringLiteral("Not an http or https address: %1").arg(pUrl);
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.message = QStringLiteral("libcurl could not be initialised");
        return result;
    }
    QSaveFile file(pFileName);
    if (!file.open(QIODevice::WriteOnly)) {
        curl_easy_cleanup(curl);
        result.status = DownloadStatus::TransferFailed;
        result.message = file.errorString();
        return result;
    }

    Sink sink;
    sink.file = &file;
    sink.maxBytes = pOptions.maxBytes;
    sink.curl = curl;
    sink.progress = &pOptions.progress;

    const QByteArray url = pUrl.trimmed().toUtf8();
    const QByteArray agent = pOptions.userAgent.toUtf8();
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    SetCommonOptions(curl, url, pOptions.connectTimeoutSeconds, pOptions.totalTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!agent.isEmpty())
        curl_easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    result.bytes = sink.done;
    result.message = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));

    if (sink.tooLarge)
        result.status = DownloadStatus::TooLarge;
    else if (sink.writeFailed)
        result.status = DownloadStatus::TransferFailed;
    else if (code != CURLE_OK)
        result.status = (IsNoAnswer(code) || result.httpStatus == 0) ? DownloadStatus::CannotOpen
                                                                    : DownloadStatus::TransferFailed;
    else if (result.httpStatus != 200)
        result.status = DownloadStatus::HttpError;
    else if (!file.commit()) {
        result.status = DownloadStatus::TransferFailed;
        result.message = file.errorString();
    } else
        result.status = DownloadStatus::Ok;
    if (result.status != DownloadStatus::Ok)
        file.cancelWriting();
    return result;
}

qint64 GetUrlContentLength(const QString& pUrl)
{
    if (!IsHttpUrl(pUrl))
        return -1;
    CURL* curl = curl_easy_init();
    if (!curl)
        return -1;
    const QByteArray url = pUrl.trimmed().toUtf8();
    SetCommonOptions(curl, url, 15L, 30L);
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    qint64 length = -1;
    if (curl_easy_perform(curl) == CURLE_OK) {
        long status = 0;
        curl_off_t announced = -1;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        if (status == 200 && curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK)
            length = announced >= 0 ? qint64(announced) : -1;
    }
    curl_easy_cleanup(curl);
    return length;
}

} // namespace Http
