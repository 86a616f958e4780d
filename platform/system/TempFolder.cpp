/*
 * Prepares the user's private temporary folder and removes folder trees without following symbolic
 * links. A path is judged by what it itself is, via lstat or fstatat with AT_SYMLINK_NOFOLLOW, and
 * one Classify verdict picks acceptance, refusal and the Czech message. Deletion opens the parent,
 * then the folder relative to it with O_NOFOLLOW, and works only through descriptors and the *at
 * calls.
 */
#include "TempFolder.h"

#include "platform/base/Exception.h"
#include "platform/system/BuildVersion.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Keeps a lone "/": "/a//" becomes "/a", while "/" stays "/".
QString WithoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

FolderCheck Classify(const struct stat& st)
{
    if (S_ISLNK(st.st_mode))
        return FolderCheck::SymbolicLink;
    if (!S_ISDIR(st.st_mode))
        return FolderCheck::NotAFolder;
    if (st.st_uid != ::geteuid())
        return FolderCheck::ForeignOwner;
    return FolderCheck::Ok;
}

// Empties the folder open as `dirFd`. Returns the first errno that stopped something, 0
// when everything went.
int RemoveContents(int dirFd)
{
    // fdopendir takes over the descriptor it gets and closedir closes it. A duplicate is therefore
    // listed, so dirFd stays open for the *at calls below.
    const int listFd = ::dup(dirFd);
    if (listFd < 0)
        return errno;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        const int error = errno;
        ::close(listFd);
        return error;
    }
    // All names are read before any is removed, so unlinking does not disturb the running readdir.
    std::vector<std::string> names;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);

    int firstError = 0;
    for (const std::string& name : names) {
        struct stat st;
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // already gone
        if (S_ISDIR(st.st_mode)) {
            // O_NOFOLLOW makes the open fail if the entry became a link after fstatat, instead of
            // descending into its target.
            const int subFd = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (subFd < 0) {
                // Only the first error is kept; the loop goes on with the other entries.
                firstError = firstError ? firstError : errno;
                continue;
            }
            const int error = RemoveContents(subFd);
            ::close(subFd);
            if (error) {
                firstError = firstError ? firstError : error;
                continue;
            }
            if (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0)
                firstError = firstError ? firstError : errno;
        } else if (::unlinkat(dirFd, name.c_str(), 0) != 0) {
            firstError = firstError ? firstError : errno;
        }
    }
    return firstError;
}

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString UserTempFolder()
{
    // A set TMPDIR is used as given, without the ownership and mode checks of the fallback.
    const QString fromEnvironment = qEnvironmentVariable("TMPDIR");
    if (!fromEnvironment.isEmpty())
        return WithoutTrailingSlash(QDir(fromEnvironment).absolutePath());
    // For uid 1000 this gives /tmp/<short name>-1000; EnsurePrivateFolder throws when that folder
    // is unsafe.
    const QString own = QStringLiteral("/tmp/" PRODUCT_SHORT_NAME "-%1").arg(::geteuid());
    EnsurePrivateFolder(own);
    return own;
}

void EnsurePrivateFolder(const QString& path)
{
    const QByteArray native = QFile::encodeName(WithoutTrailingSlash(path));
    if (::mkdir(native.constData(), 0700) == 0)
        return;
    if (errno != EEXIST)
        throw EInOutError(QStringLiteral("Soukromou dočasnou složku '%1' se nepodařilo vytvořit: %2")
                              .arg(path, SystemText(errno)));
    // It exists: only our own real folder will do. Opening it without following a link
    // and checking the open folder leaves no gap between the check and the use.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    // A link makes the O_NOFOLLOW open fail. An lstat of the path then tells why, so the message
    // names the link, non-folder or foreign owner when it can.
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        if (fd >= 0)
            ::close(fd);
        const FolderCheck check = CheckOwnFolder(path);
        throw EInOutError(check == FolderCheck::Ok || check == FolderCheck::Missing
                              ? QStringLiteral("Soukromou dočasnou složku '%1' nelze otevřít: %2")
                                    .arg(path, SystemText(errno))
                              : FolderCheckMessage(check, path));
    }
    const FolderCheck check = Classify(st);
    if (check != FolderCheck::Ok) {
        ::close(fd);
        throw EInOutError(FolderCheckMessage(check, path));
    }
    // The mask keeps the setuid, setgid and sticky bits in the test, so 01700 or 0755 are narrowed
    // too. fchmod works on the descriptor already checked, not on the path again.
    if ((st.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        const int error = errno;
        ::close(fd);
        throw EInOutError(QStringLiteral("Přístup ke složce '%1' nelze omezit na jejího vlastníka: %2")
                              .arg(path, SystemText(error)));
    }
    ::close(fd);
}

FolderCheck CheckOwnFolder(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(WithoutTrailingSlash(path)).constData(), &st) != 0)
        return FolderCheck::Missing;
    return Classify(st);
}

QString FolderCheckMessage(FolderCheck check, const QString& path)
{
    switch (check) {
    case FolderCheck::NotAFolder:
        return QStringLiteral("'%1' není složka.").arg(path);
    case FolderCheck::SymbolicLink:
        return QStringLiteral("Složka '%1' je symbolický odkaz; program ji z bezpečnostních důvodů nepoužije.")
            .arg(path);
    case FolderCheck::ForeignOwner:
        return QStringLiteral("Složka '%1' patří jinému uživateli; program ji z bezpečnostních důvodů nepoužije.")
            .arg(path);
    case FolderCheck::Ok:
    case FolderCheck::Missing:
        break;
    }
    return QString();
}

bool DeleteFolderTree(const QString& path, QString* error, bool keepFolder)
{
    // Refuses the empty path and the root. "/tmp/x/" splits into parent "/tmp" and name "x", "/x"
    // into "/" and "x", and a bare "x" into "." and "x".
    const QString clean = WithoutTrailingSlash(QDir::cleanPath(path));
    if (clean.isEmpty() || clean == QStringLiteral("/"))
        return Fail(error, QStringLiteral("Složku '%1' nelze smazat.").arg(path));
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QByteArray parent = QFile::encodeName(slash > 0 ? clean.left(slash) : slash == 0 ? QStringLiteral("/")
                                                                                          : QStringLiteral("."));
    const QByteArray name = QFile::encodeName(clean.mid(slash + 1));

    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A missing parent means the folder is missing too, which counts as removed; the parent itself
    // is opened through links.
    if (parentFd < 0)
        return errno == ENOENT ? true : Fail(error, QStringLiteral("Složku '%1' nelze smazat: %2").arg(path, SystemText(errno)));

    struct stat st;
    // Any failure here, not only a missing entry, is taken as nothing to delete.
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        ::close(parentFd);
        return true; // nothing to delete
    }
    FolderCheck check = Classify(st);
    int fd = -1;
    if (check == FolderCheck::Ok) {
        // O_NOFOLLOW and the device and inode comparison catch a swap between fstatat and openat,
        // which is then refused as a link.
        fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat opened;
        // The folder checked must be the folder opened.
        if (fd < 0 || ::fstat(fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev)
            check = FolderCheck::SymbolicLink;
    }
    if (check != FolderCheck::Ok) {
        if (fd >= 0)
            ::close(fd);
        ::close(parentFd);
        return Fail(error, FolderCheckMessage(check, path));
    }

    int failure = RemoveContents(fd);
    ::close(fd);
    // The folder itself goes only when all its contents went and keepFolder is false; with
    // keepFolder, a full emptying returns true.
    if (!failure && !keepFolder && ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) != 0)
        failure = errno;
    ::close(parentFd);
    if (failure)
        return Fail(error, QStringLiteral("Složku '%1' se nepodařilo celou smazat: %2").arg(path, SystemText(failure)));
    return true;
}
