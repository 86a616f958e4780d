// The shared helpers through which the program talks to the user and to the desktop:
// the four kinds of modal message box, opening a file or address with its default
// application, the Czech texts of shell and file-system errors, saving to a file with
// one error report, and folder paths.
#pragma once

#include "core/util/QRCode.h"
#include "platform/base/Exception.h"

#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QWidget;
class TXMLDocument;
class TfrxReport;
class TfrxCustomExportFilter;

// A file could not be created (the folder is missing or not writable); reported with the
// folder-access text rather than the raw message.
PLATFORM_DECLARE_EXCEPTION(EFCreateError, EInOutError);

// ---- Message boxes -------------------------------------------------------------------

// The box through the application's message service; the result is the pressed button.
int ShowMessageBox(const char* Text, const char* Caption, int Flags); // UTF-8 texts
int ShowMessageBoxStr(const QString& pText, const QString& pCaption, int pFlags);

// "Informace" (64), "Dotaz" (292: yes/no, "no" is the default), "Upozornění" (48),
// "Chyba!" (16). With pBoxLink the link-aware box is used when one is installed.
int ShowInfo(const QString& pText, bool pBoxLink = false);
int ShowQuestion(const QString& pText, bool pBoxLink = false);
int ShowWarning(const QString& pText, bool pBoxLink = false);
int ShowError(const QString& pText, bool pBoxLink = false);

// The message box whose text may hold clickable links. The message helpers switch to it
// when their caller asks; until a program installs one they show the plain box.
class IBoxLink
{
public:
    virtual ~IBoxLink() = default;
    virtual void Info(const QString& pText) = 0;
    virtual void Warn(const QString& pText, const QString& pPristeNezobrazovatParamName) = 0;
    virtual void Error(const QString& pText) = 0;
    virtual int QuestYesNo(const QString& pText) = 0; // 6 yes, 7 no
};
// Installs `boxLink` (not owned; nullptr removes it); returns the previous one.
IBoxLink* SetBoxLink(IBoxLink* boxLink);

// Focuses the button when its window is showing and enabled and the button can take the
// focus; False otherwise.
bool TrySetFocus(QAbstractButton* pButton);

// ---- Shell and file-system errors ----------------------------------------------------

// Error codes of the shell and the file system with Czech texts (the classic numbering).
namespace ShellErrorCodes {
constexpr int OutOfResources = 0;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NotEnoughMemory = 8;
constexpr int NoAssociation = 31;
// Codes with this bit carry an errno of this system in their low bits.
constexpr int SystemErrnoFlag = 0x20000000;
} // namespace ShellErrorCodes

// The code of an errno: the classic code where there is one, else errno | SystemErrnoFlag.
int ShellErrorCodeFromErrno(int pErrno);

// pMsg := the Czech text of pCode (code 5 names the folder of pPath, with the support
// sentence when pUkazKamSeObratit), after pPrefix and a line break when one is given;
// shown as a warning when pShow.
void GetShellErrorMsg(int pCode, const QString& pPath, const QString& pPrefix, QString& pMsg,
                      bool pUkazKamSeObratit, bool pShow);

class TDAFunc
{
public:
    // Opens FileName (a file, relative to Darezaory when that is given, or an address)
    // with its default application. Only the default verb ("" or "open") exists here;
    // Parameters and ShowCommand are the opened application's business and are not passed.
    // Every failure is shown as a warning; the result tells whether it was opened.
    static bool DA_ShellExec(QWidget* Wnd, const QString& Operation, const QString& FileName,
                             const QString& Parameters, const QString& Darezaory, int ShowCommand);
    // The same opening without the warning: False with the warning's text in pMsg, for a
    // caller that has more to say in the same box.
    static bool DA_ShellOpen(const QString& Operation, const QString& FileName, const QString& Darezaory,
                             QString& pMsg);
};

// ---- Saving files --------------------------------------------------------------------

class TDiscAccess
{
public:
    // Writes the file; throws on failure (EFCreateError when it cannot be created).
    using TFileWriter = std::function<void(const QString& pFile)>;

    // Runs pWriter for the file name and checks that the file exists afterwards. Every
    // failure is shown as a warning (pMsg, or the Czech write-error text, followed by the
    // reason) and gives False; a file that could not be created at all (EFCreateError, or
    // a folder that is missing or not writable) is shown as the folder-access text.
    static bool p_SaveToFile(const QString& pFile, const TFileWriter& pWriter, const QString& pMsg = QString());
    // Lines of text, UTF-8, each ended by CR LF.
    static bool p_SaveToFile(const QString& pFile, const QStringList& pLines, const QString& pMsg = QString());
    // The XML document as it serialises itself.
    static bool p_SaveToFile(const QString& pFile, const TXMLDocument& pDocument, const QString& pMsg = QString());
    // A PNG picture of the QR code of pText (see TQRCode).
    static bool p_SaveQRToFile(const QString& pFile, const QString& pText, int pMargin, int pPixelSize,
                               TErrorCorretion pLevel = TErrorCorretion::QualityStandard,
                               const QString& pMsg = QString());

    // Writes the bytes as the whole file; a writer's building block. Throws EFCreateError
    // when the file cannot be created, EInOutError when writing fails.
    static void p_WriteBytes(const QString& pFile, const QByteArray& pBytes);

    // Removes an existing file before it is written anew; throws EInOutError with the
    // file system's message when it cannot (a file in use, a folder without rights).
    static void p_RemoveExistingFile(const QString& pFile);

    // Creates the folder with all missing parents; a failure is shown (when pShowError)
    // with pMsgIfFail before the reason.
    static bool p_DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError);

    // "Není povolen zápis do složky '<folder of pPath>'." with the support sentence when asked.
    static QString p_GetFolderAccessDeniedMsg(const QString& pPath, bool pUkazKamSeObratit);
};

bool DirCreate(const QString& pPath, const QString& pMsgIfFail, bool pShowError);

// Exports the prepared report through the filter into pFile: an existing file is removed
// first, and the file must exist afterwards. Failures are shown as warnings (as
// p_SaveToFile does) and give False.
bool SaveReportToFile(const QString& pFile, TfrxReport* pReport, TfrxCustomExportFilter* pExportFilter,
                      const QString& pMsg = QString());

// ---- Folders -------------------------------------------------------------------------

// The folder part of a path, with its trailing "/" ("/data/x.txt" -> "/data/").
QString ExtractFilePath(const QString& pPath);
// Reduces a name taken from a file to a plain file name: no folders, only characters
// that are safe in a path on every system, never "." or ".." ("soubor" instead).
QString SafeFileName(const QString& pName);

// Appends "/" when missing; True when the folder exists. False for an empty path.
bool NormalizeDirPath(QString& pPath);
// The same, but a missing folder is replaced by the executable's folder (result False).
bool NormalizeDirPathOrExeDir(QString& pPath);
// The user's temporary folder with a trailing "/"; empty when it does not exist. Throws
// EInOutError when the private folder is unsafe (see platform/system/TempFolder.h).
QString GetTempDir();
