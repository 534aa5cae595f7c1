// The model's scheduler on the Qt event loop.
#include "ui/window/QtScheduler.h"

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <string>

namespace vexor::test {
namespace {

using namespace std::chrono_literals;

// The log string records the order in which callbacks run, so one comparison covers both order and
// absence: 'a' and 'b' count as equally due and keep the order of their calls, while 'x' must not
// appear.
TEST(QtScheduler, CallbacksRunLaterInOrderAndCancelledOnesNever) {
    QtScheduler scheduler;
    std::string log;
    scheduler.schedule(0ms, [&] { log += 'a'; });
    const auto cancelled = scheduler.schedule(0ms, [&] { log += 'x'; });
    scheduler.schedule(-5ms, [&] { log += 'b'; }); // a negative delay counts as zero
    scheduler.schedule(20ms, [&] { log += 'c'; });
    EXPECT_EQ(log, ""); // never from inside schedule
    scheduler.cancel(cancelled);
    scheduler.cancel(cancelled); // again: nothing
    scheduler.cancel(12345);     // never handed out: nothing
    // Four callbacks less the cancelled one leave 3; the two cancels without effect must not lower
    // the count.
    EXPECT_EQ(scheduler.pending(), 3u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() == 3; }));
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(scheduler.pending(), 0u);
}

TEST(QtScheduler, ACallbackMayScheduleAndCancel) {
    QtScheduler scheduler;
    std::string log;
    // Declared before the call because the callback captures it by reference; it runs only after
    // schedule has returned and the id is assigned.
    Scheduler::Id own = 0;
    own = scheduler.schedule(0ms, [&] {
        log += '1';
        scheduler.cancel(own); // its own id: nothing
        scheduler.schedule(0ms, [&] { log += '2'; });
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() == 2; }));
    EXPECT_EQ(log, "12");
}

TEST(QtScheduler, TheClockNeverGoesBackAndIdsAreNotReused) {
    QtScheduler scheduler;
    const auto t0 = scheduler.now();
    // An hour keeps either callback from falling due during the test.
    const auto a = scheduler.schedule(1h, [] {});
    scheduler.cancel(a);
    const auto b = scheduler.schedule(1h, [] {});
    EXPECT_NE(a, b);
    EXPECT_GE(scheduler.now(), t0);
}

TEST(QtScheduler, DestroyingItDropsPendingCallbacks) {
    bool ran = false;
    {
        QtScheduler scheduler;
        scheduler.schedule(0ms, [&] { ran = true; });
    }
    // Runs the event loop, so that a surviving callback would get its turn.
    QTest::qWait(20);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace vexor::test
