// The one-key functions and the arithmetic keys from the keyboard: where
// their operands come from, where results go, LAST X, stack lift, angle
// modes, RND, the random numbers and the errors.
#include "EngineTestSupport.h"
#include "ScenarioTable.h"

#include <gtest/gtest.h>

namespace vexor::test {
namespace {

// This and the next function are extra checks that a scenario runs on the finished calculator.
// Overflow sets flag 9, while underflow to zero must not.
void overflowed(const Calculator& c) { EXPECT_TRUE(c.flags[9]); }
void noOverflow(const Calculator& c) { EXPECT_FALSE(c.flags[9]); }

// Builds a check for one expected seed. The value is captured by copy because the check runs long
// after this call has returned.
Check seedIs(std::uint64_t seed) {
    return [seed](const Calculator& c) { EXPECT_EQ(c.randomSeed, seed); };
}

Check trigModeIs(Calculator::TrigMode mode) {
    return [mode](const Calculator& c) { EXPECT_EQ(c.trigMode, mode); };
}

// Scenarios of this kind give a name, the keys and the expected result as text, X Y Z T and then
// LAST X after the bar. An optional check looks at state that the text does not show.
class Arithmetic : public ::testing::TestWithParam<Scenario> {};
TEST_P(Arithmetic, Stack) { runScenario(GetParam()); }
// A two-operand key uses X and Y, drops the stack and keeps the old X in LAST X. The sums show
// that rounding happens once, on the exact result: 1 + 1e-10 needs eleven digits and falls back to
// 1, while 1 + 5e-10 is exactly half a unit in the tenth digit and goes up to 1.000000001. For 5
// and 2, permutations give 20 and combinations 10; the 20 is lifted by the next number and stays
// in Y.
INSTANTIATE_TEST_SUITE_P(
    Keys, Arithmetic,
    ::testing::Values(
        // 9 ENTER 8 ENTER 2 ENTER 3 leaves X 3, Y 2, Z 8, T 9: the division
        // drops Z into Y and T into Z, and T keeps its value.
        Scenario{"DivideDropsTheStack", "d9 enter d8 enter d2 enter d3 divide", "0.6666666667 8 9 9 | 3"},
        Scenario{"Add", "d1 enter d2 add", "3 0 0 0 | 2"}, Scenario{"Subtract", "d5 enter d7 subtract", "-2 0 0 0 | 7"},
        Scenario{"Multiply", "d1 dot d5 enter d4 multiply", "6 0 0 0 | 4"},
        Scenario{"ExactSumRoundsOnce", "d1 enter d1 eex chs d1 d0 add", "1 0 0 0 | 1e-10"},
        Scenario{"ExactSumHalfUp", "d1 enter d5 eex chs d1 d0 add", "1.000000001 0 0 0 | 5e-10"},
        Scenario{"OverflowClampsAndBlinks", "eex d9 d9 enter d1 d0 multiply", "9.999999999e99 0 0 0 | 10", overflowed},
        Scenario{"NegativeOverflow", "d1 chs eex d9 d9 enter d1 d0 multiply", "-9.999999999e99 0 0 0 | 10", overflowed},
        Scenario{"UnderflowIsZeroWithoutFlag", "eex chs d9 d9 enter d1 d0 divide", "0 0 0 0 | 10", noOverflow},
        Scenario{"EnterThenKeyOverwritesTheCopy", "d1 enter enter d3 add", "4 1 0 0 | 3"},
        Scenario{"ResultLiftsBeforeTheNextNumber", "d2 enter d3 multiply d4", "4 6 0 0 | 3"},
        Scenario{"PowerDropsTheStack", "d7 enter d2 enter d1 d0 yx", "1024 7 0 0 | 10"},
        Scenario{"PermutationsAndCombinations", "d5 enter d2 shiftF add d5 enter d2 shiftG add", "10 20 0 0 | 2"}),
    scenarioName);

// Holds the functions that leave the stack height alone, including those that read Y as well.
class OneOperand : public ::testing::TestWithParam<Scenario> {};
TEST_P(OneOperand, Stack) { runScenario(GetParam()); }
// The square root of 16 leaves 9, 8 and 7 where they were. Percent keeps its base, so 15 percent
// of 200 gives 30 with 200 still in Y, and the change from 80 to 100 gives 25 with 80 in Y. The
// polar conversion replaces both: Y 4 and X 3 become angle 53.13010235 and radius 5. Times are
// written as hours and minutes, so 1.5 hours becomes 1.3, meaning 1 hour 30 minutes. Rows that
// switch the angle mode do so before the number is keyed.
INSTANTIATE_TEST_SUITE_P(
    Keys, OneOperand,
    ::testing::Values(
        Scenario{"SquareRootKeepsYZT", "d7 enter d8 enter d9 enter d1 d6 sqrt", "4 9 8 7 | 16"},
        Scenario{"Square", "d1 d2 shiftG sqrt", "144 0 0 0 | 12"}, Scenario{"Reciprocal", "d4 inv", "0.25 0 0 0 | 4"},
        Scenario{"ExpOfZero", "d0 ex", "1 0 0 0 | 0"}, Scenario{"LnOfOne", "d1 shiftG ex", "0 0 0 0 | 1"},
        Scenario{"LogOfOne", "d1 shiftG tenx", "0 0 0 0 | 1"},
        Scenario{"AbsoluteValue", "d3 chs shiftG chs", "3 0 0 0 | -3"},
        Scenario{"FractionPart", "d1 dot d2 d5 chs shiftF sto", "-0.25 0 0 0 | -1.25"},
        Scenario{"IntegerPart", "d1 dot d2 d5 chs shiftG sto", "-1 0 0 0 | -1.25"},
        Scenario{"Factorial", "d5 shiftF d0", "120 0 0 0 | 5"},
        Scenario{"FactorialOfZero", "d0 shiftF d0", "1 0 0 0 | 0"},
        Scenario{"ToHoursMinutesSeconds", "d1 dot d5 shiftF d2", "1.3 0 0 0 | 1.5"},
        Scenario{"ToDecimalHours", "d1 dot d3 shiftG d2", "1.5 0 0 0 | 1.3"},
        Scenario{"ToRadians", "d1 d8 d0 shiftF d3", "3.141592654 0 0 0 | 180"},
        Scenario{"ToDegreesOfPi", "shiftG eex shiftG d3", "180 0 0 0 | 3.141592654"},
        Scenario{"PercentKeepsY", "d2 d0 d0 enter d1 d5 shiftG yx", "30 200 0 0 | 15"},
        Scenario{"PercentChangeKeepsY", "d8 d0 enter d1 d0 d0 shiftG inv", "25 80 0 0 | 100"},
        Scenario{"SineHalfInDegrees", "d3 d0 sin", "0.5 0 0 0 | 30"},
        Scenario{"SineOfStraightAngleIsZero", "d1 d8 d0 sin", "0 0 0 0 | 180"},
        Scenario{"CosineOfRightAngleIsZero", "d9 d0 cos", "0 0 0 0 | 90"},
        Scenario{"TangentOf45Degrees", "d4 d5 tan", "1 0 0 0 | 45"},
        Scenario{"ArcSineInDegrees", "d1 shiftG sin", "90 0 0 0 | 1", trigModeIs(Calculator::TrigMode::degrees)},
        Scenario{"ArcSineInRadians", "shiftG d8 d1 shiftG sin", "1.570796327 0 0 0 | 1",
                 trigModeIs(Calculator::TrigMode::radians)},
        Scenario{"ArcSineInGrads", "shiftG d9 d1 shiftG sin", "100 0 0 0 | 1", trigModeIs(Calculator::TrigMode::grads)},
        Scenario{"SineInGrads", "shiftG d9 d2 d0 d0 sin", "0 0 0 0 | 200"},
        Scenario{"ArcCosineInDegrees", "d0 shiftG cos", "90 0 0 0 | 0"},
        Scenario{"ArcTangentInDegrees", "d1 shiftG tan", "45 0 0 0 | 1"},
        Scenario{"HyperbolicSineOfZero", "d0 shiftF gto sin", "0 0 0 0 | 0"},
        Scenario{"HyperbolicCosineOfZero", "d0 shiftF gto cos", "1 0 0 0 | 0"},
        Scenario{"HyperbolicTangentOfZero", "d0 shiftF gto tan", "0 0 0 0 | 0"},
        Scenario{"InverseHyperbolicSineOfZero", "d0 shiftG gto sin", "0 0 0 0 | 0"},
        Scenario{"InverseHyperbolicCosineOfOne", "d1 shiftG gto cos", "0 0 0 0 | 1"},
        Scenario{"InverseHyperbolicTangentOfZero", "d0 shiftG gto tan", "0 0 0 0 | 0"},
        Scenario{"ToPolarInDegrees", "d4 enter d3 shiftG d1", "5 53.13010235 0 0 | 3"},
        Scenario{"ToRectangularInDegrees", "d3 d0 enter d2 shiftF d1", "1.732050808 1 0 0 | 2"},
        Scenario{"LastXAfterAFunction", "d4 sqrt shiftG enter", "4 2 0 0 | 4"}),
    scenarioName);

// Here X itself is changed to the digits the display format shows, with the unrounded number kept
// in LAST X.
class DisplayRounding : public ::testing::TestWithParam<Scenario> {};
TEST_P(DisplayRounding, Stack) { runScenario(GetParam()); }
// FIX counts places after the point, SCI and ENG digits after the first one: SCI 2 keeps three
// digits of 123456 and gives 123000, ENG 1 keeps two and gives 120000. Rounding may carry into a
// new power of ten, as 9.6 with SCI 0 becomes 10. Negative halves round away from zero. In the
// complex row, CLx disables lift and 1.26 replaces only the real part of 1+2i, so rounding to one
// place gives 1.3 and must leave 2i alone.
INSTANTIATE_TEST_SUITE_P(
    Keys, DisplayRounding,
    ::testing::Values(
        Scenario{"Fix2HalfUp", "shiftF d7 d2 d1 dot d0 d0 d5 shiftG swap", "1.01 0 0 0 | 1.005"},
        Scenario{"Fix2BelowHalfOfLastPlace", "shiftF d7 d2 dot d0 d0 d4 shiftG swap", "0 0 0 0 | 0.004"},
        Scenario{"Fix2HalfOfLastPlace", "shiftF d7 d2 dot d0 d0 d5 shiftG swap", "0.01 0 0 0 | 0.005"},
        Scenario{"Fix2NegativeHalf", "shiftF d7 d2 dot d0 d0 d5 chs shiftG swap", "-0.01 0 0 0 | -0.005"},
        Scenario{"Fix0RoundsToUnits", "shiftF d7 d0 d2 dot d5 shiftG swap", "3 0 0 0 | 2.5"},
        Scenario{"Fix4NothingBeyondTenDigits", "d1 d2 d3 d4 d5 d6 dot d7 d8 d9 shiftG swap",
                 "123456.789 0 0 0 | 123456.789"},
        Scenario{"Fix9KeepsTenDigits", "shiftF d7 d9 d1 dot d2 d3 d4 d5 d6 d7 d8 d9 d1 shiftG swap",
                 "1.234567891 0 0 0 | 1.234567891"},
        Scenario{"Sci2ThreeDigits", "shiftF d8 d2 d1 d2 d3 d4 d5 d6 shiftG swap", "123000 0 0 0 | 123456"},
        Scenario{"Eng1TwoDigits", "shiftF d9 d1 d1 d2 d3 d4 d5 d6 shiftG swap", "120000 0 0 0 | 123456"},
        Scenario{"SciCarry", "shiftF d8 d0 d9 dot d6 shiftG swap", "10 0 0 0 | 9.6"},
        Scenario{"RoundLeavesTheImaginaryPart",
                 "d1 enter d2 shiftF tan shiftG bsp d1 dot d2 d6 shiftF d7 d1 shiftG swap", "1.3+2i 0 0 0 | 1.26+2i"}),
    scenarioName);

// The dispatcher already limits the places to 0-9; in FIX, a number whose
// first digit is one place right of the last shown place rounds half up into
// that place, and anything smaller becomes zero.
TEST(RoundToDisplayEdges, FirstDigitJustBeyondThePlaces) {
    struct Row {
        const char* keys;
        const char* x;
    };
    // With two places, 0.0005 starts two positions beyond the last one shown, so its 5 does not
    // round up. 0.0049 starts one position beyond with a 4 and also gives 0: the 9 behind it must
    // not first turn that 4 into a 5. The sign does not change the rule, so -0.7 with no places
    // becomes -1.
    const Row rows[] = {
        {"shiftF d7 d2 dot d0 d0 d0 d5 shiftG swap", "0"}, // k < 0
        {"shiftF d7 d2 dot d0 d0 d6 shiftG swap", "0.01"}, // k = 0, first digit 6
        {"shiftF d7 d2 dot d0 d0 d4 d9 shiftG swap", "0"}, // k = 0, first digit 4
        {"shiftF d7 d0 dot d7 chs shiftG swap", "-1"},     // k = 0, negative
        {"shiftF d7 d0 d0 shiftG swap", "0"},              // zero stays zero
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        const Calculator c = afterKeys(row.keys);
        EXPECT_EQ(valueText(c.x), row.x);
    }
}

// These keys bring a number into X without using an operand, or store X as the seed, so LAST X
// stays 0.
class Constants : public ::testing::TestWithParam<Scenario> {};
TEST_P(Constants, Stack) { runScenario(GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Keys, Constants,
    ::testing::Values(
        Scenario{"PiLifts", "d1 shiftG eex", "3.141592654 1 0 0 | 0"},
        Scenario{"PiAfterEnterOverwrites", "d1 enter shiftG eex", "3.141592654 1 0 0 | 0"},
        Scenario{"FirstRandomNumber", "shiftF enter", "0.1017980433 0 0 0 | 0", seedIs(1'017'980'433ULL)},
        Scenario{"SecondRandomNumber", "shiftF enter shiftF enter", "", seedIs(7'365'289'446ULL)},
        Scenario{"StoreSeedFromAFraction", "dot d5 sto enter", "0.5 0 0 0 | 0", seedIs(500'000'000ULL)},
        Scenario{"StoreSeedFromAWholeNumber", "d1 d2 d3 sto enter", "123 0 0 0 | 0", seedIs(1'230'000'000ULL)},
        Scenario{"StoreSeedIgnoresTheSign", "d1 d2 d3 chs sto enter", "-123 0 0 0 | 0", seedIs(1'230'000'000ULL)},
        Scenario{"StoreSeedFromATinyNumber", "d1 eex chs d1 d1 sto enter", "1e-11 0 0 0 | 0", seedIs(0)},
        Scenario{"StoreSeedAtTheTenthPlace", "d7 eex chs d1 d0 sto enter", "7e-10 0 0 0 | 0", seedIs(0)},
        Scenario{"StoreSeedAtTheNinthPlace", "d7 eex chs d9 sto enter", "7e-9 0 0 0 | 0", seedIs(7)},
        Scenario{"RecallSeedPushes", "dot d5 sto enter rcl enter", "0.05 0.5 0 0 | 0", seedIs(500'000'000ULL)},
        Scenario{"RandomAfterStoredSeedIsRepeatable", "dot d5 sto enter shiftF enter", "", seedIs(1'517'980'433ULL)}),
    scenarioName);

// Each random number is its new seed times 10^-10, and RCL RAN# shows the
// same number without stepping the generator.
TEST(RandomNumbers, NumberIsTheSeedScaledAndRecallDoesNotStep) {
    // Several draws, so that the relation is tested on a seed the generator has produced from
    // earlier ones.
    Calculator c = afterKeys("shiftF enter shiftF enter shiftF enter");
    const std::uint64_t seed = c.randomSeed;
    EXPECT_EQ(valueText(c.x), numberText(DecimalFloat::normalize(false, seed, -10).value));
    // Continues from the same calculator, so the last random number is still in X and gets pushed
    // to Y by the recall.
    c = afterKeys("rcl enter", c);
    EXPECT_EQ(c.randomSeed, seed);
    // Equal X and Y show that the recalled number is the one drawn last.
    EXPECT_TRUE(c.x == c.y);
}

// Each row ends in a 4, whose effect on the stack tells whether the key before it left lift
// enabled.
class LiftRules : public ::testing::TestWithParam<Scenario> {};
TEST_P(LiftRules, Stack) { runScenario(GetParam()); }
// After 1 ENTER the stack is 1 1 0 0 with lift disabled. A mode key or clearing the registers
// keeps it so, and 4 replaces X to give 4 1 0 0; a function such as the square root enables lift,
// and the same 4 gives 4 1 1 0. DEG straight after a digit ends the entry but leaves lift enabled,
// so the 1 moves to Y instead of being overwritten.
INSTANTIATE_TEST_SUITE_P(
    Keys, LiftRules,
    ::testing::Values(Scenario{"DegLeavesLiftDisabled", "d1 enter shiftG d7 d4", "4 1 0 0 | 0"},
                      Scenario{"RadLeavesLiftDisabled", "d1 enter shiftG d8 d4", "4 1 0 0 | 0"},
                      Scenario{"GradLeavesLiftDisabled", "d1 enter shiftG d9 d4", "4 1 0 0 | 0"},
                      Scenario{"ClearRegLeavesLiftDisabled", "d1 enter shiftF swap d4", "4 1 0 0 | 0"},
                      Scenario{"DegLeavesLiftEnabled", "d1 shiftG d7 d4", "4 1 0 0 | 0"},
                      Scenario{"FunctionEnablesLift", "d1 enter sqrt d4", "4 1 1 0 | 1"},
                      Scenario{"ClxThenFunctionEnablesLift", "d9 shiftG bsp shiftG cos d4", "4 90 0 0 | 0"}),
    scenarioName);

TEST(ClearRegisters, ZeroesEveryRegisterAndIButKeepsTheStackAndSize) {
    Calculator start;
    // Register r starts with r + 1, so that register 0 is not zero to begin with.
    for (int r = 0; r < Calculator::kRegisterCount; ++r)
        start.registers[static_cast<std::size_t>(r)] = Value(whole(r + 1));
    // One register holds a descriptor, which must be replaced by the number zero like everything
    // else.
    start.registers[4] = Value::descriptor(1);
    start.indexRegister = Value(whole(-3));
    const Calculator c = afterKeys("d7 enter d8 shiftF swap", start);
    for (int r = 0; r < Calculator::kRegisterCount; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(c.registers[static_cast<std::size_t>(r)] == Value(DecimalFloat::zero()));
    }
    EXPECT_TRUE(c.indexRegister == Value(DecimalFloat::zero()));
    // Clearing sets the contents to zero but must not change how many data registers are
    // allocated.
    EXPECT_EQ(c.dataRegisters, 19);
    EXPECT_EQ(stackText(c), "8 7 0 0 | 0");
}

// Separates the keys that prepare the stack from the key expected to fail, followed by the error
// number. An optional function prepares states by direct assignment.
class FunctionErrors : public ::testing::TestWithParam<ErrorScenario> {};
TEST_P(FunctionErrors, NothingChanges) { runErrorScenario(GetParam()); }

void descriptorInX(Calculator& c) { c.x = Value::descriptor(0); }
void descriptorInY(Calculator& c) { c.y = Value::descriptor(1); }
// Leaves four registers free, one fewer than the imaginary stack needs.
void noRoomForComplex(Calculator& c) { c.dataRegisters = 61; }

// Error 0 marks operands outside a function's domain, such as -2 to the power 0.5 or a percent
// change whose base in Y is 0. Error 1 marks a descriptor where a number is needed; the rows with
// one in Y show that functions of two operands check both levels. Error 10 comes from keys that
// would switch complex mode on without room for it. Most domain rows first put another number
// below the operand, so the stack under it is not just zeros.
INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionErrors,
    ::testing::Values(ErrorScenario{"DivideByZero", "d5 enter d1 enter d0", "divide", 0},
                      ErrorScenario{"SquareRootOfNegative", "d7 enter d1 chs", "sqrt", 0},
                      ErrorScenario{"LnOfZero", "d7 enter d0", "shiftG ex", 0},
                      ErrorScenario{"LogOfNegative", "d7 enter d2 chs", "shiftG tenx", 0},
                      ErrorScenario{"ReciprocalOfZero", "d7 enter d0", "inv", 0},
                      ErrorScenario{"ArcSineBeyondOne", "d7 enter d2", "shiftG sin", 0},
                      ErrorScenario{"ArcCosineBeyondOne", "d7 enter d2 chs", "shiftG cos", 0},
                      ErrorScenario{"InverseHyperbolicCosineBelowOne", "d7 enter dot d5", "shiftG gto cos", 0},
                      ErrorScenario{"InverseHyperbolicTangentBeyondOne", "d7 enter d2", "shiftG gto tan", 0},
                      ErrorScenario{"ZeroToNegativePower", "d0 enter d1 chs", "yx", 0},
                      ErrorScenario{"NegativeToFractionalPower", "d2 chs enter dot d5", "yx", 0},
                      ErrorScenario{"PercentChangeFromZero", "d0 enter d5", "shiftG inv", 0},
                      ErrorScenario{"CombinationsOfMoreThanThere", "d2 enter d5", "shiftG add", 0},
                      ErrorScenario{"PermutationsOfAFraction", "d5 enter d1 dot d5", "shiftF add", 0},
                      ErrorScenario{"SquareRootOfDescriptor", "", "sqrt", 1, descriptorInX},
                      ErrorScenario{"SineOfDescriptor", "", "sin", 1, descriptorInX},
                      ErrorScenario{"HyperbolicOfDescriptor", "", "shiftF gto sin", 1, descriptorInX},
                      ErrorScenario{"FactorialOfDescriptor", "", "shiftF d0", 1, descriptorInX},
                      ErrorScenario{"RoundOfDescriptor", "", "shiftG swap", 1, descriptorInX},
                      ErrorScenario{"PowerWithDescriptorBase", "", "yx", 1, descriptorInY},
                      ErrorScenario{"PercentWithDescriptorBase", "", "shiftG yx", 1, descriptorInY},
                      ErrorScenario{"ToPolarWithDescriptorInY", "", "shiftG d1", 1, descriptorInY},
                      ErrorScenario{"ToRectangularWithDescriptorInY", "", "shiftF d1", 1, descriptorInY},
                      ErrorScenario{"StoreSeedFromDescriptor", "", "sto enter", 1, descriptorInX},
                      ErrorScenario{"ReImOfDescriptor", "", "shiftF subtract", 1, descriptorInX},
                      ErrorScenario{"ComplexIWithDescriptorInY", "", "shiftF tan", 1, descriptorInY},
                      ErrorScenario{"ReImWithoutFiveFreeRegisters", "d5", "shiftF subtract", 10, noRoomForComplex},
                      ErrorScenario{"ComplexIWithoutFiveFreeRegisters", "d1 enter d2", "shiftF tan", 10,
                                    noRoomForComplex}),
    errorScenarioName);

} // namespace
} // namespace vexor::test
