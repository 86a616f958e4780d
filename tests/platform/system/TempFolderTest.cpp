/*
 * Exercises the temporary-folder helpers on real files under a QTemporaryDir. EnsurePrivateFolder
 * creates a folder or narrows it to mode 0700, and it throws EInOutError for links, non-folders
 * and folders owned by someone else. UserTempFolder resolves TMPDIR to an absolute path or falls
 * back to a per-user folder under /tmp. DeleteFolderTree removes a tree without following links
 * and can keep the emptied top folder; it refuses links, the root directory and foreign folders.
 * Cases that need another owner use chown and run only as root.
 */
#include "platform/system/TempFolder.h"

#include "platform/base/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// Masks to the permission bits, including setuid, setgid and sticky, so comparisons with 0700
// ignore the file type; lstat describes a link itself rather than its target, and a failed call
// reads as 0.
mode_t ModeOf(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Changing the owner of a file needs root; such cases are skipped for other users.
bool CanGiveAway()
{
    return ::geteuid() == 0;
}

constexpr uid_t Nobody = 65534;

} // namespace

TEST(TempFolder, PrivateFolderIsCreatedOrNarrowedToTheOwner)
{
    QTemporaryDir base;
    const QString fresh = base.filePath("vlastni");
    EnsurePrivateFolder(fresh);
    EXPECT_TRUE(QFileInfo(fresh).isDir());
    EXPECT_EQ(ModeOf(fresh), mode_t(0700));

    const QString open = base.filePath("otevrena");
    QDir().mkdir(open);
    ::chmod(QFile::encodeName(open).constData(), 0777);
    EnsurePrivateFolder(open);
    EXPECT_EQ(ModeOf(open), mode_t(0700)) << "an existing own folder is closed to others";
}

TEST(TempFolder, UnsafePrivateFoldersAreRefused)
{
    QTemporaryDir base;
    const QString target = base.filePath("cil");
    QDir().mkdir(target);
    ::chmod(QFile::encodeName(target).constData(), 0755);
    const QString link = base.filePath("odkaz");
    // The link points at the 0755 folder; the mode check at the end shows that refusing the link
    // did not change its target.
    QFile::link(target, link);
    const QString file = base.filePath("soubor");
    Touch(file);

    struct Case { QString path; QString messagePart; };
    std::vector<Case> cases = {
        {link, "symbolický odkaz"},
        {file, "není složka"},
    };
    if (CanGiveAway()) {
        const QString foreign = base.filePath("cizi");
        QDir().mkdir(foreign);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), Nobody, Nobody), 0);
        cases.push_back({foreign, "patří jinému uživateli"});
    }
    for (const Case& c : cases) {
        try {
            EnsurePrivateFolder(c.path);
            ADD_FAILURE() << "accepted " << c.path.toStdString();
        } catch (const EInOutError& error) {
            // Each message must name both the reason and the offending path.
            EXPECT_TRUE(error.Message().contains(c.messagePart)) << error.Message().toStdString();
            EXPECT_TRUE(error.Message().contains(c.path));
        }
    }
    EXPECT_EQ(ModeOf(target), mode_t(0755)) << "the link's target was left alone";
}

TEST(TempFolder, UserTempFolderHonoursTmpdir)
{
    QTemporaryDir base;
    const QByteArray saved = qgetenv("TMPDIR");
    // A trailing slash is given, and the expected result has none, so the returned path is
    // normalised.
    qputenv("TMPDIR", QFile::encodeName(base.path() + "/"));
    EXPECT_EQ(UserTempFolder(), base.path());
    QDir::setCurrent(base.path());
    // A relative TMPDIR is resolved against the current directory set just above.
    qputenv("TMPDIR", "relativni");
    EXPECT_EQ(UserTempFolder(), base.filePath("relativni")) << "always an absolute path";
    qunsetenv("TMPDIR");
    const QString own = UserTempFolder();
    // With TMPDIR unset, the folder name ends in the effective uid and the folder is created
    // private.
    EXPECT_EQ(own, QStringLiteral("/tmp/tralvin-%1").arg(::geteuid()));
    EXPECT_EQ(ModeOf(own), mode_t(0700));
    qputenv("TMPDIR", saved);
}

TEST(TempFolder, DeletingATreeNeverFollowsLinks)
{
    QTemporaryDir base;
    // Something precious outside the tree, reachable through links inside it.
    const QString precious = base.filePath("cenne");
    QDir().mkpath(precious + "/uvnitr");
    Touch(precious + "/data.txt");

    const QString tree = base.filePath("strom");
    QDir().mkpath(tree + "/a/b");
    Touch(tree + "/a/b/c.txt");
    Touch(tree + "/.skryty");
    QFile::link(precious, tree + "/a/odkaz-na-slozku");
    QFile::link(precious + "/data.txt", tree + "/odkaz-na-soubor");
    ::chmod(QFile::encodeName(tree + "/a/b").constData(), 0500); // read-only folders go too

    QString error;
    // The trailing slash must not change which tree goes; the inner links are removed as links
    // while the files and folders they point at remain.
    EXPECT_TRUE(DeleteFolderTree(tree + "/", &error)) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(QFileInfo::exists(precious + "/data.txt"));
    EXPECT_TRUE(QFileInfo(precious + "/uvnitr").isDir());

    // The tree itself reached through a link: refused, the target stays whole.
    const QString link = base.filePath("odkaz-na-strom");
    QFile::link(precious, link);
    EXPECT_FALSE(DeleteFolderTree(link, &error));
    EXPECT_TRUE(error.contains("symbolický odkaz")) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(precious + "/data.txt"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    EXPECT_TRUE(DeleteFolderTree(base.filePath("neni"))) << "nothing to delete is no failure";
    // The root directory is refused outright.
    EXPECT_FALSE(DeleteFolderTree("/", &error));
}

TEST(TempFolder, KeepFolderEmptiesOnly)
{
    QTemporaryDir base;
    const QString tree = base.filePath("pracovni");
    QDir().mkpath(tree + "/sub");
    Touch(tree + "/sub/x");
    Touch(tree + "/y");
    // The third argument keeps the top folder and removes only what is inside it, hidden entries
    // included.
    EXPECT_TRUE(DeleteFolderTree(tree, nullptr, true));
    EXPECT_TRUE(QFileInfo(tree).isDir());
    EXPECT_TRUE(QDir(tree).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST(TempFolder, AnotherUsersFolderIsNotDeleted)
{
    if (!CanGiveAway())
        GTEST_SKIP() << "needs root to give a folder away";
    QTemporaryDir base;
    const QString foreign = base.filePath("cizi");
    QDir().mkdir(foreign);
    Touch(foreign + "/jejich.txt");
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), Nobody, Nobody), 0);
    QString error;
    EXPECT_FALSE(DeleteFolderTree(foreign, &error));
    EXPECT_EQ(error, QStringLiteral("Složka '%1' patří jinému uživateli; program ji z bezpečnostních důvodů nepoužije.")
                         .arg(foreign));
    EXPECT_TRUE(QFileInfo::exists(foreign + "/jejich.txt"));
    // CheckOwnFolder reports the same refusal as an enum value rather than as a message.
    EXPECT_EQ(CheckOwnFolder(foreign), FolderCheck::ForeignOwner);
}
