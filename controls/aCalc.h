// The calculator of the in-house controls: the user may type a small arithmetic expression
// (decimal numbers, + - * /, parentheses) instead of a number. TVyraz evaluates it;
// CalculatorQuery asks for one in a modal dialog built in code and returns its value.
// The edit controls open it on Ctrl+K.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TVyraz
{
public:
    // Value of the expression; raises Exception with a Czech message when it is wrong:
    // "Chybně zadaný výraz!", "Nelze dělit nulou!" or
    // "Počet otevíracích a uzavíracích závorek se liší!". An empty text is 0.
    long double p_GetValue(const QString& pStr) const;
};

// Key filter and keypad clicks of the calculator dialog, bound to its edit.
class TClickKeyPress : public QObject
{
    Q_OBJECT
public:
    explicit TClickKeyPress(QLineEdit* parentEdit);

    // Only backspace, ( ) * + , - / and digits may be typed; others are dropped silently.
    static bool IsCalcKey(QChar key);

public slots:
    // Appends the clicked button's caption to the edit and selects the whole text.
    void p_CalcClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* Parent;
};

// The dialog of CalculatorQuery, exposed so that its layout and result can be checked.
class TfrmCalculator : public QDialog
{
    Q_OBJECT
public:
    TfrmCalculator(const QString& pCaption, const QString& pPrompt, bool pShowKeypad);

    QLineEdit* Edit() const { return FEdit; }
    QLabel* PromptLabel() const { return FLabel; }
    QPushButton* OkButton() const { return FOk; }
    QPushButton* StornoButton() const { return FStorno; }
    const std::vector<QToolButton*>& KeypadButtons() const { return FKeypad; }

private:
    QLabel* FLabel = nullptr;
    QLineEdit* FEdit = nullptr;
    QPushButton* FOk = nullptr;
    QPushButton* FStorno = nullptr;
    std::vector<QToolButton*> FKeypad;
};

// Shows the dialog modally; the value of the confirmed expression, or 0 after Cancel or a
// wrong expression (which has been reported in a message box).
long double CalculatorQuery(const QString& pCaption, const QString& pPrompt, bool pShowKeypad);

// The value that a confirmed dialog with `text` gives: the text itself when it is a number
// other than 0, otherwise the evaluated expression; a wrong expression is reported and is 0.
long double CalculatorResult(const QString& text);

// How the dialog is run (its exec() unless replaced); returns the previous runner.
using TCalculatorRunner = std::function<int(TfrmCalculator&)>;
TCalculatorRunner SetCalculatorRunner(TCalculatorRunner runner);
