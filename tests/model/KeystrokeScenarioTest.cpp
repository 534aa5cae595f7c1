// Keystroke scenarios through the model on virtual time: taps and held keys,
// SST and BST repeat, program runs with the flashing indicator and PSE,
// blinking after overflow and the ON combinations with computer keys. Every
// scenario runs twice: once with a scheduler that withdraws cancelled
// callbacks, once with one that still runs them late, which the model must
// ignore.

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vexor {
namespace {

// LBL A, 1, 2, RTN: leaves 12 in X.
constexpr const char* kTwelve = "shiftF sst sqrt d1 d2 shiftG gsb";
// LBL A, 1, +, GTO A: counts up for ever, one in X per four steps.
constexpr const char* kCounter = "shiftF sst sqrt d1 add gto sqrt";
// LBL A, 1, PSE, 2, RTN.
constexpr const char* kPause = "shiftF sst sqrt d1 shiftF rs d2 shiftG gsb";
// LBL A, 0, 1/x: error 0 on line 3.
constexpr const char* kFailing = "shiftF sst sqrt d0 inv";
// 9.999999999 x 10^99 squared overflows and sets flag 9.
constexpr const char* kOverflow = "d9 eex d9 d9 enter multiply";

struct Check {
    const char* actions;
    const char* display; // after the actions; "" is a blank display
};

struct Scenario {
    const char* name;
    const char* program; // keyed in program mode first (none when empty)
    const char* setup;   // run-mode keys before the checks
    std::vector<Check> checks;
};

const std::vector<Scenario>& scenarios() {
    static const std::vector<Scenario> table{
        {"TapShowsTheLineForAWhileThenRuns",
         kTwelve,
         "",
         {{"tap:rs", " 001-42,21,11"}, {"wait:1199", " 001-42,21,11"}, {"wait:1", " 12.0000"}}},
        {"HeldRunStopShowsTheLineUntilRelease",
         kTwelve,
         "",
         {{"down:rs", " 001-42,21,11"}, {"wait:5000", " 001-42,21,11"}, {"up", "  Running"}, {"wait:0", " 12.0000"}}},
        {"LaterKeyCancelsTheTapRelease", kTwelve, "", {{"tap:rs wait:500 down:d5", " 5"}, {"up wait:2000", " 5"}}},
        {"TapOfADigitReleasesAtOnce", "", "", {{"tap:d4", " 4"}, {"tap:enter", " 4.0000"}}},
        {"HeldSstInRunModeStepsAtRelease",
         kTwelve,
         "",
         {{"down:sst", " 001-42,21,11"},
          {"wait:3000", " 001-42,21,11"},
          {"up", " 0.0000"},
          {"down:sst", " 002-     1"},
          {"up", " 1"}}},
        {"HeldSstInProgramModeRepeats",
         kTwelve,
         "shiftG rs",
         {{"down:sst", " 001-42,21,11"},
          {"wait:599", " 001-42,21,11"},
          {"wait:1", " 002-     1"},
          {"wait:149", " 002-     1"},
          {"wait:1", " 003-     2"},
          {"wait:150", " 004- 43 32"},
          {"up wait:1000", " 004- 43 32"}}},
        {"HeldBstInProgramModeRepeatsBackward",
         kTwelve,
         "shiftG rs",
         {{"shiftG down:sst", " 004- 43 32"},
          {"wait:600", " 003-     2"},
          {"wait:150", " 002-     1"},
          {"up wait:1000", " 002-     1"}}},
        {"AnotherKeyEndsTheRepeat",
         kTwelve,
         "shiftG rs",
         {{"down:sst wait:600", " 002-     1"}, {"down:shiftF wait:1000", " 002-     1"}}},
        {"RunningIndicatorFlashesInPhaseWithTheRun",
         kCounter,
         "",
         {{"down:rs up", "  Running"},
          {"wait:0", "  Running"},
          {"wait:285", "  Running"},
          {"wait:15", ""},
          {"wait:285", ""},
          {"wait:15", "  Running"}}},
        {"AnyKeyStopsARun", kCounter, "", {{"down:rs up wait:100 down:d5", " 44.0000"}, {"up wait:1000", " 44.0000"}}},
        {"PseShowsXForOneSecond",
         kPause,
         "",
         {{"down:rs up wait:0", " 1.0000"}, {"wait:999", " 1.0000"}, {"wait:1", " 2.0000"}}},
        {"KeyDuringThePauseStopsTheProgram", kPause, "", {{"down:rs up wait:500 d7", " 7"}, {"wait:2000", " 7"}}},
        {"ErrorStopsTheRunAndShowsSteadily",
         kFailing,
         "",
         {{"down:rs up wait:0", "  Error  0"}, {"wait:300", "  Error  0"}, {"wait:300", "  Error  0"}}},
        {"OverflowBlinks",
         "",
         kOverflow,
         {{"wait:299", " 9.999999 99"},
          {"wait:1", ""},
          {"wait:299", ""},
          {"wait:1", " 9.999999 99"},
          {"wait:300", ""}}},
        {"ClearingFlag9MakesTheDisplaySteady",
         "",
         kOverflow,
         {{"wait:300", ""},
          {"shiftG d5 d9", " 9.999999 99"},
          {"wait:300", " 9.999999 99"},
          {"wait:900", " 9.999999 99"}}},
        {"StartingAProgramStopsTheBlinking",
         kCounter,
         kOverflow,
         {{"wait:300", ""},
          {"down:rs", ""}, // the held line is dark too while the display blinks
          {"up wait:0", "  Running"},
          {"wait:15", "  Running"}}},
        {"OnWithMinusHeldClearsAllMemory",
         "",
         "d7 enter on",
         {{"held:minus down:on", ""}, {"up held:none", "  Pr Error"}, {"d1", " 0.0000"}}},
        {"OnWithDotHeldExchangesTheMarks", "", "d7 enter on", {{"held:dot down:on up held:none", " 7,0000"}}},
        {"DotWinsWhenBothAreHeld", "", "d7 enter on", {{"held:both down:on up held:none", " 7,0000"}}},
        {"OnAloneSwitchesOnNormally", "", "d7 enter on", {{"down:on up", " 7.0000"}}},
    };
    return table;
}

class KeystrokeScenario : public ::testing::TestWithParam<std::tuple<Scenario, bool>> {};

TEST_P(KeystrokeScenario, ShowsWhatTheCalculatorShows) {
    const auto& [scenario, honoursCancel] = GetParam();
    test::ModelRig rig(honoursCancel);
    if (*scenario.program != '\0') rig.program(scenario.program);
    rig.perform(scenario.setup);
    for (const Check& check : scenario.checks) {
        SCOPED_TRACE(std::string("after \"") + check.actions + "\"");
        rig.perform(check.actions);
        EXPECT_EQ(rig.display(), check.display);
    }
}

INSTANTIATE_TEST_SUITE_P(Model, KeystrokeScenario,
                         ::testing::Combine(::testing::ValuesIn(scenarios()), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Withdrawn" : "_LateCallbacks");
                         });

} // namespace
} // namespace vexor
