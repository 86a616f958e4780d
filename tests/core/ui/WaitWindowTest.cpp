// The wait window's state through ShowWait and HideWait. The window is never put on
// screen here; a plain window of the test stands in for the program's active window.
#include "controls/ASpeedButton.h"
#include "core/ui/fDAWait.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts how often the UI processed its pending messages: each ShowWait call is preceded
// by posting one event, which only a processing delivers.
class Probe : public QObject
{
public:
    int delivered = 0;
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    void Drop() { QCoreApplication::removePostedEvents(this); }

protected:
    void customEvent(QEvent*) override { ++delivered; }
};

class WaitWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousOnScreen = SetWaitWindowOnScreen(false);
        previousClock = SetWaitClock([this] { return now; });
    }
    void TearDown() override
    {
        HideWait(false);
        SetWaitWindowOnScreen(previousOnScreen);
        SetWaitClock(previousClock);
    }

    qint64 now = 100000;
    bool previousOnScreen = true;
    std::function<qint64()> previousClock;
};

} // namespace

TEST_F(WaitWindow, HideWithoutAWindowDoesNothing)
{
    EXPECT_FALSE(previousOnScreen) << "no display here: the window stays off screen by default";
    HideWait(true);
    if (CurrentWait()) {
        EXPECT_FALSE(CurrentWait()->Showing());
    }
}

TEST_F(WaitWindow, ShowsTextsAndBarWithoutCancelButton)
{
    TfrmDAWait* w = ShowWait(QStringLiteral("Probíhá import ..."), QString(), 50);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, CurrentWait());
    EXPECT_TRUE(w->Showing());
    EXPECT_FALSE(w->isVisible()); // kept off screen in tests
    EXPECT_EQ(w->labStav1->text(), QStringLiteral("Probíhá import ..."));
    EXPECT_EQ(w->labStav2->text(), QString());
    EXPECT_EQ(w->pbWait->maximum(), 200);
    EXPECT_EQ(w->pbWait->value(), 100);
    EXPECT_FALSE(w->pbWait->isHidden());
    EXPECT_TRUE(w->btnStorno->isHidden());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // The same window is reused; 0 per cent hides the bar.
    EXPECT_EQ(ShowWait(QStringLiteral("Další krok"), QStringLiteral("detail"), 0), w);
    EXPECT_TRUE(w->pbWait->isHidden());
    EXPECT_EQ(w->labStav2->text(), QStringLiteral("detail"));

    HideWait(false);
    EXPECT_FALSE(w->Showing());
    EXPECT_EQ(w->pbWait->value(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A second hide is harmless.
    HideWait(true);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(WaitWindow, CancelButtonCallsTheCallback)
{
    int cancelled = 0;
    QObject* sender = nullptr;
    TfrmDAWait* w = ShowWait(QStringLiteral("Hledání"), QString(), 10, [&](QObject* s) {
        ++cancelled;
        sender = s;
    });
    EXPECT_FALSE(w->btnStorno->isHidden());
    EXPECT_EQ(w->btnStorno->toolTip(), QStringLiteral("Přerušit"));
    EXPECT_EQ(w->btnStorno->ImageIndex(), 44);
    EXPECT_FALSE(w->btnStorno->Glyph().isNull());
    w->btnStorno->click();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(sender, w);

    // Without a callback the button goes away and a click does nothing.
    ShowWait(QStringLiteral("Hledání"), QString(), 20);
    EXPECT_TRUE(w->btnStorno->isHidden());
    w->btnStornoClick();
    EXPECT_EQ(cancelled, 1);
}

TEST_F(WaitWindow, MessagesAreProcessedAtMostEveryHundredMilliseconds)
{
    Probe probe;
    ShowWait(QStringLiteral("a"), QString(), 0); // the window exists and has caught up
    HideWait(false);

    probe.Post();
    now += 1000;
    ShowWait(QStringLiteral("a"), QString(), 30);
    EXPECT_EQ(probe.delivered, 1);

    probe.Post();
    now += 50;
    ShowWait(QStringLiteral("a"), QString(), 40);
    EXPECT_EQ(probe.delivered, 1); // within 100 ms: not again

    now += 60;
    ShowWait(QStringLiteral("a"), QString(), 45);
    EXPECT_EQ(probe.delivered, 2);

    // The end of the work is shown at once; a new text alone waits for the time.
    probe.Post();
    ShowWait(QStringLiteral("b"), QString(), 45);
    EXPECT_EQ(probe.delivered, 2);
    ShowWait(QStringLiteral("b"), QString(), 100);
    EXPECT_EQ(probe.delivered, 3);
    EXPECT_EQ(CurrentWait()->pbWait->value(), 200);
    probe.Drop();
}

TEST_F(WaitWindow, DisablesTheActiveWindowWhileShown)
{
    QWidget host;
    host.resize(300, 200);
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    TfrmDAWait* w = ShowWait(QStringLiteral("Čekejte"), QString(), 0);
    EXPECT_EQ(w->DisabledWindow(), &host);
    EXPECT_FALSE(host.isEnabled());
    ShowWait(QStringLiteral("Čekejte"), QString(), 60);
    EXPECT_FALSE(host.isEnabled());

    HideWait(true);
    EXPECT_TRUE(host.isEnabled());
    EXPECT_EQ(w->DisabledWindow(), nullptr);
}
