/*
 * Checks the scheduling rules of the clock, mostly by advancing it by hand and comparing a log of
 * names and times. Calls are registered with an owner whose end drops them, and the returned
 * timers can pause, resume or cancel them. The last test instead lets the Qt event loop drive the
 * clock.
 */
#include "engine/clock.h"
#include "engine/real_time.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace engine_test {
namespace {

using engine::Clock;
using engine::Lifetime;
using engine::Timer;

class ClockTest : public ::testing::Test {
protected:
    std::function<void()> note(const QString& name)
    {
        // Within a call the clock shows that call's own due time, not the time the advance is
        // heading for, and the log relies on this.
        return [this, name] { log << QString("%1@%2").arg(name).arg(clock.now()); };
    }

    Clock clock{QDateTime(QDate(2026, 5, 2), QTime(9, 0))};
    Lifetime owner;
    QStringList log;
};

TEST_F(ClockTest, RunsCallsInOrderOfTimeAtTheirOwnTime)
{
    clock.after(300, note("c"), owner);
    clock.after(
        100,
        [this] {
            note("a")();
            clock.after(50, note("d"), owner); // Falls within the same advance.
        },
        owner);
    clock.after(100, note("b"), owner);
    clock.every(
        150, [this](int run) { note(QString("e%1").arg(run))(); }, owner, 3);
    // A negative delay counts as due now, so the call runs first, at 0.
    clock.after(-20, note("now"), owner);

    clock.advance(500);

    // Calls due together run in the order they were scheduled: a before b, and at 150 the
    // repeating call before d, which was added only at 100. Three runs exhaust the repeating call.
    EXPECT_EQ(log, QStringList({"now@0", "a@100", "b@100", "e1@150", "d@150", "c@300", "e2@300",
                                "e3@450"}));
    EXPECT_EQ(clock.now(), 500);
    EXPECT_EQ(clock.dateTime(), QDateTime(QDate(2026, 5, 2), QTime(9, 0, 0, 500)));
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ClockTest, ARepeatingCallIsToldItsRunningNumber)
{
    QList<int> runs;
    Timer timer = clock.every(
        100, [&](int run) { runs << run; }, owner);
    clock.advance(450);
    EXPECT_EQ(runs, QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(clock.nextDue(), 500);
    EXPECT_TRUE(timer.isPending());

    // Starts at 450, so it runs at 1450 and 2450. Its numbers are negated to tell them apart from
    // those of the first timer, which goes on filling the same list.
    Timer limited = clock.every(
        1000, [&](int run) { runs << -run; }, owner, 2);
    clock.advance(3000);
    EXPECT_EQ(runs.count(-1) + runs.count(-2), 2);
    EXPECT_FALSE(runs.contains(-3));
    EXPECT_FALSE(limited.isPending());
}

TEST_F(ClockTest, APausedCallKeepsTheTimeItHadLeft)
{
    Timer once = clock.after(200, note("once"), owner);
    Timer repeated = clock.every(
        100, [this](int run) { note(QString("r%1").arg(run))(); }, owner);
    // At 140 both calls have 60 ms left, the repeating one having run at 100. Resumed at 1140,
    // both are due at 1200.
    clock.advance(140);
    once.pause();
    repeated.pause();
    // Paused calls remain pending but are not due, so they cause no ticks.
    EXPECT_FALSE(clock.nextDue());
    clock.advance(1000);
    EXPECT_TRUE(once.isPending());
    once.resume();
    repeated.resume();
    repeated.resume(); // A second resume changes nothing.
    clock.advance(100);
    EXPECT_EQ(log, QStringList({"r1@100", "once@1200", "r2@1200"}));
    EXPECT_FALSE(once.isPending());
}

TEST_F(ClockTest, CancelledCallsAndCallsOfEndedOwnersNeverRun)
{
    auto page = std::make_unique<Lifetime>();
    Timer cancelled = clock.after(100, note("cancelled"), owner);
    clock.after(200, note("of the page"), *page);
    clock.every(
        50, [this](int) { note("every of the page")(); }, *page);
    // Declared empty first so that the call below can refer to it. That call is scheduled earlier
    // for the same time, 40, and so runs first.
    Timer later;
    clock.after(
        40, [&] { later.cancel(); }, owner); // Cancels a call due at the same time.
    later = clock.after(40, note("cancelled by a call"), owner);
    Timer self;
    self = clock.every(
        10,
        [&](int run) {
            note("self")();
            // A repeating call may cancel itself while it runs; the third run, at 30, does not
            // come.
            if (run == 2)
                self.cancel();
        },
        owner);
    cancelled.cancel();
    cancelled.cancel();

    clock.advance(60);
    // At 60 the page's repeating call has run once and its single call waits for 200. Ending the
    // owner drops both.
    page.reset();
    EXPECT_FALSE(clock.nextDue()) << "nothing is left to run, so nothing needs to tick";
    clock.advance(1000);

    EXPECT_EQ(log, QStringList({"self@10", "self@20", "every of the page@50"}));
    EXPECT_FALSE(cancelled.isPending());
    EXPECT_FALSE(Timer().isPending());
}

TEST_F(ClockTest, ACallMayEndItsOwnOwner)
{
    auto page = std::make_unique<Lifetime>();
    // Ends the owner of the very call that is running. The second call, due at the same moment,
    // belongs to that owner too and must be skipped.
    clock.after(
        10, [&] { page.reset(); }, *page);
    clock.after(10, note("same time"), *page);
    clock.advance(100);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ClockTest, RealTimeDrivesTheClockFromTheEventLoop)
{
    engine::RealTime realTime(clock);
    bool ran = false;
    clock.after(
        0, [&] { ran = true; }, owner);
    // A due call needs no sleep: it runs when the event loop next turns.
    for (int turn = 0; turn < 100 && !ran; ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(clock.nextDue());
}

} // namespace
} // namespace engine_test
