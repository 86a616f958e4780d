// The data-aware edit (see ADBEdit.h).
#include "controls/ADBEdit.h"

#include "controls/FormatSettings.h"
#include "controls/aCalc.h"
#include "platform/base/Exception.h"
#include "platform/ui/MessageService.h"

#include <QFocusEvent>

namespace {

// Shows a warning box with an OK button; CompleteDate uses it for both of its messages.
void Warning(const QString& text)
{
    MessageService().MessageBox(text, QStringLiteral("Upozornění"),
                                MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONWARNING);
}

} // namespace

TADBEdit::TADBEdit(QWidget* parent) : TACustomEdit(parent)
{
    // textChanged also fires for text set in code. ShowFieldText raises FShowing so TextEdited can
    // tell the field's own text from a change. A setText from CompleteDate or CalculatorKey still
    // counts as a change and puts the record into edit mode.
    connect(this, &QLineEdit::textChanged, this, &TADBEdit::TextEdited);
}

TADBEdit::~TADBEdit()
{
    // The link's callbacks capture this, so they are cleared before the owned link is destroyed
    // after this body.
    if (FLink) {
        FLink->SetOnDataChange({});
        FLink->SetOnUpdateData({});
    }
}

// The old link is unhooked before it is replaced. The new one gets both callbacks. DataChange then
// shows its text (empty when link is nullptr), clears Modified and sets the lock and the length
// limit.
void TADBEdit::SetField(std::unique_ptr<TFieldLink> link)
{
    if (FLink) {
        FLink->SetOnDataChange({});
        FLink->SetOnUpdateData({});
    }
    FLink = std::move(link);
    if (FLink) {
        FLink->SetOnDataChange([this] { DataChange(); });
        FLink->SetOnUpdateData([this] { UpdateRecord(); });
    }
    DataChange();
}

// Runs from the link's data-change callback and from SetField.
void TADBEdit::DataChange()
{
    // While the record goes into edit mode for the user's first change, the text stays
    // what the user has just typed.
    if (!FEnteringEdit) {
        ShowFieldText();
        FModified = false;
    }
    // A field that cannot be changed takes no input.
    ApplyReadOnly(FLink && !FLink->CanModify());
    // No link, or a field length of zero or less, gives a limit of 32767 characters.
    setMaxLength(FLink && FLink->MaxLength() > 0 ? FLink->MaxLength() : 32767);
}

void TADBEdit::ShowFieldText()
{
    FShowing = true;
    setText(FLink ? FLink->Text() : QString());
    FShowing = false;
}

void TADBEdit::TextEdited()
{
    // Text coming from the field, and an unbound control, are no user change.
    if (FShowing || !FLink)
        return;
    // The record goes into edit mode with the first change, as with typing.
    try {
        // The flag is raised only for the duration of Edit(), and it is lowered on the error path
        // too. A DataChange arriving meanwhile therefore keeps the typed text.
        FEnteringEdit = true;
        const bool editing = FLink->Edit();
        FEnteringEdit = false;
        // When the record refuses edit mode, the field's value comes back. That setText re-enters
        // TextEdited, which returns early because FShowing is raised. FModified keeps its old
        // value.
        if (!editing) {
            DefaultBeep();
            ShowFieldText();
            return;
        }
    } catch (const Exception& e) {
        FEnteringEdit = false;
        MessageService().MessageBox(e.Message(), QStringLiteral("Chyba"),
                                    MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONERROR);
        ShowFieldText();
        return;
    }
    // Set only once the record is in edit mode, so UpdateRecord hands over only text the record
    // can take.
    FModified = true;
}

bool TADBEdit::UpdateRecord()
{
    // Unchanged text, or no link, is success without touching the field.
    if (!FLink || !FModified)
        return true;
    try {
        FLink->SetText(text());
    } catch (const Exception& e) {
        MessageService().MessageBox(e.Message(), QStringLiteral("Chyba"),
                                    MessageBoxFlags::MB_OK | MessageBoxFlags::MB_ICONERROR);
        // On a refused value, FModified stays true, so the next leaving or post tries again. The
        // whole text is selected for correction.
        selectAll();
        return false;
    }
    FModified = false;
    return true;
}

bool TADBEdit::CalculatorKey()
{
    const QString prompt = QStringLiteral("Zadejte výraz");
    // A zero result leaves the text as it is. The key is reported as taken in every case, even
    // when nothing is written.
    const long double result = CalculatorQuery(prompt, prompt, false);
    // A read-only or disabled field only shows the result's absence: its value stays.
    if (result != 0 && !ReadOnly() && Enabled())
        setText(FloatToStr(result));
    return true;
}

void TADBEdit::PasteRejected()
{
    DefaultBeep();
}

// Empty text is a valid (empty) date. Otherwise pText receives the completed form. The 1900 limit
// is parsed by the same conversion as the input, so the two compare alike. When the date is
// replaced, only the control's text becomes today's; pText keeps the rejected date.
TADBEdit::TDateCheck TADBEdit::CompleteDate(QString& pText)
{
    const QDate today = ControlsToday();
    if (pText.isEmpty())
        return TDateCheck::Valid;
    QDate date;
    if (!CompleteDateText(pText, today) || !TryStrToDate(pText, date, today)) {
        Warning(QStringLiteral("'%1' není platné datum!").arg(pText));
        return TDateCheck::Invalid;
    }
    QDate earliest;
    TryStrToDate(QStringLiteral("1.1.1900"), earliest, today);
    if (date < earliest) {
        const QString todayText = DateToStr(today);
        setText(todayText);
        Warning(QStringLiteral("Datum musí být větší než 1.1.1900!\r\nZadaná hodnota byla nahrazena aktuálním datem (%1).")
                    .arg(todayText));
        // Back into the field once the focus change that brought us here is over.
        QMetaObject::invokeMethod(this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        return TDateCheck::ReplacedByToday;
    }
    return TDateCheck::Valid;
}

void TADBEdit::focusOutEvent(QFocusEvent* event)
{
    // Window deactivation and popups (such as the context menu) take focus without leaving the
    // field, so they neither complete nor post.
    const bool leavesField = event->reason() != Qt::ActiveWindowFocusReason
                             && event->reason() != Qt::PopupFocusReason;
    // FInExit blocks re-entry. The warning and error boxes opened below take focus themselves and
    // would deliver another focusOut.
    if (leavesField && !FInExit) {
        FInExit = true;
        bool post = true;
        if (CharType() == ctDate) {
            QString completed = text();
            const TDateCheck check = CompleteDate(completed);
            // A valid completed date is written back before posting, so the field receives the
            // completed form. The setText marks the text modified through TextEdited.
            if (check == TDateCheck::Valid && completed != text())
                setText(completed);
            // An invalid or replaced date is not posted; the record keeps its previous value.
            post = check == TDateCheck::Valid;
        }
        // A value the field refuses brings the focus back once this focus change is over.
        if (post && !UpdateRecord())
            QMetaObject::invokeMethod(this, [this] { setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        FInExit = false;
    }
    TACustomEdit::focusOutEvent(event);
}
