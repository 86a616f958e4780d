// The update check. The download accepts only a complete 200 answer of bounded size, so
// an error page or a flood never becomes the description; the description is parsed by
// the hardened XML layer. Only the check the user asks for reports a failed download.
#include "app/UpdThread.h"

#include "app/fDSUpdInfo.h"
#include "core/util/DAVersion.h"
#include "core/util/DAfunc.h"
#include "platform/xml/XmlDocument.h"

#include <QCoreApplication>
#include <QLabel>
#include <QFileInfo>
#include <cmath>
#include <memory>

#ifndef TRALVIN_UPDATE_SERVER
// Used only when the build does not define TRALVIN_UPDATE_SERVER itself; SetUpdateServer also
// falls back to this value when given empty text.
#define TRALVIN_UPDATE_SERVER "http://www.bremlix.cz"
#endif

namespace {

// Appended to the server text. It begins with a slash, so UpdateUrl strips trailing slashes from
// the server first and the address never gets a doubled one.
const char* const kUpdatePath = "/dareza/update/pelvusta.xml";

// A function-local static, built on first use and shared by every TUpdThread, so a server set
// through SetUpdateServer holds for all later checks in the process.
QString& UpdateServer()
{
    static QString server = QString::fromUtf8(TRALVIN_UPDATE_SERVER);
    return server;
}

} // namespace

TUpdThread::TUpdThread(bool pSilent, QString pAktualniVerze)
    : FSilent(pSilent)
    , FAktualniVerze(std::move(pAktualniVerze))
{
}

QString TUpdThread::UpdateUrl()
{
    QString server = UpdateServer();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server + QString::fromLatin1(kUpdatePath);
}

void TUpdThread::SetUpdateServer(const QString& pServer)
{
    UpdateServer() = pServer.isEmpty() ? QString::fromUtf8(TRALVIN_UPDATE_SERVER) : pServer;
}

// The catch-all also covers errors thrown while the update window is built or shown, so FBusy is
// reset even when CheckVersion throws.
void TUpdThread::Execute()
{
    FBusy = true;
    try {
        CheckVersion();
    } catch (...) {
        // A failed check must never disturb the program.
    }
    FBusy = false;
}

// Order: the version to compare with, the download, the comparison, and then the window only when
// it has something to say for this kind of check.
void TUpdThread::CheckVersion()
{
    const QString aktualni = FAktualniVerze.isEmpty()
                                 ? GetExeVersion(QCoreApplication::applicationFilePath(), 4)
                                 : FAktualniVerze;
    TDSUpdate info;
    DownloadUpdateInfo(info);
    // An empty Verze stands for every failure alike: a failed download, a file without an Update
    // element, or an empty or non-text Verze element.
    if (info.Verze.isEmpty()) {
        if (!FSilent)
            ShowInfo(QStringLiteral("Nebyly nalezeny žádné informace o aktualizaci."));
        return;
    }
    // Only a result of 1 counts as newer. Any other result shows the up-to-date window when the
    // user asked, and nothing on the silent check.
    const bool novejsi = CompareVersions(info.Verze, aktualni) == 1;
    if (!novejsi && FSilent)
        return;

    auto okno = std::make_unique<TfrmDSUpdInfo>();
    // Clearing the lines first means any line not set below stays empty, and FitToLines then hides
    // it.
    for (QLabel* label : {okno->labText1, okno->labText2, okno->labText3, okno->labText4, okno->labUrl})
        label->clear();
    if (novejsi) {
        // 200 suits the five lines of a newer version and 110 the single line below. Both are
        // minimums that the window may grow beyond.
        okno->SetWindowHeight(200);
        okno->labText1->setText(QStringLiteral("Byla nalezena nová verze programu Tralvin Reader."));
        okno->labText2->setText(QStringLiteral("Stávající verze: %1 %2").arg(QStringLiteral("\t"), aktualni));
        okno->labText3->setText(
            QStringLiteral("Nová verze: %1 %2 ze dne %3").arg(QStringLiteral("\t"), info.Verze, info.Vydano));
        okno->labText4->setText(info.Popis);
        okno->labUrl->setText(info.Url);
    } else {
        okno->SetWindowHeight(110);
        okno->labText1->setText(QStringLiteral("Používáte aktuální verzi programu Tralvin Reader."));
    }
    okno->ShowModalWindow();
}

void TUpdThread::DownloadUpdateInfo(TDSUpdate& pInfo)
{
    // Reset first, so a failed download leaves every field empty, which CheckVersion reads as
    // having no information.
    pInfo = TDSUpdate();
    const QString file = GetTempDir() + QStringLiteral("update.xml");
    // The automatic check says nothing when the server cannot be reached: a machine
    // without a network would otherwise greet its user with an error at every start.
    if (DownloadFile(UpdateUrl(), file, FSilent) && QFileInfo::exists(file))
        LoadUpdateInfo(file, pInfo);
}

Http::DownloadResult TUpdThread::Download(const QString& pUrl, const QString& pFileName, bool pSilent,
                                          const TOnProgress& pOnProgress)
{
    Http::DownloadOptions options;
    // The executable's file name is sent as the user agent.
    options.userAgent = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A description larger than 64 KiB is not accepted.
    options.maxBytes = MaxDescriptionBytes;
    // Only the silent check shortens the waits, to 3 seconds for the connection and 5 seconds in
    // all.
    if (pSilent) {
        options.connectTimeoutSeconds = AutomaticConnectSeconds;
        options.totalTimeoutSeconds = AutomaticTotalSeconds;
    }
    if (pOnProgress) {
        // The length is fetched in a request of its own, and only when progress is wanted. The
        // total the download layer reports is ignored in favour of this one.
        const qint64 total = GetUrlContentLength(pUrl);
        options.progress = [&pOnProgress, total](qint64 done, qint64) {
            pOnProgress(DownloadPercent(done, total), done, total);
        };
    }
    return Http::DownloadFile(pUrl, pFileName, options);
}

bool TUpdThread::DownloadFile(const QString& pUrl, const QString& pFileName, bool pSilent,
                              const TOnProgress& pOnProgress)
{
    const Http::DownloadResult result = Download(pUrl, pFileName, pSilent, pOnProgress);
    // Success needs both an Ok status and a file that actually exists afterwards.
    if (result.status == Http::DownloadStatus::Ok && QFileInfo::exists(pFileName))
        return true;
    if (!pSilent) {
        // Only CannotOpen gets a message naming the address; every other failure gets the generic
        // one.
        if (result.status == Http::DownloadStatus::CannotOpen)
            ShowError(QStringLiteral("Nepodařilo se otevřít adresu \"%1\"!").arg(pUrl));
        else
            ShowError(QStringLiteral("Stažení souboru se nezdařilo!"));
    }
    return false;
}

qint64 TUpdThread::GetUrlContentLength(const QString& pUrl)
{
    return Http::GetUrlContentLength(pUrl);
}

// Examples: 150 of 200 gives 75; 250 of 200 gives 125, which is capped at 100; a total of 0 or
// below, or a negative done, gives 0.
int TUpdThread::DownloadPercent(qint64 pDone, qint64 pTotal)
{
    if (pTotal <= 0 || pDone < 0)
        return 0;
    const double percent = std::round(double(pDone) * 100.0 / double(pTotal));
    return percent > 100.0 ? 100 : int(percent);
}

void TUpdThread::LoadUpdateInfo(const QString& pFileName, TDSUpdate& pInfo)
{
    // An exception while loading leaves every field empty, while one thrown later keeps the fields
    // already read.
    pInfo = TDSUpdate();
    try {
        TXMLDocument document;
        document.LoadFromFile(pFileName);
        const TXMLNodeList top = document.ChildNodes();
        IXMLNode* update = nullptr;
        // Only a top-level element named Update is searched for, and the first such element wins.
        for (int i = 0; i < top.Count() && !update; ++i)
            if (top.Nodes(i)->NodeType() == TNodeType::ntElement && top.Nodes(i)->NodeName() == QLatin1String("Update"))
                update = top.Nodes(i);
        if (!update)
            return;
        const TXMLNodeList children = update->ChildNodes();
        // Fields are read in this order. If Vydano is missing, Produkt and Verze keep their text,
        // while Vydano, Popis and Url stay empty.
        const std::pair<const char*, QString*> fields[] = {
            {"Produkt", &pInfo.Produkt}, {"Verze", &pInfo.Verze}, {"Vydano", &pInfo.Vydano},
            {"Popis", &pInfo.Popis},     {"Url", &pInfo.Url},
        };
        for (const auto& [name, target] : fields) {
            IXMLNode* element = nullptr;
            // The element is looked up by name, so the order of elements in the file does not
            // matter; only the first child with that name is taken.
            for (int i = 0; i < children.Count() && !element; ++i)
                if (children.Nodes(i)->NodeType() == TNodeType::ntElement
                    && children.Nodes(i)->NodeName() == QLatin1String(name))
                    element = children.Nodes(i);
            // Reading stops at the first element that is missing or holds more than text.
            if (!element || (element->HasChildNodes() && !element->IsTextElement()))
                break;
            *target = element->HasChildNodes() ? element->Text() : QString();
        }
    } catch (...) {
        // A description that cannot be read is no description.
    }
}
