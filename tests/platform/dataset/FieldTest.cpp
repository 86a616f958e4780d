/*
 * Exercises TField values on a TClientDataSet: text cut to the field size, empty text treated as
 * null, neutral readings of null, conversions between kinds, refused input, display text and when
 * a field may be written. Most tests use Row, which opens a table holding one field of each kind
 * and leaves it on an appended row so every field can be set. Conversion failures are expected as
 * EConvertError, and state or definition errors as EDatabaseError.
 */
#include "platform/dataset/ClientDataSet.h"

#include <gtest/gtest.h>

namespace
{
// One open table with one field of every kind, positioned on a new row.
struct Row
{
    TClientDataSet t;
    // Definitions must all exist before CreateDataSet; Append then puts the table in insert state,
    // which field writes need.
    Row()
    {
        // S is the only field given a size, 5 characters, which the cutting test relies on.
        t.FieldDefs().Add(QStringLiteral("S"), ftString, 5);
        t.FieldDefs().Add(QStringLiteral("I"), ftInteger);
        t.FieldDefs().Add(QStringLiteral("W"), ftSmallint);
        t.FieldDefs().Add(QStringLiteral("L"), ftLargeint);
        t.FieldDefs().Add(QStringLiteral("F"), ftFloat);
        t.FieldDefs().Add(QStringLiteral("C"), ftCurrency);
        t.FieldDefs().Add(QStringLiteral("B"), ftBoolean);
        t.FieldDefs().Add(QStringLiteral("D"), ftDate);
        t.FieldDefs().Add(QStringLiteral("DT"), ftDateTime);
        t.CreateDataSet();
        t.Append();
    }
    // Goes through FieldByName, so a misspelled name raises instead of returning null.
    TField* F(const char* pName) { return t.FieldByName(QString::fromLatin1(pName)); }
};
} // namespace

TEST(Field, TextIsCutToItsSizeInCharacters)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // one character, two UTF-16 units
    // The size counts characters, not UTF-16 units: with size 5, "ab" plus the emoji plus "cd"
    // fills it exactly, while "abcde" plus the emoji is cut before the emoji instead of splitting
    // it.
    const struct { QString in; QString out; } cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("abcdefg"), QStringLiteral("abcde")},
        {QStringLiteral("Žluťoučký"), QStringLiteral("Žluťo")},
        {QStringLiteral("ab") + emoji + QStringLiteral("cdef"), QStringLiteral("ab") + emoji + QStringLiteral("cd")},
        {QStringLiteral("abcd") + emoji, QStringLiteral("abcd") + emoji},
        {QStringLiteral("abcde") + emoji, QStringLiteral("abcde")},
    };
    Row r;
    for (const auto& c : cases) {
        r.F("S")->SetAsString(c.in);
        EXPECT_EQ(r.F("S")->AsString(), c.out) << c.in.toStdString();
    }
    // The cut value is what is stored, not only what is shown.
    r.F("S")->SetAsString(QStringLiteral("123456789"));
    r.t.Post();
    EXPECT_EQ(r.t.FieldByName(QStringLiteral("s"))->AsString(), QStringLiteral("12345"));
}

TEST(Field, TextWithoutSizeKeepsEverything)
{
    TClientDataSet t;
    // Both fields are added without a size, which here means no limit, so all 5000 characters
    // survive Post.
    t.FieldDefs().Add(QStringLiteral("M"), ftMemo);
    t.FieldDefs().Add(QStringLiteral("S"), ftString);
    t.CreateDataSet();
    t.Append();
    const QString longText(5000, QLatin1Char('x'));
    t.FieldByName(QStringLiteral("M"))->SetAsString(longText);
    t.FieldByName(QStringLiteral("S"))->SetAsString(longText);
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("M"))->AsString().size(), 5000);
    EXPECT_EQ(t.FieldByName(QStringLiteral("S"))->AsString().size(), 5000);
}

TEST(Field, EmptyTextAndNullAreOneValue)
{
    Row r;
    EXPECT_TRUE(r.F("S")->IsNull());
    r.F("S")->SetAsString(QStringLiteral("x"));
    EXPECT_FALSE(r.F("S")->IsNull());
    // Setting empty text makes the field null, and null reads back as empty text, so the two
    // cannot be told apart.
    r.F("S")->SetAsString(QString());
    EXPECT_TRUE(r.F("S")->IsNull());
    EXPECT_EQ(r.F("S")->AsString(), QString());
    r.F("S")->SetAsString(QStringLiteral(" "));
    EXPECT_FALSE(r.F("S")->IsNull()) << "a blank is text, not null";
    // Empty text clears numbers and dates too.
    r.F("I")->SetAsInteger(5);
    r.F("I")->SetAsString(QString());
    EXPECT_TRUE(r.F("I")->IsNull());
}

TEST(Field, NullReadsAsNeutralValues)
{
    Row r;
    // A fresh appended field is null; the typed getters return 0, 0.0, false, an invalid date and
    // empty text instead of raising, and only Value shows the null as an invalid QVariant.
    EXPECT_EQ(r.F("I")->AsInteger(), 0);
    EXPECT_EQ(r.F("F")->AsFloat(), 0.0);
    EXPECT_FALSE(r.F("B")->AsBoolean());
    EXPECT_FALSE(r.F("D")->AsDateTime().isValid());
    EXPECT_FALSE(r.F("I")->Value().isValid());
    EXPECT_EQ(r.F("D")->DisplayText(), QString());
}

TEST(Field, ConvertsBetweenKinds)
{
    Row r;
    // Blanks around the digits are dropped before parsing, and the stored integer prints without
    // them.
    r.F("I")->SetAsString(QStringLiteral(" 42 "));
    EXPECT_EQ(r.F("I")->AsInteger(), 42);
    EXPECT_EQ(r.F("I")->AsString(), QStringLiteral("42"));
    // Floats accept a decimal comma or point on input and print with a comma.
    r.F("F")->SetAsString(QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(r.F("F")->AsFloat(), 12.5);
    r.F("F")->SetAsString(QStringLiteral("12.25"));
    EXPECT_EQ(r.F("F")->AsString(), QStringLiteral("12,25"));
    r.F("F")->SetAsFloat(2.5);
    EXPECT_EQ(r.F("F")->AsInteger(), 3) << "halves round away from zero";
    r.F("L")->SetAsLargeInt(9000000000LL);
    EXPECT_EQ(r.F("L")->AsLargeInt(), 9000000000LL);
    // 9000000000 does not fit a 32-bit int, so AsInteger raises instead of truncating.
    EXPECT_THROW(r.F("L")->AsInteger(), EConvertError);
    r.F("S")->SetAsInteger(123);
    EXPECT_EQ(r.F("S")->AsInteger(), 123);
    r.F("B")->SetAsString(QStringLiteral("true"));
    EXPECT_TRUE(r.F("B")->AsBoolean());
    r.F("D")->SetAsString(QStringLiteral("2021-03-05"));
    EXPECT_EQ(r.F("D")->AsDate(), QDate(2021, 3, 5));
    r.F("D")->SetAsString(QStringLiteral("5.3.2021"));
    EXPECT_EQ(r.F("D")->AsDate(), QDate(2021, 3, 5));
    r.F("D")->SetAsDateTime(QDateTime(QDate(2021, 3, 5), QTime(13, 14)));
    EXPECT_EQ(r.F("D")->AsDateTime().time(), QTime(0, 0)) << "a date field drops the time";
    // SetValue converts to the field's kind: 7.0 becomes the integer 7 and the text -15 becomes a
    // qint64.
    r.F("I")->SetValue(QVariant(7.0));
    EXPECT_EQ(r.F("I")->Value(), QVariant(7));
    r.F("L")->SetValue(QStringLiteral("-15"));
    EXPECT_EQ(r.F("L")->Value(), QVariant(qint64(-15)));
}

TEST(Field, RejectsValuesItCannotHold)
{
    Row r;
    // Each text must fail: stray characters, 3000000000 past the int range, 40000 past the
    // smallint range, a thousands separator, a word not taken as boolean, a nonexistent date and a
    // date with slashes.
    const std::pair<const char*, QString> bad[] = {
        {"I", QStringLiteral("12a")},      {"I", QStringLiteral("3000000000")}, {"W", QStringLiteral("40000")},
        {"F", QStringLiteral("1,234.5")},  {"F", QStringLiteral("abc")},        {"B", QStringLiteral("možná")},
        {"D", QStringLiteral("31.02.2021")}, {"D", QStringLiteral("2021/03/05")},
    };
    for (const auto& [field, text] : bad) {
        EXPECT_THROW(r.F(field)->SetAsString(text), EConvertError) << field << " " << text.toStdString();
    }
    r.F("S")->SetAsString(QStringLiteral("x"));
    EXPECT_THROW(r.F("S")->AsInteger(), EConvertError);
    EXPECT_THROW(r.F("D")->SetAsInteger(3), EConvertError);
}

TEST(Field, DisplayTextFollowsTheProjectRulesNotTheLocale)
{
    Row r;
    // The expected texts are fixed, not taken from the system locale: decimal comma, no grouping
    // for integers and floats, space grouping and two decimals for currency, and a midnight date
    // time shown as the date alone.
    const struct { const char* field; QVariant value; QString shown; } cases[] = {
        {"I", 1234567, QStringLiteral("1234567")},
        {"F", 1234.5, QStringLiteral("1234,5")},
        {"F", -0.125, QStringLiteral("-0,125")},
        {"F", 3.0, QStringLiteral("3")},
        {"C", 1234567.5, QStringLiteral("1 234 567,50")},
        {"C", -0.5, QStringLiteral("-0,50")},
        {"B", true, QStringLiteral("ANO")},
        {"B", false, QStringLiteral("NE")},
        {"D", QDate(2021, 3, 5), QStringLiteral("05.03.2021")},
        {"DT", QDateTime(QDate(2021, 3, 5), QTime(7, 8, 9)), QStringLiteral("05.03.2021 07:08:09")},
        {"DT", QDateTime(QDate(2021, 3, 5), QTime(0, 0)), QStringLiteral("05.03.2021")},
    };
    for (const auto& c : cases) {
        r.F(c.field)->SetValue(c.value);
        EXPECT_EQ(r.F(c.field)->DisplayText(), c.shown) << c.field;
    }
}

TEST(Field, WritingNeedsEditStateAndAWritableField)
{
    Row r;
    // After Post the table is in browse state, so writing raises; after Edit a read-only field
    // still refuses the write.
    r.t.Post();
    EXPECT_THROW(r.F("I")->SetAsInteger(1), EDatabaseError);
    r.t.Edit();
    r.F("I")->SetReadOnly(true);
    EXPECT_THROW(r.F("I")->SetAsInteger(1), EDatabaseError);
}

TEST(FieldDefs, RejectRepeatedAndNamelessFields)
{
    // Field names compare without case, so KOD repeats Kod, an empty name is refused, and kod is
    // found at 0.
    TFieldDefs defs;
    defs.Add(QStringLiteral("Kod"), ftString, 4);
    EXPECT_THROW(defs.Add(QStringLiteral("KOD"), ftInteger), EDatabaseError);
    EXPECT_THROW(defs.Add(QString(), ftInteger), EDatabaseError);
    EXPECT_EQ(defs.IndexOf(QStringLiteral("kod")), 0);
}
