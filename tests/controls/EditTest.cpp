// The edit control: typing, pasting, the calculator key, leaving a date field, Enter as Tab
// and the colour rule.
#include "ControlsTestSupport.h"
#include "controls/AEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>


TEST(AEdit, TypedKeysAreFilteredWithABeep)
{
    ControlsEnvironment env;
    struct Case { TCharType kind; const char* typed; const char* shown; int beeps; };
    // Each refused key costs one beep while the rest still land. For ctInteger, "-12a3." shows
    // "-123" with two beeps, for 'a' and '.'. For ctFloat, '.' becomes ',' without a beep. The
    // second minus of an invoice and a '+' that is not first in a phone number are refused.
    const Case cases[] = {
        {ctAll, "a1.,+", "a1.,+", 0},
        {ctInteger, "-12a3.", "-123", 2},
        {ctFloat, "1.5e3x", "1,5e3", 1},
        {ctDate, "1,3.2023a", "1.3.2023", 1},
        {ctPhoneFax, "+420 1-2", "+420 12", 1},
        {ctPhoneFax, "1+2", "12", 1},
        {ctIntegerUnsigned, "-7", "7", 1},
        {ctFloatUnsigned, "-1,5", "1,5", 1},
        {ctInvoice, "1-2-3", "1-23", 1},
    };
    for (const Case& c : cases) {
        // The environment keeps counting beeps across cases, so the counter is reset before each
        // one.
        env.beeps = 0;
        TAEdit edit;
        edit.SetCharType(c.kind);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(env.beeps, c.beeps) << c.typed;
    }
}

// Replacing the selected "-3" leaves a single minus. The one-minus rule for invoices is therefore
// judged on the text after the replacement, so there is no beep.
TEST(AEdit, MinusReplacingTheSelectedMinusIsAccepted)
{
    ControlsEnvironment env;
    TAEdit edit;
    edit.SetCharType(ctInvoice);
    edit.setText(QStringLiteral("12-3"));
    edit.setSelection(2, 2); // "-3"
    QTest::keyClick(&edit, Qt::Key_Minus, Qt::NoModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("12-"));
    EXPECT_EQ(env.beeps, 0);
}

TEST(AEdit, PasteGoesThroughTheFilter)
{
    ControlsEnvironment env;
    QClipboard* clipboard = QApplication::clipboard();
    struct Case { TCharType kind; const char* before; int selStart; int selLength; const char* clip; const char* after; const char* clipAfter; };
    // An accepted float paste has its '.' turned into ',' in the clipboard as well. A refused
    // paste leaves both the text and the clipboard unchanged. "-12" after "9" is accepted because
    // it makes only one minus, and "+420" over all of "777" puts the plus first.
    const Case cases[] = {
        {ctFloat, "", 0, 0, "1.5", "1,5", "1,5"},
        {ctInteger, "7", 1, 0, "12a", "7", "12a"},
        {ctInvoice, "", 0, 0, "1-2-3", "", "1-2-3"},
        {ctInvoice, "9", 1, 0, "-12", "9-12", "-12"},
        {ctPhoneFax, "777 111", 0, 3, "606", "606 111", "606"},
        {ctPhoneFax, "777", 0, 3, "+420", "+420", "+420"},
        {ctPhoneFax, "777", 3, 0, "x1", "777", "x1"},
    };
    for (const Case& c : cases) {
        TAEdit edit;
        edit.SetCharType(c.kind);
        edit.setText(QString::fromLatin1(c.before));
        edit.setSelection(c.selStart, c.selLength);
        clipboard->setText(QString::fromLatin1(c.clip));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.after)) << c.clip;
        EXPECT_EQ(clipboard->text(), QString::fromLatin1(c.clipAfter)) << c.clip;
    }
    EXPECT_EQ(env.beeps, 0); // a refused paste is dropped silently
}

TEST(AEdit, CalculatorResultIsCheckedAgainstTheKind)
{
    ControlsEnvironment env;
    // The three messages are kept as QStrings because the cases point at them, and the text is
    // compared exactly.
    const QString wholePositive = QStringLiteral("Lze zadat pouze celé, kladné číslo!");
    const QString whole = QStringLiteral("Lze zadat pouze celé číslo!");
    const QString positive = QStringLiteral("Lze zadat pouze kladné číslo!");
    struct Case { TCharType kind; const char* expression; const char* text; const QString* error; };
    // A result that breaks the kind leaves "old" and raises one error message. "1E10*1E10" is
    // allowed for ctInteger because 1E20 counts as whole. ctDate accepts "2,5", because only the
    // number kinds are checked.
    const Case cases[] = {
        {ctIntegerUnsigned, "2*3", "6", nullptr},
        {ctIntegerUnsigned, "1-3", "old", &wholePositive},
        {ctIntegerUnsigned, "5/2", "old", &wholePositive},
        {ctInteger, "1-3", "-2", nullptr},
        {ctInteger, "5/2", "old", &whole},
        {ctInteger, "1E10*1E10", "1E20", nullptr},
        {ctFloatUnsigned, "5/2", "2,5", nullptr},
        {ctFloatUnsigned, "1-3", "old", &positive},
        {ctFloat, "1-3,5", "-2,5", nullptr},
        {ctAll, "1/3", "0,333333333333333", nullptr},
        {ctDate, "5/2", "2,5", nullptr},
        {ctAll, "2-2", "old", nullptr},  // 0 changes nothing
        {ctAll, "1/0", "old", nullptr},  // reported by the calculator, then 0
    };
    for (const Case& c : cases) {
        env.messages.calls.clear();
        // answer counts how often the calculator was asked. A new one per case keeps that count at
        // 0 or 1.
        CalculatorAnswer answer(QString::fromUtf8(c.expression));
        TAEdit edit;
        edit.SetCharType(c.kind);
        edit.setText(QStringLiteral("old"));
        QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
        EXPECT_EQ(answer.calls, 1) << c.expression;
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text)) << c.expression;
        if (c.error) {
            ASSERT_EQ(env.messages.calls.size(), 1u) << c.expression;
            EXPECT_EQ(env.messages.calls[0].text, *c.error);
            EXPECT_EQ(env.messages.calls[0].caption, QStringLiteral("Chyba"));
            // Only the icon bits of the flags are compared, so any button bits may differ.
            EXPECT_EQ(env.messages.calls[0].flags & MessageBoxFlags::IconMask, MessageBoxFlags::MB_ICONERROR);
        } else if (QString::fromUtf8(c.expression) != QStringLiteral("1/0")) {
            EXPECT_TRUE(env.messages.calls.empty()) << c.expression;
        }
    }
}

TEST(AEdit, CalculatorKeyOnlyWithCtrlAloneOnAnEditableField)
{
    ControlsEnvironment env;
    CalculatorAnswer answer(QStringLiteral("4"));
    TAEdit edit;
    edit.setText(QStringLiteral("old"));
    // Shift as well as Ctrl must not open the calculator.
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(answer.calls, 0);
    edit.SetReadOnly(true);
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    edit.SetReadOnly(false);
    edit.SetEnabled(false);
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(edit.text(), QStringLiteral("old"));
    edit.SetEnabled(true);
    // With the cursor at 0, a Ctrl+K that also reached the line edit's own handling would act on
    // the whole text. The "4" shows that the key stopped in TAEdit.
    edit.setCursorPosition(0);
    QTest::keyClick(&edit, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("4")); // not followed by the line edit's own Ctrl+K
}

TEST(AEdit, LeavingADateFieldCompletesIt)
{
    // Today is fixed as 15 March 2023, so completion adds ".3.2023".
    ControlsEnvironment env(QDate(2023, 3, 15));
    const QString warning = QStringLiteral("'%1' není platné datum.");
    struct Case { const char* typed; const char* kept; bool warned; };
    const Case cases[] = {
        {"5", "5.3.2023", false}, {"15.03.", "15.03.2023", false}, {"", "", false},
        {"abc", "abc", true}, {"32", "32.3.2023", true}, {"1.3.2023x", "1.3.2023x", true},
    };
    for (const Case& c : cases) {
        env.messages.calls.clear();
        TAEdit edit;
        edit.SetCharType(ctDate);
        edit.setText(QString::fromLatin1(c.typed));
        LeaveField(&edit);
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.kept)) << c.typed;
        ASSERT_EQ(env.messages.calls.size(), c.warned ? 1u : 0u) << c.typed;
        if (c.warned) {
            // The warning quotes the text as typed, not the completed text.
            EXPECT_EQ(env.messages.calls[0].text, warning.arg(QString::fromLatin1(c.typed)));
            EXPECT_EQ(env.messages.calls[0].caption, QStringLiteral("Upozornění"));
            EXPECT_EQ(env.messages.calls[0].flags & MessageBoxFlags::IconMask, MessageBoxFlags::MB_ICONWARNING);
        }
    }
    // Other kinds are left alone.
    TAEdit plain;
    plain.setText(QStringLiteral("5"));
    LeaveField(&plain);
    EXPECT_EQ(plain.text(), QStringLiteral("5"));
}

TEST(AEdit, ColourRule)
{
    TAEdit edit;
    EXPECT_EQ(edit.Color(), clWindow);
    edit.SetRequired(true);
    EXPECT_EQ(edit.Color(), gRequiredColor);
    // The palette's Base colour follows the rule, not just the Color property.
    EXPECT_EQ(edit.palette().color(QPalette::Base), ColorToQColor(gRequiredColor, QApplication::palette()));
    edit.SetEnabled(false);
    // Disabled or read-only overrides required with clBtnFace, and the required colour comes back
    // when the override ends.
    EXPECT_EQ(edit.Color(), clBtnFace);
    edit.SetEnabled(true);
    EXPECT_EQ(edit.Color(), gRequiredColor);
    edit.SetReadOnly(true);
    EXPECT_EQ(edit.Color(), clBtnFace);
    EXPECT_EQ(edit.palette().color(QPalette::Base), ColorToQColor(clBtnFace, QApplication::palette()));
    EXPECT_EQ(edit.focusPolicy(), Qt::ClickFocus); // out of the Tab order
    edit.SetReadOnly(false);
    EXPECT_EQ(edit.focusPolicy(), Qt::StrongFocus);
    edit.SetRequired(false);
    EXPECT_EQ(edit.Color(), clWindow);
    // Disabling through the plain widget call follows the rule too.
    edit.setEnabled(false);
    EXPECT_EQ(edit.Color(), clBtnFace);
}

TEST(AEdit, PropertiesAfterConstruction)
{
    TAEdit edit;
    EXPECT_TRUE(edit.EnterIsTab());
    EXPECT_EQ(edit.CharType(), ctAll);
    EXPECT_EQ(edit.Alignment(), taLeftJustify);
    edit.SetAlignment(taRightJustify);
    EXPECT_TRUE(edit.alignment() & Qt::AlignRight);
    edit.setText(QStringLiteral("rock'n'roll"));
    // Each single quote is doubled.
    EXPECT_EQ(edit.SQLSafeText(), QStringLiteral("rock''n''roll"));
}

TEST(AEdit, EnterMovesToTheNextControl)
{
    ControlsEnvironment env;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new TAEdit(&window);
    first->SetCharType(ctInteger);
    auto* second = new TAEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    // Focus moves only inside the active window, so the window is shown and activated before any
    // key is sent.
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Return);
    // The move to the next control is waited for by processing events before the check.
    QApplication::processEvents();
    EXPECT_TRUE(second->hasFocus());
    // Return is not a character for the integer filter, so it must not beep.
    EXPECT_EQ(env.beeps, 0);

    second->SetEnterIsTab(false);
    QTest::keyClick(second, Qt::Key_Return);
    QApplication::processEvents();
    // With EnterIsTab off, Return leaves focus where it is.
    EXPECT_TRUE(second->hasFocus());
}
