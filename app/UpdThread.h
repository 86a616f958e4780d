// The update check: downloads the maker's small XML description of the newest version,
// compares it with the program's own version and shows the update window. It runs to its
// end on the UI thread, once when the main window first shows (quietly, and giving up after
// a few seconds, so a server that does not answer cannot hold the fresh window) and whenever
// the user asks for it (with the longer waits of a download the user is waiting for).
#pragma once

#include "platform/http/HttpDownload.h"

#include <QString>
#include <functional>

struct TDSUpdate
{
    QString Produkt;
    QString Verze;
    QString Vydano;
    QString Popis;
    QString Url;
};

class TUpdThread
{
public:
    // pSilent: the automatic check, which says nothing unless a newer version exists, not
    // even that the server could not be reached.
    // pAktualniVerze: the version to compare with; empty means the executable's own.
    explicit TUpdThread(bool pSilent, QString pAktualniVerze = QString());

    using TOnProgress = std::function<void(int pPercent, qint64 pDone, qint64 pTotal)>;

    // Runs the check once; every failure of it ends quietly.
    void Execute();
    void CheckVersion();
    // Downloads the description into "update.xml" of the temporary folder and reads it;
    // a failed download is shown as an error box unless the check is silent.
    void DownloadUpdateInfo(TDSUpdate& pInfo);
    // Reads a downloaded description; a file that is no such description gives empty texts.
    static void LoadUpdateInfo(const QString& pFileName, TDSUpdate& pInfo);
    // HTTP download of a description-sized file into pFileName; failures shown as error
    // boxes unless pSilent.
    static bool DownloadFile(const QString& pUrl, const QString& pFileName, bool pSilent,
                             const TOnProgress& pOnProgress = {});
    // The same download without any box: what came of it. The silent (automatic) check
    // waits at most AutomaticConnectSeconds for a connection and AutomaticTotalSeconds in
    // all; the check the user asks for keeps the download layer's longer limits.
    static Http::DownloadResult Download(const QString& pUrl, const QString& pFileName, bool pSilent,
                                         const TOnProgress& pOnProgress = {});
    static qint64 GetUrlContentLength(const QString& pUrl);
    static int DownloadPercent(qint64 pDone, qint64 pTotal);

    bool Busy() const { return FBusy; }

    // The description's address: the maker's server (a build setting) and the fixed path.
    static QString UpdateUrl();
    // Points the check at another server (nullptr-like empty text restores the setting).
    static void SetUpdateServer(const QString& pServer);

    // The largest description accepted.
    static constexpr qint64 MaxDescriptionBytes = 64 * 1024;
    static constexpr long AutomaticConnectSeconds = 3;
    static constexpr long AutomaticTotalSeconds = 5;

private:
    bool FSilent;
    bool FBusy = false;
    QString FAktualniVerze;
};
