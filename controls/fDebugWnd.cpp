/*
 * A tool dialog that shows text in a read-only, non-wrapping memo and handles a few keys itself.
 * Keys reach HandleKey by two routes: the dialog's own keyPressEvent, and an event filter on the
 * memo that sees the memo's keys before the memo does. Esc closes the window. Ctrl+C copies the
 * whole text and Ctrl+A selects all of it. Ctrl+Shift+C and Ctrl+Shift+V convert the memo's lines
 * to and from a source-code string expression through GridRules, and record each conversion in the
 * window title.
 */
#include "controls/fDebugWnd.h"

#include "controls/ADBGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Bremlix s.r.o. DEBUG WINDOW  - ");
}

// With no owner given, the grid becomes the parent, so the dialog always has one.
TfrmDebugWnd::TfrmDebugWnd(TADBGrid* pGrid, QWidget* pOwner) : QDialog(pOwner ? pOwner : pGrid)
{
    setWindowFlags(Qt::Tool);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    resize(584, 426);
    mem = new QPlainTextEdit(this);
    mem->setReadOnly(true);
    mem->setLineWrapMode(QPlainTextEdit::NoWrap);
    QPalette p = mem->palette();
    // clInfoBk resolves to the palette's ToolTipBase, so the memo takes the tooltip background.
    p.setColor(QPalette::Base, ColorToQColor(clInfoBk, p));
    mem->setPalette(p);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mem);
    // Without this filter the memo would handle Ctrl+C and Ctrl+A itself before HandleKey ever saw
    // them.
    mem->installEventFilter(this);
}

void TfrmDebugWnd::keyPressEvent(QKeyEvent* pEvent)
{
    if (!HandleKey(pEvent))
        QDialog::keyPressEvent(pEvent);
}

bool TfrmDebugWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == mem && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(pEvent);
        // Accepting ShortcutOverride makes Qt deliver these combinations as a KeyPress to the
        // memo. Returning false lets that KeyPress follow.
        if (pEvent->type() == QEvent::ShortcutOverride) {
            // claim the keys so that no shortcut takes them before the key press
            const bool ours = key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll);
            if (ours)
                pEvent->accept();
            return false;
        }
        if (HandleKey(key))
            return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

bool TfrmDebugWnd::HandleKey(QKeyEvent* pEvent)
{
    // Only Ctrl, Shift and Alt count, so a keypad or Meta flag on the event leaves the exact
    // comparisons below unaffected.
    const Qt::KeyboardModifiers mods = pEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    QClipboard* clipboard = QApplication::clipboard();
    // Esc is handled whatever modifiers are held.
    if (pEvent->key() == Qt::Key_Escape) {
        reject();
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && pEvent->key() == Qt::Key_C) {
        clipboard->setText(GridRules::ToStringExpression(mem->toPlainText().split(QLatin1Char('\n'))));
        setWindowTitle(kCaption + QStringLiteral("text je ve schránce jako řetězec zdrojového kódu"));
    } else if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && pEvent->key() == Qt::Key_V) {
        // An empty clipboard leaves both the memo and the title unchanged.
        if (!clipboard->text().isEmpty()) {
            mem->setPlainText(GridRules::FromStringExpression(clipboard->text()).join(QLatin1Char('\n')));
            setWindowTitle(kCaption + QStringLiteral("text byl převzat ze schránky"));
        }
    } else if (mods == Qt::ControlModifier && pEvent->key() == Qt::Key_C) {
        clipboard->setText(mem->toPlainText());
    } else if (mods == Qt::ControlModifier && pEvent->key() == Qt::Key_A) {
        mem->selectAll();
    } else {
        // False sends the event on to the default handling of the dialog or the memo.
        return false;
    }
    return true;
}
