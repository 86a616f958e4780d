// The key filter and the paste filter of the input kinds.
#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A negative selStart puts the caret at the end of the text; the selection is empty unless
// selLength says otherwise.
TEditState State(const QString& text, int selStart = -1, int selLength = 0)
{
    TEditState s;
    s.text = text;
    s.selStart = selStart < 0 ? int(text.size()) : selStart;
    s.selLength = selLength;
    return s;
}

} // namespace

TEST(KeyFilter, AcceptedCharactersPerKind)
{
    // The environment provides the decimal comma that the separator cases below rely on.
    ControlsEnvironment env; // decimal comma
    struct Case { TCharType kind; const char* accepted; const char* rejected; };
    // Each kind lists characters that must pass and characters that must be refused, all typed
    // into an empty field.
    const Case cases[] = {
        {ctAll, "aZ09+-.,E \r", ""},
        {ctInteger, "+-0123456789", "aE.,/ "},
        {ctFloat, "+-0123456789Ee,.", "a/ x"},
        {ctDate, ".,0123456789", "+-/aE "},
        {ctPhoneFax, "0123456789 +", "-a.,"},
        {ctIntegerUnsigned, "0123456789", "+-.,Ea "},
        {ctFloatUnsigned, "0123456789Ee,.", "+-a "},
        {ctInvoice, "-0123456789", "+a., "},
    };
    for (const Case& c : cases) {
        for (char ch : std::string(c.accepted)) {
            QChar key = QLatin1Char(ch);
            EXPECT_TRUE(IsCharAllowed(State(QString()), key, c.kind)) << c.kind << " '" << ch << "'";
        }
        for (char ch : std::string(c.rejected)) {
            QChar key = QLatin1Char(ch);
            EXPECT_FALSE(IsCharAllowed(State(QString()), key, c.kind)) << c.kind << " '" << ch << "'";
        }
        // Control characters pass everywhere, Enter only in free text.
        for (QChar control : {QChar(8), QChar(9), QChar(27), QChar(3)}) {
            QChar key = control;
            EXPECT_TRUE(IsCharAllowed(State(QString()), key, c.kind)) << c.kind << " #" << int(control.unicode());
        }
        QChar enter = QLatin1Char('\r');
        // Enter is in ctAll's accepted list too; every other kind refuses it.
        EXPECT_EQ(IsCharAllowed(State(QString()), enter, c.kind), c.kind == ctAll) << c.kind;
        // Beyond 8-bit characters only free text takes anything.
        QChar wide = QChar(0x0161); // š
        EXPECT_EQ(IsCharAllowed(State(QString()), wide, c.kind), c.kind == ctAll) << c.kind;
    }
}

// IsCharAllowed takes the key by reference and may rewrite it. Under a decimal comma, a float
// turns '.' into ',' and a date turns ',' into '.'; free text keeps both.
TEST(KeyFilter, SeparatorsAreConverted)
{
    ControlsEnvironment env;
    struct Case { TCharType kind; char typed; char expected; };
    const Case cases[] = {
        {ctFloat, '.', ','}, {ctFloat, ',', ','}, {ctFloatUnsigned, '.', ','},
        {ctDate, ',', '.'}, {ctDate, '.', '.'}, {ctAll, ',', ','}, {ctAll, '.', '.'},
    };
    for (const Case& c : cases) {
        QChar key = QLatin1Char(c.typed);
        IsCharAllowed(State(QString()), key, c.kind);
        EXPECT_EQ(key, QLatin1Char(c.expected)) << c.kind << " " << c.typed;
    }
    // Under a decimal point the comma becomes the point.
    TFormatSettings point;
    point.DecimalSeparator = QLatin1Char('.');
    // The user format settings are changed here, and the key check follows them: the same ',' now
    // comes back as '.'.
    SetUserFormatSettings(point);
    QChar key = QLatin1Char(',');
    EXPECT_TRUE(IsCharAllowed(State(QString()), key, ctFloat));
    EXPECT_EQ(key, QLatin1Char('.'));
}

// A '+' is accepted in a phone field only while it is empty, with no selection exception, unlike a
// paste over the whole text.
TEST(KeyFilter, RulesThatLookAtTheText)
{
    ControlsEnvironment env;
    QChar plus = QLatin1Char('+');
    EXPECT_TRUE(IsCharAllowed(State(QString()), plus, ctPhoneFax));
    // A phone field holding text refuses '+', even when all of it is selected.
    EXPECT_FALSE(IsCharAllowed(State(QStringLiteral("420")), plus, ctPhoneFax));
    EXPECT_FALSE(IsCharAllowed(State(QStringLiteral("420"), 0, 3), plus, ctPhoneFax));

    QChar minus = QLatin1Char('-');
    // An invoice number takes one minus. "12-3" with selStart 2 and length 2 covers the minus, so
    // another may be typed; selStart 0 and length 2 covers only "12".
    EXPECT_FALSE(IsCharAllowed(State(QStringLiteral("12-3")), minus, ctInvoice));
    // The minus inside the selection will be replaced, so another one may come.
    EXPECT_TRUE(IsCharAllowed(State(QStringLiteral("12-3"), 2, 2), minus, ctInvoice));
    EXPECT_FALSE(IsCharAllowed(State(QStringLiteral("12-3"), 0, 2), minus, ctInvoice));
}

// The text as it would stand after the paste is judged, and separators are converted as when
// typed; converted is checked only when the paste is accepted.
TEST(PasteFilter, WholeTextIsJudgedAsTyped)
{
    ControlsEnvironment env;
    struct Case { TCharType kind; const char* before; int selStart; int selLength; const char* pasted; bool ok; const char* converted; };
    const Case cases[] = {
        {ctFloat, "", 0, 0, "1.5", true, "1,5"},
        {ctDate, "", 0, 0, "1,3,2023", true, "1.3.2023"},
        {ctInteger, "", 0, 0, "12a", false, ""},
        {ctPhoneFax, "", 0, 0, "+420 123", true, "+420 123"},
        // Pasting over the whole text replaces it, so a leading '+' may come in.
        {ctPhoneFax, "777", 0, 3, "+420", true, "+420"},
        {ctPhoneFax, "777", 3, 0, "+420", false, ""},
        {ctPhoneFax, "", 0, 0, "1+2", false, ""},
        // One minus sign at most, counting the pasted ones.
        {ctInvoice, "", 0, 0, "12-3", true, "12-3"},
        {ctInvoice, "", 0, 0, "1-2-3", false, ""},
        {ctInvoice, "1-", 2, 0, "-3", false, ""},
        {ctIntegerUnsigned, "", 0, 0, "", true, ""},
    };
    for (const Case& c : cases) {
        QString converted = QStringLiteral("untouched");
        const bool ok = FilterPastedText(State(QString::fromLatin1(c.before), c.selStart, c.selLength),
                                         QString::fromLatin1(c.pasted), c.kind, converted);
        EXPECT_EQ(ok, c.ok) << c.kind << " " << c.pasted;
        if (c.ok) {
            EXPECT_EQ(converted, QString::fromLatin1(c.converted)) << c.kind << " " << c.pasted;
        }
    }
}

// A true first argument or a false second one gives clBtnFace even when the third is true;
// otherwise the third picks gRequiredColor over clWindow.
TEST(ColourRule, ReadOnlyOrDisabledWinsOverRequired)
{
    EXPECT_EQ(FieldColor(false, true, false), clWindow);
    EXPECT_EQ(FieldColor(false, true, true), gRequiredColor);
    EXPECT_EQ(FieldColor(true, true, true), clBtnFace);
    EXPECT_EQ(FieldColor(false, false, true), clBtnFace);
    EXPECT_EQ(gRequiredColor, clInfoBk);
}

TEST(SqlSafe, EveryApostropheIsDoubled)
{
    EXPECT_EQ(SQLSafe(QStringLiteral("rock'n'roll")), QStringLiteral("rock''n''roll"));
    // Two apostrophes become four, so doubling is done per character, not per word.
    EXPECT_EQ(SQLSafe(QStringLiteral("''")), QStringLiteral("''''"));
    EXPECT_EQ(SQLSafe(QStringLiteral("bez")), QStringLiteral("bez"));
}
