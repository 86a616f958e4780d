#include "platform/system/VersionInfo.h"

#include "platform/system/BuildVersion.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(VersionInfo, ExecutablesCarryTheBuildVersion)
{
    // This test program links the block like the viewer does; read it back from the file.
    QMap<QString, QString> block;
    QString error;
    ASSERT_TRUE(ReadVersionBlock(QCoreApplication::applicationFilePath(), block, &error)) << error.toStdString();
    EXPECT_EQ(block.value("FileVersion"), QStringLiteral(PRODUCT_BUILD_VERSION));
    EXPECT_EQ(block.value("ProductVersion"), QStringLiteral(PRODUCT_BUILD_VERSION));
    EXPECT_EQ(block.value("ProductName"), QStringLiteral(PRODUCT_NAME));
    EXPECT_TRUE(block.value("LegalCopyright").startsWith(QStringLiteral("Copyright ©")));
    EXPECT_TRUE(block.contains("SpecialBuild")) << "empty texts are present too";
    EXPECT_EQ(block, OwnVersionBlock());
    EXPECT_EQ(QStringLiteral(PRODUCT_BUILD_VERSION).count('.'), 3) << "four parts";
}

TEST(VersionInfo, FilesWithoutABlock)
{
    QTemporaryDir dir;
    QFile text(dir.filePath("a.txt"));
    text.open(QIODevice::WriteOnly);
    text.write("\x7f" "ELF but nothing more");
    text.close();

    // A truncated copy of a real executable: headers that point past the end.
    QFile self(QCoreApplication::applicationFilePath());
    ASSERT_TRUE(self.open(QIODevice::ReadOnly));
    QFile cut(dir.filePath("cut"));
    cut.open(QIODevice::WriteOnly);
    cut.write(self.read(4096));
    cut.close();

    // The cases are bad content, a truncated file, a missing path, a directory and a system shell
    // that is expected to lack the block; each must leave the map empty and explain why.
    for (const QString& file : {dir.filePath("a.txt"), dir.filePath("cut"), dir.filePath("missing"), dir.path(),
                                QStringLiteral("/bin/sh")}) {
        QMap<QString, QString> block;
        QString error;
        EXPECT_FALSE(ReadVersionBlock(file, block, &error)) << file.toStdString();
        EXPECT_TRUE(block.isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
}
