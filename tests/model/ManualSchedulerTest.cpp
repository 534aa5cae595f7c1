// The virtual-time scheduler: callbacks at their exact instants, in order,
// cancellation, and callbacks that schedule and cancel others.

#include "model/testing/ManualScheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace vexor {
namespace {

using std::chrono::milliseconds;

// Pairs a callback's name with the clock reading it saw, so one comparison checks both the order
// and the instants.
struct Fired {
    std::string name;
    long at; // milliseconds
};

bool operator==(const Fired& a, const Fired& b) { return a.name == b.name && a.at == b.at; }

void PrintTo(const Fired& f, std::ostream* os) { *os << f.name << "@" << f.at; }

long millisecondsOf(Scheduler::Duration d) {
    return static_cast<long>(std::chrono::duration_cast<milliseconds>(d).count());
}

TEST(ManualScheduler, RunsEachCallbackAtItsInstantInOrder) {
    ManualScheduler s;
    std::vector<Fired> fired;
    // The inner lambda copies the name because the callback runs after this call has returned; the
    // scheduler and the list are held by reference and must outlive it.
    auto note = [&](std::string name) { return [&, name] { fired.push_back({name, millisecondsOf(s.now())}); }; };
    s.schedule(milliseconds(300), note("c"));
    s.schedule(milliseconds(100), note("a"));
    s.schedule(milliseconds(100), note("b")); // same instant: after a
    // A negative delay counts as due already, so runDue runs it at 0 without moving the clock.
    s.schedule(milliseconds(-5), note("now"));
    EXPECT_TRUE(fired.empty()) << "nothing runs inside schedule";
    EXPECT_EQ(s.pending(), 4u);
    s.runDue();
    EXPECT_EQ(fired, (std::vector<Fired>{{"now", 0}}));
    s.advance(milliseconds(299));
    EXPECT_EQ(fired, (std::vector<Fired>{{"now", 0}, {"a", 100}, {"b", 100}}));
    EXPECT_EQ(millisecondsOf(s.now()), 299);
    // The last callback is due at 300, so at 299 the time left is 1 ms; with nothing pending,
    // nextDue turns negative instead.
    EXPECT_EQ(millisecondsOf(s.nextDue()), 1);
    s.advance(milliseconds(1));
    EXPECT_EQ(fired.back(), (Fired{"c", 300}));
    EXPECT_EQ(s.pending(), 0u);
    EXPECT_LT(s.nextDue().count(), 0);
}

TEST(ManualScheduler, CancelledCallbacksNeverRunAndStrayIdsAreHarmless) {
    ManualScheduler s;
    int runs = 0;
    const Scheduler::Id a = s.schedule(milliseconds(10), [&] { ++runs; });
    const Scheduler::Id b = s.schedule(milliseconds(10), [&] { runs += 10; });
    s.cancel(a);
    s.cancel(a);
    // An id that was never handed out, like the repeated cancel before it, must leave the other
    // callback pending.
    s.cancel(12345);
    EXPECT_EQ(s.pending(), 1u);
    s.advance(milliseconds(10));
    EXPECT_EQ(runs, 10);
    s.cancel(b); // already run
    EXPECT_NE(a, b);
}

TEST(ManualScheduler, ChainedCallbacksFallDueWithinOneAdvance) {
    // A callback that sleeps again, like the model's tasks: every 150 ms.
    ManualScheduler s;
    std::vector<long> at;
    // The callback captures its own variable by reference to schedule itself again, so that
    // variable must live until the last run.
    std::function<void()> tick = [&] {
        at.push_back(millisecondsOf(s.now()));
        if (at.size() < 4) s.schedule(milliseconds(150), tick);
    };
    s.schedule(milliseconds(600), tick);
    // During a callback the clock stands at its due instant, not at the end of the advance. The
    // next delay therefore counts from there, 600 + 150 = 750, and the fourth run at 1050 ends the
    // chain.
    s.advance(milliseconds(2000));
    EXPECT_EQ(at, (std::vector<long>{600, 750, 900, 1050}));
    EXPECT_EQ(millisecondsOf(s.now()), 2000);
}

TEST(ManualScheduler, ACallbackMayCancelAnother) {
    ManualScheduler s;
    int runs = 0;
    Scheduler::Id later = 0;
    // The id is read through the reference when the callback runs, by which time the next line has
    // set it. Being scheduled first for the same instant, this callback runs before the one it
    // cancels.
    s.schedule(milliseconds(5), [&] { s.cancel(later); });
    later = s.schedule(milliseconds(5), [&] { ++runs; });
    s.advance(milliseconds(10));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(s.pending(), 0u);
}

} // namespace
} // namespace vexor
