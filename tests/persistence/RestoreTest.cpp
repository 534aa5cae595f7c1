#include "persistence/Restore.h"
#include "StateSamples.h"
#include "engine/Engine.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

TEST(Restore, NoBytesGiveTheNewCalculator) { EXPECT_EQ(restoreForLaunch(std::nullopt), Calculator{}); }

TEST(Restore, ARunInProgramModeComesBackStoppedInRunModeWithNothingPending) {
    const Calculator saved = test::everyOptionalCalculator();
    ASSERT_TRUE(saved.running && saved.programMode && saved.pausing && saved.transient && saved.heldAction &&
                saved.wakingWithOn && !saved.entryKeys.empty() && saved.fAfterPrefix);
    const std::string document = encodeState(saved);
    const Calculator restored = restoreForLaunch(document);

    Calculator expected = saved;
    expected.transient.reset();
    expected.heldAction.reset();
    expected.programMode = false;
    expected.running = false;
    expected.pausing = false;
    expected.wakingWithOn.reset();
    expected.entryKeys.clear();
    expected.fAfterPrefix.reset();
    EXPECT_EQ(restored, expected);
    // What survives a restart: the program, its counter, the SOLVE and the
    // integration in progress, the error on display.
    EXPECT_EQ(restored.pc, saved.pc);
    EXPECT_EQ(restored.solve, saved.solve);
    EXPECT_EQ(restored.error, saved.error);
}

// STO, then an f held aside: after a restart neither the prefix nor the f
// remains, so the next key is unshifted and f is not lit.
TEST(Restore, NoFHeldAsideSurvivesTheRestart) {
    Calculator saved;
    ASSERT_TRUE(press(saved, Key::sto));
    ASSERT_TRUE(press(saved, Key::shiftF));
    ASSERT_EQ(saved.fAfterPrefix, true);
    ASSERT_TRUE(lcd(saved).f);
    Calculator restored = restoreForLaunch(encodeState(saved));
    EXPECT_FALSE(lcd(restored).f);
    press(restored, Key::d7); // a digit, not FIX
    releaseHeldKey(restored);
    EXPECT_TRUE(restored.entering);
    EXPECT_EQ(restored.format, DecimalFloat::Format::fix);
    EXPECT_EQ(restored.places, 4);
}

TEST(Restore, UndecodableBytesAreReported) {
    EXPECT_THROW(restoreForLaunch(std::string_view("{}")), StateDecodingError);
    EXPECT_THROW(restoreForLaunch(std::string_view("")), StateDecodingError);
}

} // namespace
} // namespace vexor
