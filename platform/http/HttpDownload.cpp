// libcurl behind Http::DownloadFile. The body is streamed into a QSaveFile, which is
// committed only after a complete 200 answer, so an error page or a broken transfer
// leaves an earlier file untouched.
//
// libcurl is loaded when the first download starts, not with the program: it brings two
// dozen libraries with it, and most runs (every command-line run) never download.
#include "platform/http/HttpDownload.h"

#include <QSaveFile>
#include <QUrl>
#include <curl/curl.h>
#include <dlfcn.h>

namespace Http {

namespace {

// The few libcurl functions used, resolved from the shared library on first use.
struct CurlApi
{
    // Curl() fills each pointer through dlsym. loaded is true only when all eight resolved, and
    // both entry points check it before calling easy_init. A partly resolved set can keep some
    // null pointers, so loaded is the only flag that says the pointers may be called.
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
    bool loaded = false;
};

// Casts the symbol's address to the pointer type of target. It returns false when the library
// lacks the name, which stops the && chain in Curl() at the first missing function.
template <class F> bool Resolve(void* library, const char* name, F& target)
{
    target = reinterpret_cast<F>(dlsym(library, name));
    return target != nullptr;
}

// The lambda runs once, on the first call, as C++ requires for a local static. A failed dlopen is
// never retried, so every later call sees the same unloaded api. The library handle is never
// closed, so the resolved pointers stay valid until the program ends.
const CurlApi& Curl()
{
    static const CurlApi api = [] {
        CurlApi a;
        // RTLD_NOW resolves all of libcurl's symbols and dependencies at load time, so a missing
        // piece fails here and not in the middle of a transfer. RTLD_LOCAL keeps its symbols out
        // of the global namespace.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return a;
        a.loaded = Resolve(library, "curl_easy_init", a.easy_init) && Resolve(library, "curl_easy_setopt", a.easy_setopt)
                   && Resolve(library, "curl_easy_perform", a.easy_perform)
                   && Resolve(library, "curl_easy_getinfo", a.easy_getinfo)
                   && Resolve(library, "curl_easy_cleanup", a.easy_cleanup)
                   && Resolve(library, "curl_easy_strerror", a.easy_strerror)
                   && Resolve(library, "curl_slist_append", a.slist_append)
                   && Resolve(library, "curl_slist_free_all", a.slist_free_all);
        return a;
    }();
    return api;
}

// State that WriteBody shares with DownloadFile through CURLOPT_WRITEDATA for one transfer. done
// counts the bytes written so far. total keeps the announced length once it is known and is -1
// until then. The two flags tell DownloadFile why libcurl stopped with a write error.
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

// libcurl's write callback. It receives size*count bytes per call, and any return other than that
// count aborts the transfer. Example: with maxBytes 1000 and done 900, a block of 200 gives 1100 >
// 1000, so tooLarge is set and none of that block is written.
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
        // The announced length is asked for only until it is known. Without a Content-Length,
        // libcurl reports -1, so the query repeats on every block and total stays -1.
        if (sink.total < 0) {
            curl_off_t announced = -1;
            if (Curl().easy_getinfo(sink.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK)
                sink.total = announced;
        }
        (*sink.progress)(sink.done, sink.total);
    }
    return size_t(length);
}

// Errors where no HTTP answer was received. DownloadFile reports these as CannotOpen rather than
// TransferFailed.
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
    Curl().easy_setopt(curl, CURLOPT_URL, url.constData());
    // Both the first request and every redirect target are limited to http and https, and at most
    // five redirects are followed.
    Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // With NOSIGNAL, libcurl does not use signals to enforce timeouts, so no signal is raised in
    // the program during name resolution.
    Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout);
    Curl().easy_setopt(curl, CURLOPT_TIMEOUT, totalTimeout);
}

} // namespace

// The address is trimmed here as both callers trim it before handing it to libcurl. StrictMode
// makes malformed addresses invalid instead of repairing them, and the scheme is compared without
// regard to case.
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
    // A rejected address returns before libcurl is loaded, with status left at its default
    // CannotOpen and httpStatus at 0.
    if (!IsHttpUrl(pUrl)) {
        result.message = QStringLiteral("Not an http or https address: %1").arg(pUrl);
        return result;
    }
    CURL* curl = Curl().loaded ? Curl().easy_init() : nullptr;
    if (!curl) {
        result.message = QStringLiteral("libcurl could not be loaded or initialised");
        return result;
    }
    // QSaveFile writes into a temporary file; pFileName is replaced only by commit().
    QSaveFile file(pFileName);
    if (!file.open(QIODevice::WriteOnly)) {
        Curl().easy_cleanup(curl);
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
    // libcurl writes its detailed message into errorText during perform. The buffer is zeroed
    // first, so an empty first character means no message was written and easy_strerror's generic
    // text is used instead.
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    headers = Curl().slist_append(headers, "Cache-Control: no-cache");
    headers = Curl().slist_append(headers, "Pragma: no-cache");
    SetCommonOptions(curl, url, pOptions.connectTimeoutSeconds, pOptions.totalTimeoutSeconds);
    Curl().easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!agent.isEmpty())
        Curl().easy_setopt(curl, CURLOPT_USERAGENT, agent.constData());
    Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = Curl().easy_perform(curl);
    // The status must be read before easy_cleanup frees the handle. It stays 0 when no answer
    // arrived.
    Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    Curl().slist_free_all(headers);
    Curl().easy_cleanup(curl);
    result.bytes = sink.done;
    result.message = QString::fromUtf8(errorText[0] ? errorText : Curl().easy_strerror(code));

    // The order sets the precedence. The callback's own reasons come first, because both of them
    // make perform fail with a write error. A libcurl error becomes CannotOpen when no status was
    // received, for example a timeout before any answer. Only an error-free transfer with status
    // 200 reaches commit.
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
    // cancelWriting discards the temporary file, so whatever was at pFileName stays as it was.
    if (result.status != DownloadStatus::Ok)
        file.cancelWriting();
    return result;
}

qint64 GetUrlContentLength(const QString& pUrl)
{
    if (!IsHttpUrl(pUrl))
        return -1;
    CURL* curl = Curl().loaded ? Curl().easy_init() : nullptr;
    if (!curl)
        return -1;
    const QByteArray url = pUrl.trimmed().toUtf8();
    SetCommonOptions(curl, url, 15L, 30L);
    // NOBODY turns the request into a HEAD. The timeouts are fixed at 15 s to connect and 30 s in
    // total.
    Curl().easy_setopt(curl, CURLOPT_NOBODY, 1L);
    qint64 length = -1;
    if (Curl().easy_perform(curl) == CURLE_OK) {
        long status = 0;
        curl_off_t announced = -1;
        Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        // A length counts only with a final status of 200. A negative announced length, meaning no
        // Content-Length was sent, becomes -1.
        if (status == 200 && Curl().easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK)
            length = announced >= 0 ? qint64(announced) : -1;
    }
    Curl().easy_cleanup(curl);
    return length;
}

} // namespace Http
