#include "StateSamples.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

TEST(Restore, NoBytesGiveTheNewCalculator) { EXPECT_EQ(restoreForLaunch(std::nullopt), Calculator{}); }

TEST(Restore, ARunInProgramModeComesBackStoppedInRunModeWithNothingPending) {
    const Calculator saved = test::everyOptionalCalculator();
    ASSERT_TRUE(saved.running && saved.programMode && saved.pausing && saved.transient && saved.heldAction &&
                saved.wakingWithOn && !saved.entryKeys.empty());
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
    EXPECT_EQ(restored, expected);
    // What survives a restart: the program, its counter, the SOLVE and the
    // integration in progress, the error on display.
    EXPECT_EQ(restored.pc, saved.pc);
    EXPECT_EQ(restored.solve, saved.solve);
    EXPECT_EQ(restored.error, saved.error);
}

TEST(Restore, UndecodableBytesAreReported) {
    EXPECT_THROW(restoreForLaunch(std::string_view("{}")), StateDecodingError);
    EXPECT_THROW(restoreForLaunch(std::string_view("")), StateDecodingError);
}

} // namespace
} // namespace vexor
