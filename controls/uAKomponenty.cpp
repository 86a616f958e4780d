// The input vocabulary of the in-house controls (see uAKomponenty.h).
#include "controls/uAKomponenty.h"

#include "controls/FormatSettings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMutex>
#include <QPalette>
#include <QPointer>
#include <QWaitCondition>
#include <QWidget>
#include <thread>

// FieldColor reads this on every call, so a change affects only colours computed after it.
TColor gRequiredColor = clInfoBk;

namespace {

// An empty function means the built-in behaviour. SetBeepHandler and SetTodayProvider install a
// replacement.
std::function<void()> g_beep;
std::function<QDate()> g_today;

bool IsDigit(QChar c)
{
    // Only ASCII 0 to 9 count as digits. QChar::isDigit would also accept digits from other
    // scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QColor ColorToQColor(TColor color, const QPalette& palette)
{
    switch (color) {
    case clWindow:
        return palette.color(QPalette::Base);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clBtnShadow:
        return palette.color(QPalette::Dark);
    case clInfoBk:
        return palette.color(QPalette::ToolTipBase);
    case clMenuBar:
        return palette.color(QPalette::Window);
    case clWindowText:
        return palette.color(QPalette::Text);
    case clHighlight:
        return palette.color(QPalette::Highlight);
    case clHighlightText:
        return palette.color(QPalette::HighlightedText);
    case clNone:
        return QColor();
    default:
        break;
    }
    // Any other value is read as 0x00BBGGRR. For example, clTeal 0x808000 gives red 0, green 0x80,
    // blue 0x80.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

TColor FieldColor(bool readOnly, bool enabled, bool required)
{
    // A read-only or disabled field is greyed even when it is required.
    if (readOnly || !enabled)
        return clBtnFace;
    return required ? gRequiredColor : clWindow;
}

void ApplyFieldColor(QWidget* widget, TColor color)
{
    // Resolved against the application palette, so that a colour once applied does not
    // feed back into the next resolution.
    const QColor c = ColorToQColor(color, QApplication::palette(widget));
    QPalette p = widget->palette();
    // Base colours the input area and Window colours the widget's own background. Both are set so
    // they match.
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    widget->setPalette(p);
}

TEditState EditStateOf(const QLineEdit* edit)
{
    TEditState state;
    state.text = edit->text();
    if (edit->hasSelectedText()) {
        state.selStart = int(edit->selectionStart());
        state.selLength = int(edit->selectedText().size());
    } else {
        // With no selection, selStart is the caret position and selLength stays 0.
        state.selStart = int(edit->cursorPosition());
    }
    return state;
}

bool IsCharAllowed(const TEditState& state, QChar& key, TCharType charType)
{
    const QChar decimal = UserFormatSettings().DecimalSeparator;
    // The conversion happens before the check. With a decimal separator of ',', a typed '.'
    // becomes ',' and then passes as `decimal`.
    if ((charType == ctFloat || charType == ctFloatUnsigned)
        && (key == QLatin1Char(',') || key == QLatin1Char('.')))
        key = decimal;
    else if (charType == ctDate && key == QLatin1Char(','))
        key = QLatin1Char('.');

    const QChar k = key;
    const bool digit = IsDigit(k);
    bool allowed = false;
    switch (charType) {
    case ctAll:
        allowed = true;
        break;
    case ctInteger:
        // Only single characters are judged, not their position, so a sign typed in the middle, as
        // in "1-2", passes.
        allowed = digit || k == QLatin1Char('+') || k == QLatin1Char('-');
        break;
    case ctFloat:
        allowed = digit || k == QLatin1Char('+') || k == QLatin1Char('-') || k == QLatin1Char('E')
                  || k == QLatin1Char('e') || k == decimal;
        break;
    case ctDate:
        allowed = digit || k == QLatin1Char('.');
        break;
    case ctPhoneFax:
        allowed = digit || k == QLatin1Char('\b') || k == QLatin1Char(' ')
                  || (k == QLatin1Char('+') && state.text.isEmpty());
        break;
    case ctIntegerUnsigned:
        allowed = digit;
        break;
    case ctFloatUnsigned:
        allowed = digit || k == QLatin1Char('E') || k == QLatin1Char('e') || k == decimal;
        break;
    case ctInvoice:
        if (k == QLatin1Char('-')) {
            // A minus sign is tested against the text that will remain after the selection is
            // replaced. Text "12-3" with only the '-' selected (selStart 2, selLength 1) leaves
            // "123", so '-' is allowed.
            const QString outside = state.selLength > 0
                                        ? state.text.left(state.selStart)
                                              + state.text.mid(state.selStart + state.selLength)
                                        : state.text;
            allowed = !outside.contains(QLatin1Char('-'));
        } else {
            allowed = digit;
        }
        break;
    }
    // Control characters always pass, Enter only where any text may be typed.
    if (!allowed && k.unicode() < 32 && k != QLatin1Char('\r'))
        allowed = true;
    return allowed;
}

bool IsCharAllowed(const QLineEdit* edit, QChar& key, TCharType charType)
{
    return IsCharAllowed(EditStateOf(edit), key, charType);
}

bool FilterPastedText(const TEditState& state, const QString& pasted, TCharType charType,
                      QString& converted)
{
    // Each character is judged as if the ones before it were typed in place of the selection.
    const QString before = state.text.left(state.selStart);
    const QString after = state.text.mid(state.selStart + state.selLength);
    QString accepted;
    for (QChar c : pasted) {
        TEditState now;
        now.text = before + accepted + after;
        // Each character is checked with no selection and the caret right after the characters
        // already accepted. Pasting "+1" into an empty ctPhoneFax field checks '+' against ""
        // (allowed) and then '1' against "+".
        now.selStart = int(before.size() + accepted.size());
        if (!IsCharAllowed(now, c, charType))
            return false;
        accepted += c;
    }
    converted = accepted;
    return true;
}

QString SQLSafe(const QString& text)
{
    QString result = text;
    // "O'Neil" becomes "O''Neil".
    result.replace(QLatin1Char('\''), QStringLiteral("''"));
    return result;
}

bool IsWholeNumber(long double value)
{
    const QString text = FloatToStr(value);
    // The decision rests only on the formatted text containing neither ',' nor '.'.
    return !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.'));
}

void DefaultBeep()
{
    if (g_beep)
        g_beep();
    else
        QApplication::beep();
}

std::function<void()> SetBeepHandler(std::function<void()> handler)
{
    // Swapping returns the previous handler, so the caller can put it back later. An empty
    // function restores QApplication::beep.
    std::swap(g_beep, handler);
    return handler;
}

QDate ControlsToday()
{
    return g_today ? g_today() : QDate::currentDate();
}

std::function<QDate()> SetTodayProvider(std::function<QDate()> provider)
{
    // As with the beep handler, the previous provider is returned so it can be restored.
    std::swap(g_today, provider);
    return provider;
}

bool CheckDateChar(QChar c)
{
    // 0x1B is Esc. The dot is not passed here, so a caller that checks a separator with this
    // function also hears the beep.
    if (IsDigit(c) || c == QLatin1Char('\b') || c == QChar(0x1B))
        return true;
    DefaultBeep();
    return false;
}

bool CompleteDateText(QString& text, const QDate& today)
{
    if (text.isEmpty())
        return true;
    if (!CheckDateChar(text.at(0)))
        return false;
    const QString m = QString::number(today.month());
    const QString y = QString::number(today.year());
    const QString dot = QStringLiteral(".");
    const int len = int(text.size());
    // With current month m and year y: "5" becomes "5.m.y". A digit at the end means a separator
    // is still missing. "12" becomes "12.m.y", "5." becomes "5.m.y", "5.3" becomes "5.3.y",
    // "12.3." becomes "12.3.y", and "12.12." becomes "12.12.y". Texts longer than six characters,
    // and six-character texts ending in a digit, are left as they are.
    if (len == 1)
        text = text + dot + m + dot + y;
    else if (len <= 6) {
        // One character decides how much is missing; the table of completions by length.
        const bool digit = CheckDateChar(text.at(len - 1));
        switch (len) {
        case 2:
            text = digit ? text + dot + m + dot + y : text + m + dot + y;
            break;
        case 3:
            text = digit ? text + dot + y : text + m + dot + y;
            break;
        case 4:
        case 5:
            text = digit ? text + dot + y : text + y;
            break;
        case 6:
            if (!digit)
                text = text + y;
            break;
        }
    }
    return true;
}

void PostTabKey(QWidget* widget)
{
    // The event is queued and handled later by the event loop, which takes ownership of it and
    // deletes it. The move therefore happens after the caller returns.
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

// One lock per canvas, created on first use and dropped with the last UnLock.
namespace {

struct CanvasLockState
{
    std::thread::id owner;
    int depth = 0;
    int waiting = 0; // threads blocked in Lock; the entry stays while they wait
};

// One mutex guards the whole table. One wait condition serves every canvas, so each wake-up
// reaches all waiters, and each one rechecks only its own canvas.
QMutex g_canvasMutex;
QWaitCondition g_canvasFree;
QHash<QPaintDevice*, CanvasLockState> g_canvasLocks;

} // namespace

void TCanvasLock::Lock(QPaintDevice* canvas)
{
    const std::thread::id self = std::this_thread::get_id();
    QMutexLocker guard(&g_canvasMutex);
    for (;;) {
        // operator[] creates a free entry (depth 0) the first time a canvas is seen.
        CanvasLockState& state = g_canvasLocks[canvas];
        // Taking the lock again on the thread that holds it only deepens the nesting, so nested
        // Scopes on one thread never deadlock.
        if (state.depth == 0 || state.owner == self) {
            state.owner = self;
            ++state.depth;
            return;
        }
        ++state.waiting;
        // The wait releases the mutex while blocked and takes it back before returning. The loop
        // rechecks the state, which also covers spurious wake-ups.
        g_canvasFree.wait(&g_canvasMutex);
        --g_canvasLocks[canvas].waiting; // the table may have been rehashed meanwhile
    }
}

void TCanvasLock::UnLock(QPaintDevice* canvas)
{
    QMutexLocker guard(&g_canvasMutex);
    auto it = g_canvasLocks.find(canvas);
    // An UnLock from a thread that does not hold the lock changes nothing, even if another thread
    // holds it.
    if (it == g_canvasLocks.end() || it->owner != std::this_thread::get_id())
        return; // not held here: nothing to release
    if (--it->depth == 0) {
        // An entry is erased only when nobody waits on it, so Waiting stays right until the
        // blocked threads have counted themselves out.
        if (it->waiting == 0)
            g_canvasLocks.erase(it);
        g_canvasFree.wakeAll();
    }
}

int TCanvasLock::HeldDepth(QPaintDevice* canvas)
{
    QMutexLocker guard(&g_canvasMutex);
    const auto it = g_canvasLocks.constFind(canvas);
    // An unknown canvas reads as free.
    return it == g_canvasLocks.cend() ? 0 : it->depth;
}

int TCanvasLock::Waiting(QPaintDevice* canvas)
{
    QMutexLocker guard(&g_canvasMutex);
    const auto it = g_canvasLocks.constFind(canvas);
    return it == g_canvasLocks.cend() ? 0 : it->waiting;
}

TDialogUnits DialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    // The average width over the 52 letters, truncated by integer division. For example, 370
    // pixels gives X = 7.
    return {fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52, fm.height()};
}

int MulDiv(int n, int mul, int div)
{
    // Rounds half away from zero. MulDiv(10, 7, 4) is 17.5 and gives 18.
    return int(std::lround(double(n) * mul / div));
}
