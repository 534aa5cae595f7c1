// The ON combinations formed with held keys of the computer keyboard, and
// the swallowing of the key that formed one.

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vexor {
namespace {

using test::ModelRig;

// Plays scripts of held, pressed and released keys and checks what ON does with the key held
// beside it. The table rows start from a calculator switched off with 7 in X, so a cleared memory
// shows as a zero there. A separate test covers switching off with a key held. The last two follow
// the key ON has taken: the model names it through keyTakenByOn, and isKeyTakenByOn answers for a
// key event and forgets the key at its release.
struct Combination {
    const char* name;
    const char* script;       // from a calculator switched off, with 7 in X
    std::optional<Key> taken; // keyTakenByOn afterwards
    bool cleared;             // all memory cleared
    bool marksSwapped;
};

class OnCombination : public ::testing::TestWithParam<Combination> {};

TEST_P(OnCombination, ActsOnceAndRemembersTheKey) {
    const Combination& row = GetParam();
    ModelRig rig;
    // A new rig is already on, so this single ON switches it off.
    rig.strokes("d7 enter on");
    ASSERT_FALSE(rig.calculator().isOn);
    rig.perform(row.script);
    EXPECT_TRUE(rig.calculator().isOn);
    EXPECT_EQ(rig.model().keyTakenByOn(), row.taken);
    EXPECT_EQ(rig.calculator().powerError, row.cleared);
    // Clearing must change X and powerError together; a row that keeps memory must still find the
    // 7 and no error.
    EXPECT_EQ(rig.calculator().x == Value(DecimalFloat::zero()), row.cleared);
    EXPECT_EQ(rig.calculator().marksSwapped, row.marksSwapped);
    EXPECT_EQ(rig.beeps, 0);
}

// In the last row the first ON wakes the calculator with nothing held, the second switches it off
// while minus is down, and the third switches it on and clears.
INSTANTIATE_TEST_SUITE_P(
    Model, OnCombination,
    ::testing::Values(Combination{"MinusHeldBeforeOn", "held:minus down:on up", Key::subtract, true, false},
                      Combination{"DotHeldBeforeOn", "held:dot down:on up", Key::dot, false, true},
                      Combination{"BothHeldDotWins", "held:both down:on up", Key::dot, false, true},
                      Combination{"NothingHeld", "down:on up", std::nullopt, false, false},
                      Combination{"MinusGoesDownWhileOnIsHeld", "down:on held:minus up", Key::subtract, true, false},
                      Combination{"MinusHeldAfterOnWasReleased", "down:on up held:minus", std::nullopt, false, false},
                      Combination{"MinusHeldWhileSwitchingOff", "down:on up held:minus down:on up down:on up",
                                  Key::subtract, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OnCombination, SwitchingOffWithMinusHeldKeepsMemory) {
    ModelRig rig;
    rig.strokes("d7 enter");
    // The calculator is on here, so ON switches it off; minus must neither clear memory nor be
    // recorded as taken.
    rig.perform("held:minus down:on up");
    EXPECT_FALSE(rig.calculator().isOn);
    EXPECT_EQ(rig.model().keyTakenByOn(), std::nullopt);
    rig.perform("held:none on");
    EXPECT_EQ(rig.display(), " 7.0000");
}

TEST(OnCombination, TheTakenKeyIsSwallowedUntilItsRelease) {
    ModelRig rig;
    rig.strokes("on");
    rig.perform("held:minus down:on up");
    ASSERT_EQ(rig.model().keyTakenByOn(), Key::subtract);
    // The second argument is true for a release. Asking about another key, down or up, must leave
    // the record as it is.
    EXPECT_FALSE(rig.model().isKeyTakenByOn(Key::dot, false));
    EXPECT_FALSE(rig.model().isKeyTakenByOn(Key::dot, true));
    EXPECT_TRUE(rig.model().isKeyTakenByOn(Key::subtract, false)) << "auto-repeated key-down";
    EXPECT_EQ(rig.model().keyTakenByOn(), Key::subtract);
    const int notified = rig.notifications;
    EXPECT_TRUE(rig.model().isKeyTakenByOn(Key::subtract, true));
    EXPECT_EQ(rig.model().keyTakenByOn(), std::nullopt);
    EXPECT_EQ(rig.notifications, notified + 1) << "views that show the taken key redraw";
    // The first release used up the record, so a second one is no longer swallowed.
    EXPECT_FALSE(rig.model().isKeyTakenByOn(Key::subtract, true));
}

TEST(OnCombination, AnotherKeyGoingDownForgetsTheTakenKey) {
    ModelRig rig;
    rig.strokes("on");
    rig.perform("held:dot down:on up held:none");
    ASSERT_EQ(rig.model().keyTakenByOn(), Key::dot);
    // The key goes straight to the model here, without asking isKeyTakenByOn first, so keyDown
    // itself must decide whether the record stays.
    rig.model().keyDown(Key::dot);
    EXPECT_EQ(rig.model().keyTakenByOn(), Key::dot) << "the taken key itself keeps it";
    rig.model().keyUp();
    rig.model().keyDown(Key::d4);
    EXPECT_EQ(rig.model().keyTakenByOn(), std::nullopt);
}

} // namespace
} // namespace vexor
