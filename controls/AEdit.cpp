// The plain edit control of the in-house set (see AEdit.h).
#include "controls/AEdit.h"

#include "controls/FormatSettings.h"
#include "controls/aCalc.h"
#include "platform/ui/MessageService.h"

#include <QFocusEvent>

namespace {

const QString kExpressionPrompt = QStringLiteral("Zadejte výraz");

void ErrorMessageBox(const QString& text)
{
    MessageService().MessageBox(text, QStringLiteral("Chyba"),
                                MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONERROR);
}

} // namespace

TAEdit::TAEdit(QWidget* parent) : TACustomEdit(parent) {}

void TAEdit::SetAlignment(TAlignment value)
{
    // The enum is kept beside the widget's own alignment so Alignment() answers the value set;
    // vertical centring is always added.
    fAlignment = value;
    const Qt::Alignment horizontal = value == taRightJustify ? Qt::AlignRight
                                     : value == taCenter     ? Qt::AlignHCenter
                                                             : Qt::AlignLeft;
    setAlignment(horizontal | Qt::AlignVCenter);
}

QString TAEdit::SQLSafeText() const
{
    return SQLSafe(text());
}

bool TAEdit::CalculatorKey()
{
    // A read-only or disabled field answers false, leaving the key unhandled.
    if (ReadOnly() || !Enabled())
        return false;
    const long double result = CalculatorQuery(kExpressionPrompt, kExpressionPrompt, false);
    if (result == 0)
        return true; // Cancel, a wrong expression and a true 0 all leave the text alone
    // The result is checked against the field's input kind, so 2.5 is refused in an integer field.
    // A refused value shows an error and still answers true, so the key counts as handled while
    // the text stays as it was.
    switch (CharType()) {
    case ctIntegerUnsigned:
        if (result < 0 || !IsWholeNumber(result)) {
            ErrorMessageBox(QStringLiteral("Lze zadat pouze celé, kladné číslo!"));
            return true;
        }
        break;
    case ctInteger:
        if (!IsWholeNumber(result)) {
            ErrorMessageBox(QStringLiteral("Lze zadat pouze celé číslo!"));
            return true;
        }
        break;
    case ctFloatUnsigned:
        if (result < 0) {
            ErrorMessageBox(QStringLiteral("Lze zadat pouze kladné číslo!"));
            return true;
        }
        break;
    default:
        break;
    }
    setText(FloatToStr(result));
    return true;
}

bool TAEdit::CompleteDate(QString& pText)
{
    // The text as typed is kept for the warning, because CompleteDateText may already have
    // rewritten pText when the date check fails.
    const QString typed = pText;
    const QDate today = ControlsToday();
    QDate date;
    // An empty result counts as valid, so a cleared date field passes without a warning.
    if (CompleteDateText(pText, today) && (pText.isEmpty() || TryStrToDate(pText, date, today)))
        return true;
    MessageService().MessageBox(QStringLiteral("'%1' není platné datum.").arg(typed),
                                QStringLiteral("Upozornění"),
                                MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONWARNING);
    return false;
}

void TAEdit::focusOutEvent(QFocusEvent* event)
{
    // Only when the focus moves to another control, not when the window loses it (the
    // warning box itself would otherwise trigger the check again).
    const bool leavesField = event->reason() != Qt::ActiveWindowFocusReason
                             && event->reason() != Qt::PopupFocusReason;
    if (CharType() == ctDate && leavesField && !FInExit) {
        // FInExit stays set for the whole check, so a nested focus-out during CompleteDate skips
        // it.
        FInExit = true;
        QString completed = text();
        CompleteDate(completed);
        // Only a changed text is written back. When the date is invalid, the completed text is
        // still written and the focus still moves on, because the event is passed on in every
        // case.
        if (completed != text())
            setText(completed);
        FInExit = false;
    }
    TACustomEdit::focusOutEvent(event);
}
