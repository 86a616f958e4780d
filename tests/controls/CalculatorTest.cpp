// The expression evaluator and the calculator dialog.
#include "ControlsTestSupport.h"
#include "controls/aCalc.h"
#include "platform/base/Exception.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString kBad = QStringLiteral("Chybně zadaný výraz!");
const QString kZero = QStringLiteral("Nelze dělit nulou!");
const QString kBrackets = QStringLiteral("Počet otevíracích a uzavíracích závorek se liší!");

// Evaluates with a fresh TVyraz each time, so no state carries over between cases. It returns the
// Exception's message, or an empty string on success; exceptions of any other type escape and fail
// the test.
QString ErrorOf(const QString& expression)
{
    try {
        TVyraz().p_GetValue(expression);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

} // namespace

TEST(Evaluator, Values)
{
    // Default TFormatSettings make the comma the decimal separator, so "1,5+1" is 2.5 while
    // "1.5+1" below is an error.
    ControlsEnvironment env; // decimal comma
    struct Case { const char* expression; double value; };
    // Operators of equal rank group from the left: "1-2-3" is (1-2)-3 = -4 and "8/2/2" is (8/2)/2
    // = 2. A minus is accepted at the start and after an operator, as in "2*-3" = -6 and "-2*-2" =
    // 4. An empty string and "()" both give 0.
    const Case cases[] = {
        {"2+3*4", 14}, {"(2+3)*4", 20}, {"1-2-3", -4}, {"8/2/2", 2}, {"-(2+3)", -5}, {"2*-3", -6},
        {"1,5+1", 2.5}, {"()", 0}, {"0/1", 0}, {"", 0}, {"  7 ", 7}, {" 1 + 2 ", 3}, {"2*(3+(4-1))/3", 4},
        {"-2*-2", 4}, {"1E3/10", 100}, {"(2) *3", 6}, {"\t5\r\n", 5},
    };
    for (const Case& c : cases) {
        // Each expression is evaluated twice: once for its value and once to confirm that no
        // exception is thrown.
        EXPECT_DOUBLE_EQ(double(TVyraz().p_GetValue(QString::fromUtf8(c.expression))), c.value) << c.expression;
        EXPECT_EQ(ErrorOf(QString::fromUtf8(c.expression)), QString()) << c.expression;
    }
}

TEST(Evaluator, Errors)
{
    ControlsEnvironment env;
    struct Case { const char* expression; const QString* message; };
    // A leading plus and a doubled minus are both refused. A space between an operator and an
    // opening bracket ("1+ (2)") is refused, although "(2) *3" in the value cases is accepted.
    const Case cases[] = {
        {"1.5+1", &kBad}, {"+1", &kBad}, {"1++2", &kBad}, {"--5", &kBad}, {"-", &kBad}, {"2*-", &kBad},
        {"a", &kBad}, {"1+ (2)", &kBad}, {"(1", &kBrackets}, {"(1+(2)", &kBrackets},
        {"1/0", &kZero}, {"1/(2-2)", &kZero}, {"(1/0)", &kZero},
        // A trailing operator lacks its operand instead of being dropped or yielding 0.
        {"1+", &kBad}, {"2*3+", &kBad}, {"1+2*", &kBad},
        // Text glued to a group is not silently ignored.
        {"(2)3", &kBad}, {"(1))", &kBrackets},
        {"1E4000*1E4000", &kBad},
    };
    // A result beyond the range of double, as in "1E4000*1E4000", is reported as a bad expression
    // rather than returned as infinity.
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf(QString::fromUtf8(c.expression)), *c.message) << c.expression;

    // Nesting far beyond a typed expression is refused instead of exhausting the stack.
    const QString deep = QString(5000, QLatin1Char('(')) + QLatin1Char('1') + QString(5000, QLatin1Char(')'));
    // 5000 levels of brackets are refused while 50 evaluate to 1, so the nesting limit lies
    // somewhere between the two.
    EXPECT_EQ(ErrorOf(deep), kBad);
    const QString fine = QString(50, QLatin1Char('(')) + QLatin1Char('1') + QString(50, QLatin1Char(')'));
    EXPECT_DOUBLE_EQ(double(TVyraz().p_GetValue(fine)), 1.0);
}

TEST(CalculatorDialog, ResultOfTheConfirmedText)
{
    ControlsEnvironment env;
    struct Case { const char* text; double value; const QString* message; };
    // A null message means the text must evaluate without any box; every other case expects a
    // result of 0 and exactly one box.
    const Case cases[] = {
        {"12,5", 12.5, nullptr}, {"2+3", 5, nullptr}, {"0", 0, nullptr}, {"", 0, nullptr},
        {"1/0", 0, &kZero}, {"(1", 0, &kBrackets}, {"1+x", 0, &kBad},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count refers only to the current text.
        env.messages.calls.clear();
        EXPECT_DOUBLE_EQ(double(CalculatorResult(QString::fromUtf8(c.text))), c.value) << c.text;
        if (!c.message) {
            EXPECT_TRUE(env.messages.calls.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(env.messages.calls.size(), 1u) << c.text;
        EXPECT_EQ(env.messages.calls[0].text, *c.message);
        EXPECT_EQ(env.messages.calls[0].caption, QStringLiteral("Chyba"));
        // Only the icon bits are compared through IconMask, so other flags such as the buttons do
        // not affect the check.
        EXPECT_EQ(env.messages.calls[0].flags & MessageBoxFlags::IconMask, MessageBoxFlags::MB_ICONWARNING);
    }
}

TEST(CalculatorDialog, QueryReturnsTheValueOrZeroWhenCancelled)
{
    ControlsEnvironment env;
    QString caption;
    QString prompt;
    // SetCalculatorRunner replaces the modal run with this lambda and returns the earlier runner,
    // which is put back at the end. Typing through keyClicks passes the edit's key filter:
    // (1,5+2)*2 = 3,5*2 = 7.
    auto previous = SetCalculatorRunner([&](TfrmCalculator& dialog) {
        caption = dialog.windowTitle();
        prompt = dialog.PromptLabel()->text();
        QTest::keyClicks(dialog.Edit(), QStringLiteral("(1,5+2)*2"));
        return int(QDialog::Accepted);
    });
    EXPECT_DOUBLE_EQ(double(CalculatorQuery(QStringLiteral("Zadejte výraz"), QStringLiteral("Výraz:"), false)), 7.0);
    EXPECT_EQ(caption, QStringLiteral("Zadejte výraz"));
    EXPECT_EQ(prompt, QStringLiteral("Výraz:"));

    // Text is entered but the dialog is rejected, so the result is 0 whatever the edit holds. The
    // runner returned here is not kept, because `previous` is restored afterwards.
    SetCalculatorRunner([](TfrmCalculator& dialog) {
        dialog.Edit()->setText(QStringLiteral("9"));
        return int(QDialog::Rejected);
    });
    EXPECT_DOUBLE_EQ(double(CalculatorQuery(QStringLiteral("a"), QStringLiteral("b"), false)), 0.0);
    SetCalculatorRunner(previous);
}

TEST(CalculatorDialog, EditTakesOnlyCalculatorKeys)
{
    TfrmCalculator dialog(QStringLiteral("c"), QStringLiteral("p"), false);
    // Keys outside the calculator set are dropped: the point, the letters and the space. So "1.5a"
    // arrives as "15", while digits, comma, operators and brackets pass.
    QTest::keyClicks(dialog.Edit(), QStringLiteral("1.5a+(2,5)*3/x-1 "));
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("15+(2,5)*3/-1"));
    QTest::keyClick(dialog.Edit(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("15+(2,5)*3/-"));
    EXPECT_EQ(dialog.Edit()->maxLength(), 255);
    // The third constructor argument is false here, so the dialog has no keypad.
    EXPECT_TRUE(dialog.KeypadButtons().empty());
    // Buttons below the edit, "Ok" the default one.
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_EQ(dialog.StornoButton()->text(), QStringLiteral("Storno"));
    EXPECT_GT(dialog.OkButton()->y(), dialog.Edit()->geometry().bottom());
    EXPECT_LT(dialog.OkButton()->x(), dialog.StornoButton()->x());
    // geometry().bottom() is inclusive, hence the +1 before the 13-pixel margin under the buttons.
    EXPECT_EQ(dialog.height(), dialog.StornoButton()->geometry().bottom() + 1 + 13);
}

TEST(CalculatorDialog, KeypadAppendsItsCaptionsAndSelectsAll)
{
    // With the third argument true the dialog builds its keypad of 16 buttons.
    TfrmCalculator dialog(QStringLiteral("c"), QStringLiteral("p"), true);
    const auto& keys = dialog.KeypadButtons();
    ASSERT_EQ(keys.size(), 16u);
    QString captions;
    for (QToolButton* key : keys)
        captions += key->text();
    // Four buttons per row, row by row: "123+", "456-", "789*", "(0)/". The indices used below
    // follow this order.
    EXPECT_EQ(captions, QStringLiteral("123+456-789*(0)/"));
    // Row by row below the edit, 32 apart across and 28 down.
    EXPECT_EQ(keys[5]->x() - keys[4]->x(), 32);
    EXPECT_EQ(keys[4]->y() - keys[0]->y(), 28);
    // The first row starts 5 pixels below the edit; the +1 turns the inclusive bottom() into the
    // first pixel below it.
    EXPECT_EQ(keys[0]->y(), dialog.Edit()->geometry().bottom() + 1 + 5);

    keys[12]->click(); // (
    keys[1]->click();  // 2
    keys[3]->click();  // +
    keys[13]->click(); // 0
    keys[14]->click(); // )
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("(2+0)"));
    // After the last click the edit's whole text is selected, not just the appended caption.
    EXPECT_EQ(dialog.Edit()->selectedText(), QStringLiteral("(2+0)"));
}
