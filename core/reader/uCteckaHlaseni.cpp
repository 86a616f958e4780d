// The road of one report file through the reader base: recognition, working folder and
// copy, the year reader's show handler, export and opening by the shell.
#include "core/reader/uCteckaHlaseni.h"

#include "core/reader/CteckaKoren.h"
#include "core/reader/CteckaRegistry.h"
#include "core/reader/ExportReportu.h"
#include "core/reader/NazvyFormularu.h"
#include "core/ui/fPrubehPripravyDat.h"
#include "core/util/DAfunc.h"
#include "platform/base/Exception.h"
#include "platform/report/Report.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/FileDialogService.h"
#include "platform/xml/XmlErrors.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>

namespace {

const QString kViewerTree = QStringLiteral("ZUvivi");
constexpr int kInfoFlags = 64; // OK, information icon
// The largest annex a report may carry (a scanned bank statement is a few megabytes).
constexpr qint64 kMaxPriloha = 32LL * 1024 * 1024;

QString ReplaceExtension(const QString& pFileName, TDSFormat pFormat)
{
    const QFileInfo info(pFileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    return base + (pFormat == frmtHtml ? QStringLiteral(".html") : QStringLiteral(".pdf"));
}

// Shows the progress window for the time the show handler runs; freed in every case.
class ProgressScope
{
public:
    explicit ProgressScope(bool pShow)
    {
        if (!pShow)
            return;
        FWindow = std::make_unique<TfrmPrubehPripravyDat>();
        FWindow->labInfo->setText(QStringLiteral("Probíhá příprava dat ..."));
        FWindow->ShowNonModal();
    }
    ~ProgressScope() { Close(); }
    void Close()
    {
        if (FWindow && FWindow->isVisible())
            FWindow->close();
        FWindow.reset();
    }

private:
    std::unique_ptr<TfrmPrubehPripravyDat> FWindow;
};

} // namespace

TCteckaHlaseni::TCteckaHlaseni(const QString& pSourceFile, const QString& pVyslednySoubor, TDSFormat pVyslednyFormat)
    : FSourceFile(pSourceFile)
    , FVyslednyFile(pVyslednySoubor)
    , FVyslednyFormat(pVyslednyFormat)
    , FDeleteVyslednySouborAfterClose(pVyslednySoubor.isEmpty())
{
}

TCteckaHlaseni::~TCteckaHlaseni() = default;

std::unique_ptr<TCteckaHlaseni> TCteckaHlaseni::GetCtecka(const QString& pSourceFile, const QString& pVyslednySoubor,
                                                          TDSFormat pVyslednyFormat, bool pNevarovatPredStarymFormatem)
{
    const TKorenHlaseni koren = NactiKorenHlaseni(pSourceFile);
    const int rok = KorenRok(koren);
    TCteckaSlot slot;
    const TCteckaFactory* factory = VyberCtecku(rok, koren.LocalName, slot) ? FindCtecka(slot) : nullptr;
    if (!factory) {
        ShowError(QStringLiteral("Nepodporovaný formát pro zobrazení čtečkou hlášení."));
        return nullptr;
    }
    std::unique_ptr<TCteckaHlaseni> ctecka = (*factory)(pSourceFile, pVyslednySoubor, pVyslednyFormat,
                                                        pNevarovatPredStarymFormatem);
    if (ctecka) {
        // The root was read once; the form code of the file and of its working copy comes
        // from it.
        ctecka->FKoren = koren.LocalName;
        ctecka->FRok = rok;
        ctecka->FKorenNacten = true;
    }
    return ctecka;
}

TDSMzpVerze TCteckaHlaseni::p_GetMzpVerze()
{
    return FMzpVerze == mvNotLoaded ? mvUnknown : FMzpVerze;
}

QString TCteckaHlaseni::p_GetExportOhlasovatelIc()
{
    return QString();
}

QString TCteckaHlaseni::p_GetExportRok()
{
    return QString();
}

TDSMzpKod TCteckaHlaseni::p_GetMzpKod(const QString& pFileName)
{
    if (FKorenNacten && (pFileName == FSourceFile || (!FFileTmp.isEmpty() && pFileName == FFileTmp)))
        return KorenMzpKod(FKoren);
    return KorenMzpKod(NactiKorenHlaseni(pFileName).LocalName);
}

QString TCteckaHlaseni::p_GetTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_HHmmss"));
}

QString TCteckaHlaseni::p_GetDirTemp(bool pCreateIfNotExists, bool pRootTemp)
{
    QString dir = GetTempDir();
    if (dir.isEmpty())
        throw EInOutError(QStringLiteral("Dočasnou složku se nepodařilo zjistit."));
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    if (pRootTemp)
        return dir;
    dir += kViewerTree + QLatin1Char('/');
    // Only our own real folder, or none yet: anything else in a shared temporary folder
    // may have been planted to receive the reports.
    const FolderCheck check = CheckOwnFolder(dir.chopped(1));
    if (check != FolderCheck::Ok && check != FolderCheck::Missing)
        throw EInOutError(FolderCheckMessage(check, dir.chopped(1)));
    if (pCreateIfNotExists && check == FolderCheck::Missing)
        EnsurePrivateFolder(dir.chopped(1));
    return dir;
}

bool TCteckaHlaseni::p_ClearDirTemp()
{
    const QString tree = p_GetDirTemp(false, false).chopped(1);
    DeleteFolderTree(tree);
    return CheckOwnFolder(tree) == FolderCheck::Missing;
}

bool TCteckaHlaseni::p_IsDarezaoryEmpty(const QString& pDarezaory)
{
    const QDir dir(pDarezaory);
    if (!dir.exists() || !QFileInfo(pDarezaory).isReadable())
        return false;
    return dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

bool TCteckaHlaseni::p_Prepare()
{
    FFileTmp.clear();
    FFileZip.clear();
    FFileUnz.clear();

    if (!QFileInfo(FSourceFile).isFile()) {
        ShowMessageBoxStr(QStringLiteral("Zdrojový soubor '%1' nenalezen!").arg(FSourceFile),
                          QStringLiteral("Informace"), kInfoFlags);
        return false;
    }

    FPathTmp = p_GetDirTemp(true, false) + p_GetTimeStamp() + QLatin1Char('/');
    const QString folder = FPathTmp.chopped(1);
    if (QFileInfo::exists(folder) || QFileInfo(folder).isSymLink())
        DeleteFolderTree(folder);
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    if (!p_IsDarezaoryEmpty(folder)) {
        ShowMessageBoxStr(QStringLiteral("Nepodařilo se vyprázdnit pracovní adresář '%1'!").arg(FPathTmp),
                          QStringLiteral("Informace"), kInfoFlags);
        return false;
    }

    if (FVyslednyFile.isEmpty())
        FVyslednyFile = ReplaceExtension(FSourceFile, FVyslednyFormat);

    const QString copy = FPathTmp + QFileInfo(FSourceFile).fileName();
    QFile::copy(FSourceFile, copy);
    FFileTmp = copy;

    if (QFileInfo::exists(FFileTmp)) {
        FMzpVerze = p_GetMzpVerze();
        if (FMzpVerze != mvUnknown)
            return true;
        ShowMessageBoxStr(QStringLiteral("Soubor pravděpodobně neodpovídá Datovému standardu MŽP pro odpady!"),
                          QStringLiteral("Informace"), kInfoFlags);
        return false;
    }
    ShowMessageBoxStr(QStringLiteral("Chyba při kopii zdrojového souboru!\r\n\r\nZdroj: %1%2\r\nKopie: %3%4")
                          .arg(QStringLiteral("\t"), FSourceFile, QStringLiteral("\t"), FFileTmp),
                      QStringLiteral("Informace"), kInfoFlags);
    return false;
}

TfrxReport* TCteckaHlaseni::p_PripravReport()
{
    FBreak = false;
    try {
        if (!p_Prepare() || !FShowFileHandler) {
            FBreak = true;
            return nullptr;
        }
        TfrxReport* report = nullptr;
        ProgressScope progress(FShowProgress);
        FShowFileHandler(report);
        return report;
    } catch (const EDOMParseError& e) {
        // The road reads the working copy; the user knows the file by the name given.
        const auto quoted = [](const QString& pPath) { return QLatin1Char('"') + pPath + QLatin1Char('"'); };
        if (FFileTmp.isEmpty())
            throw;
        throw EDOMParseError(QString(e.Message()).replace(quoted(FFileTmp), quoted(FSourceFile)));
    }
}

bool TCteckaHlaseni::p_ShowFile(bool OnlySaveDontShow)
{
    FOnlySave = OnlySaveDontShow;
    p_ClearDirTemp();
    TfrxReport* report = p_PripravReport();
    // No report after the handler's own box: that box is all the user hears. Without one,
    // the export says that there is no report.
    if (!report && FBreak)
        return false;
    // The report belongs to the year reader's template module, which the reader frees.
    return p_ExportAndOpen(report);
}

bool TCteckaHlaseni::p_SaveToTempAndShowFile(const QString& pFileName, TDSFormat pFormat, bool pShowProgress)
{
    if (pFileName.isEmpty()) {
        ShowInfo(QStringLiteral("Není uveden název souboru."));
        return false;
    }
    std::unique_ptr<TCteckaHlaseni> ctecka = GetCtecka(pFileName, QString(), pFormat, true);
    if (!ctecka)
        return false;
    ctecka->FShowProgress = pShowProgress;
    return ctecka->p_ShowFile(false);
}

bool TCteckaHlaseni::p_SaveToSelectedDir(const QString& pFileName, TDSFormat pFormat, QString& pDefaultDir)
{
    const QString folder = FileDialogService().GetExistingDirectory(
        nullptr, QStringLiteral("Vyberte složku pro uložení souboru"), pDefaultDir);
    if (folder.isEmpty())
        return false;
    pDefaultDir = folder;
    QString target = folder;
    if (!target.endsWith(QLatin1Char('/')))
        target += QLatin1Char('/');
    target += ReplaceExtension(pFileName, pFormat);
    std::unique_ptr<TCteckaHlaseni> ctecka = GetCtecka(pFileName, target, pFormat, true);
    if (!ctecka)
        return false;
    return ctecka->p_ShowFile(true);
}

bool TCteckaHlaseni::p_ExportAndOpen(TfrxReport* pReport)
{
    if (!pReport)
        throw Exception(QStringLiteral("Není nastaven typ sestavy!"));

    const QString extension = FVyslednyFormat == frmtHtml ? QStringLiteral(".html") : QStringLiteral(".pdf");
    QString path = FPathTmp + QFileInfo(FVyslednyFile).fileName();
    if (FDeleteVyslednySouborAfterClose) {
        const QString ic = ExportOhlasovatelIc();
        const QString rok = ExportRok();
        if (!ic.isEmpty() || !rok.isEmpty())
            path = FPathTmp + SafeFileName(QStringLiteral("%1_%2").arg(ic, rok) + extension);
    }

    FExportedFile.clear();
    // The title reads the reporter from the report's variables, which some forms set only
    // while the report is prepared.
    if (!pReport->Prepared())
        pReport->PrepareReport(true);
    if (!ExportujReport(pReport, path, FVyslednyFormat, p_GetTitulVysledku(*pReport)))
        return false; // reported by the export; nothing is handed to the shell
    FExportedFile = path;

    // An opener that fails, or none at all (a server, a container), leaves the result
    // where it was written: the warning names it, so it can be found.
    if (FDeleteVyslednySouborAfterClose) {
        QString msg;
        if (TDAFunc::DA_ShellOpen(QString(), path, QString(), msg))
            return true;
        ShowWarning(msg + QStringLiteral("\r\nVýsledek je uložen v souboru %1.").arg(QFileInfo(path).absoluteFilePath()),
                    false);
        return false;
    }

    if (!FOnlySave)
        TDAFunc::DA_ShellExec(nullptr, QString(), path, QString(), QString(), 5);
    try {
        if (QFileInfo::exists(FVyslednyFile))
            QFile::remove(FVyslednyFile);
        if (QFileInfo::exists(FVyslednyFile)) {
            ShowInfo(QStringLiteral("Nepodařilo se smazat starý soubor %1!\r\nNelze uložit nový soubor.").arg(FVyslednyFile));
            return false;
        }
        QFile::copy(path, FVyslednyFile);
        if (!QFileInfo::exists(FVyslednyFile)) {
            ShowInfo(QStringLiteral("Nepodařilo se uložit soubor %1!\r\nCílová složka pravděpodobně neumožňuje zápis.")
                         .arg(FVyslednyFile));
            return false;
        }
    } catch (const Exception& e) {
        ShowWarning(QStringLiteral("Chyba při ukládání souboru!\r\n\r\nSoubor: %1\r\n\r\nChyba:\r\n%2")
                        .arg(FVyslednyFile, e.Message()));
        return false;
    }
    return true;
}

QString TCteckaHlaseni::p_GetTitulVysledku(const TfrxReport& pReport)
{
    if (!FKorenNacten) {
        // A reader made without recognition (GetCtecka reads the root once); a title is no
        // reason to fail an export that has its report.
        try {
            const TKorenHlaseni koren = NactiKorenHlaseni(FFileTmp.isEmpty() ? FSourceFile : FFileTmp);
            FKoren = koren.LocalName;
            FRok = KorenRok(koren);
            FKorenNacten = true;
        } catch (const Exception&) {
        }
    }
    const TDSMzpKod kod = FFormular != mkUnknown ? FFormular : KorenMzpKod(FKoren);
    // The reporter's name as the form prints it, from the first of these variables that
    // holds a plain text: the production family, the take-back and packaging forms, the
    // facility and carrier forms, the packaging forms of 2021, the packaging form of 2015.
    static const char* const kOhlasovatel[] = {"puvNazev", "p1_VyrobceNazev", "p1_nazev", "p1_Nazev", "p1_Osoba"};
    QString ohlasovatel;
    for (const char* promenna : kOhlasovatel) {
        const QString hodnota = pReport.Variables().Get(QLatin1String(promenna)).trimmed();
        if (hodnota.size() >= 2 && hodnota.startsWith(QLatin1Char('\'')) && hodnota.endsWith(QLatin1Char('\''))) {
            ohlasovatel = hodnota.mid(1, hodnota.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")).simplified();
            if (!ohlasovatel.isEmpty())
                break;
        }
    }
    return TitulVysledku(kod, kod != mkUnknown ? MzpKodName(kod) : FKoren, FRok, ohlasovatel);
}

void TCteckaHlaseni::p_WriteTextAndOpen(const QString& pFileName, const QString& pBase64Data)
{
    // An annex comes from the report file: it is written under a plain name into the working
    // folder, never larger than an annex can be, never executable, and handed to the desktop
    // only when its suffix names a document; anything else is only saved and named.
    static const QStringList dokumenty = {
        QStringLiteral("pdf"), QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
        QStringLiteral("gif"), QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("txt"),
        QStringLiteral("rtf"), QStringLiteral("doc"), QStringLiteral("docx"), QStringLiteral("odt"),
        QStringLiteral("xls"), QStringLiteral("xlsx"), QStringLiteral("ods")};
    const QString target = FPathTmp + SafeFileName(pFileName);
    if (qint64(pBase64Data.size()) / 4 * 3 > kMaxPriloha) {
        ShowWarning(QStringLiteral("Příloha hlášení %1 je větší než %2 MB, a proto nebyla uložena.")
                        .arg(SafeFileName(pFileName))
                        .arg(kMaxPriloha / (1024 * 1024)));
        return;
    }
    const QByteArray data = QByteArray::fromBase64(pBase64Data.toLatin1());
    bool written = false;
    if (!QFileInfo::exists(target) || QFile::remove(target)) {
        QSaveFile file(target);
        written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
    }
    if (!written)
        throw Exception(QStringLiteral("Nepodařilo se uložit soubor %1").arg(target));
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!dokumenty.contains(QFileInfo(target).suffix().toLower())) {
        ShowInfo(QStringLiteral("Příloha hlášení byla uložena do souboru %1.").arg(target));
        return;
    }
    QString sourceFolder = QFileInfo(FSourceFile).absolutePath();
    if (!sourceFolder.endsWith(QLatin1Char('/')))
        sourceFolder += QLatin1Char('/');
    TDAFunc::DA_ShellExec(nullptr, QString(), target, QString(), sourceFolder, 5);
}
