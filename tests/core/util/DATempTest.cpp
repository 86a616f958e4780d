/*
 * Tests TDATemp, which makes a numbered or named working folder under the system temporary folder
 * taken from TMPDIR. It removes the folder with its contents on destruction unless told to keep
 * it. The fixture points TMPDIR at a fresh QTemporaryDir for each test, restores it afterwards and
 * records message boxes instead of showing them. The tests cover free-number slots, reuse and
 * emptying of named folders, the item list, refusal of names that leave the root or pass through
 * links or files, and the errors when the temporary folder is missing or a folder cannot be made.
 */
#include "core/util/DATemp.h"

#include "platform/base/Exception.h"
#include "platform/ui/MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Every test gets a temporary folder of its own, so that numbering starts at 0.
class DATempTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old value is kept so that TearDown can put it back.
        FSaved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FRoot.path()));
    }
    void TearDown() override { qputenv("TMPDIR", FSaved); }

    // Folder paths from TDATemp end with a slash, so Root adds one for comparisons.
    QString Root() const { return FRoot.path() + "/"; }

    // An ASSERT inside this helper returns only from the helper, not from the calling test.
    static void Touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QTemporaryDir FRoot;
    QByteArray FSaved;
    RecordingMessageService FBoxes;
    // Declared after FBoxes, so the scope is built after the service it refers to and destroyed
    // before it.
    RecordingMessageService::Scope FBoxScope{FBoxes};
};

} // namespace

TEST_F(DATempTest, NumberedFoldersAndCleanUp)
{
    QString first;
    {
        TDATemp a;
        TDATemp b;
        EXPECT_EQ(a.TempDir(), Root());
        // Numbering starts at 0 in the fresh root, and each live object takes the next free
        // number.
        EXPECT_EQ(a.TempMainDir(), Root() + "BREMLIX_TEMP_0/");
        EXPECT_EQ(b.TempMainDir(), Root() + "BREMLIX_TEMP_1/");
        EXPECT_TRUE(QFileInfo(b.TempMainDir()).isDir());
        Touch(a.TempMainDir() + "x.txt");
        first = a.TempMainDir();
    }
    EXPECT_FALSE(QFileInfo::exists(first)) << "freed with everything in it";
    EXPECT_FALSE(QFileInfo::exists(Root() + "BREMLIX_TEMP_1"));

    // A leftover folder (or even a dangling link) keeps its number taken.
    QDir(Root()).mkdir("BREMLIX_TEMP_0");
    // The link points at nothing, yet its number still counts as taken.
    QFile::link(Root() + "nic", Root() + "BREMLIX_TEMP_1");
    TDATemp c;
    EXPECT_EQ(c.TempMainDir(), Root() + "BREMLIX_TEMP_2/");

    TDATemp kept;
    kept.SetDontDeleteFilesAfterDestroy(true);
    const QString keptDir = kept.TempMainDir();
    { TDATemp gone(QString(), false); }
    EXPECT_TRUE(FBoxes.calls.empty());
    EXPECT_TRUE(QFileInfo(keptDir).isDir());
}

TEST_F(DATempTest, NamedFolderIsEmptiedUnlessKept)
{
    QDir(Root()).mkpath("Vul/SkladkaPriloha/stare");
    Touch(Root() + "Vul/SkladkaPriloha/a.txt");
    {
        // Blanks around the name are trimmed. The existing file and subfolder count as two items.
        TDATemp kept(" Vul/SkladkaPriloha ", true);
        EXPECT_EQ(kept.TempMainDir(), Root() + "Vul/SkladkaPriloha/");
        EXPECT_EQ(kept.Items()->Count(), 2) << "old contents stay and are listed";
        kept.SetDontDeleteFilesAfterDestroy(true);
    }
    // Opened with false, the named folder is emptied but the folder itself remains.
    TDATemp emptied("Vul/SkladkaPriloha", false);
    EXPECT_EQ(emptied.Items()->Count(), 0);
    EXPECT_TRUE(QFileInfo(emptied.TempMainDir()).isDir());
}

TEST_F(DATempTest, ItemsListFilesBeforeFolders)
{
    TDATemp temp("polozky");
    const QString dir = temp.TempMainDir();
    Touch(dir + "a.txt");
    QDir(dir).mkdir("sub");
    Touch(dir + "sub/b.txt");
    Touch(dir + "z.txt");

    TTempItems* items = temp.Items();
    std::vector<std::pair<QString, bool>> listed;
    // Files of the top folder come first, then deeper files, and each folder comes after the files
    // inside it.
    for (const TTempItem& item : items->Item())
        listed.emplace_back(item.Path(), item.IsDir());
    const std::vector<std::pair<QString, bool>> expected = {
        {dir + "a.txt", false}, {dir + "z.txt", false}, {dir + "sub/b.txt", false}, {dir + "sub/", true}};
    EXPECT_EQ(listed, expected);

    Touch(dir + "sub/c.txt");
    // Each call reads the folder anew, so the new file makes 4 + 1 = 5.
    EXPECT_EQ(items->Count(), 5) << "the list reads the folder anew";
}

TEST_F(DATempTest, UnsafeNamesAndFoldersAreRefused)
{
    QTemporaryDir outside;
    Touch(outside.filePath("cenne.txt"));
    // The link leads outside the root, so both it and any path through it must be refused.
    QFile::link(outside.path(), Root() + "odkaz");

    Touch(Root() + "soubor");

    const std::pair<QString, QString> cases[] = {
        {"../uniknout", "není platný"},       {"/etc", "není platný"},
        {"..", "není platný"},                {"odkaz", "symbolický odkaz"},
        {"odkaz/sub", "symbolický odkaz"},    {"soubor/pod", "není složka"},
    };
    for (const auto& [name, reason] : cases) {
        try {
            TDATemp temp(name);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const Exception& error) {
            EXPECT_TRUE(error.Message().contains(reason)) << error.Message().toStdString();
        }
    }
    // After the refusals the outside file is intact, and no folder was made through the link.
    EXPECT_TRUE(QFileInfo::exists(outside.filePath("cenne.txt")));
    EXPECT_FALSE(QFileInfo::exists(outside.filePath("sub")));
}

TEST_F(DATempTest, MissingTemporaryFolder)
{
    // TMPDIR now names a folder that does not exist.
    qputenv("TMPDIR", QFile::encodeName(Root() + "neexistuje"));
    try {
        TDATemp temp;
        ADD_FAILURE() << "created without a temporary folder";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Dočasnou složku se nepodařilo zjistit."));
    }
}

TEST_F(DATempTest, FolderThatCannotBeCreated)
{
    // Too long a name: the system refuses to make the folder.
    try {
        // 300 characters exceed the usual 255-byte limit on one name in a path.
        TDATemp temp(QString(300, 'x'));
        ADD_FAILURE() << "created with an impossible name";
    } catch (const Exception& error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Není povolen zápis do složky '%1'.").arg(Root())))
            << error.Message().toStdString();
    }
    // Exactly one message box, with the warning caption, appears before the exception.
    ASSERT_EQ(FBoxes.calls.size(), 1u) << "the folder creation shows its own warning first";
    EXPECT_EQ(FBoxes.calls[0].caption, QStringLiteral("Upozornění"));
}
