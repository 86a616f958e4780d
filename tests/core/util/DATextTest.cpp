/*
 * Table tests for the text helpers: padding that never cuts, case-sensitive trailing texts,
 * doubled apostrophes, one-based searching, case-insensitive replacement, character classes,
 * identifier checks, e-mail validation and rounding of halves away from zero. Most cases stream
 * their input into the failure message so that a failing row can be found.
 */
#include "core/util/DAText.h"

#include <gtest/gtest.h>

TEST(DAText, PaddingAndTrailingTexts)
{
    EXPECT_EQ(PadLeft('0', "123", 8), "00000123");
    EXPECT_EQ(PadLeft('0', "123456789", 8), "123456789") << "never cut";
    EXPECT_EQ(PadRight(' ', "ab", 4), "ab  ");
    EXPECT_EQ(PadRight(' ', "", 0), "");
    EXPECT_EQ(IncludeTrailingText("/", "/tmp"), "/tmp/");
    EXPECT_EQ(IncludeTrailingText("/", "/tmp/"), "/tmp/");
    // The comparison is case-sensitive, so ".xml" does not count as ".XML" and the suffix is added
    // again.
    EXPECT_EQ(IncludeTrailingText(".XML", "a.xml"), "a.xml.XML") << "case-sensitive";
    EXPECT_EQ(ExcludeTrailingText(".xml", "a.xml"), "a");
    EXPECT_EQ(ExcludeTrailingText(".xml", "a.pdf"), "a.pdf");
    // An empty suffix removes nothing.
    EXPECT_EQ(ExcludeTrailingText("", "a"), "a");
    // Each apostrophe is doubled, as SQL string literals need.
    EXPECT_EQ(DoubleQuotes("O'Brien's"), "O''Brien''s");
    EXPECT_EQ(DoubleQuotes(""), "");
}

TEST(DAText, SearchingIsOneBased)
{
    struct Case { QString sub, text; int from; int expected; };
    // Positions start at 1 and 0 means not found. In "banana", "a" is found at 2 from 1, at 4 from
    // 3, and not at all from 7, which is past the end. A start of 0 acts like 1, and an empty
    // search text is never found.
    const Case cases[] = {
        {"a", "banana", 1, 2}, {"a", "banana", 3, 4}, {"a", "banana", 7, 0}, {"na", "banana", 4, 5},
        {"x", "banana", 1, 0}, {"", "banana", 1, 0}, {"a", "", 1, 0}, {"b", "banana", 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PosFrom(c.sub, c.text, c.from), c.expected) << c.sub.toStdString() << " " << c.from;

    // The text is split at the first separator, and a missing separator gives an empty result.
    EXPECT_EQ(TextAfter("=", "klic=hodnota=x"), "hodnota=x");
    EXPECT_EQ(TextAfter("#", "bez"), "");
    // Counting also starts at 1: from 3 of "abcdef" gives "cdef". A start of 0 gives everything,
    // and a start past the end gives an empty text.
    EXPECT_EQ(CopyFrom("abcdef", 3), "cdef");
    EXPECT_EQ(CopyFrom("abcdef", 0), "abcdef");
    EXPECT_EQ(CopyFrom("abc", 9), "");
    EXPECT_EQ(CountOccurrences("aa", "aaaaa"), 2) << "non-overlapping from the left";
    // Counting is case-sensitive: only the upper-case letter matches.
    EXPECT_EQ(CountOccurrences("Ž", "žŽž"), 1);
    EXPECT_EQ(CountOccurrences("", "abc"), 0);
}

TEST(DAText, ReplaceIgnoresCase)
{
    // Letters with diacritics are matched in either case. An empty search text leaves the text
    // unchanged.
    QString text = "Soubor SOUBOR soubor; Šťáva ŠŤÁVA";
    ReplaceAllIgnoreCase(text, "soubor", "file");
    ReplaceAllIgnoreCase(text, "šťáva", "džus");
    EXPECT_EQ(text, "file file file; džus džus");
    ReplaceAllIgnoreCase(text, "", "x");
    EXPECT_EQ(text, "file file file; džus džus");
}

TEST(DAText, CharacterClasses)
{
    struct Case { QString text; bool alnum; bool digit; };
    // IsAlphaNumeric needs every character to be a letter or digit and fails on empty text.
    // ContainsDigit needs at least one digit from 0 to 9. The superscript two and the emoji count
    // as neither.
    const Case cases[] = {
        {"", false, false}, {"abc123", true, true}, {"Žluťoučký", true, false}, {"a b", false, false},
        {"x-1", false, true}, {"٣", true, false} /* an Arabic-Indic digit: a digit, but not 0-9 */,
        {"²", false, false}, {"😀", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAlphaNumeric(c.text), c.alnum) << c.text.toStdString();
        EXPECT_EQ(ContainsDigit(c.text), c.digit) << c.text.toStdString();
    }
}

TEST(DAText, Identifiers)
{
    // " 123 " matches "00000123" once blanks and leading zeros are set aside. Empty matches blanks
    // but not "0", and "1234" differs from "12340".
    EXPECT_TRUE(SameIco(" 123 ", "00000123"));
    EXPECT_TRUE(SameIco("", "  "));
    EXPECT_FALSE(SameIco("", "0"));
    EXPECT_FALSE(SameIco("1234", "12340"));

    struct Case { QString text; bool icz, ics, icob, icp; };
    // The icz, ics and icob forms take three letters and five digits, with blanks around them
    // trimmed. For icz the third letter must be a region letter, so Q is refused. The icp form
    // takes exactly ten digits with no blanks, and a leading 2 is refused.
    const Case cases[] = {
        {"cza12345", true, false, false, false},
        {" CZA12345 ", true, false, false, false},
        {"CZA1234", false, false, false, false},
        {"CZQ12345", false, false, false, false},
        {"CSZ00001", false, true, false, false},
        {"cot99999", false, false, true, false},
        {"CZA1234x", false, false, false, false},
        {"CZA+1234", false, false, false, false},
        {"1234567890", false, false, false, true},
        {"2234567890", false, false, false, false},
        {"123456789", false, false, false, false},
        {" 123456789", false, false, false, false},
        {"1234567890 ", false, false, false, false},
        {"12345678x0", false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsValidIcz(c.text), c.icz) << c.text.toStdString();
        EXPECT_EQ(IsValidIcs(c.text), c.ics) << c.text.toStdString();
        EXPECT_EQ(IsValidIcob(c.text), c.icob) << c.text.toStdString();
        EXPECT_EQ(IsValidIcp(c.text), c.icp) << c.text.toStdString();
    }
    // All fourteen region letters pass in either case, while a second letter or empty text fails.
    for (QChar region : QStringLiteral("ASULKHEPCJBMTZ")) {
        EXPECT_TRUE(IsRegionLetter(QString(region)));
        EXPECT_TRUE(IsRegionLetter(QString(region).toLower()));
    }
    EXPECT_FALSE(IsRegionLetter("Q"));
    EXPECT_FALSE(IsRegionLetter("AS"));
    EXPECT_FALSE(IsRegionLetter(""));
}

TEST(DAText, EmailAddresses)
{
    // Quoted local parts pass, even with escaped quotes. The domain needs a dot and a last label
    // of at least two characters. Leading, doubled and trailing dots fail, as does a hyphen ending
    // a label. Characters 128-255 are allowed in the local part but not in the domain, and a CR
    // inside quotes fails.
    const std::pair<QString, bool> cases[] = {
        {"jan.novak@firma.cz", true},
        {"\"Jan Novak\"@firma.cz", true},
        {"\"a\\\"b\"@firma.cz", true},
        {"x@sub-domena.firma.com", true},
        {"x@a_b.cz", false} /* "_" only starts a label */,
        {"x@_ab.cz", true},
        {"jan@firmacz", false},
        {"jan@firma.c", false},
        {"jan@firma-.cz", false},
        {".jan@firma.cz", false},
        {"jan..novak@firma.cz", false},
        {"jan@", false},
        {"", false},
        {"jan@firma.cz.", false},
        {"josé@firma.cz", true} /* characters 128-255 are atoms */,
        {"jan@fírma.cz", false},
        {"ján€@firma.cz", false} /* above 255 */,
        {"\"a\rb\"@firma.cz", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(IsValidEmailAddress(address), valid) << address.toStdString();
}

TEST(DAText, RoundingHalvesAwayFromZero)
{
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3, and -1.236 gives -1.24.
    EXPECT_DOUBLE_EQ(RoundToDecimals(0, 2.5), 3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(0, -2.5), -3.0);
    EXPECT_DOUBLE_EQ(RoundToDecimals(2, 1.234), 1.23);
    EXPECT_DOUBLE_EQ(RoundToDecimals(2, -1.236), -1.24);
    EXPECT_DOUBLE_EQ(RoundToDecimals(3, 0.0), 0.0);
}
