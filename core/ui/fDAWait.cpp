// The wait window (see fDAWait.h). Laid out in the application's font: 397 x 90 at the
// least, wider when a status text needs it; the percentage bar counts to 200. Messages are
// processed at most every 100 ms unless the texts changed or the work reached 100 per
// cent, so that a tight loop calling ShowWait stays fast.
#include "core/ui/fDAWait.h"

#include "controls/ASpeedButton.h"
#include "controls/dVulImgList.h"
#include "controls/uAKomponenty.h"
#include "core/ui/WindowLayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <optional>

namespace {

// QPointer turns null when the window is deleted, which ShowWait and HideWait rely on to notice
// that the single window is gone.
QPointer<TfrmDAWait> g_wait;
// Empty until first asked for; it is then derived from the platform name unless
// SetWaitWindowOnScreen has set it.
std::optional<bool> g_onScreen;
std::function<qint64()> g_clock;

// FLastUpdateTime starts at 0, so with the 1000 ms offset the first check at start-up sees 1000 -
// 0 > 100 and refreshes.
qint64 NowMs()
{
    if (g_clock)
        return g_clock();
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    // Never 0, so that the first check after start-up counts as overdue.
    return timer.elapsed() + 1000;
}

// The program's main window: a main window on screen, else the active window.
QWidget* MainWindow(const QWidget* except)
{
    // The first visible QMainWindow among the top-level widgets wins; otherwise the active window,
    // except when it is the window passed as except, normally the wait window itself.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible())
            return w;
    QWidget* active = QApplication::activeWindow();
    return active != except ? active : nullptr;
}

// Without a display (offscreen or minimal platform) nobody could see the window.
bool OnScreen()
{
    if (!g_onScreen) {
        const QString platform = QGuiApplication::platformName();
        g_onScreen = platform != QStringLiteral("offscreen") && platform != QStringLiteral("minimal");
    }
    return *g_onScreen;
}

// Registered once with qAddPostRoutine, so it runs while the application object is destroyed; a
// window already freed leaves a null pointer and nothing is deleted.
void DeleteWaitAtExit()
{
    delete g_wait.data();
}

} // namespace

// The panel and the cancel button get this window as event filter so that eventFilter can track
// whether the mouse is over the button.
TfrmDAWait::TfrmDAWait(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmDAWait"));
    setWindowTitle(QStringLiteral("Čekejte prosím"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ColorToQColor(clInfoBk, background));
    setPalette(background);

    // The panel fills the window.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    pnlWait = new QFrame(this);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette navy = pnlWait->palette();
    navy.setColor(QPalette::WindowText, ColorToQColor(clNavy, navy));
    pnlWait->setPalette(navy);
    pnlWait->setMouseTracking(true);
    pnlWait->installEventFilter(this);
    root->addWidget(pnlWait);

    auto* panel = new QVBoxLayout(pnlWait);
    panel->setContentsMargins(12, 4, 5, 10);
    panel->setSpacing(0);

    // The cancel button sits in the top right corner; without it the bar stays in its place.
    btnStorno = new TASpeedButton(pnlWait);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setMinimumSize(20, 20);
    btnStorno->SetFlat(true);
    btnStorno->SetHint(QStringLiteral("Přerušit"));
    btnStorno->SetImages(CreateImageLists()->imgList16);
    btnStorno->SetImageIndex(44);
    btnStorno->setMouseTracking(true);
    btnStorno->installEventFilter(this);
    KeepPlaceWhenHidden(btnStorno);
    connect(btnStorno, &QAbstractButton::clicked, this, &TfrmDAWait::btnStornoClick);
    panel->addWidget(btnStorno, 0, Qt::AlignRight);
    panel->addSpacing(6);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 7, 0);
    body->setSpacing(3);
    panel->addLayout(body);

    pbWait = new QProgressBar(pnlWait);
    pbWait->setObjectName(QStringLiteral("pbWait"));
    pbWait->setMinimumHeight(17);
    // Percentages are mapped onto 0..200, so each per cent is two steps.
    pbWait->setRange(0, 200);
    pbWait->setValue(0);
    pbWait->setTextVisible(false);
    KeepPlaceWhenHidden(pbWait);
    body->addWidget(pbWait);

    labStav1 = new QLabel(QStringLiteral("Probíhá probíhání ..."), pnlWait);
    labStav1->setObjectName(QStringLiteral("labStav1"));
    labStav1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    body->addWidget(labStav1);

    labStav2 = new QLabel(QStringLiteral("Podrobnější popis probíhání ...."), pnlWait);
    labStav2->setObjectName(QStringLiteral("labStav2"));
    labStav2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette black = labStav2->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    labStav2->setPalette(black);
    body->addWidget(labStav2);

    FitToFont();
}

// Undoes what ShowWait did: re-enables the disabled window and pops the override cursor it pushed.
TfrmDAWait::~TfrmDAWait()
{
    if (FShowing)
        FormHide();
    if (FCursorSet)
        QApplication::restoreOverrideCursor();
}

// Scales by 10/8 in whichever unit the font uses: 8 pt becomes 10 pt, or 12 px becomes 15 px.
void TfrmDAWait::FitToFont()
{
    // The first line is a size larger than the window's font (10 against 8 points).
    QFont big = font();
    if (big.pointSizeF() > 0)
        big.setPointSizeF(big.pointSizeF() * 10.0 / 8.0);
    else
        big.setPixelSize(big.pixelSize() * 10 / 8);
    labStav1->setFont(big);
    FitToTexts();
}

void TfrmDAWait::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The window lives as long as the program and follows a change of the desktop's font.
    if (event->type() == QEvent::FontChange && labStav1)
        FitToFont();
}

// The window is never smaller than 397 x 90. It is re-centred on its old centre only while
// showing, because a hidden window is placed by WaitRecenter on the next ShowWait.
void TfrmDAWait::FitToTexts()
{
    const QPoint centre = geometry().center();
    const QSize before = size();
    const QSize after = FitWindow(this, QSize(397, 90));
    // A window that grew stays centred where it was.
    if (after != before && FShowing)
        move(centre - rect().center());
}

void TfrmDAWait::btnStornoClick()
{
    if (FOnStorno)
        FOnStorno(this);
}

// Entering or moving over the button sets the flag; leaving it, or moving over the panel, clears
// it. ShowWait uses the flag to show an arrow instead of the hourglass, and no event is consumed.
bool TfrmDAWait::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == btnStorno && (type == QEvent::Enter || type == QEvent::MouseMove))
        fvCursorNaButtonu = true;
    else if ((watched == btnStorno && type == QEvent::Leave) || (watched == pnlWait && type == QEvent::MouseMove))
        fvCursorNaButtonu = false;
    return QWidget::eventFilter(watched, event);
}

// Disables the active window only once per showing, so a repeated call cannot overwrite the window
// that has to be re-enabled.
void TfrmDAWait::FormShow()
{
    if (hPreviousWindow)
        return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != this) {
        hPreviousWindow = active;
        active->setEnabled(false);
    }
}

void TfrmDAWait::FormHide()
{
    if (!hPreviousWindow)
        return;
    // The member is cleared before re-enabling, so a nested call during enabling finds nothing to
    // undo.
    QWidget* previous = hPreviousWindow;
    hPreviousWindow = nullptr;
    previous->setEnabled(true);
    if (previous->isVisible())
        previous->activateWindow();
}

// FShowing becomes true even when the window is not put on screen, so HideWait still runs its
// cleanup.
void TfrmDAWait::Present()
{
    FormShow();
    FShowing = true;
    if (OnScreen())
        show();
}

void TfrmDAWait::Withdraw()
{
    FShowing = false;
    hide();
    FormHide();
}

// A full bar or a change of either text always refreshes without touching the timer. Otherwise
// refreshes are spaced by more than 100 ms: with the last at 1000, a check at 1080 gives false and
// one at 1101 gives true and stores 1101.
bool TfrmDAWait::WaitNeedsRefresh(const QString& pText1, const QString& pText2, quint8 pPercent)
{
    if (pPercent >= 100 || pText1 != labStav1->text() || pText2 != labStav2->text())
        return true;
    const qint64 now = NowMs();
    if (now - FLastUpdateTime > 100) {
        FLastUpdateTime = now;
        return true;
    }
    return false;
}

// Moves only when the main window's frame changed since the last call, so a user-dragged wait
// window stays put while the main window does not move.
void TfrmDAWait::WaitRecenter()
{
    QWidget* main = MainWindow(this);
    if (!main)
        return;
    const QRect place = main->frameGeometry();
    if (place == vMainForm)
        return;
    vMainForm = place;
    move(place.center() - rect().center());
}

TfrmDAWait* ShowWait(const QString& pText1, const QString& pText2, quint8 pPercent, TNotifyEvent pOnStorno)
{
    // Created lazily and kept across HideWait; the exit routine is registered only once, even when
    // the window is recreated after being dropped.
    if (!g_wait) {
        g_wait = new TfrmDAWait();
        static bool cleanupRegistered = false;
        if (!cleanupRegistered) {
            qAddPostRoutine(DeleteWaitAtExit);
            cleanupRegistered = true;
        }
    }
    TfrmDAWait* w = g_wait;
    // Centred on the main window, again whenever that has moved.
    w->WaitRecenter();

    // The button's visibility must be decided before the callback is moved out of pOnStorno.
    w->btnStorno->setVisible(bool(pOnStorno));
    w->FOnStorno = std::move(pOnStorno);
    if (pText1 != w->labStav1->text() || pText2 != w->labStav2->text()) {
        w->labStav1->setText(pText1);
        w->labStav2->setText(pText2);
        w->FitToTexts();
    }

    // While the bar is still at 0, this gives one extra chance to process messages before any
    // progress is drawn.
    if (w->pbWait->value() == 0 && w->WaitNeedsRefresh(pText1, pText2, pPercent))
        QCoreApplication::processEvents();
    if (pPercent > 0) {
        // For example, 37 per cent gives 74. Values above 100, up to 255, give more than 200 and
        // leave the bar's value unchanged, though the bar is still shown.
        const int value = w->pbWait->maximum() * pPercent / 100;
        if (value >= w->pbWait->minimum() && value <= w->pbWait->maximum())
            w->pbWait->setValue(value);
        w->pbWait->setVisible(true);
        if (w->WaitNeedsRefresh(pText1, pText2, pPercent))
            QCoreApplication::processEvents();
        // A full bar gets one more round of messages so the completed state is painted.
        if (w->pbWait->value() == w->pbWait->maximum())
            QCoreApplication::processEvents();
    } else {
        if (!w->pbWait->isHidden())
            w->pbWait->setVisible(false);
        if (w->WaitNeedsRefresh(pText1, pText2, pPercent))
            QCoreApplication::processEvents();
    }
    if (!g_wait)
        return nullptr; // hidden and freed by the work that ran in between

    // The hourglass everywhere but over the cancel button.
    const Qt::CursorShape shape = w->fvCursorNaButtonu ? Qt::ArrowCursor : Qt::WaitCursor;
    // The cursor is pushed only once per showing and then only changed, so HideWait's single
    // restore balances it.
    if (w->FCursorSet) {
        QApplication::changeOverrideCursor(shape);
    } else {
        QApplication::setOverrideCursor(shape);
        w->FCursorSet = true;
    }

    if (!w->FShowing)
        w->Present();
    // Paints at once, since no event processing may follow this call.
    w->repaint();
    return w;
}

void HideWait(bool pActivate)
{
    TfrmDAWait* w = g_wait;
    if (!w || !w->FShowing)
        return;
    // The destructor runs on the normal return and also when activating throws, so the window is
    // always withdrawn and the cursor restored.
    struct Finally
    {
        TfrmDAWait* w;
        ~Finally()
        {
            w->Withdraw();
            QWidget* main = MainWindow(w);
            if (main && main->isMinimized()) {
                // The next ShowWait creates a fresh window.
                g_wait = nullptr;
                w->deleteLater();
            }
            if (w->FCursorSet) {
                QApplication::restoreOverrideCursor();
                w->FCursorSet = false;
            }
        }
    } finally{w};
    w->pbWait->setValue(0);
    if (pActivate) {
        // DisabledWindow is read here, before Withdraw in the destructor above clears it.
        QWidget* front = w->parentWidget() ? w->parentWidget()->window() : w->DisabledWindow();
        if (!front)
            front = MainWindow(w);
        if (front) {
            front->raise();
            front->activateWindow();
        }
    }
}

TfrmDAWait* CurrentWait()
{
    return g_wait;
}

bool SetWaitWindowOnScreen(bool onScreen)
{
    // OnScreen is asked first, so the previous value is the platform default when nothing was set
    // before.
    const bool previous = OnScreen();
    g_onScreen = onScreen;
    return previous;
}

std::function<qint64()> SetWaitClock(std::function<qint64()> clock)
{
    // Passing an empty function brings back the built-in elapsed timer; the swap hands the
    // previous clock back to the caller.
    std::swap(g_clock, clock);
    return clock;
}
