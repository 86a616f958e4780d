/*
 * Writes a byte array to a fresh, uniquely named file beside the target, then renames it over the
 * target, so the target is either the old file or the complete new one. Every failure closes and
 * removes the temporary file and reports the errno text through Fail.
 */
#include "platform/system/WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Turns an errno value into the system's message and returns false.
bool Fail(QString* error, int code)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

} // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    int fd = -1;
    // Tries up to 100 random base-36 names such as "out.xml.tmp" plus a number. O_EXCL turns a
    // taken name into EEXIST, which moves on to the next name; any other error stops at once.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = target + ".tmp" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Fail(error, errno);
    }
    // All 100 names were already taken.
    if (fd < 0)
        return Fail(error, EEXIST);

    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 made no progress and is reported as ENOSPC.
        if (n <= 0) {
            const int code = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.constData());
            return Fail(error, code);
        }
        done += n;
    }
    // Some file systems report a write they could not place only when the file is closed.
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        // errno is saved before unlink can overwrite it.
        const int code = errno;
        ::unlink(temporary.constData());
        return Fail(error, code);
    }
    return true;
}
