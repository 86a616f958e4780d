// The wait window (see fDAWait.h). Layout in pixels at 96 dpi; the percentage bar counts
// to 200. Messages are processed at most every 100 ms unless the texts changed or the work
// reached 100 per cent, so that a tight loop calling ShowWait stays fast.
#include "core/ui/fDAWait.h"

#include "controls/ASpeedButton.h"
#include "controls/dVulImgList.h"
#include "controls/uAKomponenty.h"

#include <QApplication>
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

QPointer<TfrmDAWait> g_wait;
std::optional<bool> g_onScreen;
std::function<qint64()> g_clock;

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

void DeleteWaitAtExit()
{
    delete g_wait.data();
}

} // namespace

TfrmDAWait::TfrmDAWait(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmDAWait"));
    setWindowTitle(QStringLiteral("Čekejte prosím"));
    resize(397, 90);
    setMinimumSize(397, 90);
    setMaximumSize(489, 147);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ColorToQColor(clInfoBk, background));
    setPalette(background);

    QFont tahoma(QStringLiteral("Tahoma"));
    pnlWait = new QFrame(this);
    pnlWait->setObjectName(QStringLiteral("pnlWait"));
    pnlWait->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnlWait->setGeometry(rect());
    pnlWait->setFont(tahoma);
    pnlWait->setMouseTracking(true);
    pnlWait->installEventFilter(this);

    pbWait = new QProgressBar(pnlWait);
    pbWait->setObjectName(QStringLiteral("pbWait"));
    pbWait->setGeometry(12, 30, 373, 17);
    pbWait->setRange(0, 200);
    pbWait->setValue(0);
    pbWait->setTextVisible(false);

    QFont big = tahoma;
    big.setPointSize(10);
    labStav1 = new QLabel(QStringLiteral("Probíhá probíhání ..."), pnlWait);
    labStav1->setObjectName(QStringLiteral("labStav1"));
    labStav1->setGeometry(16, 50, 365, 17);
    labStav1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labStav1->setFont(big);
    QPalette navy = labStav1->palette();
    navy.setColor(QPalette::WindowText, ColorToQColor(clNavy, navy));
    labStav1->setPalette(navy);

    QFont small = tahoma;
    small.setPointSize(8);
    labStav2 = new QLabel(QStringLiteral("Podrobnější popis probíhání ...."), pnlWait);
    labStav2->setObjectName(QStringLiteral("labStav2"));
    labStav2->setGeometry(16, 66, 365, 14);
    labStav2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labStav2->setFont(small);
    QPalette black = labStav2->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    labStav2->setPalette(black);

    btnStorno = new TASpeedButton(pnlWait);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    btnStorno->setGeometry(372, 4, 20, 20);
    btnStorno->SetFlat(true);
    btnStorno->SetHint(QStringLiteral("Přerušit"));
    btnStorno->SetImages(CreateImageLists()->imgList16);
    btnStorno->SetImageIndex(44);
    btnStorno->setMouseTracking(true);
    btnStorno->installEventFilter(this);
    connect(btnStorno, &QAbstractButton::clicked, this, &TfrmDAWait::btnStornoClick);
}

TfrmDAWait::~TfrmDAWait()
{
    if (FShowing)
        FormHide();
    if (FCursorSet)
        QApplication::restoreOverrideCursor();
}

void TfrmDAWait::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    pnlWait->setGeometry(rect()); // the panel fills the window
}

void TfrmDAWait::btnStornoClick()
{
    if (FOnStorno)
        FOnStorno(this);
}

bool TfrmDAWait::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == btnStorno && (type == QEvent::Enter || type == QEvent::MouseMove))
        fvCursorNaButtonu = true;
    else if ((watched == btnStorno && type == QEvent::Leave) || (watched == pnlWait && type == QEvent::MouseMove))
        fvCursorNaButtonu = false;
    return QWidget::eventFilter(watched, event);
}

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
    QWidget* previous = hPreviousWindow;
    hPreviousWindow = nullptr;
    previous->setEnabled(true);
    if (previous->isVisible())
        previous->activateWindow();
}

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

    w->btnStorno->setVisible(bool(pOnStorno));
    w->FOnStorno = std::move(pOnStorno);
    w->labStav1->setText(pText1);
    w->labStav2->setText(pText2);

    if (w->pbWait->value() == 0 && w->WaitNeedsRefresh(pText1, pText2, pPercent))
        QCoreApplication::processEvents();
    if (pPercent > 0) {
        const int value = w->pbWait->maximum() * pPercent / 100;
        if (value >= w->pbWait->minimum() && value <= w->pbWait->maximum())
            w->pbWait->setValue(value);
        w->pbWait->setVisible(true);
        if (w->WaitNeedsRefresh(pText1, pText2, pPercent))
            QCoreApplication::processEvents();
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
    if (w->FCursorSet) {
        QApplication::changeOverrideCursor(shape);
    } else {
        QApplication::setOverrideCursor(shape);
        w->FCursorSet = true;
    }

    if (!w->FShowing)
        w->Present();
    w->repaint();
    return w;
}

void HideWait(bool pActivate)
{
    TfrmDAWait* w = g_wait;
    if (!w || !w->FShowing)
        return;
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
    const bool previous = OnScreen();
    g_onScreen = onScreen;
    return previous;
}

std::function<qint64()> SetWaitClock(std::function<qint64()> clock)
{
    std::swap(g_clock, clock);
    return clock;
}
