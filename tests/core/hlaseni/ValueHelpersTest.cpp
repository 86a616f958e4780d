// The value helpers decide what every printed form shows, so they are checked as tables
// of input and expected text, including the rounding and grouping corner cases.
#include "core/hlaseni/uCteckaTypy.h"
#include "core/hlaseni/uHlaseni.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One formatting case: the input text, whether to group thousands, the decimal places (-1 keeps
// the digits the input has), whether to wrap the result in quotes, and the expected text.
struct NumberCase
{
    const char* input;
    bool groups;
    int decimals;
    bool quote;
    const char* expected;
};

// Takes the array by reference so its size is known; each failure names the input and its
// decimals.
template <size_t N> void ExpectNumbers(const NumberCase (&cases)[N])
{
    for (const NumberCase& c : cases)
        EXPECT_EQ(THlaseni::p_NaformatujCislo(QString::fromUtf8(c.input), c.groups, c.decimals, c.quote),
                  QString::fromUtf8(c.expected))
            << c.input << " decimals " << c.decimals;
}

TEST(HlaseniCislo, FormatsNumbersAsTheFormsShowThem)
{
    // Input may use a point or a comma as decimal mark and spaces between groups; output uses a
    // comma. A comma together with a point, letters or a second point give #CHYBA. Empty input
    // stays empty, or '' when quoted.
    const NumberCase cases[] = {
        {"1234.5", true, 2, false, "1 234,50"},
        {"1 234,567", true, 2, false, "1 234,57"},
        {"0012", false, 2, false, "12"},
        {"1234567", true, 3, false, "1 234 567"},
        {"0.125", false, 2, false, "0,13"},
        {"2.5", false, 0, false, "3"},
        {"-1234.5", true, 0, false, "-1 235"},
        {"9.999", false, 2, false, "10,00"},
        {"1.25", false, -1, false, "1,25"},
        {"0,5", false, -1, false, "0,5"},
        {"1,234.5", true, 2, false, "#CHYBA"},
        {"abc", false, 2, false, "#CHYBA"},
        {"", true, 2, false, ""},
        {"", true, 2, true, "''"},
        {"1234.5", true, 2, true, "'1 234,50'"},
        // rounding on the decimal digits, not through binary floating point
        {"1.005", false, 2, false, "1,01"},
        {"-1.005", false, 2, false, "-1,01"},
        {"0.285", false, 2, false, "0,29"},
        {"2.675", true, 2, false, "2,68"},
        {"-0.4", false, 0, false, "0"},
        {"-0.5", false, 0, false, "-1"},
        {"123456789012345678.5", true, 0, false, "123 456 789 012 345 679"},
        // whole numbers keep their text
        {"2147483647", false, 0, false, "2147483647"},
        {"-2147483648", false, 0, false, "-2147483648"},
        {"$1A", false, 0, false, "#CHYBA"},
        {"000", true, 2, false, "0"},
        {"-123", true, 0, false, "-123"},
        {"-123.4", true, 4, false, "-123,4000"},
        {"-123456.4", true, 1, false, "-123 456,4"},
        {"+123", true, 0, false, "+123"},
        {"00.50", false, 1, false, "0,5"},
        {".5", false, 2, false, "0,50"},
        {"1.5e3", true, 2, false, "1 500,00"},
        {"1.2.3", false, 2, false, "#CHYBA"},
        {"1.5e99999", false, 2, false, "#CHYBA"},
        {"1e400", false, 0, false, "#CHYBA"},   // beyond a double only through its exponent
        {"1,", false, 2, false, "1,00"},
        {"12,3456", false, 3, false, "12,346"},
    };
    ExpectNumbers(cases);
}

// Landfill reserves in crowns and amounts in kilograms exceed 32 bits: whole numbers of
// any length, and decimals with many digits, print grouped and exact.
TEST(HlaseniCislo, WholeNumbersAndLongDecimalsBeyondMachineIntegers)
{
    // Digits are handled as text, so neither 32 nor 64 bits limit them: 2^53 + 1 keeps its final
    // 3, and a 25-digit number prints every digit. Rounding can carry into a new digit:
    // -9999…9,995 becomes -10 000…0,00.
    const NumberCase cases[] = {
        {"2147483648", true, 0, false, "2 147 483 648"},   // 2^31
        {"2147483648", false, 2, false, "2147483648"},
        {"9007199254740993", true, 0, false, "9 007 199 254 740 993"},   // 2^53 + 1, no double holds it
        {"1000000000000000000", true, 0, false, "1 000 000 000 000 000 000"},   // 10^18
        {"-2147483649", true, 0, false, "-2 147 483 649"},
        {"-9223372036854775809", true, 0, false, "-9 223 372 036 854 775 809"},   // below 64 bits
        {"-100000000000", true, 0, true, "'-100 000 000 000'"},   // the sign stays on its digits
        {"1234567890123456789012345", true, 0, false, "1 234 567 890 123 456 789 012 345"},
        {"0001234567890123456789012345", false, 0, false, "1234567890123456789012345"},
        {"12345678901234567890123.45", true, 1, false, "12 345 678 901 234 567 890 123,5"},
        {"-9999999999999999999999.995", true, 2, false, "-10 000 000 000 000 000 000 000,00"},
        {"0,0000000000000000000000015", false, 24, false, "0,000000000000000000000002"},
    };
    ExpectNumbers(cases);

    // The overload for whole machine numbers takes the value, the grouping flag and the quoting
    // flag, and covers both ends of the 64-bit range.
    const struct
    {
        qint64 value;
        bool groups;
        const char* expected;
    } integers[] = {
        {qint64(1) << 31, true, "2 147 483 648"},
        {(qint64(1) << 53) + 1, true, "9 007 199 254 740 993"},
        {1000000000000000000LL, true, "1 000 000 000 000 000 000"},
        {std::numeric_limits<qint64>::max(), true, "9 223 372 036 854 775 807"},
        {std::numeric_limits<qint64>::min(), true, "-9 223 372 036 854 775 808"},
        {-(qint64(1) << 31) - 1, false, "-2147483649"},
        {0, true, "0"},
    };
    for (const auto& c : integers)
        EXPECT_EQ(THlaseni::p_NaformatujCislo(c.value, c.groups, false), QString::fromUtf8(c.expected)) << c.value;
    EXPECT_EQ(THlaseni::p_NaformatujCislo(qint64(-123456), true, true), QStringLiteral("'-123 456'"));
}

TEST(HlaseniCislo, GroupsTheDigitsFromTheRightAndKeepsTheSignOnThem)
{
    // Groups of three are counted from the right over the digits only, so a sign is never followed
    // by a space: "-123" stays as it is and "-1234" becomes -1 234.
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "1 234 567"}, {"123456", "123 456"}, {"123", "123"},
        {"-1234", "-1 234"},      {"-123", "-123"},      {"-123456", "-123 456"},
        {"+1234", "+1 234"},      {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(THlaseni::GroupDigitsBySpaces(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST(HlaseniHodnoty, BooleanDateIcoHouseNumberAndQuoting)
{
    const QString ano = QStringLiteral("ANO"), ne = QStringLiteral("NE");
    // TRUE, 0 and False are recognised without regard to case; "yes" and " 1", with its space, are
    // not and give empty text, or '' when quoted.
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("TRUE"), ano, ne, true), QStringLiteral("'ANO'"));
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("0"), ano, ne, false), ne);
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("False"), ano, ne, false), ne);
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("yes"), ano, ne, false), QString());
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral("yes"), ano, ne, true), QStringLiteral("''"));
    EXPECT_EQ(THlaseni::p_NaformatujBoolean(QStringLiteral(" 1"), ano, ne, false), QString());

    // Only zero-padded year-month-day text is turned into day.month.year; "2021-3-5" gives empty
    // text. With its flag set, p_NormalizujDatum drops the dots, and an invalid date gives empty
    // text.
    EXPECT_EQ(THlaseni::p_PrevratDatum(QStringLiteral("2021-03-05"), false), QStringLiteral("05.03.2021"));
    EXPECT_EQ(THlaseni::p_PrevratDatum(QStringLiteral("2021-3-5"), false), QString());
    EXPECT_EQ(THlaseni::p_PrevratDatum(QStringLiteral("2021-03-05"), true), QStringLiteral("'05.03.2021'"));
    EXPECT_EQ(THlaseni::p_NormalizujDatum(QDate(2021, 3, 5), false), QStringLiteral("05.03.2021"));
    EXPECT_EQ(THlaseni::p_NormalizujDatum(QDate(2021, 3, 5), true), QStringLiteral("05032021"));
    EXPECT_EQ(THlaseni::p_NormalizujDatum(QDate(), false), QString());

    // Short numbers get zeros on the left up to 8 characters, an inner space stays (" 12" gives
    // "00000 12"), and empty or over-long input gives eight spaces.
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral("1234")), QStringLiteral("00001234"));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral("12345678")), QStringLiteral("12345678"));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral("123456789")), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QString()), QString(8, QLatin1Char(' ')));
    EXPECT_EQ(THlaseni::p_NormalizujIco(QStringLiteral(" 12")), QStringLiteral("00000 12"));

    // Both parts are trimmed and joined with "/"; when one is empty, the other stands alone.
    EXPECT_EQ(THlaseni::SlozCisloPopisne(QStringLiteral("12"), QStringLiteral(" 3a ")), QStringLiteral("12/3a"));
    EXPECT_EQ(THlaseni::SlozCisloPopisne(QString(), QStringLiteral("7")), QStringLiteral("7"));
    EXPECT_EQ(THlaseni::SlozCisloPopisne(QStringLiteral(" 5 "), QString()), QStringLiteral("5"));

    // Quoting doubles an inner quote. StripString turns a tab, a newline or the character 0x7F
    // into a space and quotes on request. p_NormalizovatRetezec merges repeated line breaks and
    // runs of spaces and drops the spaces before commas.
    EXPECT_EQ(THlaseni::QuotedStr(QStringLiteral("O'Neil")), QStringLiteral("'O''Neil'"));
    EXPECT_EQ(THlaseni::StripString(QStringLiteral("a\tb\nc\x7f"), false), QStringLiteral("a b c "));
    EXPECT_EQ(THlaseni::StripString(QStringLiteral("Žďár"), true), QStringLiteral("'Žďár'"));
    EXPECT_EQ(THlaseni::p_NormalizovatRetezec(QStringLiteral("a\r\n\r\n\r\nb    c ,d  ,e")),
              QStringLiteral("a\r\nb c,d,e"));
}

TEST(HlaseniHodnoty, PageEstimate)
{
    // These cases pin the estimate: no input gives 0 pages, either count alone can give pages (0
    // and 28 with factor 1 give 1; 57 and 0 with factor 0.5 give 2), and 10 and 5 with 2.5 give 2.
    EXPECT_EQ(THlaseni::p_SpocitejPocetStranek(10, 5, 2.5f), 2);
    EXPECT_EQ(THlaseni::p_SpocitejPocetStranek(0, 0, 2.5f), 0);
    EXPECT_EQ(THlaseni::p_SpocitejPocetStranek(0, 28, 1), 1);
    EXPECT_EQ(THlaseni::p_SpocitejPocetStranek(57, 0, 0.5f), 2);
}

TEST(CteckaTypy, FormCodeByMemberNameWithoutRegardToCase)
{
    // Names are matched without regard to case, but only in full: "F_ODP_PRODUKCE", which begins
    // like a known name, and empty text both give mkUnknown.
    EXPECT_EQ(MzpKodFromName(QStringLiteral("f_odp_prod")), F_ODP_PROD);
    EXPECT_EQ(MzpKodFromName(QStringLiteral("F_ODP_PROD_EL")), F_ODP_PROD_EL);
    EXPECT_EQ(MzpKodFromName(QStringLiteral("ds2012zar")), DS2012Zar);
    EXPECT_EQ(MzpKodFromName(QStringLiteral("F_ODP_PRODUKCE")), mkUnknown);
    EXPECT_EQ(MzpKodFromName(QString()), mkUnknown);
    EXPECT_EQ(MzpKodName(F_ODP_KOMPOST), QStringLiteral("F_ODP_KOMPOST"));
    // Pinning the numeric values of both enumerations catches any change to their order.
    EXPECT_EQ(int(F_ODP_KOMPOST), 22);
    EXPECT_EQ(MzpVerzeName(DS2021), QStringLiteral("DS2021"));
    EXPECT_EQ(int(DS2021), 16);
}

} // namespace
