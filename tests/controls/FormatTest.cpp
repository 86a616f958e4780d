// Number and date conversions, date completion and the canvas lock.
#include "ControlsTestSupport.h"

#include <QImage>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

TEST(FloatFormat, GeneralFormatWithFifteenDigits)
{
    ControlsEnvironment env;
    struct Case { long double value; const char* text; };
    // The decimal mark is a comma. Up to 1e14 a number prints in full, and from 1e15 it switches
    // to "1E15". 0.0001 stays plain, 0.00001 becomes "1E-5", and 1/3 is cut to 15 significant
    // digits.
    const Case cases[] = {
        {0, "0"}, {2.5L, "2,5"}, {-4, "-4"}, {100, "100"}, {1e20L, "1E20"}, {1.5e20L, "1,5E20"},
        {1e14L, "100000000000000"}, {1e15L, "1E15"}, {0.0001L, "0,0001"}, {0.00001L, "1E-5"},
        {1.0L / 3, "0,333333333333333"}, {123456.789L, "123456,789"}, {-0.5L, "-0,5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromLatin1(c.text)) << c.text;
    EXPECT_TRUE(IsWholeNumber(1e20L));
    EXPECT_TRUE(IsWholeNumber(-7));
    EXPECT_FALSE(IsWholeNumber(2.5L));
    EXPECT_FALSE(IsWholeNumber(1.5e20L));
}

TEST(FloatFormat, TextToNumber)
{
    ControlsEnvironment env;
    struct Case { const char* text; bool ok; long double value; };
    // Only the comma is a decimal mark, so "1.5" fails. Spaces are trimmed at the ends but not
    // allowed inside. A bare sign or exponent fails, and so does an exponent out of range.
    const Case cases[] = {
        {"1,5", true, 1.5L}, {" -2 ", true, -2}, {"+3", true, 3}, {"1E3", true, 1000}, {"2,5e-1", true, 0.25L},
        {",5", true, 0.5L}, {"1,", true, 1}, {"1.5", false, 0}, {"", false, 0}, {"-", false, 0},
        {"1E", false, 0}, {"1 2", false, 0}, {"abc", false, 0}, {"1E99999", false, 0},
    };
    for (const Case& c : cases) {
        // The -999 preset makes a call that returns true without writing the value fail the
        // comparison.
        long double value = -999;
        EXPECT_EQ(TryStrToFloat(QString::fromLatin1(c.text), value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(double(value), double(c.value)) << c.text;
        }
    }
}

TEST(DateFormat, TextToDateAndBack)
{
    ControlsEnvironment env;
    const QDate today(2023, 3, 15);
    struct Case { const char* text; QDate expected; };
    // Two-digit years 23 and 80 give 2023 and 1980. Day and month alone take today's year, but a
    // day alone is refused, unlike in CompleteDateText.
    const Case cases[] = {
        {"15.3.2023", QDate(2023, 3, 15)}, {"1.3.23", QDate(2023, 3, 1)}, {"1.3.80", QDate(1980, 3, 1)},
        {"5.7", QDate(2023, 7, 5)}, {" 01.02.2001 ", QDate(2001, 2, 1)},
        {"32.3.2023", QDate()}, {"29.2.2023", QDate()}, {"1.13.2023", QDate()}, {"abc", QDate()},
        {"1.3.2023.", QDate()}, {"15", QDate()}, {"", QDate()},
    };
    for (const Case& c : cases) {
        QDate date;
        EXPECT_EQ(TryStrToDate(QString::fromLatin1(c.text), date, today), c.expected.isValid()) << c.text;
        if (c.expected.isValid()) {
            EXPECT_EQ(date, c.expected) << c.text;
        }
    }
    EXPECT_EQ(DateToStr(QDate(2023, 3, 5)), QStringLiteral("5.3.2023"));
    TFormatSettings us;
    us.DateSeparator = QLatin1Char('/');
    us.ShortDateFormat = QStringLiteral("MM/dd/yyyy");
    QDate date;
    EXPECT_TRUE(TryStrToDate(QStringLiteral("03/05/2023"), date, today, us));
    EXPECT_EQ(date, QDate(2023, 3, 5));
    // The US settings read "03/05/2023" as 5 March. DateToStr keeps the zero padding of that
    // format, while the default gives "5.3.2023".
    EXPECT_EQ(DateToStr(date, us), QStringLiteral("03/05/2023"));
}

TEST(DateCompletion, ShortDatesAreCompletedWithThisMonthAndYear)
{
    ControlsEnvironment env;
    const QDate march2023(2023, 3, 15);
    struct Case { const char* typed; const char* completed; int beeps; };
    // A trailing separator is dropped with one beep before the month and year are added. A full
    // date, including a two-digit year, is left as it is. "32" is still completed, because the
    // validity of the day is not checked here.
    const Case cases[] = {
        {"5", "5.3.2023", 0},      {"15", "15.3.2023", 0},     {"5.", "5.3.2023", 1},
        {"1.3", "1.3.2023", 0},    {"15.", "15.3.2023", 1},    {"1.3.", "1.3.2023", 1},
        {"15.3", "15.3.2023", 0},  {"15.03", "15.03.2023", 0}, {"15.3.", "15.3.2023", 1},
        {"15.03.", "15.03.2023", 1}, {"1.3.23", "1.3.23", 0},  {"1.3.2023", "1.3.2023", 0},
        {"", "", 0},               {"32", "32.3.2023", 0},
    };
    for (const Case& c : cases) {
        env.beeps = 0;
        QString text = QString::fromLatin1(c.typed);
        EXPECT_TRUE(CompleteDateText(text, march2023)) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.completed)) << c.typed;
        EXPECT_EQ(env.beeps, c.beeps) << c.typed;
    }
    QString text = QStringLiteral("abc");
    // Text with no digits is refused and left untouched.
    EXPECT_FALSE(CompleteDateText(text, march2023));
    EXPECT_EQ(text, QStringLiteral("abc"));
}

TEST(CanvasLock, KeepsOtherThreadsOutUntilTheLastUnlock)
{
    QImage canvas(4, 4, QImage::Format_ARGB32);
    std::atomic<bool> entered{false};
    TCanvasLock::Lock(&canvas);
    // The lock nests per thread, so a second Lock from the holder raises the depth instead of
    // blocking.
    TCanvasLock::Lock(&canvas); // nests on the same thread
    EXPECT_EQ(TCanvasLock::HeldDepth(&canvas), 2);
    std::thread other([&] {
        TCanvasLock::Scope scope(&canvas);
        entered = true;
    });
    // The other thread is blocked in Lock before the first UnLock, so that UnLock is the
    // one that must not let it in.
    while (TCanvasLock::Waiting(&canvas) == 0)
        std::this_thread::yield();
    TCanvasLock::UnLock(&canvas);
    EXPECT_EQ(TCanvasLock::HeldDepth(&canvas), 1);
    EXPECT_EQ(TCanvasLock::Waiting(&canvas), 1);
    // One UnLock out of two still holds the lock, so the waiting thread must not have entered.
    EXPECT_FALSE(entered.load());
    TCanvasLock::UnLock(&canvas);
    // Only the last UnLock lets the other thread in, and join waits for it to finish.
    other.join();
    EXPECT_TRUE(entered.load());
    EXPECT_EQ(TCanvasLock::HeldDepth(&canvas), 0);
    EXPECT_EQ(TCanvasLock::Waiting(&canvas), 0);
    // Another canvas is not affected by a held lock.
    QImage second(4, 4, QImage::Format_ARGB32);
    TCanvasLock::Scope held(&canvas);
    // Locks are per canvas: holding canvas must not block second, or this join would never return.
    std::thread free([&] { TCanvasLock::Scope scope(&second); });
    free.join();
}
