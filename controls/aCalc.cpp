// Expression evaluator and calculator dialog (see aCalc.h).
//
// The evaluator reads one level of the expression with an operand stack and an operator
// stack; a parenthesised group is evaluated by recursion, so the stacks of a level stay
// tiny. Unlike a naive reading of such input, it refuses what it would otherwise have to
// guess: an expression ending with an operator, text glued to a closing parenthesis, and
// nesting deeper than any typed expression needs.
#include "controls/aCalc.h"

#include "controls/FormatSettings.h"
#include "controls/uAKomponenty.h"
#include "platform/base/Exception.h"
#include "platform/ui/MessageService.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

namespace {

// Messages the evaluator raises. CalculatorResult shows the division and bracket messages as they
// are and shows this generic text for any other exception.
const QString kBadExpression = QStringLiteral("Chybně zadaný výraz!");
const QString kDivisionByZero = QStringLiteral("Nelze dělit nulou!");
const QString kBracketMismatch = QStringLiteral("Počet otevíracích a uzavíracích závorek se liší!");

// Far beyond what a person types into a 255-character field; keeps the recursion bounded.
constexpr int kMaxDepth = 200;

// Binding strength of an operator: 2 for * and /, 1 for + and -, 0 for any other character.
// IsOperator uses it to tell operators from operand text, and the end marker #0 gets 0, which
// flushes every waiting operator in Evaluate.
int Priority(QChar op)
{
    if (op == QLatin1Char('+') || op == QLatin1Char('-'))
        return 1;
    if (op == QLatin1Char('*') || op == QLatin1Char('/'))
        return 2;
    return 0;
}

bool IsOperator(QChar c)
{
    return Priority(c) > 0;
}

// Strips characters with codes up to the space (blanks and control characters) from both ends
// only; blanks inside the text are left for the operand readers.
QString TrimControls(const QString& text)
{
    int from = 0;
    int to = int(text.size());
    while (from < to && text.at(from).unicode() <= ' ')
        ++from;
    while (to > from && text.at(to - 1).unicode() <= ' ')
        --to;
    return text.mid(from, to - from);
}

// A zero divisor is refused before dividing. A result that is infinite or NaN, e.g. from
// multiplying two huge numbers, is reported as a wrong expression instead of being returned.
long double ApplyOperator(QChar op, long double left, long double right)
{
    long double result = 0;
    switch (op.unicode()) {
    case '+':
        result = left + right;
        break;
    case '-':
        result = left - right;
        break;
    case '*':
        result = left * right;
        break;
    case '/':
        if (right == 0)
            throw Exception(kDivisionByZero);
        result = left / right;
        break;
    }
    if (!std::isfinite(result))
        throw Exception(kBadExpression); // beyond the range of numbers
    return result;
}

long double Evaluate(const QString& source, int depth);

// Cuts the group that `text` starts with; `text` continues after its closing parenthesis.
QString ExtractBracket(QString& text)
{
    // Counts parentheses from the opening one at text[0] until the count is back to zero. In
    // "(1+(2))*3" that happens at index 6, so the group is "1+(2)" and text becomes "*3". "()"
    // counts as 0, and a group that never closes throws the bracket message.
    int count = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('('))
            ++count;
        else if (text.at(i) == QLatin1Char(')') && --count == 0) {
            const QString inner = text.mid(1, i - 1);
            text = text.mid(i + 1);
            return inner.isEmpty() ? QStringLiteral("0") : inner;
        }
    }
    throw Exception(kBracketMismatch);
}

// One operand and the operator after it (#0 at the end of the text).
long double ReadOperand(QString& text, QChar& op, int depth)
{
    // A leading minus is this operand's sign, not an operator, which is how "2*-3" and "-(1+2)"
    // are read; in "2--3" the second minus is the sign of 3, giving 5.
    long double sign = 1;
    if (text.startsWith(QLatin1Char('-'))) {
        sign = -1;
        text.remove(0, 1);
    }
    bool group = false;
    long double value = 0;
    // A group is evaluated at once, one level deeper, with the sign applied to its value; text
    // then continues right after its closing parenthesis.
    if (text.startsWith(QLatin1Char('('))) {
        group = true;
        value = sign * Evaluate(ExtractBracket(text), depth + 1);
    }
    // Everything up to the next operator is the operand's text, and the operator is consumed with
    // it. At the end of the text op becomes #0 and text becomes empty, which ends the loop in
    // Evaluate.
    int i = 0;
    while (i < text.size() && !IsOperator(text.at(i)))
        ++i;
    const QString collected = text.left(i);
    op = i < text.size() ? text.at(i) : QChar(0);
    text = i < text.size() ? text.mid(i + 1) : QString();

    // Text after a group is refused rather than guessed at: "(1))+2" leaves ")" and gives the
    // bracket message, and "(1)5" leaves "5" and gives the wrong-expression message.
    if (group) {
        // Only blanks may stand between a group and its operator.
        if (!collected.trimmed().isEmpty())
            throw Exception(collected.contains(QLatin1Char(')')) || collected.contains(QLatin1Char('('))
                                ? kBracketMismatch
                                : kBadExpression);
        return value;
    }
    // The operand's whole text goes to TryStrToFloat; whatever it cannot read is reported as a
    // wrong expression.
    long double number = 0;
    if (!TryStrToFloat(collected, number))
        throw Exception(kBadExpression);
    return sign * number;
}

// Depth counts the groups around this text, and each group recurses with depth + 1, so nesting
// beyond kMaxDepth is refused before the call stack grows further.
long double Evaluate(const QString& source, int depth)
{
    if (depth > kMaxDepth)
        throw Exception(kBadExpression);
    QString text = TrimControls(source);
    // An empty or all-blank text, at top level or inside "()", is 0.
    if (text.isEmpty())
        return 0;

    // Operands wait on one stack and operators, with their priority, on the other. Before an
    // operator is pushed, every waiting operator of equal or higher priority is applied, so equal
    // priorities group from the left. For "8-3-2", the second - applies the first (5), then the
    // end applies 5-2 = 3. For "2+3*4" the * waits above the +, so the end gives 12, then 14.
    std::vector<long double> operands;
    std::vector<std::pair<QChar, int>> operators;
    QChar op;
    while (!text.isEmpty()) {
        operands.push_back(ReadOperand(text, op, depth));
        const int priority = Priority(op);
        while (!operators.empty() && operators.back().second >= priority) {
            const long double right = operands.back();
            operands.pop_back();
            const long double left = operands.back();
            operands.pop_back();
            operands.push_back(ApplyOperator(operators.back().first, left, right));
            operators.pop_back();
        }
        operators.emplace_back(op, priority);
    }
    // The text ended right after an operator: an operand is missing.
    if (op != QChar(0))
        throw Exception(kBadExpression);
    // Each round pushed one operand and the end marker applied every real operator, so exactly one
    // operand is left: the value.
    return operands.back();
}

// Empty until SetCalculatorRunner installs one; CalculatorQuery then uses exec().
TCalculatorRunner g_runner;

} // namespace

long double TVyraz::p_GetValue(const QString& pStr) const
{
    return Evaluate(pStr, 0);
}

// Parented to the edit, so the edit deletes it, and TfrmCalculator finds it again through
// findChild to connect the keypad.
TClickKeyPress::TClickKeyPress(QLineEdit* parentEdit) : QObject(parentEdit), Parent(parentEdit)
{
    parentEdit->installEventFilter(this);
}

bool TClickKeyPress::IsCalcKey(QChar key)
{
    return key == QLatin1Char('\b') || (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
           || QStringLiteral("()*+,-/").contains(key);
}

// Only clicks from tool buttons count. The caption is appended at the end whatever the cursor or
// selection, and the whole text is then selected.
void TClickKeyPress::p_CalcClick()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    Parent->setText(Parent->text() + button->text());
    Parent->selectAll();
}

// Swallows key presses on the edit whose text is one printable character outside IsCalcKey, e.g. a
// letter; returning true keeps the edit from ever seeing them.
bool TClickKeyPress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Parent && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys without a character (arrows, Delete, Enter) keep their editing role.
        if (text.size() == 1 && text.at(0).unicode() >= 32 && !IsCalcKey(text.at(0)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

TfrmCalculator::TfrmCalculator(const QString& pCaption, const QString& pPrompt, bool pShowKeypad)
{
    setWindowTitle(pCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    // Sizes follow the average character of the dialog's font.
    const QFontMetrics fm(font());
    // Horizontal measures are quarters and vertical ones eighths of the font's average character
    // from DialogUnits. With X = 7 the margin is 8*7/4 = 14 px and the edit 164*7/4 = 287 px wide.
    const auto [X, Y] = DialogUnits(font());
    const int left = MulDiv(8, X, 4);
    const int fieldWidth = MulDiv(164, X, 4);

    FLabel = new QLabel(pPrompt, this);
    FLabel->setWordWrap(true);
    // The prompt gets only the width it needs, at most the edit's, and the height word wrapping
    // gives at that width.
    const int labelWidth = qMin(fieldWidth, fm.horizontalAdvance(pPrompt) + 1);
    FLabel->setGeometry(left, MulDiv(8, Y, 8), labelWidth, FLabel->heightForWidth(labelWidth));

    FEdit = new QLineEdit(this);
    FEdit->setMaxLength(255);
    FEdit->setGeometry(left, FLabel->geometry().bottom() + 1 + 5, fieldWidth, FEdit->sizeHint().height());
    new TClickKeyPress(FEdit);
    const int editBottom = FEdit->geometry().bottom() + 1;

    const int buttonWidth = MulDiv(50, X, 4);
    // At least a push button's own default height, so captions fit even with a small font.
    const int buttonHeight = qMax(MulDiv(14, Y, 8), QPushButton().sizeHint().height());
    FOk = new QPushButton(QStringLiteral("Ok"), this);
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
    FStorno = new QPushButton(QStringLiteral("Storno"), this);
    connect(FStorno, &QPushButton::clicked, this, &QDialog::reject);

    int clientHeight = 0;
    if (!pShowKeypad) {
        const int top = editBottom + 15;
        FOk->setGeometry(MulDiv(38, X, 4), top, buttonWidth, buttonHeight);
        FStorno->setGeometry(MulDiv(92, X, 4), top, buttonWidth, buttonHeight);
        clientHeight = top + buttonHeight + 13;
    } else {
        struct Key { const char* caption; TColor color; };
        // Digits are blue, operators red, parentheses teal; comma and backspace stay
        // keyboard-only.
        static const Key keys[4][4] = {
            {{"1", clBlue}, {"2", clBlue}, {"3", clBlue}, {"+", clRed}},
            {{"4", clBlue}, {"5", clBlue}, {"6", clBlue}, {"-", clRed}},
            {{"7", clBlue}, {"8", clBlue}, {"9", clBlue}, {"*", clRed}},
            {{"(", clTeal}, {"0", clBlue}, {")", clTeal}, {"/", clRed}},
        };
        QFont keyFont(QStringLiteral("Tahoma"));
        keyFont.setPixelSize(13);
        keyFont.setBold(true);
        auto* handler = FEdit->findChild<TClickKeyPress*>();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                auto* key = new QToolButton(this);
                key->setText(QString::fromLatin1(keys[r][c].caption));
                key->setAutoRaise(true);
                key->setFont(keyFont);
                QPalette p = key->palette();
                p.setColor(QPalette::ButtonText, ColorToQColor(keys[r][c].color, p));
                key->setPalette(p);
                // Keys of 28 x 24 px on a 32 x 28 pitch from the edit's left edge, so the grid
                // ends 5 + 3*28 + 24 = 113 px under the edit.
                key->setGeometry(FEdit->x() + 32 * c, editBottom + 5 + 28 * r, 28, 24);
                // Keys never take focus, so the edit keeps the cursor while the keypad is clicked.
                key->setFocusPolicy(Qt::NoFocus);
                connect(key, &QToolButton::clicked, handler, &TClickKeyPress::p_CalcClick);
                FKeypad.push_back(key);
            }
        }
        // The buttons stand beside the keypad, at the right of the dialog.
        clientHeight = qMax(200, FKeypad.back()->geometry().bottom() + 1 + 13);
        FOk->setGeometry(MulDiv(110, X, 4), editBottom + 5, buttonWidth, buttonHeight);
        FStorno->setGeometry(MulDiv(110, X, 4), editBottom + 5 + buttonHeight + 8, buttonWidth, buttonHeight);
    }
    setFixedSize(MulDiv(180, X, 4), clientHeight);
    FEdit->selectAll();
    FEdit->setFocus();
}

// A text that reads as a non-zero number is taken as it is; anything else, including a text
// reading as 0, is evaluated. A failed evaluation is reported in a warning box and gives 0.
long double CalculatorResult(const QString& text)
{
    long double direct = 0;
    if (TryStrToFloat(text, direct) && direct != 0)
        return direct;
    try {
        return TVyraz().p_GetValue(text);
    } catch (const Exception& e) {
        const QString& message = e.Message();
        const bool ownText = message.contains(QStringLiteral("Nelze dělit nulou"))
                             || message.contains(QStringLiteral("závor"));
        MessageService().MessageBox(ownText ? message : kBadExpression, QStringLiteral("Chyba"),
                                    MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONWARNING);
        return 0;
    }
}

long double CalculatorQuery(const QString& pCaption, const QString& pPrompt, bool pShowKeypad)
{
    TfrmCalculator dialog(pCaption, pPrompt, pShowKeypad);
    // A set runner stands in for exec() and decides the result; anything but Accepted gives 0
    // without evaluating.
    const int result = g_runner ? g_runner(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return 0;
    return CalculatorResult(dialog.Edit()->text());
}

TCalculatorRunner SetCalculatorRunner(TCalculatorRunner runner)
{
    // Hands back the previous runner so the caller can restore it; an empty function brings exec()
    // back.
    std::swap(g_runner, runner);
    return runner;
}
