/*
 * Applies tokens one at a time to a calculator held by the test, so that the state can be checked
 * between them and not just at the end. afterTokens builds the starting state, and applyToken
 * carries out one parsed token with a bound on program steps and tells whether the run finished or
 * hit that bound. The display is compared as text, next to fields such as pc and running that a
 * user cannot see.
 */
#include "cli/Runner.h"
#include "CliTestSupport.h"
#include "cli/Output.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace vexor::cli {
namespace {

// The result is dereferenced unchecked, so the text must be a valid token.
Token token(const char* text) { return *parseToken(text); }

std::string shown(const Calculator& c) { return displayText(lcd(c)); }

TEST(Runner, StrokeIsPressThenRelease) {
    Calculator c = test::afterTokens("d4 d2");
    EXPECT_EQ(shown(c), " 42        ");
    EXPECT_EQ(applyToken(c, token("enter"), 10), RunEnd::finished);
    EXPECT_EQ(shown(c), " 42.0000    ");
}

TEST(Runner, OnHeldWithSubtractClearsAllMemory) {
    Calculator c = test::afterTokens("d4 d2 enter shiftG d8");
    ASSERT_EQ(c.trigMode, Calculator::TrigMode::radians);
    applyToken(c, token("on"), 10); // off
    // Holds ON while subtract is struck. This counts only while the calculator is being switched
    // on, which is why it was switched off first.
    applyToken(c, token("on+subtract"), 10);
    EXPECT_TRUE(c.powerError);
    EXPECT_EQ(c.trigMode, Calculator::TrigMode::degrees);
    EXPECT_FALSE(c.wakingWithOn.has_value()); // ON has come up again
    EXPECT_NE(shown(c).find("Pr Error"), std::string::npos);
    applyToken(c, token("d1"), 10); // only removes the notice
    // The digit itself is lost: had it been entered, the display would show 1.
    EXPECT_EQ(shown(c), " 0.0000     ");
}

TEST(Runner, OnHeldWithDotExchangesTheMarks) {
    // The first on switches the calculator off, and the second, held with the dot, wakes it.
    Calculator c = test::afterTokens("on on+dot");
    EXPECT_TRUE(c.marksSwapped);
    EXPECT_TRUE(c.isOn);
    EXPECT_EQ(shown(c), " 0,0000     ");
}

TEST(Runner, HeldKeyShowsUntilItComesUp) {
    Calculator c = test::afterTokens(test::kTwoProgram);
    applyToken(c, token("gsb"), 10);
    // down: presses without letting go. Until the up token the display shows the line the program
    // will start at, and nothing runs.
    applyToken(c, token("down:sqrt"), 10);
    EXPECT_EQ(shown(c), " 001-42,21,11");
    EXPECT_FALSE(c.running);
    EXPECT_EQ(applyToken(c, token("up"), 100), RunEnd::finished);
    EXPECT_EQ(shown(c), " 2.0000     ");
    EXPECT_EQ(c.pc, 0);
}

TEST(Runner, StartedProgramRunsToItsEnd) {
    Calculator c = test::afterTokens(test::kTwoProgram);
    applyToken(c, token("gsb"), 10);
    // The bound equals the number of lines, so a program that ends on its last allowed step counts
    // as finished.
    EXPECT_EQ(applyToken(c, token("sqrt"), 4), RunEnd::finished); // LBL, 2, ENTER, RTN
    EXPECT_FALSE(c.running);
    EXPECT_EQ(shown(c), " 2.0000     ");
}

TEST(Runner, StepBoundStopsAsAKeyStopsIt) {
    // A bound of 0 stops before the first step, 1 stops after LBL A, and 1000 goes round the loop
    // many times.
    for (std::uint64_t bound : {0u, 1u, 1000u}) {
        SCOPED_TRACE(bound);
        Calculator c = test::afterTokens(test::kEndlessLoop);
        applyToken(c, token("gsb"), 10);
        EXPECT_EQ(applyToken(c, token("sqrt"), bound), RunEnd::stepBound);
        EXPECT_FALSE(c.running);
        EXPECT_FALSE(c.pausing);
        EXPECT_FALSE(c.transient.has_value());
        EXPECT_FALSE(c.heldAction.has_value());
        // Hitting the bound is reported by the return value alone and is no error of the
        // calculator.
        EXPECT_EQ(errorNumber(c.error), std::nullopt);
        // GSB A starts at line 001 (LBL A); line 002 (GTO A) goes back to it,
        // so after an even number of steps line 001 is next again.
        EXPECT_EQ(c.pc, bound % 2 == 0 ? 1 : 2);
    }
}

TEST(Runner, PauseDoesNotWait) {
    // LBL A, PSE, 7, RTN.
    Calculator c = test::afterTokens("shiftG rs shiftF sst sqrt shiftF rs d7 shiftG gsb shiftG rs");
    applyToken(c, token("gsb"), 10);
    // The lines after PSE run within this same call, so the 7 that follows it is already on the
    // display.
    EXPECT_EQ(applyToken(c, token("sqrt"), 100), RunEnd::finished);
    EXPECT_FALSE(c.pausing);
    EXPECT_EQ(shown(c), " 7.0000     ");
}

TEST(Runner, SingleStepAtTheRelease) {
    // RTN from the keyboard goes back to line 000.
    Calculator c = test::afterTokens(std::string(test::kTwoProgram) + " shiftG gsb");
    ASSERT_EQ(c.pc, 0);
    applyToken(c, token("down:sst"), 10);
    EXPECT_EQ(shown(c), " 001-42,21,11");
    applyToken(c, token("up"), 10);
    EXPECT_EQ(c.pc, 2);
    applyToken(c, token("sst"), 10);
    EXPECT_EQ(c.pc, 3);
    EXPECT_EQ(shown(c), " 2         ");
}

} // namespace
} // namespace vexor::cli
