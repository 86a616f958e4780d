#include "platform/ui/ShellService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A stand-in for the desktop opener: a script that records its argument and ends with a
// chosen exit code, optionally after sleeping (an opener that keeps the viewer running).
QString MakeOpener(const QTemporaryDir& dir, int exitCode, int sleepSeconds = 0)
{
    const QString path = dir.filePath(QStringLiteral("opener-%1-%2").arg(exitCode).arg(sleepSeconds));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\nexec 2>/dev/null\nprintf '%s' \"$1\" > \"%1\"\nsleep %2\nexit %3\n")
                     .arg(dir.filePath(QStringLiteral("opened")))
                     .arg(sleepSeconds)
                     .arg(exitCode)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString ReadWhenThere(const QString& path)
{
    for (int i = 0; i < 100 && !QFile::exists(path); ++i)
        QThread::msleep(20);
    QFile file(path);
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

    // The system opener is not started for a missing file.
    const QString opener = MakeOpener(dir, 0);
    SystemShellService shell(opener, 2000);
    EXPECT_EQ(shell.OpenDocument(dir.filePath("chybi.pdf")).status, ShellOpenStatus::FileNotFound);
    QThread::msleep(100);
    EXPECT_FALSE(QFile::exists(dir.filePath("opened")));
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
        SystemShellService shell(MakeOpener(dir, exitCode), 5000);
        EXPECT_EQ(shell.OpenDocument(document).status, status) << exitCode;
        EXPECT_EQ(ReadWhenThere(dir.filePath("opened")), document) << "the absolute path is passed unchanged";
    }
}

TEST(ShellService, AddressesGoToTheOpenerAndASlowOpenerCountsAsOpened)
{
    QTemporaryDir dir;
    SystemShellService shell(MakeOpener(dir, 3, 5), 300);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(shell.OpenDocument(QStringLiteral("https://www.bremlix.cz/a b")).status, ShellOpenStatus::Opened);
    EXPECT_LT(timer.elapsed(), 4000) << "we do not wait for the viewer to close";
    EXPECT_EQ(ReadWhenThere(dir.filePath("opened")), QStringLiteral("https://www.bremlix.cz/a%20b"));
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
