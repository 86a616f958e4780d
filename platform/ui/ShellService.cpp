/*
 * Opens a document or address with an external opener program and turns the outcome into a
 * ShellOpenResult. OpenDocument decides whether the target is an address or a local file and
 * checks a local file first. It then resolves the opener and hands it to RunDetached, which starts
 * it through a double fork so that it outlives this process, and waits a bounded time for its exit
 * code over a pipe. Opener exit codes map to statuses, and a timeout counts as opened.
 * ShellService returns the installed service or a static SystemShellService.
 */
#include "ShellService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Borrowed; null selects the built-in service.
IShellService* g_service = nullptr;

// Exit codes of the desktop opener (xdg-utils conventions).
constexpr int OpenerFileMissing = 2;
constexpr int OpenerNoMethod = 3;
constexpr int OpenerNoReadPermission = 5;
// Written by the watcher when the opener could not even be started.
constexpr int OpenerNotStarted = 127;

ShellOpenResult Result(ShellOpenStatus status, int systemError = 0, QString detail = QString())
{
    return ShellOpenResult{status, systemError, std::move(detail)};
}

// Retries after signals and partial writes; false on any other error.
bool WriteAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        size -= size_t(n);
    }
    return true;
}

// Starts `program argument` fully detached from this process (its own session, reaped by
// init) and waits at most `waitMs` for its exit code. Returns -1 on timeout, or the code.
// Between fork and exec only async-signal-safe calls are made.
int RunDetached(const QByteArray& program, const QByteArray& argument, int waitMs, int* startErrno)
{
    // O_CLOEXEC keeps both pipe ends out of the opener once it execs, so only the watcher can hold
    // the write end.
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *startErrno = errno;
        return OpenerNotStarted;
    }
    // Built before fork so that the children allocate nothing.
    char* const argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()),
                          nullptr};

    const pid_t first = ::fork();
    if (first < 0) {
        *startErrno = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return OpenerNotStarted;
    }
    if (first == 0) {
        // First child: leaves our session and hands the work to a watcher that init will reap.
        ::close(fds[0]);
        ::setsid();
        const pid_t watcher = ::fork();
        // The first child exits at once. The watcher is then orphaned, and the parent's waitpid
        // returns without waiting for the opener.
        if (watcher != 0)
            ::_exit(0);
        // Two ints: the opener's exit code and the errno of a failed start.
        int report[2] = {0, 0};
        const pid_t opener = ::fork();
        // Saved right after fork, before later calls can change errno.
        const int forkErrno = errno;
        if (opener == 0) {
            // The opener gets /dev/null for input and output but keeps standard error.
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                ::dup2(devNull, STDOUT_FILENO);
            }
            ::execv(program.constData(), argv);
            ::_exit(OpenerNotStarted);
        }
        // The watcher itself needs no standard streams; holding them would keep whoever
        // reads our output waiting for as long as the viewer runs.
        const int devNull = ::open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        // A failed fork is reported as 127 with its errno. An exec failure also exits 127, but
        // with errno 0.
        if (opener < 0) {
            report[0] = OpenerNotStarted;
            report[1] = forkErrno;
        } else {
            int status = 0;
            while (::waitpid(opener, &status, 0) < 0 && errno == EINTR) {
            }
            // Signals map to 128 plus their number, so a SIGKILL gives 137.
            report[0] = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        WriteAll(fds[1], report, sizeof report);
        ::_exit(0);
    }

    ::close(fds[1]);
    // This only reaps the first child, which exits right after its fork.
    int status = 0;
    while (::waitpid(first, &status, 0) < 0 && errno == EINTR) {
    }

    int report[2] = {0, 0};
    size_t got = 0;
    // Stays -1 when no report arrives within waitMs.
    int code = -1;
    pollfd pfd{fds[0], POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&pfd, 1, waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // A timeout or a poll error leaves code at -1.
        if (ready <= 0)
            break; // still running: the opener keeps the viewer in the foreground
        // The report may arrive in pieces; got counts up to 8 bytes.
        const ssize_t n = ::read(fds[0], reinterpret_cast<char*>(report) + got, sizeof report - got);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file before a full report.
        if (n <= 0) {
            code = OpenerNotStarted; // the watcher died without a verdict
            break;
        }
        got += size_t(n);
        if (got == sizeof report) {
            code = report[0];
            *startErrno = report[1];
            break;
        }
    }
    ::close(fds[0]);
    return code;
}

} // namespace

IShellService& ShellService()
{
    // Built on first use with the constructor's default arguments.
    static SystemShellService systemShell;
    return g_service ? *g_service : systemShell;
}

IShellService* SetShellService(IShellService* service)
{
    IShellService* previous = g_service;
    g_service = service;
    return previous;
}

bool IsAddress(const QString& target)
{
    // "http://...", "mailto:..." and the like; a one-letter scheme would be a drive letter
    // elsewhere, and an existing file whose name merely holds a colon stays a file.
    const qsizetype colon = target.indexOf(QLatin1Char(':'));
    // Also covers no colon (-1) and a leading colon.
    if (colon < 2)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = target.at(i);
        // The code-point check keeps letters and digits to ASCII.
        const bool ok = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('+')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!ok || (i == 0 && !c.isLetter()))
            return false;
    }
    return !QFileInfo::exists(target);
}

// Tells a missing file in an existing folder (FileNotFound) from a missing folder (PathNotFound);
// a file that exists but cannot be read gives AccessDenied.
ShellOpenResult CheckLocalFileForOpening(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        const QDir folder = info.absoluteDir();
        return folder.exists() ? Result(ShellOpenStatus::FileNotFound, ENOENT, path)
                               : Result(ShellOpenStatus::PathNotFound, ENOENT, path);
    }
    if (!info.isReadable())
        return Result(ShellOpenStatus::AccessDenied, EACCES, path);
    return Result(ShellOpenStatus::Opened);
}

SystemShellService::SystemShellService(QString opener, int waitMs)
    : FOpener(std::move(opener)), FWaitMs(waitMs)
{
}

ShellOpenResult SystemShellService::OpenDocument(const QString& target)
{
    // A blank target is reported as a missing file.
    if (target.trimmed().isEmpty())
        return Result(ShellOpenStatus::FileNotFound, ENOENT, target);

    QByteArray argument;
    // file: URLs go the local route so that they are checked first; other schemes are passed
    // encoded.
    if (IsAddress(target) && !target.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        argument = QUrl(target).toEncoded();
    } else {
        const QString local = target.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)
            ? QUrl(target).toLocalFile()
            : target;
        const ShellOpenResult check = CheckLocalFileForOpening(local);
        if (check.status != ShellOpenStatus::Opened)
            return check;
        // The opener gets the absolute path in the local file-name encoding.
        argument = QFile::encodeName(QFileInfo(local).absoluteFilePath());
    }

    // A name with a slash is used as a path; a bare name is searched in PATH.
    const QString program = FOpener.contains(QLatin1Char('/')) ? FOpener
                                                               : QStandardPaths::findExecutable(FOpener);
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        return Result(ShellOpenStatus::NoAssociation, 0,
                      QStringLiteral("%1 není k dispozici").arg(FOpener));

    int startErrno = 0;
    const int code = RunDetached(QFile::encodeName(program), argument, FWaitMs, &startErrno);
    // -1 means still running after the wait, which counts as opened, as does 0.
    switch (code) {
    case -1:
    case 0:
        return Result(ShellOpenStatus::Opened);
    case OpenerFileMissing:
        return Result(ShellOpenStatus::FileNotFound, ENOENT, target);
    case OpenerNoMethod:
        return Result(ShellOpenStatus::NoAssociation, 0, target);
    case OpenerNoReadPermission:
        return Result(ShellOpenStatus::AccessDenied, EACCES, target);
    case OpenerNotStarted:
        // A 127 with an errno means a pipe or fork failure. A 127 without one means the program
        // could not be run at all.
        return startErrno != 0 ? Result(ShellOpenStatus::Failed, startErrno, program)
                               : Result(ShellOpenStatus::NoAssociation, 0, program);
    // Any other code, such as 137, is reported with its number.
    default:
        return Result(ShellOpenStatus::Failed, 0,
                      QStringLiteral("%1 skončil s kódem %2").arg(FOpener).arg(code));
    }
}

// Records the target, then returns the next scripted answer, or Opened once the script is used up.
ShellOpenResult RecordingShellService::OpenDocument(const QString& target)
{
    calls.push_back(target);
    if (!answers.empty()) {
        ShellOpenResult answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    return Result(ShellOpenStatus::Opened);
}
