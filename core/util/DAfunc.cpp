/*
 * Implements the shared helpers for message boxes, opening documents, shell error texts, saving
 * files and folder paths. Every Show* call goes to the message service, unless its caller asks for
 * the link-aware box and one has been installed through SetBoxLink, which is kept in a single
 * file-level pointer. Opening and folder failures become the classic codes, errno values that have
 * no code travel under SystemErrnoFlag, and ShellErrorText gives every code its Czech text. Each
 * p_SaveToFile overload wraps its own writer in the generic overload, which checks the result and
 * shows one warning; p_DirCreate reports through GetShellErrorMsg instead.
 */
#include "DAfunc.h"

#include "platform/report/ExportFilter.h"
#include "platform/report/Report.h"
#include "platform/system/TempFolder.h"
#include "platform/xml/XmlDocument.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ShellService.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

using namespace MessageBoxFlags;
using namespace MessageBoxResults;

namespace {

// The installed link-aware box. It is not owned here, and SetBoxLink is the only code in this file
// that changes it.
IBoxLink* g_boxLink = nullptr;

// Captions of the four standard boxes, used by ShowInfo, ShowQuestion, ShowWarning and ShowError
// in that order.
const QString CaptionInfo = QStringLiteral("Informace");
const QString CaptionQuestion = QStringLiteral("Dotaz");
const QString CaptionWarning = QStringLiteral("Upozornění");
const QString CaptionError = QStringLiteral("Chyba!");

// A code that carries SystemErrnoFlag gives the system's own text for its low bits, so
// SystemErrnoFlag | EBUSY gives strerror(EBUSY). Any other code that has no text of its own is
// shown by its number.
QString SystemErrorText(int code)
{
    if (code & ShellErrorCodes::SystemErrnoFlag)
        return QString::fromLocal8Bit(std::strerror(code & ~ShellErrorCodes::SystemErrnoFlag));
    return QStringLiteral("Systémová chyba %1.").arg(code);
}

// Maps a classic code to its text. Only code 5 uses path and ukazKamSeObratit, because it builds
// the folder-access text. Every code not listed falls through to SystemErrorText.
QString ShellErrorText(int code, const QString& path, bool ukazKamSeObratit)
{
    switch (code) {
    case 0:
        return QStringLiteral("Operační systém má nedostatek paměti nebo zdrojů.");
    case 2:
        return QStringLiteral("Soubor nebyl nalezen.");
    case 3:
        return QStringLiteral("Cesta nebyla nalezena.");
    case 5:
        return TDiscAccess::p_GetFolderAccessDeniedMsg(path, ukazKamSeObratit);
    case 8:
        return QStringLiteral("Pro dokončení operace není dostatek paměti.");
    case 11:
        return QStringLiteral("Soubor .exe je vadný (není Microsoft Win32 .exe soubor nebo chyba v obsahu .exe souboru).");
    case 26:
        return QStringLiteral("Došlo k chybě ve sdílení.");
    case 27:
        return QStringLiteral("Asociace souboru není v pořádku.");
    case 28:
        return QStringLiteral("DDE transakce nemohla být dokončena (time-out).");
    case 29:
        return QStringLiteral("DDE transakce selhala.");
    case 30:
        return QStringLiteral("Dynamic Data Exchange (DDE) transakce nemohla být dokončena, protože jiná DDE "
                              "transakce právě probíhá.");
    case 31:
        return QStringLiteral("S příponou tohoto souboru není asociovaný žádný program.");
    case 32:
        return QStringLiteral("Zadaná knihovna DLL nebyla nalezena.");
    default:
        return SystemErrorText(code);
    }
}

// Strips every trailing '/', so "/data//" becomes "/data". A lone "/" is kept because the loop
// stops at one character.
QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The file's folder exists and the user may write into it.
bool CanCreateIn(const QString& folder)
{
    // The path must be an existing directory before access() is asked about write rights for the
    // encoded native name.
    return QFileInfo(folder).isDir() && ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// mkdir -p that keeps the errno of the step that failed.
int MakePath(const QString& path)
{
    // Works on the absolute, cleaned path, so a relative input and any ".." parts are resolved
    // before the walk starts from the root.
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    const QStringList parts = absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    // Creates each prefix in turn. For "/tmp/x/y" it tries "/tmp", then "/tmp/x", then "/tmp/x/y".
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), 0777) == 0)
            continue;
        // errno is saved at once because the stat call below may overwrite it.
        const int error = errno;
        struct stat st;
        // A directory that already exists is not an error, which lets the walk pass parents that
        // are already there.
        if (error == EEXIST && ::stat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        // An existing entry that is not a directory is reported as ENOTDIR. For example, a file at
        // "/tmp/x" makes "/tmp/x/y" fail with ENOTDIR, which later becomes PathNotFound. Any other
        // errno is passed on unchanged.
        return error == EEXIST ? ENOTDIR : error;
    }
    return 0;
}

} // namespace

// ---- Message boxes -------------------------------------------------------------------

int ShowMessageBox(const char* Text, const char* Caption, int Flags)
{
    // Null pointers are taken as empty texts before the UTF-8 conversion.
    return ShowMessageBoxStr(QString::fromUtf8(Text ? Text : ""), QString::fromUtf8(Caption ? Caption : ""), Flags);
}

int ShowMessageBoxStr(const QString& pText, const QString& pCaption, int pFlags)
{
    return MessageService().MessageBox(pText, pCaption, pFlags);
}

int ShowInfo(const QString& pText, bool pBoxLink)
{
    // The link-aware box gives no result for a plain notice, so IDOK is returned, as the standard
    // box would return for its only button.
    if (pBoxLink && g_boxLink) {
        g_boxLink->Info(pText);
        return IDOK;
    }
    return ShowMessageBoxStr(pText, CaptionInfo, MB_OK | MB_ICONINFORMATION);
}

int ShowQuestion(const QString& pText, bool pBoxLink)
{
    if (pBoxLink && g_boxLink)
        return g_boxLink->QuestYesNo(pText);
    // MB_DEFBUTTON2 makes "No" the default button, so pressing Enter without choosing answers No.
    return ShowMessageBoxStr(pText, CaptionQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

int ShowWarning(const QString& pText, bool pBoxLink)
{
    if (pBoxLink && g_boxLink) {
        g_boxLink->Warn(pText, QString());
        return IDOK;
    }
    return ShowMessageBoxStr(pText, CaptionWarning, MB_OK | MB_ICONWARNING);
}

int ShowError(const QString& pText, bool pBoxLink)
{
    if (pBoxLink && g_boxLink) {
        g_boxLink->Error(pText);
        return IDOK;
    }
    return ShowMessageBoxStr(pText, CaptionError, MB_OK | MB_ICONERROR);
}

// Swapping the pointer and returning the old one lets a caller install a box for a while and put
// the previous one back afterwards.
IBoxLink* SetBoxLink(IBoxLink* boxLink)
{
    IBoxLink* previous = g_boxLink;
    g_boxLink = boxLink;
    return previous;
}

bool TrySetFocus(QAbstractButton* pButton)
{
    if (!pButton)
        return false;
    const QWidget* form = pButton->window();
    // Returns False, without setting focus, when the window is hidden or disabled or the button
    // cannot take focus by Tab, so the caller learns that nothing was focused.
    if (!form || !form->isVisible() || !form->isEnabled())
        return false;
    if (!pButton->isVisible() || !pButton->isEnabled() || !(pButton->focusPolicy() & Qt::TabFocus))
        return false;
    pButton->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- Shell and file-system errors ----------------------------------------------------

int ShellErrorCodeFromErrno(int pErrno)
{
    // ENOTDIR is grouped with ENOENT because a file standing where a folder is expected leaves the
    // path unreachable. A read-only file system counts as access denied.
    switch (pErrno) {
    case ENOENT:
    case ENOTDIR:
        return ShellErrorCodes::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return ShellErrorCodes::AccessDenied;
    case ENOMEM:
        return ShellErrorCodes::NotEnoughMemory;
    default:
        // An errno without a classic code keeps its value in the low bits, and SystemErrorText
        // strips the flag again to name it.
        return ShellErrorCodes::SystemErrnoFlag | pErrno;
    }
}

void GetShellErrorMsg(int pCode, const QString& pPath, const QString& pPrefix, QString& pMsg,
                      bool pUkazKamSeObratit, bool pShow)
{
    // pPath matters only for code 5, where it names the folder.
    pMsg = ShellErrorText(pCode, pPath, pUkazKamSeObratit);
    if (!pPrefix.isEmpty())
        pMsg = (pPrefix + QStringLiteral("\r\n") + pMsg).trimmed();
    // Nothing is shown for an empty message, and this warning always uses the plain box.
    if (pShow && !pMsg.isEmpty())
        ShowWarning(pMsg, false);
}

bool TDAFunc::DA_ShellExec(QWidget* /*Wnd*/, const QString& Operation, const QString& FileName,
                           const QString& /*Parameters*/, const QString& Darezaory, int /*ShowCommand*/)
{
    QString msg;
    // All the work is done in DA_ShellOpen; this wrapper only turns its text into a warning. Wnd,
    // Parameters and ShowCommand are not used.
    if (DA_ShellOpen(Operation, FileName, Darezaory, msg))
        return true;
    if (!msg.isEmpty())
        ShowWarning(msg, false);
    return false;
}

bool TDAFunc::DA_ShellOpen(const QString& Operation, const QString& FileName, const QString& Darezaory,
                           QString& pMsg)
{
    pMsg.clear();
    // For example, Darezaory "/data/" and FileName "a.pdf" give "/data/a.pdf". This joined path is
    // the one named in every error text, even when FileName itself is opened.
    const QString path = Darezaory.isEmpty() ? FileName
                                             : WithoutTrailingSlash(Darezaory) + QLatin1Char('/') + FileName;
    // An empty verb counts as opening, and the comparison ignores case.
    if (!Operation.isEmpty() && Operation.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0) {
        // The desktop knows one action, opening; anything else has no program behind it.
        GetShellErrorMsg(ShellErrorCodes::NoAssociation, path, QString(), pMsg, true, false);
        return false;
    }
    // The folder is used only for a relative FileName, and then only when the joined path exists
    // or IsAddress rejects FileName. In every other case FileName goes to the opener unchanged.
    const bool inFolder = !Darezaory.isEmpty() && QFileInfo(FileName).isRelative()
        && (QFileInfo::exists(path) || !IsAddress(FileName));
    const QString target = inFolder ? path : FileName;

    const ShellOpenResult result = ShellService().OpenDocument(target);
    int code = 0;
    // Each failure status is mapped to its classic code, so that the single text table behind
    // GetShellErrorMsg words the message.
    switch (result.status) {
    case ShellOpenStatus::Opened:
        return true;
    case ShellOpenStatus::FileNotFound:
        code = ShellErrorCodes::FileNotFound;
        break;
    case ShellOpenStatus::PathNotFound:
        code = ShellErrorCodes::PathNotFound;
        break;
    case ShellOpenStatus::AccessDenied:
        code = ShellErrorCodes::AccessDenied;
        break;
    case ShellOpenStatus::NoAssociation:
        code = ShellErrorCodes::NoAssociation;
        break;
    case ShellOpenStatus::Failed:
        if (result.systemError == 0) {
            // No system error to name: the opener's own account is all there is.
            pMsg = QStringLiteral("Soubor %1 se nepodařilo otevřít.\r\n%2").arg(path, result.detail);
            return false;
        }
        // A system error reported by the opener is translated like any file-system errno.
        code = ShellErrorCodeFromErrno(result.systemError);
        break;
    }
    // pUkazKamSeObratit is passed as true, so an access-denied message includes the support
    // sentence.
    GetShellErrorMsg(code, path, QString(), pMsg, true, false);
    return false;
}

// ---- Saving files --------------------------------------------------------------------

QString TDiscAccess::p_GetFolderAccessDeniedMsg(const QString& pPath, bool pUkazKamSeObratit)
{
    // ExtractFilePath keeps the trailing '/', so "/data/x.txt" names "/data/", and a path that
    // ends in '/' names itself.
    QString text = QStringLiteral("Není povolen zápis do složky '%1'.").arg(ExtractFilePath(pPath));
    if (pUkazKamSeObratit)
        text += QStringLiteral("\r\n\r\nProgram nebude fungovat korektně. Pro nápravu kontaktuje svého správce sítě, "
                               "případně se obraťte na oddělení technické podpory společnosti BREMLIX.");
    return text;
}

bool TDiscAccess::p_SaveToFile(const QString& pFile, const TFileWriter& pWriter, const QString& pMsg)
{
    try {
        // A blank name is rejected before the writer runs, so no writer is ever given an empty
        // path.
        if (pFile.trimmed().isEmpty())
            throw EInOutError(QStringLiteral("Název souboru není zadán."));
        pWriter(pFile);
        // A writer may return without throwing and still leave nothing behind, so only a regular
        // file at pFile counts as success.
        if (!QFileInfo(pFile).isFile())
            throw EInOutError(QStringLiteral("Výsledný soubor nebyl nalezen."));
        return true;
    } catch (const std::exception& error) {
        const QString reason = dynamic_cast<const Exception*>(&error)
            ? static_cast<const Exception&>(error).Message()
            : QString::fromUtf8(error.what());
        const QString text = !pMsg.trimmed().isEmpty()
            ? pMsg.trimmed()
            : QStringLiteral("Při zápisu do souboru %1 došlo k chybě!").arg(QFileInfo(pFile).fileName());
        const QString absolute = QFileInfo(pFile).absoluteFilePath();
        // The folder test runs only for a non-empty name. For "/ro/x.txt" in an unwritable "/ro",
        // the folder-access text replaces the writer's reason.
        const bool cannotCreate = dynamic_cast<const EFCreateError*>(&error)
            || (!pFile.trimmed().isEmpty() && !CanCreateIn(ExtractFilePath(absolute)));
        if (cannotCreate)
            ShowWarning(p_GetFolderAccessDeniedMsg(absolute, true), false);
        else
            ShowWarning(text + QStringLiteral("\r\n") + reason, false);
    }
    // Reached only after a warning has been shown.
    return false;
}

bool TDiscAccess::p_SaveToFile(const QString& pFile, const QStringList& pLines, const QString& pMsg)
{
    return p_SaveToFile(
        pFile,
        [&pLines](const QString& file) {
            QByteArray bytes;
            // Every line, including the last, ends with CR LF. An empty list writes an empty file,
            // which still passes the existence check.
            for (const QString& line : pLines)
                bytes += line.toUtf8() + "\r\n";
            p_WriteBytes(file, bytes);
        },
        pMsg);
}

void TDiscAccess::p_WriteBytes(const QString& pFile, const QByteArray& pBytes)
{
    QFile out(pFile);
    // Truncate makes these bytes the whole file, even when the file was longer before.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(pFile, out.errorString()));
    // A short write or a failed flush throws; the file is closed when out goes out of scope.
    if (out.write(pBytes) != pBytes.size() || !out.flush())
        throw EInOutError(out.errorString());
}

bool TDiscAccess::p_SaveToFile(const QString& pFile, const TXMLDocument& pDocument, const QString& pMsg)
{
    // The document's own SaveToFile is the writer, so anything it throws reaches the generic
    // overload's warning.
    return p_SaveToFile(pFile, [&pDocument](const QString& file) { pDocument.SaveToFile(file); }, pMsg);
}

bool TDiscAccess::p_SaveQRToFile(const QString& pFile, const QString& pText, int pMargin, int pPixelSize,
                                 TErrorCorretion pLevel, const QString& pMsg)
{
    return p_SaveToFile(
        pFile, [&](const QString& file) { TQRCode::GeneratePNG(file, pText, pMargin, pPixelSize, pLevel); }, pMsg);
}

void TDiscAccess::p_RemoveExistingFile(const QString& pFile)
{
    const QByteArray native = QFile::encodeName(pFile);
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link is removed rather than followed. A
    // missing entry is not an error, and nothing happens.
    if (::lstat(native.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
        throw EInOutError(QStringLiteral("Soubor %1 nelze přepsat: je to složka.").arg(pFile));
    if (::unlink(native.constData()) != 0)
        throw EInOutError(QStringLiteral("Soubor %1 nelze smazat: %2")
                              .arg(pFile, QString::fromLocal8Bit(std::strerror(errno))));
}

bool TDiscAccess::p_DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError)
{
    // Surrounding spaces and trailing '/' characters are dropped first. An empty result returns
    // False without any message.
    QString path = WithoutTrailingSlash(pPath.trimmed());
    if (path.isEmpty())
        return false;
    try {
        const int error = MakePath(path);
        // Success needs both the creation and a directory actually found there afterwards.
        // NormalizeDirPath also adds the trailing '/' to path.
        if (error == 0 && NormalizeDirPath(path))
            return true;
        QString msg;
        // A failure without an errno counts as ENOENT, that is, path not found. The appended '/'
        // makes the code-5 text name the new folder itself: "/data/new" gives "/data/new/" rather
        // than "/data/".
        GetShellErrorMsg(ShellErrorCodeFromErrno(error ? error : ENOENT), path + QLatin1Char('/'), pMsgIfFail, msg,
                         true, pShowError);
    } catch (const std::exception&) {
    }
    return false;
}

bool DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError)
{
    // Free-function form of p_DirCreate, with the same arguments and result.
    return TDiscAccess::p_DirCreate(pPath, pMsgIfFail, pShowError);
}

bool SaveReportToFile(const QString& pFile, TfrxReport* pReport, TfrxCustomExportFilter* pExportFilter,
                      const QString& pMsg)
{
    return TDiscAccess::p_SaveToFile(
        pFile,
        [&](const QString& file) {
            if (!pReport || !pExportFilter)
                return; // nothing to write: reported as a missing result
            // An old file is removed first, so it cannot pass the existence check for an export
            // that wrote nothing. This step also throws when a folder stands in the way.
            TDiscAccess::p_RemoveExistingFile(file);
            pExportFilter->SetFileName(file);
            // A failed export is reported with the filter's own error text as the reason.
            if (!pReport->Export(*pExportFilter))
                throw EInOutError(pExportFilter->ErrorMessage());
        },
        pMsg);
}

// ---- Folders -------------------------------------------------------------------------

QString ExtractFilePath(const QString& pPath)
{
    // With no '/', the index is -1 and the result is an empty string; for example, "x.txt" gives
    // an empty folder part.
    return pPath.left(pPath.lastIndexOf(QLatin1Char('/')) + 1);
}

bool NormalizeDirPath(QString& pPath)
{
    // An empty path stays empty, so it is never turned into "/".
    if (pPath.isEmpty())
        return false;
    if (!pPath.endsWith(QLatin1Char('/')))
        pPath += QLatin1Char('/');
    return QFileInfo(pPath).isDir();
}

bool NormalizeDirPathOrExeDir(QString& pPath)
{
    // An existing folder gives True. An empty path gives False and stays empty, because it is
    // neither checked nor replaced.
    if (NormalizeDirPath(pPath) || pPath.isEmpty())
        return !pPath.isEmpty();
    // Any other missing folder is replaced by the executable's folder with its '/'. The result is
    // still False, so the caller knows the replacement happened.
    pPath = QCoreApplication::applicationDirPath();
    NormalizeDirPath(pPath);
    return false;
}

QString GetTempDir()
{
    // A temporary folder that does not exist gives an empty result.
    QString folder = UserTempFolder();
    return NormalizeDirPath(folder) ? folder : QString();
}

QString SafeFileName(const QString& pName)
{
    // Keeps only the part after the last '/', then the part after the last backslash, so folders
    // written in either style are dropped.
    QString name = pName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    // Letters and digits of any script stay, so accented names keep their letters. A space or '?'
    // becomes '_', so "report 1?.pdf" gives "report_1_.pdf".
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')))
            c = QLatin1Char('_');
    // The last 120 characters are kept, so the extension survives the cut.
    if (name.size() > 120)
        name = name.right(120);
    // Names that would name no file, or the current or parent folder, get a fixed name instead.
    // "../.." reduces to ".." and is replaced as well.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("soubor");
    return name;
}
