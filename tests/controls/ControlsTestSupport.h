// Shared scaffolding of the controls' tests: a fixed format and date, counted beeps, and
// recorded message boxes, all restored when the scope ends.
#pragma once

#include "controls/FormatSettings.h"
#include "controls/aCalc.h"
#include "controls/uAKomponenty.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QLineEdit>

struct ControlsEnvironment
{
    explicit ControlsEnvironment(QDate today = QDate(2023, 3, 15))
        : previousSettings(SetUserFormatSettings(TFormatSettings{})),
          previousBeep(SetBeepHandler([this] { ++beeps; })),
          previousToday(SetTodayProvider([today] { return today; })),
          scope(messages)
    {
    }
    ~ControlsEnvironment()
    {
        SetUserFormatSettings(previousSettings);
        SetBeepHandler(previousBeep);
        SetTodayProvider(previousToday);
    }
    ControlsEnvironment(const ControlsEnvironment&) = delete;
    ControlsEnvironment& operator=(const ControlsEnvironment&) = delete;

    int beeps = 0;
    RecordingMessageService messages;

private:
    TFormatSettings previousSettings;
    std::function<void()> previousBeep;
    std::function<QDate()> previousToday;
    RecordingMessageService::Scope scope;
};

// Answers the calculator with a fixed expression and counts how often it was asked.
struct CalculatorAnswer
{
    explicit CalculatorAnswer(QString expression)
        : previous(SetCalculatorRunner([this, expression](TfrmCalculator& dialog) {
              ++calls;
              dialog.Edit()->setText(expression);
              return int(QDialog::Accepted);
          }))
    {
    }
    ~CalculatorAnswer() { SetCalculatorRunner(previous); }
    int calls = 0;
    TCalculatorRunner previous;
};

// Sends the focus-out that leaving a control by Tab brings.
inline void LeaveField(QWidget* edit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &out);
}
