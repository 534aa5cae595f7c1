// SOLVE and integration from the keyboard and inside programs: small user
// functions keyed into program memory, run step by step until they stop.

#include "EngineTestSupport.h"
#include "KeystrokeSupport.h"
#include "ProgramTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vexor {
namespace {

using test::programmed;
using test::runProgram;
using test::stroke;
using test::whole;

// The functions, each a labelled subroutine (x is in all four stack levels).
constexpr const char* kSquareMinusTwo = "shiftF sst sqrt shiftG sqrt d2 subtract shiftG gsb"; // A: x^2 - 2
constexpr const char* kSquarePlusOne = "shiftF sst ex shiftG sqrt d1 add shiftG gsb";         // B: x^2 + 1
constexpr const char* kSquare = "shiftF sst tenx shiftG sqrt shiftG gsb";                     // C: x^2
constexpr const char* kXMinusCos = "shiftF sst d1 cos subtract shiftG gsb";                   // 1: x - cos x (radians)
constexpr const char* kMinusThree = "shiftF sst yx d3 subtract shiftG gsb";                   // D: x - 3

double real(const Value& v) {
    const DecimalFloat* n = v.number();
    if (n == nullptr) return std::nan("");
    return std::stod(test::numberText(*n));
}

// Runs what the keys started; a stuck run fails the test rather than hanging.
void runToStop(Calculator& c) {
    runProgram(c, 200000);
    ASSERT_FALSE(c.running) << "still running after the step bound";
}

struct Scenario {
    const char* name;
    std::string program;
    const char* keys;         // run-mode keys after the program is stored
    std::optional<int> error; // the error on display when it stops
    std::function<void(const Calculator&)> check;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class SolveIntegrateKeys : public ::testing::TestWithParam<Scenario> {};

TEST_P(SolveIntegrateKeys, RunsToTheExpectedStack) {
    const Scenario& s = GetParam();
    Calculator c = programmed(s.program);
    stroke(c, s.keys);
    runToStop(c);
    EXPECT_EQ(errorNumber(c.error), s.error);
    if (!s.error) {
        EXPECT_FALSE(c.solve.has_value());
        EXPECT_FALSE(c.integrate.has_value());
    }
    s.check(c);
}

const Scenario kScenarios[] = {
    {"SolveSquareMinusTwoFromTheKeyboard", kSquareMinusTwo, "d1 enter d2 shiftF divide sqrt", std::nullopt,
     [](const Calculator& c) {
         const double x = real(c.x);
         const double y = real(c.y);
         EXPECT_TRUE((x == 1.414213562 && y == 1.414213563) || (x == 1.414213563 && y == 1.414213562)) << x << " " << y;
         EXPECT_NEAR(real(c.z), x * x - 2, 1e-9); // the function's value at X
         EXPECT_EQ(c.pc, 0);
         EXPECT_TRUE(c.returnStack.empty());
     }},
    {"SolveXMinusCosineInRadians", kXMinusCos, "shiftG d8 d0 enter d1 shiftF divide d1", std::nullopt,
     [](const Calculator& c) { EXPECT_NEAR(real(c.x), 0.7390851332, 2e-10); }},
    {"SolveZeroAtTheFirstEstimate", kMinusThree, "d3 enter d5 shiftF divide yx", std::nullopt,
     [](const Calculator& c) {
         EXPECT_EQ(c.x, Value(whole(3)));
         EXPECT_EQ(c.y, Value(whole(3)));
         EXPECT_EQ(c.z, Value(whole(0)));
         EXPECT_EQ(c.t, Value(whole(3))); // Y as the function left it
     }},
    {"SolveNoRootShowsError8WithTheBestPoint", kSquarePlusOne, "d1 enter d2 shiftF divide ex", 8,
     [](const Calculator& c) {
         EXPECT_NEAR(real(c.x), 0.0, 1e-3);
         EXPECT_NEAR(real(c.z), real(c.x) * real(c.x) + 1, 1e-9);
         EXPECT_FALSE(c.running);
     }},
    {"SolveWithTheLabelMissing", kSquare, "d1 enter d2 shiftF divide d5", 4,
     [](const Calculator& c) { EXPECT_EQ(c.x, Value(whole(2))); }},
    // The inner start fails; the program stops on it with the outer SOLVE
    // suspended, its marker still pending.
    {"SolveInsideTheSolvedFunction", "shiftF sst sqrt shiftF divide sqrt shiftG gsb", "d1 enter d2 shiftF divide sqrt",
     7,
     [](const Calculator& c) {
         EXPECT_TRUE(c.solve.has_value());
         EXPECT_EQ(c.pc, 2);
         EXPECT_EQ(c.returnStack, std::vector<int>{Calculator::kSolveMarker});
     }},
    {"IntegrateSquareFromTheKeyboard", kSquare, "d0 enter d3 shiftF multiply tenx", std::nullopt,
     [](const Calculator& c) {
         EXPECT_LE(std::abs(real(c.x) - 9.0), real(c.y));
         EXPECT_GT(real(c.y), 0.0);
         EXPECT_LT(real(c.y), 1e-3); // FIX 4
         EXPECT_EQ(c.z, Value(whole(3)));
         EXPECT_EQ(c.t, Value(whole(0)));
         EXPECT_EQ(c.pc, 0);
     }},
    {"IntegrateWithEqualLimitsNeverCallsTheFunction", "shiftF sst sqrt shiftG d4 d1 shiftG gsb",
     "d2 enter d2 shiftF multiply sqrt", std::nullopt,
     [](const Calculator& c) {
         EXPECT_EQ(c.x, Value(whole(0)));
         EXPECT_EQ(c.y, Value(whole(0)));
         EXPECT_EQ(c.z, Value(whole(2)));
         EXPECT_EQ(c.t, Value(whole(2)));
         EXPECT_FALSE(c.flags[1]); // SF 1 in the function never ran
     }},
    // The integrand of 1 from 0 to 2 copies LAST X, the running estimate of
    // the integral, to R4: at the last evaluation it is 2 already.
    {"IntegrandReadsTheEstimateInLastX", "shiftF sst d3 shiftG enter sto d4 d1 shiftG gsb",
     "d0 enter d2 shiftF multiply d3", std::nullopt,
     [](const Calculator& c) {
         EXPECT_EQ(c.x, Value(whole(2)));
         EXPECT_EQ(c.registers[4], Value(whole(2)));
         EXPECT_EQ(c.lastX, Value(whole(2)));
     }},
    // 9 x 10^99 from 0 to 10: the integral clamps and the display blinks.
    {"IntegrateOverflowSetsFlag9", "shiftF sst d2 d9 eex d9 d9 shiftG gsb", "d0 enter d1 d0 shiftF multiply d2",
     std::nullopt,
     [](const Calculator& c) {
         EXPECT_EQ(c.x, Value(DecimalFloat::largest()));
         EXPECT_TRUE(c.flags[9]);
     }},
    {"IntegrateInsideTheIntegrand", "shiftF sst sqrt shiftF multiply sqrt shiftG gsb",
     "d0 enter d1 shiftF multiply sqrt", 7,
     [](const Calculator& c) {
         EXPECT_TRUE(c.integrate.has_value());
         EXPECT_EQ(c.pc, 2);
         EXPECT_EQ(c.returnStack, std::vector<int>{Calculator::kIntegrateMarker});
     }},
    // The integrand of x from 0 to 1 is found by SOLVE: the root of t^2 - x.
    {"SolveInsideTheIntegrand",
     "shiftF sst sqrt sto d0 d1 enter d2 shiftF divide d1 shiftG gsb "
     "shiftF sst d1 shiftG sqrt rcl d0 subtract shiftG gsb",
     "d0 enter d1 shiftF multiply sqrt", std::nullopt,
     [](const Calculator& c) {
         EXPECT_LE(std::abs(real(c.x) - 2.0 / 3.0), real(c.y) + 1e-9);
         EXPECT_EQ(c.z, Value(whole(1)));
     }},
    // SOLVE finds b with the integral of x from 0 to b equal to 2.
    {"IntegrateInsideTheSolvedFunction",
     "shiftF sst sqrt d0 swap shiftF multiply d1 d2 subtract shiftG gsb shiftF sst d1 shiftG gsb",
     "d1 enter d3 shiftF divide sqrt", std::nullopt, [](const Calculator& c) { EXPECT_NEAR(real(c.x), 2.0, 1e-8); }},
};

INSTANTIATE_TEST_SUITE_P(Table, SolveIntegrateKeys, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

// In a program SOLVE goes on after its line when it finds a root and skips
// that line when it finds none; neither stops the program.
TEST(SolveInAProgram, SkipsTheNextLineOnlyWhenThereIsNoRoot) {
    struct Row {
        const char* name;
        const char* function; // label A
        bool rootFound;
    };
    const Row rows[] = {{"Root", "shiftF sst sqrt shiftG sqrt d2 subtract shiftG gsb", true},
                        {"NoRoot", "shiftF sst sqrt shiftG sqrt d1 add shiftG gsb", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // LBL E: 1 ENTER 2 SOLVE A, SF 1, SF 2, RTN.
        Calculator c =
            programmed(std::string(row.function) +
                       " shiftF sst inv d1 enter d2 shiftF divide sqrt shiftG d4 d1 shiftG d4 d2 shiftG gsb");
        stroke(c, "gsb inv");
        runToStop(c);
        EXPECT_FALSE(c.error);
        EXPECT_EQ(c.flags[1], row.rootFound);
        EXPECT_TRUE(c.flags[2]);
        EXPECT_EQ(c.pc, 0);
        EXPECT_FALSE(c.solve.has_value());
    }
}

// The working storage comes from the pool of free registers: five for
// SOLVE, 23 for integration, 18 more for an integration inside a SOLVE.
TEST(SolveIntegrateMemory, NeedsFreeRegistersOrShowsError10) {
    struct Row {
        const char* name;
        int free; // free registers before the start
        const char* keys;
        std::optional<int> error;
    };
    const Row rows[] = {
        {"SolveWithFiveFree", 5, "d1 enter d3 shiftF divide d1", std::nullopt},
        {"SolveWithFourFree", 4, "d1 enter d3 shiftF divide d1", 10},
        {"IntegrateWith23Free", 23, "d0 enter d1 shiftF multiply d1", std::nullopt},
        {"IntegrateWith22Free", 22, "d0 enter d1 shiftF multiply d1", 10},
        {"IntegrateInsideSolveWith18Left", 23, "d1 enter d3 shiftF divide sqrt", std::nullopt},
        {"IntegrateInsideSolveWith17Left", 22, "d1 enter d3 shiftF divide sqrt", 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // LBL A: 0 x<>y INTEGRATE 1, 2 -, RTN; LBL 1: RTN (the identity).
        Calculator c =
            programmed("shiftF sst sqrt d0 swap shiftF multiply d1 d2 subtract shiftG gsb shiftF sst d1 shiftG gsb");
        c.dataRegisters = Calculator::kRegisterCount - 1 - programRegisters(c) - row.free;
        ASSERT_EQ(freeRegisters(c), row.free);
        stroke(c, row.keys);
        runToStop(c);
        EXPECT_EQ(errorNumber(c.error), row.error);
    }
}

TEST(SolveIntegrateErrors, ADescriptorAtTheStartOrFromTheFunctionIsError1) {
    struct Row {
        const char* name;
        bool descriptorInX;
        bool descriptorInY;
        const char* keys;
    };
    const Row rows[] = {
        {"SolveDescriptorInX", true, false, "shiftF divide sqrt"},
        {"SolveDescriptorInY", false, true, "shiftF divide sqrt"},
        {"IntegrateDescriptorInX", true, false, "shiftF multiply sqrt"},
        {"SolveFunctionReturnsADescriptor", false, false, "shiftF divide sqrt"},
        {"IntegrandReturnsADescriptor", false, false, "shiftF multiply sqrt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c = programmed("shiftF sst sqrt rcl d5 shiftG gsb"); // LBL A, RCL 5, RTN
        c.registers[5] = Value::descriptor(1);
        c.x = row.descriptorInX ? Value::descriptor(0) : Value(whole(2));
        c.y = row.descriptorInY ? Value::descriptor(0) : Value(whole(1));
        stroke(c, row.keys);
        runToStop(c);
        EXPECT_EQ(errorNumber(c.error), 1);
        EXPECT_FALSE(c.solve.has_value());
        EXPECT_FALSE(c.integrate.has_value());
    }
}

// The accuracy follows the display format: a finer format needs more
// evaluations of the integrand.
TEST(IntegrateKeys, AFinerDisplayFormatTakesMoreSteps) {
    const auto steps = [](const char* format) {
        Calculator c = programmed("shiftF sst sqrt ex shiftG gsb"); // e^x
        stroke(c, format);
        stroke(c, "d0 enter d2 shiftF multiply sqrt");
        const long taken = runProgram(c, 200000);
        EXPECT_FALSE(c.running);
        EXPECT_FALSE(c.error);
        EXPECT_LE(std::abs(real(c.x) - (std::exp(2.0) - 1)), real(c.y));
        return taken;
    };
    EXPECT_LT(steps("shiftF d7 d2"), steps("shiftF d7 d6"));
    EXPECT_LT(steps("shiftF d8 d2"), steps("shiftF d8 d7"));
}

} // namespace
} // namespace vexor
