// Common ground of the in-house edit controls (see ACustomEdit.h).
#include "controls/ACustomEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

TACustomEdit::TACustomEdit(QWidget* parent) : QLineEdit(parent)
{
    // Dropped text would bypass the key filter.
    setAcceptDrops(false);
}

// Click focus keeps read-only text selectable while Tab skips the edit. The effective read-only
// state combines this flag with the lock.
void TACustomEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    ApplyReadOnly(FLocked);
    setFocusPolicy(value ? Qt::ClickFocus : Qt::StrongFocus);
    UpdateColor();
}

// Either the flag or the lock makes the edit read-only, so clearing one leaves the other in force.
void TACustomEdit::ApplyReadOnly(bool locked)
{
    FLocked = locked;
    setReadOnly(FReadOnly || FLocked);
}

bool TACustomEdit::Enabled() const
{
    return !testAttribute(Qt::WA_ForceDisabled);
}

void TACustomEdit::SetEnabled(bool value)
{
    setEnabled(value);
    UpdateColor(); // also when the state did not change, as assigning the property does
}

void TACustomEdit::SetRequired(bool value)
{
    FRequired = value;
    UpdateColor();
}

// The colour follows the same field rule as the combo box and is kept in FColor.
void TACustomEdit::UpdateColor()
{
    FColor = FieldColor(FReadOnly, Enabled(), FRequired);
    ApplyFieldColor(this, FColor);
    update();
}

void TACustomEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        UpdateColor();
}

void TACustomEdit::keyPressEvent(QKeyEvent* event)
{
    // Paste is checked first so the shortcut goes through the filter instead of the base's plain
    // paste.
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+K is swallowed only when CalculatorKey reports it handled; otherwise it falls through
    // to the normal handling.
    if (event->key() == Qt::Key_K && mods == Qt::ControlModifier && CalculatorKey()) {
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && FEnterIsTab) {
        // The base sees Enter first, so its own Enter handling runs before the Tab is posted.
        QLineEdit::keyPressEvent(event);
        PostTabKey(this);
        // The key is spent on moving on: in a dialog it must not also press the default button.
        event->accept();
        return;
    }

    const QString text = event->text();
    // Keys without a printable character (editing keys, Ctrl shortcuts) are not filtered.
    if (text.isEmpty() || text.at(0).unicode() < 32 || (mods & (Qt::ControlModifier | Qt::MetaModifier))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString converted;
    // A single character is only allowed or refused. Longer text, as from composed keys, goes
    // through the paste filter, which may also convert it.
    if (text.size() == 1) {
        QChar key = text.at(0);
        if (IsCharAllowed(this, key, FCharType))
            converted = QString(key);
    } else if (!FilterPastedText(EditStateOf(this), text, FCharType, converted)) {
        converted.clear();
    }
    // Refused input is spent with a beep and never reaches the edit.
    if (converted.isEmpty()) {
        DefaultBeep();
        event->accept();
        return;
    }
    if (converted == text) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A copy of the event carrying the converted text goes to the base, and its acceptance is
    // passed back.
    QKeyEvent replaced(event->type(), event->key(), event->modifiers(), converted,
                       event->isAutoRepeat(), ushort(event->count()));
    QLineEdit::keyPressEvent(&replaced);
    event->setAccepted(replaced.isAccepted());
}

void TACustomEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString commit = event->commitString();
    QString converted;
    // A refused commit is dropped with a beep, but the preedit is kept, so composing goes on.
    if (!commit.isEmpty() && !isReadOnly()
        && !FilterPastedText(EditStateOf(this), commit, FCharType, converted)) {
        DefaultBeep();
        QInputMethodEvent dropped(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&dropped);
        return;
    }
    // A converted commit replaces the original over the same replacement range.
    if (!commit.isEmpty() && converted != commit) {
        QInputMethodEvent replaced(event->preeditString(), event->attributes());
        replaced.setCommitString(converted, event->replacementStart(), event->replacementLength());
        QLineEdit::inputMethodEvent(&replaced);
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TACustomEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // Deleted when closed, since a new menu is built for every request.
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste goes through the filter as Ctrl+V does.
    if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        paste->disconnect();
        connect(paste, &QAction::triggered, this, &TACustomEdit::Paste);
    }
    menu->popup(event->globalPos());
}

void TACustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Middle click pastes the selection only where the clipboard has one. A read-only edit
    // swallows the click without pasting.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        if (!isReadOnly())
            PasteFrom(int(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TACustomEdit::Paste()
{
    PasteFrom(int(QClipboard::Clipboard));
}

void TACustomEdit::PasteFrom(int clipboardMode)
{
    // Returns while either the flag or the lock holds.
    if (isReadOnly())
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto mode = QClipboard::Mode(clipboardMode);
    const QMimeData* data = clipboard->mimeData(mode);
    if (!data || !data->hasText())
        return; // nothing a line edit could take
    const QString pasted = clipboard->text(mode);
    QString converted;
    // A refused paste inserts nothing and is handed to PasteRejected.
    if (!FilterPastedText(EditStateOf(this), pasted, FCharType, converted)) {
        PasteRejected();
        return;
    }
    // The clipboard keeps the converted text, as the edit shows it.
    if (converted != pasted)
        clipboard->setText(converted, mode);
    // Replaces any selected text, just as typed text would.
    insert(converted);
}
