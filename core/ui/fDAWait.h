// The wait window: a small borderless window that stays on top and tells the user that
// long work is going on, with two status lines, an optional percentage bar and an optional
// cancel button. While it shows, the window that was active is disabled, which keeps the
// user out of it while the work lets the UI process its messages. One wait window exists
// at most; ShowWait creates or updates it, HideWait hides it.
#pragma once

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class TASpeedButton;

// A notification with its sender, as the cancel callback gets it.
using TNotifyEvent = std::function<void(QObject* sender)>;

class TfrmDAWait;

// Creates or updates the wait window and shows it: status texts, the bar at pPercent
// (hidden at 0), the cancel button only with a callback. Lets the UI process pending
// messages now and then so that windows repaint during long loops.
TfrmDAWait* ShowWait(const QString& pText1, const QString& pText2, quint8 pPercent,
                     TNotifyEvent pOnStorno = {});
// Hides the wait window (nothing when none shows); with pActivate the program's window is
// brought to the front.
void HideWait(bool pActivate);
// The wait window, or nullptr before the first ShowWait.
TfrmDAWait* CurrentWait();

// Whether ShowWait puts the window on screen; off, it keeps all its state (and disables the
// active window) without mapping the window. Off by default where there is no display
// (the offscreen and minimal platforms). Returns the previous setting.
bool SetWaitWindowOnScreen(bool onScreen);
// The clock of the refresh rule in milliseconds; replaceable for tests. Returns the previous.
std::function<qint64()> SetWaitClock(std::function<qint64()> clock);

class TfrmDAWait : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmDAWait(QWidget* parent = nullptr);
    ~TfrmDAWait() override;

    QFrame* pnlWait = nullptr;
    QProgressBar* pbWait = nullptr;
    QLabel* labStav1 = nullptr;
    QLabel* labStav2 = nullptr;
    TASpeedButton* btnStorno = nullptr;

    // Shown by ShowWait and not hidden since (also when windows are not put on screen).
    bool Showing() const { return FShowing; }
    // The window disabled while this one shows.
    QWidget* DisabledWindow() const { return hPreviousWindow; }
    bool CursorOnButton() const { return fvCursorNaButtonu; }

    // Calls the cancel callback, when there is one.
    void btnStornoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend TfrmDAWait* ShowWait(const QString&, const QString&, quint8, TNotifyEvent);
    friend void HideWait(bool);

    void FormShow();
    void FormHide();
    void Present();
    void Withdraw();
    bool WaitNeedsRefresh(const QString& pText1, const QString& pText2, quint8 pPercent);
    void WaitRecenter();
    // Sizes the window to its status texts.
    void FitToTexts();
    // Sizes the first status line after the window's font, then the window.
    void FitToFont();

    qint64 FLastUpdateTime = 0;
    TNotifyEvent FOnStorno;
    QWidget* hPreviousWindow = nullptr;
    QRect vMainForm; // the main window's place when the wait window was shown
    bool fvCursorNaButtonu = false;
    bool FShowing = false;
    bool FCursorSet = false;
};
