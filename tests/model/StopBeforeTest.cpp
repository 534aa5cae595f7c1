// SPDX-License-Identifier: GPL-3.0-or-later
// A debugger's breakpoints through the model's stop predicate: a run stops
// before the marked line exactly as R/S pressed there would leave it (the
// oracle is the engine stepping the same program and pressing R/S when the
// marked line is next), R/S and SST go on from it, and a mark never reached
// changes nothing the program computes.

#include "ModelTestSupport.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vexor {
namespace {

struct StopCase {
    const char* name;
    const char* program; // keyed in program mode
    const char* start;   // keys that start the run
    std::set<int> marks;
    int stops; // how many stops to follow, each resumed with R/S
};

// The engine alone: the keys of the program and the start, then steps until
// the next line is marked (the first step of each run excepted), where R/S
// is pressed as a user would.
Calculator engineStops(const StopCase& c) {
    Calculator calc;
    const auto keysOf = [&](std::string_view names) {
        for (Key key : test::keys(names)) {
            press(calc, key);
            releaseHeldKey(calc);
        }
    };
    keysOf("shiftG rs");
    keysOf(c.program);
    keysOf("shiftG rs shiftG gsb");
    for (int stop = 0; stop < c.stops; ++stop) {
        keysOf(stop == 0 ? c.start : "rs");
        bool first = true;
        for (int guard = 0; calc.running && guard < 100000; ++guard) {
            const int next = std::max(calc.pc, 1);
            if (!first && next <= static_cast<int>(calc.program.size()) && c.marks.contains(next)) {
                press(calc, Key::rs);
                releaseHeldKey(calc);
                break;
            }
            first = false;
            step(calc);
        }
    }
    return calc;
}

class StopBefore : public ::testing::TestWithParam<std::tuple<StopCase, bool>> {};

TEST_P(StopBefore, LeavesTheCalculatorAsRSPressedBeforeTheMarkedLine) {
    const StopCase& c = std::get<0>(GetParam());
    const bool fullSpeed = std::get<1>(GetParam());
    test::ModelRig rig;
    std::set<int> asked;
    rig.model().setStopBefore([&](int line) {
        asked.insert(line);
        return c.marks.contains(line);
    });
    rig.model().setFullSpeed(fullSpeed);
    rig.program(c.program);
    for (int stop = 0; stop < c.stops; ++stop) {
        rig.strokes(stop == 0 ? c.start : "rs");
        for (int guard = 0; rig.model().programRuns() && guard < 10000; ++guard) rig.wait(15);
        ASSERT_FALSE(rig.model().programRuns());
    }
    const Calculator expected = engineStops(c);
    EXPECT_EQ(rig.calculator(), expected);
    EXPECT_FALSE(asked.empty());
    // SST goes on from the stop: the marked line runs as the next step.
    const int before = rig.calculator().pc;
    rig.strokes("sst");
    if (c.marks.contains(before)) {
        EXPECT_EQ(rig.calculator().pc, before + 1);
    }
}

// LBL A, 1, +, GTO A counts rounds in X; LBL B sums 5 down to 1 with DSE
// (ten lines, the loop from line 5 to line 9).
constexpr const char* kCounter = "shiftF sst sqrt d1 add gto sqrt";
constexpr const char* kSum = "shiftF sst ex d5 sto d0 d0 shiftF sst d1 rcl d0 add shiftF d5 d0 gto d1 shiftG gsb";

const StopCase kStopCases[] = {
    {"counterStopsBeforeAdd", kCounter, "rs", {3}, 1},     {"counterThirdRound", kCounter, "rs", {3}, 3},
    {"counterAtItsLabel", kCounter, "rs", {1}, 2},         {"sumInsideTheLoop", kSum, "gsb ex", {7}, 2},
    {"sumNeverMarkedRunsToTheEnd", kSum, "gsb ex", {}, 1}, {"sumMarkAfterTheReturn", kSum, "gsb ex", {40}, 1},
};

INSTANTIATE_TEST_SUITE_P(Runs, StopBefore,
                         ::testing::Combine(::testing::ValuesIn(kStopCases), ::testing::Values(false, true)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "FullSpeed" : "Pace");
                         });

// A run that starts on a marked line runs it: R/S at a stop goes on.
TEST(StopBeforeRun, ResumingFromAMarkRunsTheMarkedLine) {
    test::ModelRig rig;
    rig.model().setStopBefore([](int line) { return line == 3; });
    rig.program(kCounter);
    rig.strokes("rs");
    rig.wait(15);
    ASSERT_FALSE(rig.model().programRuns());
    EXPECT_EQ(rig.calculator().pc, 3);
    rig.strokes("rs");
    rig.wait(15);
    EXPECT_EQ(rig.calculator().pc, 3);
    // The second round's 1 is keyed over the first round's sum, not yet added.
    const DecimalFloat* x = rig.calculator().x.number();
    const DecimalFloat* y = rig.calculator().y.number();
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(DecimalFloat::integerMagnitude(*x), 1);
    EXPECT_EQ(DecimalFloat::integerMagnitude(*y), 1);
    EXPECT_FALSE(rig.calculator().entering);
}

} // namespace
} // namespace vexor
