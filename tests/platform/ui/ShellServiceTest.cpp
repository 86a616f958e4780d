#include "platform/ui/ShellService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

// A stand-in for the desktop opener: a script that records its argument and ends with a
// chosen exit code. With `holdFifo` it first blocks reading that FIFO, as an opener that
// keeps the viewer running does, until the test releases it.
QString MakeOpener(const QTemporaryDir& dir, int exitCode, const QString& holdFifo = QString())
{
    const QString path = dir.filePath(QStringLiteral("opener-%1%2").arg(exitCode).arg(holdFifo.isEmpty() ? "" : "-hold"));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    const QString hold = holdFifo.isEmpty() ? QString() : QStringLiteral("read line < \"%1\"\n").arg(holdFifo);
    script.write(QStringLiteral("#!/bin/sh\nexec 2>/dev/null\nprintf '%s' \"$1\" > \"%1\"\n%2exit %3\n")
                     .arg(dir.filePath(QStringLiteral("opened")), hold)
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The service waits for the opener's verdict, so whatever the opener wrote is there when
// OpenDocument returns with one.
QString ReadOpened(const QTemporaryDir& dir)
{
    QFile file(dir.filePath(QStringLiteral("opened")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(ShellService, LocalFilesAreCheckedBeforeAnythingStarts)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("zpráva.pdf"));
    QFile(existing).open(QIODevice::WriteOnly);
    const QString unreadable = dir.filePath(QStringLiteral("tajne.pdf"));
    QFile(unreadable).open(QIODevice::WriteOnly);
    QFile::setPermissions(unreadable, QFileDevice::Permissions());

    EXPECT_EQ(CheckLocalFileForOpening(existing).status, ShellOpenStatus::Opened);
    EXPECT_EQ(CheckLocalFileForOpening(dir.filePath("chybi.pdf")).status, ShellOpenStatus::FileNotFound);
    EXPECT_EQ(CheckLocalFileForOpening(dir.filePath("chybi/x.pdf")).status, ShellOpenStatus::PathNotFound);
    if (::geteuid() != 0) { // root reads everything
        EXPECT_EQ(CheckLocalFileForOpening(unreadable).status, ShellOpenStatus::AccessDenied);
    }

    // The system opener is not started for a missing file: had it been, OpenDocument would
    // have waited for its verdict, and so for the file it writes first.
    SystemShellService shell(MakeOpener(dir, 0), 60000);
    EXPECT_EQ(shell.OpenDocument(dir.filePath("chybi.pdf")).status, ShellOpenStatus::FileNotFound);
    EXPECT_FALSE(QFile::exists(dir.filePath("opened")));
    EXPECT_EQ(shell.OpenDocument(existing).status, ShellOpenStatus::Opened);
    EXPECT_EQ(ReadOpened(dir), existing);
}

TEST(ShellService, OpenerVerdictIsTranslated)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("hlášení 2021.pdf"));
    QFile(document).open(QIODevice::WriteOnly);

    const std::pair<int, ShellOpenStatus> cases[] = {
        {0, ShellOpenStatus::Opened},
        {2, ShellOpenStatus::FileNotFound},
        {3, ShellOpenStatus::NoAssociation},
        {5, ShellOpenStatus::AccessDenied},
        {4, ShellOpenStatus::Failed},
    };
    for (const auto& [exitCode, status] : cases) {
        QFile::remove(dir.filePath("opened"));
        SystemShellService shell(MakeOpener(dir, exitCode), 60000);
        EXPECT_EQ(shell.OpenDocument(document).status, status) << exitCode;
        EXPECT_EQ(ReadOpened(dir), document) << "the absolute path is passed unchanged";
    }
}

TEST(ShellService, AddressesGoToTheOpenerAndASlowOpenerCountsAsOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("hold"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The opener cannot end before the test releases it, so getting an answer at all shows
    // that the service stops waiting; had it waited, exit code 3 would say NoAssociation.
    SystemShellService shell(MakeOpener(dir, 3, fifo), 300);
    EXPECT_EQ(shell.OpenDocument(QStringLiteral("https://www.bremlix.cz/a b")).status, ShellOpenStatus::Opened);
    // Opening the FIFO for writing returns once the opener reads it, after it wrote its file.
    QFile release(fifo);
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.write("\n");
    release.close();
    EXPECT_EQ(ReadOpened(dir), QStringLiteral("https://www.bremlix.cz/a%20b"));
}

TEST(ShellService, AddressesAndPaths)
{
    QTemporaryDir dir;
    const QString colonFile = dir.filePath("zprava:2021.pdf");
    QFile(colonFile).open(QIODevice::WriteOnly);
    QDir::setCurrent(dir.path());
    const std::pair<QString, bool> cases[] = {
        {"https://www.bremlix.cz", true}, {"mailto:info@bremlix.cz", true}, {"file:///tmp/a.pdf", true},
        {"/tmp/a.pdf", false},            {"C:\\data\\a.pdf", false},     {"zprava:2021.pdf", false},
        {"a.pdf", false},                 {"", false},
    };
    for (const auto& [target, address] : cases)
        EXPECT_EQ(IsAddress(target), address) << target.toStdString();
}

TEST(ShellService, MissingOpenerMeansNothingCanOpenIt)
{
    QTemporaryDir dir;
    const QString document = dir.filePath(QStringLiteral("a.pdf"));
    QFile(document).open(QIODevice::WriteOnly);
    SystemShellService shell(QStringLiteral("tralvin-no-such-opener"));
    EXPECT_EQ(shell.OpenDocument(document).status, ShellOpenStatus::NoAssociation);
}

TEST(ShellService, RecorderIsInstalledForItsScope)
{
    RecordingShellService recorder;
    recorder.answers = {ShellOpenResult{ShellOpenStatus::NoAssociation, 0, {}}};
    {
        RecordingShellService::Scope scope(recorder);
        EXPECT_EQ(ShellService().OpenDocument(QStringLiteral("/x.pdf")).status, ShellOpenStatus::NoAssociation);
        EXPECT_EQ(ShellService().OpenDocument(QStringLiteral("/y.pdf")).status, ShellOpenStatus::Opened);
    }
    EXPECT_EQ(recorder.calls, (std::vector<QString>{"/x.pdf", "/y.pdf"}));
    EXPECT_EQ(dynamic_cast<RecordingShellService*>(&ShellService()), nullptr);
}
