// Shared scaffolding of the controls' tests: a fixed format and date, counted beeps, and
// recorded message boxes, all restored when the scope ends.
#pragma once

#include "controls/FormatSettings.h"
#include "controls/uAKomponenty.h"
#include "platform/ui/MessageService.h"

#include <QDate>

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
