/*
 * Tests the version helpers: comparing and splitting dotted version text, reading the version
 * numbers and strings stored in the running test executable, and the answers for files that carry
 * no version data. CompareVersions is checked against a table of pairs, and GetFileVersionNumbers
 * and GetExeVersion against the PRODUCT_BUILD_VERSION macros. A file without version data zeroes
 * the numeric outputs, while reading its strings throws EInOutError.
 */
#include "core/util/DAVersion.h"

#include "platform/base/Exception.h"
#include "platform/system/BuildVersion.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(Versions, Compare)
{
    struct Case { QString first, second; int expected; };
    const Case cases[] = {
        {"1.2.3.4", "1.2.3.4", 0}, {"1.10", "1.9", 1}, {"", "0.0.0.1", 2}, {"2", "1.99.99.99", 1},
        {"1.0.0.1.9", "1.0.0.1", 0} /* a fifth part is ignored */, {"1.x.5", "1.0.5", 0}, {" 1.2 ", "1.2.0.0", 0},
        {"1.70000", "1.65535", 0} /* capped, never wrapped around */, {"1.70000", "1.5000", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareVersions(c.first, c.second), c.expected)
            << c.first.toStdString() << " vs " << c.second.toStdString();

    // SplitVersion writes the four parts into 16-bit outputs and fills the parts that are absent
    // with 0, so "3.14" gives 3, 14, 0, 0.
    uint16_t a, b, c, d;
    SplitVersion("3.14", a, b, c, d);
    EXPECT_EQ((std::vector<int>{a, b, c, d}), (std::vector<int>{3, 14, 0, 0}));
    // Only the text after the last dot is returned, with the trailing blank dropped; text without
    // a dot gives empty text.
    EXPECT_EQ(TextAfterLastDot("1.0.0.17 "), "17");
    EXPECT_EQ(TextAfterLastDot("bez tecky"), "");
}

TEST(Versions, OwnExecutable)
{
    const QString self = QCoreApplication::applicationFilePath();
    uint16_t major, minor, build, release;
    ASSERT_TRUE(GetFileVersionNumbers(self, major, minor, build, release));
    EXPECT_EQ(major, PRODUCT_BUILD_VERSION_MAJOR);
    EXPECT_EQ(minor, PRODUCT_BUILD_VERSION_MINOR);
    EXPECT_EQ(build, PRODUCT_BUILD_VERSION_PATCH);
    EXPECT_EQ(release, PRODUCT_BUILD_VERSION_TWEAK);
    // The second argument limits how many parts are joined. Both 4 and 9 give the whole version, 2
    // gives major.minor, and 0 still gives the major number alone.
    EXPECT_EQ(GetExeVersion(self, 4), QStringLiteral(PRODUCT_BUILD_VERSION));
    EXPECT_EQ(GetExeVersion(self, 9), QStringLiteral(PRODUCT_BUILD_VERSION));
    EXPECT_EQ(GetExeVersion(self, 0), QString::number(PRODUCT_BUILD_VERSION_MAJOR));
    EXPECT_EQ(GetExeVersion(self, 2),
              QStringLiteral("%1.%2").arg(PRODUCT_BUILD_VERSION_MAJOR).arg(PRODUCT_BUILD_VERSION_MINOR));

    TEXEVersionData data;
    GetFileVersionStrings(self, data);
    EXPECT_EQ(data.ProductName, "Tralvin Reader");
    EXPECT_EQ(data.CompanyName, "Bremlix");
    EXPECT_EQ(data.FileVersion, QStringLiteral(PRODUCT_BUILD_VERSION));
    EXPECT_EQ(data.Revision, QString::number(PRODUCT_BUILD_VERSION_TWEAK));
}

TEST(Versions, FilesWithoutVersion)
{
    // The outputs start at 9, so the zero sum proves that the failed read reset each of them to 0.
    uint16_t major = 9, minor = 9, build = 9, release = 9;
    EXPECT_FALSE(GetFileVersionNumbers("/bin/sh", major, minor, build, release));
    EXPECT_EQ(major + minor + build + release, 0);
    EXPECT_EQ(GetExeVersion("/bin/sh", 4), "0.0.0.0");
    EXPECT_EQ(GetExeVersion("/nonexistent", 4), "");
    TEXEVersionData data;
    EXPECT_THROW(GetFileVersionStrings("/bin/sh", data), EInOutError);
}
