// Plain HTTP(S) downloads over libcurl for the few places that fetch something from the
// web (the update check). A download either leaves the complete body of a 200 answer in
// the target file or reports why not; a partial or error body never replaces the file.
#pragma once

#include <QString>
#include <functional>

namespace Http {

enum class DownloadStatus {
    Ok,
    CannotOpen,   // no answer: bad address, unknown host, refused, timed out before an answer
    HttpError,    // the server answered with another status than 200
    TooLarge,     // the body exceeded the allowed size
    TransferFailed, // the transfer broke off, or the file could not be written
};

struct DownloadOptions
{
    QString userAgent;
    qint64 maxBytes = -1;          // no limit when negative
    long connectTimeoutSeconds = 15;
    long totalTimeoutSeconds = 60;
    // Called after each received block with the bytes so far and the size the server
    // announced (-1 when it did not).
    std::function<void(qint64 done, qint64 total)> progress;
};

struct DownloadResult
{
    DownloadStatus status = DownloadStatus::CannotOpen;
    long httpStatus = 0;
    qint64 bytes = 0;
    QString message; // libcurl's or the file system's text, for diagnostics
};

// Fetches pUrl (http or https only, redirects followed within them, never from a cache)
// into pFileName.
DownloadResult DownloadFile(const QString& pUrl, const QString& pFileName, const DownloadOptions& pOptions);

// The size the server announces for pUrl (a HEAD request), -1 when unknown or on failure.
qint64 GetUrlContentLength(const QString& pUrl);

// True for an absolute http:// or https:// address with a host.
bool IsHttpUrl(const QString& pUrl);

} // namespace Http
