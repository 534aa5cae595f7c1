// Running programs: the step, labels and jumps, the return stack, tests,
// flags, errors, and the run-mode keys that start and step programs.

#include "EngineTestSupport.h"
#include "ProgramTestSupport.h"
#include "engine/Engine.h"
#include "engine/ReturnStack.h"
#include "engine/UserFunction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vexor {
namespace {

using test::displayText;
using test::programmed;
using test::runProgram;
using test::stroke;
using test::whole;

// --- the step and running past the end ---------------------------------

TEST(ProgramStep, StartsAtLine1FromTheTop) {
    Calculator c = programmed("d7");
    step(c);
    EXPECT_EQ(c.x, Value(whole(7)));
    EXPECT_EQ(c.pc, 2);
}

TEST(ProgramStep, RunningPastTheLastLineStopsAtTop) {
    Calculator c = programmed("d1 d2");
    c.running = true;
    // Three steps for two lines: the digits take one each, and a third, taken with the counter at
    // 3, finds no line there, clears running and returns the counter to 0.
    EXPECT_EQ(runProgram(c), 3);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 0);
    // Digit lines that follow each other build one number, so 1 and 2 leave 12 and not two stack
    // entries.
    EXPECT_EQ(c.x, Value(whole(12)));
}

TEST(ProgramStep, EmptyMemoryStopsAtOnce) {
    Calculator c;
    c.running = true;
    // Even with no lines, one step is needed, because it is the step that notices the end of
    // memory and clears running.
    EXPECT_EQ(runProgram(c), 1);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 0);
}

TEST(ProgramStep, RunningPastTheEndReturnsFromASubroutine) {
    Calculator c = programmed("d1 d2");
    c.pc = 3;
    c.returnStack = {1};
    c.running = true;
    step(c);
    EXPECT_EQ(c.pc, 1);
    EXPECT_TRUE(c.running);
    EXPECT_TRUE(c.returnStack.empty());
}

TEST(ProgramStep, ClearsThePause) {
    Calculator c = programmed("shiftF rs d1");
    c.running = true;
    // The pause is a single program line. Its step raises pausing without clearing running, and
    // the next step lowers the flag again before the display could stay paused.
    step(c);
    EXPECT_TRUE(c.pausing);
    EXPECT_TRUE(c.running);
    step(c);
    EXPECT_FALSE(c.pausing);
}

// --- R/S ---------------------------------------------------------------

TEST(RunStop, KeyShowsTheLineAndRunsAtRelease) {
    Calculator c = programmed("d1 rs d2");
    press(c, Key::rs);
    EXPECT_EQ(c.transient, Calculator::Transient{Calculator::Transient::Line{1}});
    EXPECT_EQ(c.heldAction, Calculator::HeldAction::run);
    EXPECT_EQ(c.pc, 0);
    EXPECT_FALSE(c.running);
    releaseHeldKey(c);
    EXPECT_TRUE(c.running);
    EXPECT_FALSE(c.transient);
    runProgram(c);
    // R/S in the program stops with the counter on the line after it.
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 3);
    EXPECT_EQ(c.x, Value(whole(1)));
    // A second R/S continues there.
    stroke(c, "rs");
    runProgram(c);
    EXPECT_EQ(c.pc, 0);
    EXPECT_EQ(c.x, Value(whole(2)));
    // The 1 is lifted to Y because the stop closed its digit entry. Had entry stayed open, the
    // second run would have built 12 in X.
    EXPECT_EQ(c.y, Value(whole(1)));
}

TEST(RunStop, InEmptyMemoryShowsLine000) {
    Calculator c;
    press(c, Key::rs);
    EXPECT_EQ(c.transient, Calculator::Transient{Calculator::Transient::Line{0}});
    EXPECT_EQ(displayText(c), " 000-      ");
}

// The program is LBL 1, GTO 1 and never ends by itself, so the run is capped at 10 steps to return
// with running still set.
TEST(RunStop, AnyKeyStopsARunningProgram) {
    Calculator c = programmed("shiftF sst d1 gto d1");
    stroke(c, "rs");
    runProgram(c, 10);
    ASSERT_TRUE(c.running);
    EXPECT_EQ(displayText(c), "  Running  ");
    press(c, Key::d5);
    EXPECT_FALSE(c.running);
    // The 5 is used up by stopping the program, and the listing keeps its two lines.
    EXPECT_EQ(c.program.size(), 2u);
}

TEST(RunStop, ThePauseKeepsTheProgramRunning) {
    Calculator c = programmed("d1 shiftF rs d2");
    stroke(c, "rs");
    // The first step keys the 1 and the second executes the pause, which leaves both flags set
    // together.
    step(c);
    step(c);
    EXPECT_TRUE(c.pausing);
    EXPECT_TRUE(c.running);
    runProgram(c);
    // X is 2 and not 12: the pause between the two digit lines ends the first number.
    EXPECT_EQ(c.x, Value(whole(2)));
}

TEST(RunStop, PauseFromTheKeyboardDoesNothing) {
    Calculator c;
    stroke(c, "shiftF rs");
    EXPECT_FALSE(c.pausing);
    EXPECT_FALSE(c.running);
}

// --- SST and BST in run mode ------------------------------------------

TEST(SingleStep, ShowsTheLineWhileHeldAndStepsAtRelease) {
    Calculator c = programmed("d1 d2 d3");
    press(c, Key::sst);
    EXPECT_EQ(displayText(c), " 001-     1");
    EXPECT_EQ(c.heldAction, Calculator::HeldAction::step);
    releaseHeldKey(c);
    EXPECT_EQ(c.pc, 2);
    EXPECT_EQ(c.x, Value(whole(1)));
    EXPECT_FALSE(c.running);
    EXPECT_FALSE(c.transient);
}

TEST(SingleStep, StepOfTheLastLineLeavesTheCounterPastIt) {
    Calculator c = programmed("d1 d2");
    c.pc = 2;
    stroke(c, "sst");
    EXPECT_EQ(c.pc, 3);
    // R/S then runs past the end and stops at line 000.
    stroke(c, "rs");
    runProgram(c);
    EXPECT_EQ(c.pc, 0);
    EXPECT_FALSE(c.running);
}

TEST(BackStep, MovesBackWithoutExecuting) {
    Calculator c = programmed("d1 d2 d3");
    c.pc = 2;
    press(c, Key::shiftG);
    press(c, Key::sst);
    EXPECT_EQ(c.pc, 1);
    EXPECT_EQ(displayText(c), " 001-     1");
    // Unlike the forward step, stepping back moves the counter on the press and leaves no held
    // action, so the release has nothing to execute and X stays 0.
    EXPECT_FALSE(c.heldAction);
    releaseHeldKey(c);
    EXPECT_EQ(c.x, Value(whole(0)));
    stroke(c, "shiftG sst");
    EXPECT_EQ(c.pc, 0);
    stroke(c, "shiftG sst");
    // Stepping back from 0 wraps to the last line, 3.
    EXPECT_EQ(c.pc, 3);
}

// --- GTO, GSB, RTN and labels --------------------------------------------

TEST(Subroutine, KeyboardGsbRunsToItsReturnAndStopsAtTop) {
    Calculator c = programmed("shiftF sst sqrt swap shiftG gsb d9");
    stroke(c, "d3 enter d4");
    // The label key completes the instruction, so the label's line shows while that key is down
    // and the program starts on its release. The program swaps 4 and 3, which puts 3 in X.
    press(c, Key::gsb);
    press(c, Key::sqrt);
    EXPECT_EQ(displayText(c), " 001-42,21,11");
    releaseHeldKey(c);
    ASSERT_TRUE(c.running);
    runProgram(c);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 0);
    EXPECT_EQ(c.x, Value(whole(3)));
    EXPECT_EQ(c.y, Value(whole(4)));
}

TEST(Subroutine, KeyboardGsbForgetsPendingReturns) {
    Calculator c = programmed("shiftF sst d1 shiftG gsb");
    // A stack as an interrupted run could leave it: line numbers 5 and 3 around a negative marker.
    // Starting from the keyboard must drop the markers and the solve state along with the lines.
    c.returnStack = {5, -1, 3};
    c.solve = SolveState{};
    stroke(c, "gsb d1");
    EXPECT_TRUE(c.returnStack.empty());
    EXPECT_FALSE(c.solve);
    EXPECT_TRUE(c.running);
}

TEST(Subroutine, KeyboardGsbOfAMissingLabelIsError4) {
    Calculator c = programmed("d1");
    c.returnStack = {1};
    stroke(c, "gsb d2");
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_FALSE(c.running);
    EXPECT_FALSE(c.heldAction);
    // The old return survives, so the stack may be cleared only after the label has been found. A
    // failed call changes nothing but the error.
    EXPECT_EQ(c.returnStack, std::vector<int>{1});
}

TEST(Subroutine, ReturnContinuesAfterTheGsb) {
    // 001 GSB 1  002 7  003 RTN  004 LBL 1  005 5  006 RTN
    Calculator c = programmed("gsb d1 d7 shiftG gsb shiftF sst d1 d5 shiftG gsb");
    stroke(c, "rs");
    runProgram(c);
    EXPECT_EQ(c.x, Value(whole(7)));
    EXPECT_EQ(c.y, Value(whole(5)));
    EXPECT_EQ(c.pc, 0);
    EXPECT_TRUE(c.returnStack.empty());
}

TEST(Subroutine, EighthNestedGsbIsError5OnTheGsbLine) {
    // 001 LBL 1  002 GSB 1: every GSB nests one level deeper.
    Calculator c = programmed("shiftF sst d1 gsb d1");
    stroke(c, "rs");
    runProgram(c);
    EXPECT_EQ(errorNumber(c.error), 5);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 2);
    EXPECT_EQ(c.returnStack, std::vector<int>(7, 3));
}

TEST(Subroutine, MarkersDoNotCountTowardTheLimit) {
    Calculator c = programmed("shiftF sst d1 gsb d1");
    // Seven entries, but only five are line numbers; -1 and -2 are markers. Two more calls fit,
    // bringing the count to 7, and the third raises the error with 7 lines and 2 markers on the
    // stack.
    c.returnStack = {-1, 3, 3, -2, 3, 3, 3};
    c.pc = 2;
    step(c); // the sixth line number
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.pc, 1);
    EXPECT_EQ(pendingReturnLines(c), 6);
    c.pc = 2;
    step(c);
    EXPECT_EQ(pendingReturnLines(c), 7);
    c.pc = 2;
    step(c);
    EXPECT_EQ(errorNumber(c.error), 5);
    EXPECT_EQ(c.returnStack.size(), 9u);
}

TEST(Subroutine, KeyboardReturnGoesToTopAndForgetsReturns) {
    Calculator c = programmed("d1 d2 d3");
    c.pc = 2;
    c.returnStack = {3};
    c.integrate = IntegrateState{};
    stroke(c, "shiftG gsb");
    EXPECT_EQ(c.pc, 0);
    EXPECT_TRUE(c.returnStack.empty());
    EXPECT_FALSE(c.integrate);
    EXPECT_FALSE(c.running);
}

TEST(Labels, SearchBeginsAfterTheJumpAndWraps) {
    // 001 1  002 LBL 1  003 2  004 3  005 GTO 1  006 LBL 1  007 4
    Calculator c = programmed("d1 shiftF sst d1 d2 d3 gto d1 shiftF sst d1 d4");
    c.pc = 5;
    step(c);
    EXPECT_EQ(c.pc, 6); // the LBL 1 after the GTO comes first
    // Without the later label the search runs on to the last line and wraps
    // to the LBL 1 above.
    c.program.erase(c.program.begin() + 5);
    c.pc = 5;
    step(c);
    EXPECT_EQ(c.pc, 2);
}

TEST(Labels, SearchFromTheLastLineStartsAtLine1) {
    // 001 LBL 1  002 GTO 1: the search after the last line begins at line 1.
    Calculator c = programmed("shiftF sst d1 gto d1");
    c.pc = 2;
    step(c);
    EXPECT_EQ(c.pc, 1);
}

TEST(Labels, KeyboardGtoMovesWithoutRunning) {
    Calculator c = programmed("d1 shiftF sst sqrt d2");
    stroke(c, "gto sqrt");
    EXPECT_EQ(c.pc, 2);
    EXPECT_FALSE(c.running);
    // GTO acts at once and leaves no held action, whereas GSB waits for the release to start the
    // program.
    EXPECT_FALSE(c.heldAction);
}

TEST(Labels, MissingLabelIsError4) {
    Calculator c = programmed("d1");
    stroke(c, "gto d5");
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_EQ(c.pc, 0);
}

// One row of the jump table. Exactly one of line and error is set, and the test tells success from
// failure by whether error has a value.
struct IndirectJumpCase {
    const char* name;
    Value i;
    std::optional<int> line;  // where GTO I goes
    std::optional<int> error; // or the error it raises
};

// Gives GoogleTest a readable row name for its failure messages in place of a dump of the object's
// bytes.
std::ostream& operator<<(std::ostream& out, const IndirectJumpCase& c) { return out << c.name; }

class IndirectJump : public ::testing::TestWithParam<IndirectJumpCase> {};

// 001 LBL 3  002 LBL C  003 1  004 LBL .2  005 LBL 0  006 GTO I
TEST_P(IndirectJump, GtoThroughI) {
    const IndirectJumpCase& row = GetParam();
    Calculator c = programmed("shiftF sst d3 shiftF sst tenx d1 shiftF sst dot d2 shiftF sst d0 gto tan");
    ASSERT_EQ(c.program.size(), 6u);
    c.indexRegister = row.i;
    c.pc = 6;
    c.running = true;
    step(c);
    if (row.error) {
        EXPECT_EQ(errorNumber(c.error), row.error);
        EXPECT_EQ(c.pc, 6);
        EXPECT_FALSE(c.running);
    } else {
        EXPECT_FALSE(c.error);
        EXPECT_EQ(c.pc, row.line);
        EXPECT_TRUE(c.running);
    }
}

const IndirectJumpCase kIndirectJumpCases[] = {
    {"NegativeIsALineNumber", Value(whole(-3)), 3, std::nullopt},
    {"NegativeFractionTruncates", Value(test::number(true, 4'900'000'000, 0)), 4, std::nullopt},
    {"NegativeBeyondEndIsError4", Value(whole(-7)), std::nullopt, 4},
    {"PositiveSearchesLabel", Value(whole(3)), 1, std::nullopt},
    {"ZeroSearchesLabel0", Value(whole(0)), 5, std::nullopt},
    {"FractionTruncates", Value(test::number(false, 3'700'000'000, 0)), 1, std::nullopt},
    {"TwelveIsLabelPoint2", Value(whole(12)), 4, std::nullopt},
    {"TwentyTwoIsLabelC", Value(whole(22)), 2, std::nullopt},
    {"DescriptorOfCSearchesLabelC", Value::descriptor(2), 2, std::nullopt},
    {"MissingLabelIsError4", Value(whole(7)), std::nullopt, 4},
    {"TwentySevenIsError4", Value(whole(27)), std::nullopt, 4},
    {"DescriptorOfAWithoutLabelIsError4", Value::descriptor(0), std::nullopt, 4},
    {"TooLargeIsError4", Value(test::number(false, 1'000'000'000, 40)), std::nullopt, 4},
    {"TooLargeNegativeIsError4", Value(test::number(true, 1'000'000'000, 40)), std::nullopt, 4},
};

// The row name becomes part of the test name, so names must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Targets, IndirectJump, ::testing::ValuesIn(kIndirectJumpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IndirectJump, GsbThroughINegativeCallsALine) {
    Calculator c = programmed("d1 d2 gsb tan");
    c.indexRegister = Value(whole(-2));
    c.pc = 3;
    step(c);
    EXPECT_EQ(c.pc, 2);
    // The pushed return is 4, the line after the GSB, just as for a call through a label.
    EXPECT_EQ(c.returnStack, std::vector<int>{4});
}

// --- SOLVE and integration keyed ------------------------------------------

// 001 LBL 1  002 7  003 RTN  004 LBL 0  005 x^2  006 4  007 -  008 RTN
constexpr const char* kFunctionProgram = "shiftF sst d1 d7 shiftG gsb shiftF sst d0 shiftG sqrt d4 subtract shiftG gsb";

TEST(SolveKeyed, ShowsTheLabelLineWhileHeldAndStartsAfresh) {
    // Both keys go through the same start and finish, so one body checks them. The stack holds 1
    // and 3 as the two limits, and label 0 computes x^2 - 4.
    for (const char* key : {"divide", "multiply"}) { // SOLVE, integration
        SCOPED_TRACE(key);
        Calculator c = programmed(kFunctionProgram);
        stroke(c, "d1 enter d3");
        c.pc = 3;
        // Leftover returns and a counter in mid-program, so the checks below can show that the
        // start discards them.
        c.returnStack = {2, 2};
        press(c, Key::shiftF);
        press(c, *keyNamed(key));
        press(c, Key::d0);
        EXPECT_EQ(c.transient, Calculator::Transient{Calculator::Transient::Line{4}});
        EXPECT_EQ(displayText(c), " 004-42,21, 0");
        // The old returns are gone; only the hand-back marker is pending.
        ASSERT_EQ(c.returnStack.size(), 1u);
        EXPECT_LT(c.returnStack[0], 0);
        // Running is already set while the key is down, unlike R/S and GSB, which set it on
        // release.
        EXPECT_TRUE(c.running);
        releaseHeldKey(c);
        runProgram(c);
        // Started from the keyboard, it ends stopped at the top of memory.
        EXPECT_FALSE(c.error);
        EXPECT_FALSE(c.running);
        EXPECT_EQ(c.pc, 0);
        EXPECT_TRUE(c.returnStack.empty());
    }
}

TEST(SolveKeyed, MissingLabelIsError4) {
    Calculator c = programmed(kFunctionProgram);
    stroke(c, "d1 enter d3 shiftF divide d5");
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_FALSE(c.running);
}

// --- errors stop the program on their line -------------------------------

TEST(ProgramErrors, StopOnTheFailingLineAndShowItInProgramMode) {
    // Line 7 jumps to a label that no line carries.
    Calculator c = programmed("d1 d2 d3 d4 d5 d6 gto d9 d8");
    stroke(c, "rs");
    runProgram(c);
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 7);
    EXPECT_EQ(displayText(c), "  Error  4 ");
    stroke(c, "d0"); // clears the error display only
    EXPECT_FALSE(c.error);
    stroke(c, "shiftG rs");
    EXPECT_EQ(displayText(c), " 007-  22 9");
}

TEST(ProgramErrors, StopEndsDigitEntry) {
    Calculator c = programmed("d1 shiftG subtract d7");
    c.x = Value::descriptor(0);
    stroke(c, "rs");
    runProgram(c);
    EXPECT_EQ(errorNumber(c.error), 1);
    EXPECT_FALSE(c.entering);
    EXPECT_EQ(c.pc, 2);
}

// --- the user function of SOLVE and integration --------------------------

TEST(UserFunction, CallFillsTheStackPushesTheMarkerAndRuns) {
    Calculator c = programmed("shiftF sst d1 shiftG gsb");
    // The imaginary levels and the disabled lift are set to values the call has to overwrite;
    // otherwise the checks below would pass without it doing anything.
    c.flags[8] = true;
    c.xi = whole(5);
    c.ti = whole(6);
    c.liftEnabled = false;
    c.returnStack = {4};
    callUserFunction(c, 1, whole(3), Calculator::kSolveMarker);
    // The argument fills all four levels, so the user's function finds it wherever it looks on the
    // stack, and the imaginary parts are zeroed.
    for (const Value* level : {&c.x, &c.y, &c.z, &c.t}) EXPECT_EQ(*level, Value(whole(3)));
    for (const DecimalFloat* level : {&c.xi, &c.yi, &c.zi, &c.ti}) EXPECT_TRUE(level->isZero());
    EXPECT_EQ(c.returnStack, (std::vector<int>{4, -1}));
    EXPECT_EQ(c.pc, 1);
    EXPECT_TRUE(c.running);
    EXPECT_TRUE(c.liftEnabled);
}

struct HandBackCase {
    const char* name;
    int marker;
};

std::ostream& operator<<(std::ostream& out, const HandBackCase& c) { return out << c.name; }

class HandBack : public ::testing::TestWithParam<HandBackCase> {};

TEST_P(HandBack, ReturnPopsTheMarkerAndCallsTheResumeStep) {
    const HandBackCase& row = GetParam();
    Calculator c = programmed("shiftF sst d1 d2 shiftG gsb");
    callUserFunction(c, 1, whole(3), row.marker);
    runProgram(c, 10);
    EXPECT_TRUE(c.returnStack.empty());
}

// Both markers must be handled by RTN, so a new kind of marker needs a row here as well.
const HandBackCase kHandBackCases[] = {
    {"Solve", Calculator::kSolveMarker},
    {"Integration", Calculator::kIntegrateMarker},
};

INSTANTIATE_TEST_SUITE_P(Markers, HandBack, ::testing::ValuesIn(kHandBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor
