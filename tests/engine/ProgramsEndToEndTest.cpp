// Whole programs keyed in program mode and run the way the headless runner
// runs them: the key that starts the run is pressed and released, and the
// program is stepped while it runs.

#include "EngineTestSupport.h"
#include "ProgramTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace vexor {
namespace {

using test::displayText;
using test::programmed;
using test::runProgram;
using test::stroke;
using test::whole;

// Runs the keys that start a program and the program itself.
void startAndRun(Calculator& calculator, std::string_view startKeys) {
    stroke(calculator, startKeys);
    runProgram(calculator);
}

// --- a loop summing 1 to 100 with ISG ------------------------------------

// LBL A; 1.100 STO 1 (counter 1, final 100, increment 1); 0 STO 2;
// LBL 1; RCL 1 INT STO + 2; ISG 1; GTO 1; RCL 2; RTN.
constexpr const char* kSumProgram = "shiftF sst sqrt d1 dot d1 d0 d0 sto d1 d0 sto d2 "
                                    "shiftF sst d1 rcl d1 shiftG sto sto add d2 shiftF d6 d1 gto d1 rcl d2 shiftG gsb";

TEST(EndToEnd, LoopSumsOneToAHundredWithIsg) {
    Calculator c = programmed(kSumProgram);
    ASSERT_EQ(c.program.size(), 17u);
    startAndRun(c, "gsb sqrt");
    EXPECT_FALSE(c.error);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 0);
    EXPECT_EQ(c.x, Value(whole(100 * 101 / 2)));
    EXPECT_EQ(displayText(c), " 5,050.0000  ");
}

// --- a subroutine nest that hits the depth limit --------------------------

// LBL A GSB 1, LBL 1 GSB 2, ..., LBL k-1 GSB k, LBL k RTN: k levels deep.
std::string nestProgram(int levels) {
    std::string keys = "shiftF sst sqrt gsb d1 ";
    for (int level = 1; level < levels; ++level) {
        keys += "shiftF sst d" + std::to_string(level) + " gsb d" + std::to_string(level + 1) + " ";
    }
    keys += "shiftF sst d" + std::to_string(levels) + " d7 shiftG gsb";
    return keys;
}

TEST(EndToEnd, SevenNestedSubroutinesReturnToTheTop) {
    Calculator c = programmed(nestProgram(7));
    startAndRun(c, "gsb sqrt");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.pc, 0);
    EXPECT_TRUE(c.returnStack.empty());
    EXPECT_EQ(c.x, Value(whole(7)));
}

TEST(EndToEnd, EighthNestedSubroutineStopsWithError5) {
    Calculator c = programmed(nestProgram(8));
    startAndRun(c, "gsb sqrt");
    EXPECT_EQ(errorNumber(c.error), 5);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 16); // LBL A, then a LBL and a GSB per level: GSB 8 is line 16
    EXPECT_EQ(c.returnStack.size(), 7u);
    stroke(c, "bsp shiftG rs");
    EXPECT_EQ(displayText(c), " 016-  32 8");
}

// --- a prime test -----------------------------------------------------------

// LBL B; STO 0; 2 STO 1;
// LBL 2; RCL 1 x^2 RCL 0 TEST 8 (n < d^2) GTO 3;
//        RCL 0 RCL 1 / FRAC x=0 GTO 4; 1 STO + 1 GTO 2;
// LBL 3 1 RTN; LBL 4 0 RTN.
constexpr const char* kPrimeProgram = "shiftF sst ex sto d0 d2 sto d1 "
                                      "shiftF sst d2 rcl d1 shiftG sqrt rcl d0 shiftG subtract d8 gto d3 "
                                      "rcl d0 rcl d1 divide shiftF sto shiftG multiply gto d4 d1 sto add d1 gto d2 "
                                      "shiftF sst d3 d1 shiftG gsb shiftF sst d4 d0 shiftG gsb";

bool isPrime(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d) {
        if (n % d == 0) return false;
    }
    return true;
}

class PrimeProgram : public ::testing::TestWithParam<int> {};

TEST_P(PrimeProgram, AnswersOneForPrimesAndZeroOtherwise) {
    const int n = GetParam();
    Calculator c = programmed(kPrimeProgram);
    stroke(c, "d0");
    c.x = Value(whole(n));
    startAndRun(c, "gsb ex");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.pc, 0);
    EXPECT_EQ(c.x, Value(whole(isPrime(n) ? 1 : 0)));
}

INSTANTIATE_TEST_SUITE_P(Numbers, PrimeProgram,
                         ::testing::Values(2, 3, 4, 9, 25, 91, 97, 561, 1001, 1009, 7919, 7921, 65537),
                         [](const auto& info) { return std::to_string(info.param); });

// --- flags and every TEST ---------------------------------------------------

// For each test n = 0 ... 9 the program shifts R2 one decimal place left and
// adds 1 when TEST n holds for Y = R0 and X = R1, going through flag 1:
//   RCL 2 1 0 x STO 2; CF 1; RCL 0 RCL 1 TEST n; SF 1; F? 1 GSB 9.
// LBL 9 is 1 STO + 2 RTN. The answer in R2 has one digit per test.
std::string everyTestProgram() {
    std::string keys = "shiftF sst tenx d0 sto d2 ";
    for (int n = 0; n <= 9; ++n) {
        keys += "rcl d2 d1 d0 multiply sto d2 shiftG d5 d1 rcl d0 rcl d1 shiftG subtract d" + std::to_string(n) +
                " shiftG d4 d1 shiftG d6 d1 gsb d9 ";
    }
    keys += "rcl d2 shiftG gsb shiftF sst d9 d1 sto add d2 shiftG gsb";
    return keys;
}

struct TestsCase {
    int y;
    int x;
};

std::ostream& operator<<(std::ostream& out, const TestsCase& c) { return out << "y=" << c.y << " x=" << c.x; }

// The digits the program should leave, worked out from the ten conditions.
std::int64_t expectedDigits(int y, int x) {
    const bool holds[10] = {x != 0, x > 0, x<0, x >= 0, x <= 0, x == y, x != y, x> y, x < y, x >= y};
    std::int64_t digits = 0;
    for (bool h : holds) digits = digits * 10 + (h ? 1 : 0);
    return digits;
}

class EveryTestProgram : public ::testing::TestWithParam<TestsCase> {};

TEST_P(EveryTestProgram, RecordsEachOutcome) {
    const TestsCase& row = GetParam();
    Calculator c = programmed(everyTestProgram());
    c.registers[0] = Value(whole(row.y));
    c.registers[1] = Value(whole(row.x));
    startAndRun(c, "gsb tenx");
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.pc, 0);
    EXPECT_EQ(c.x, Value(whole(expectedDigits(row.y, row.x))));
    EXPECT_FALSE(c.flags[1] && expectedDigits(row.y, row.x) % 10 == 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, EveryTestProgram,
                         ::testing::Values(TestsCase{3, 5}, TestsCase{5, 5}, TestsCase{5, -2}, TestsCase{0, 0},
                                           TestsCase{-4, -7}, TestsCase{7, 0}),
                         [](const auto& info) {
                             auto name = [](int v) { return v < 0 ? "m" + std::to_string(-v) : std::to_string(v); };
                             return "Y" + name(info.param.y) + "X" + name(info.param.x);
                         });

// --- a program that stops with an error --------------------------------------

// LBL E; 1 ENTER 0 /; 5: the division by zero on line 5 stops the program.
TEST(EndToEnd, ErrorStopsTheProgramAndProgramModeShowsItsLine) {
    Calculator c = programmed("shiftF sst inv d1 enter d0 divide d5");
    startAndRun(c, "gsb inv");
    EXPECT_EQ(errorNumber(c.error), 0);
    EXPECT_FALSE(c.running);
    EXPECT_EQ(c.pc, 5);
    EXPECT_EQ(displayText(c), "  Error  0 ");
    stroke(c, "bsp");
    EXPECT_FALSE(c.error);
    stroke(c, "shiftG rs");
    EXPECT_EQ(displayText(c), " 005-    10");
    // The line after the failing one was never run.
    EXPECT_EQ(c.y, Value(whole(1)));
}

} // namespace
} // namespace vexor
