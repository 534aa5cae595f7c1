// Weak capture (no callback outlives the model), change notifications, and
// the blink task's start and stop.

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace vexor {
namespace {

using test::ModelRig;

// LBL A, 1, +, GTO A: a loop without end, so the program is still running whenever a test looks at
// it.
constexpr const char* kCounter = "shiftF sst sqrt d1 add gto sqrt";
// 9 x 10^99 multiplied by itself overflows, which sets flag 9 and makes the display blink.
constexpr const char* kOverflow = "d9 eex d9 d9 enter multiply";

struct Busy {
    const char* name;
    const char* program;
    const char* script; // leaves at least one task waiting
};

// The bool is the rig's honoursCancel. When it is false, cancelled callbacks stay queued and run
// after the model is gone, so they must notice that by themselves.
class ModelGoneWithTasksWaiting : public ::testing::TestWithParam<std::tuple<Busy, bool>> {};

TEST_P(ModelGoneWithTasksWaiting, NoCallbackActsAfterwards) {
    const auto& [busy, honoursCancel] = GetParam();
    ModelRig rig(honoursCancel);
    if (*busy.program != '\0') rig.program(busy.program);
    rig.perform(busy.script);
    // Without a waiting task the rest of the test would pass while proving nothing.
    ASSERT_GT(rig.scheduler().pending(), 0u);
    rig.perform("destroy");
    if (honoursCancel) {
        EXPECT_EQ(rig.scheduler().pending(), 0u) << "the model withdraws its callbacks";
    }
    // Counted after the destruction, so that only what happens later can make a difference.
    const std::size_t stored = rig.stored.size();
    const int notified = rig.notifications;
    // Ten seconds outlast the delays used here, such as the one-second pause, so the callbacks
    // left in the queue do get their turn.
    rig.wait(10'000);
    EXPECT_EQ(rig.stored.size(), stored);
    EXPECT_EQ(rig.notifications, notified);
}

// Each script stops while a different task is waiting: the delayed release of a tap, the repeat of
// a held SST, the next slice of a run, the end of a PSE, and the next blink phase.
INSTANTIATE_TEST_SUITE_P(
    Model, ModelGoneWithTasksWaiting,
    ::testing::Combine(::testing::Values(Busy{"TapRelease", "shiftF sst sqrt d1", "tap:rs"},
                                         Busy{"Repeat", "d1 d2 d3", "shiftG rs shiftG gsb down:sst"},
                                         Busy{"Running", kCounter, "rs wait:30"},
                                         Busy{"Pausing", "shiftF sst sqrt shiftF rs", "rs wait:0"},
                                         Busy{"Blinking", "", "d9 eex d9 d9 enter multiply wait:300"}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Withdrawn" : "_LateCallbacks");
    });

TEST(Blinking, NotifiesAtEveryPhaseAndNotBetween) {
    ModelRig rig;
    rig.strokes(kOverflow);
    const int start = rig.notifications;
    rig.wait(299);
    EXPECT_EQ(rig.notifications, start);
    rig.wait(1);
    EXPECT_EQ(rig.notifications, start + 1);
    // A phase lasts 300 ms. After the change at 300 ms, those at 600, 900 and 1200 ms bring the
    // count to four.
    rig.wait(900);
    EXPECT_EQ(rig.notifications, start + 4);
}

TEST(Blinking, KeepsTheAnnunciatorsInTheDarkPhase) {
    ModelRig rig;
    rig.strokes("shiftG d8"); // RAD
    rig.strokes(kOverflow);
    // The prefix is left pending so that its annunciator is lit along with RAD when the display
    // goes dark.
    rig.strokes("shiftF");
    rig.wait(300);
    const LCD shown = rig.model().lcd();
    EXPECT_EQ(test::shownText(shown), "");
    EXPECT_TRUE(shown.rad);
    EXPECT_TRUE(shown.f);
}

struct Steadying {
    const char* name;
    const char* keys;
};

class BlinkingEnds : public ::testing::TestWithParam<Steadying> {};

TEST_P(BlinkingEnds, AtOnceWithNoTaskLeft) {
    ModelRig rig;
    rig.program(kCounter);
    rig.strokes(kOverflow);
    // Stops in the dark phase, so the keys have to bring the display back at once rather than find
    // it lit by chance.
    rig.wait(300);
    ASSERT_FALSE(rig.model().blinkShown());
    rig.strokes(GetParam().keys);
    EXPECT_TRUE(rig.model().blinkShown());
    EXPECT_NE(rig.display(), "");
    // A running program keeps a task of its own waiting; only with the calculator stopped does an
    // empty queue show that the blink task is gone.
    if (!rig.calculator().running) {
        EXPECT_EQ(rig.scheduler().pending(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Model, BlinkingEnds,
                         ::testing::Values(Steadying{"ClearFlag9", "shiftG d5 d9"}, Steadying{"FirstBackArrow", "bsp"},
                                           Steadying{"SwitchingOffAndOn", "on on"},
                                           Steadying{"StartingAProgram", "rs"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Blinking, ResumesWhenAProgramEndsWithFlag9Set) {
    // LBL A, SF 9, RTN.
    ModelRig rig;
    rig.program("shiftF sst sqrt shiftG d4 d9 shiftG gsb");
    rig.strokes("rs");
    // The run starts with a callback due at once, and this lets it finish. Blinking begins at this
    // instant with a lit phase, hence steady at 299 ms and dark at 300 ms.
    rig.wait(0);
    ASSERT_FALSE(rig.calculator().running);
    ASSERT_TRUE(rig.calculator().flags[9]);
    const std::string steady = rig.display();
    rig.wait(299);
    EXPECT_EQ(rig.display(), steady);
    rig.wait(1);
    EXPECT_EQ(rig.display(), "");
}

// One notification for each key down and one for each key up, also for a prefix such as shiftF,
// which only waits for the next key.
TEST(Notifications, EveryKeyEventNotifies) {
    ModelRig rig;
    int expected = 0;
    for (Key key : test::keys("d1 enter shiftF d7 d2")) {
        rig.model().keyDown(key);
        EXPECT_EQ(rig.notifications, ++expected);
        rig.model().keyUp();
        EXPECT_EQ(rig.notifications, ++expected);
    }
}

} // namespace
} // namespace vexor
