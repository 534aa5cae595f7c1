// Complex mode from the keyboard: switching flag 8 on and off, the imaginary
// stack moving with the real one, the kept imaginary part after CLx, f (i),
// the complex forms of the functions and what complex mode costs in memory.
#include "engine/ComplexMode.h"
#include "EngineTestSupport.h"
#include "ScenarioTable.h"

#include <gtest/gtest.h>

namespace vexor::test {
namespace {

// Checks the flag and the C annunciator together, so that neither can change without the other.
// Scenarios pass it as an extra check beside the stack text.
void complexOn(const Calculator& c) {
    EXPECT_TRUE(c.flags[8]);
    EXPECT_TRUE(lcd(c).complex);
}
void complexOff(const Calculator& c) {
    EXPECT_FALSE(c.flags[8]);
    EXPECT_FALSE(lcd(c).complex);
}

// 1 + 2i in X over 3 + 4i in Y, keyed as parts and joined with f I.
const std::string kTwoNumbers = "d3 enter d4 shiftF tan d1 enter d2 shiftF tan";

// Each scenario types its keys and compares the whole stack, so a register that should have stayed
// as it was is tested too.
class Switching : public ::testing::TestWithParam<Scenario> {};
TEST_P(Switching, Stack) { runScenario(GetParam()); }
// Expected text lists X, Y, Z and T, then LAST X after the bar. In the first case the keys leave
// 2, 1, 8, 7 from X upwards; joining takes 1 from Y as the real part and 2 from X as the imaginary
// part, then the stack drops and T repeats, giving 1+2i 8 7 7. Clearing flag 8 discards the
// imaginary parts for good: setting it again starts from zeros, while setting it when already set
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, Switching,
    ::testing::Values(
        Scenario{"ComplexIJoinsYAndX", "d7 enter d8 enter d1 enter d2 shiftF tan", "1+2i 8 7 7 | 0", complexOn},
        Scenario{"ReImInRealModeSwitchesOn", "d5 shiftF subtract", "0+5i 0 0 0 | 0", complexOn},
        Scenario{"ReImInComplexModeOnlyExchanges", "d1 enter d2 shiftF tan shiftF subtract", "2+1i 0 0 0 | 0",
                 complexOn},
        Scenario{"ReImTwiceRestores", "d1 enter d2 shiftF tan shiftF subtract shiftF subtract", "1+2i 0 0 0 | 0"},
        Scenario{"ClearFlagEightZeroesTheImaginaryStack", kTwoNumbers + " sqrt shiftG d5 d8", "1.27201965 3 0 0 | 1",
                 complexOff},
        Scenario{"SetFlagEightStartsWithZeros", kTwoNumbers + " shiftG d5 d8 shiftG d4 d8", "1 3 0 0 | 0", complexOn},
        Scenario{"SetFlagEightAgainKeepsTheImaginaryStack", kTwoNumbers + " shiftG d4 d8", "1+2i 3+4i 0 0 | 0",
                 complexOn},
        Scenario{"ClearFlagEightWhenClearChangesNothing", "d5 shiftG d5 d8", "5 0 0 0 | 0", complexOff},
        Scenario{"SetFlagEightFromTheKeyboard", "d5 shiftG d4 d8", "5 0 0 0 | 0", complexOn}),
    scenarioName);

class ImaginaryStack : public ::testing::TestWithParam<Scenario> {};
TEST_P(ImaginaryStack, Stack) { runScenario(GetParam()); }
// What a new number does to the imaginary part depends on the key before it. After ENTER the 4
// replaces the copy in X with imaginary part zero; after CLx or a back arrow that clears X, the
// old 2 stays and 5 becomes 5+2i. Storage registers hold real numbers only, so a store drops the
// imaginary part, a recall brings zero, and an exchange swaps the real parts and leaves 2i in X.
INSTANTIATE_TEST_SUITE_P(
    Keys, ImaginaryStack,
    ::testing::Values(
        Scenario{"EnterThenKeyClearsTheImaginaryPart", "d1 enter d2 shiftF tan enter d4", "4 1+2i 0 0 | 0"},
        Scenario{"ClxThenKeyKeepsTheImaginaryPart", "d1 enter d2 shiftF tan shiftG bsp d5", "5+2i 0 0 0 | 0"},
        Scenario{"BackArrowClearingXKeepsTheImaginaryPart", "d1 enter d2 shiftF tan bsp d5", "5+2i 0 0 0 | 0"},
        Scenario{"KeyedNumberLiftsWithItsImaginaryPart", "d1 enter d2 shiftF tan d5", "5 1+2i 0 0 | 0"},
        Scenario{"RollDown", kTwoNumbers + " rollDown", "3+4i 0 0 1+2i | 0"},
        Scenario{"RollUp", kTwoNumbers + " shiftG rollDown", "0 1+2i 3+4i 0 | 0"},
        Scenario{"Swap", kTwoNumbers + " swap", "3+4i 1+2i 0 0 | 0"},
        Scenario{"LastXBringsItsImaginaryPart", kTwoNumbers + " add shiftG enter", "1+2i 4+6i 0 0 | 1+2i"},
        Scenario{"RecallPushesImaginaryZero", "d5 sto d1 d1 enter d2 shiftF tan rcl d1", "5 1+2i 5 0 | 0"},
        Scenario{"StoreTakesTheRealPart", "d1 enter d2 shiftF tan sto d1 rcl d1", "1 1+2i 0 0 | 0"},
        Scenario{"ExchangeLeavesTheImaginaryPart", "d7 sto d1 d1 enter d2 shiftF tan shiftF d4 d1", "7+2i 7 0 0 | 0"},
        Scenario{"PiPushesImaginaryZero", "d1 enter d2 shiftF tan shiftG eex", "3.141592654 1+2i 0 0 | 0"},
        Scenario{"ClearSigmaZeroesTheImaginaryStack", kTwoNumbers + " shiftF gsb", "0 0 0 0 | 0", complexOn}),
    scenarioName);

// Besides the result, these check LAST X, which must keep the imaginary part of the old X.
class ComplexFunctions : public ::testing::TestWithParam<Scenario> {};
TEST_P(ComplexFunctions, Stack) { runScenario(GetParam()); }
// Y is the left operand: (3+4i) / (1+2i) = (11-2i) / 5 = 2.2-0.4i. Some functions work on real
// parts alone and keep the imaginary part of X, so percent gives 3 * 1 / 100 = 0.03 with 2i still
// there. Sine works in radians although the angle mode is degrees, but the polar conversions
// follow that mode, hence 53.13 for 3+4i. In the drop case, keying the parts of the last number
// needs an extra level, which pushes 5+6i off the top and leaves 7+8i to repeat.
INSTANTIATE_TEST_SUITE_P(
    Keys, ComplexFunctions,
    ::testing::Values(
        Scenario{"Add", kTwoNumbers + " add", "4+6i 0 0 0 | 1+2i"},
        Scenario{"Subtract", kTwoNumbers + " subtract", "2+2i 0 0 0 | 1+2i"},
        Scenario{"Multiply", kTwoNumbers + " multiply", "-5+10i 0 0 0 | 1+2i"},
        Scenario{"Divide", kTwoNumbers + " divide", "2.2-0.4i 0 0 0 | 1+2i"},
        Scenario{"DropMovesTheImaginaryStack", "d5 enter d6 shiftF tan d7 enter d8 shiftF tan " + kTwoNumbers + " add",
                 "4+6i 7+8i 7+8i 7+8i | 1+2i"},
        Scenario{"SquareRootOfMinusFour", "d4 chs enter d0 shiftF tan sqrt", "0+2i 0 0 0 | -4"},
        Scenario{"SquareOfI", "d0 enter d1 shiftF tan shiftG sqrt", "-1 0 0 0 | 0+1i"},
        Scenario{"IntegralPowerOfI", "d0 enter d1 shiftF tan d2 yx", "-1 0 0 0 | 2"},
        Scenario{"ReciprocalOfI", "d0 enter d1 shiftF tan inv", "0-1i 0 0 0 | 0+1i"},
        Scenario{"AbsoluteValueIsTheModulus", "d3 enter d4 shiftF tan shiftG chs", "5 0 0 0 | 3+4i"},
        Scenario{"LnOfMinusOne", "d1 chs enter d0 shiftF tan shiftG ex", "0+3.141592654i 0 0 0 | -1"},
        Scenario{"TrigonometryIsInRadians", "d1 dot d5 d7 d0 d7 d9 d6 d3 d2 d7 enter d0 shiftF tan sin",
                 "1 0 0 0 | 1.570796327"},
        Scenario{"ArcSineBeyondOneIsComplex", "d2 enter d0 shiftF tan shiftG sin",
                 "1.570796327-1.316957897i 0 0 0 | 2"},
        Scenario{"IntegerPartKeepsTheImaginaryPart", "d1 dot d5 enter d2 shiftF tan shiftG sto", "1+2i 0 0 0 | 1.5+2i"},
        Scenario{"FractionPartKeepsTheImaginaryPart", "d1 dot d5 enter d2 shiftF tan shiftF sto",
                 "0.5+2i 0 0 0 | 1.5+2i"},
        Scenario{"FactorialOfTheRealPart", "d4 enter d2 shiftF tan shiftF d0", "24+2i 0 0 0 | 4+2i"},
        Scenario{"PercentOfTheRealParts", kTwoNumbers + " shiftG yx", "0.03+2i 3+4i 0 0 | 1+2i"},
        Scenario{"PermutationsOfTheRealParts", "d5 enter d1 shiftF tan d2 enter d3 shiftF tan shiftF add",
                 "20 0 0 0 | 2+3i"},
        Scenario{"ToPolarUsesTheImaginaryPart", "d3 enter d4 shiftF tan shiftG d1", "5+53.13010235i 0 0 0 | 3+4i"},
        Scenario{"ToRectangularUsesTheImaginaryPart", "d2 enter d3 d0 shiftF tan shiftF d1",
                 "1.732050808+1i 0 0 0 | 2+30i"},
        Scenario{"HyperbolicCosineOfZero", "d0 enter d0 shiftF tan shiftF gto cos", "1 0 0 0 | 0"},
        Scenario{"InverseHyperbolicCosineOfZero", "d0 enter d0 shiftF tan shiftG gto cos", "0+1.570796327i 0 0 0 | 0"}),
    scenarioName);

// f (i) shows the imaginary part in the display format while the key is
// held, and the display returns to X at the release.
TEST(ShowImaginary, WhileHeld) {
    Calculator c = afterKeys("d1 enter d2 dot d5 shiftF tan");
    // Taken before the key goes down, to prove that the release brings back exactly the same text.
    const std::string real = displayText(c);
    press(c, Key::shiftF);
    press(c, Key::cos);
    // The press alone shows the imaginary part; the transient exists only between this press and
    // the release below.
    ASSERT_TRUE(c.transient.has_value());
    // A second calculator with 2.5 as its real X supplies the expected text, so the test does not
    // depend on how the display format writes it.
    Calculator shown;
    shown.x = Value(decimal("2.5"));
    EXPECT_EQ(displayText(c), displayText(shown));
    EXPECT_TRUE(lcd(c).complex);
    releaseHeldKey(c);
    EXPECT_EQ(displayText(c), real);
    // Showing the part must not alter the number, so the stack is compared as well.
    EXPECT_EQ(stackText(c), "1+2.5i 0 0 0 | 0");
}

TEST(ComplexModeMemory, TakesFiveRegisters) {
    Calculator c;
    const int before = freeRegisters(c);
    // Called directly and not through keys, so that the register count before and after differs by
    // the mode alone.
    setComplexMode(c, true);
    EXPECT_EQ(freeRegisters(c), before - 5);
    setComplexMode(c, false);
    EXPECT_EQ(freeRegisters(c), before);

    // With exactly five free registers it starts; with four it does not.
    Calculator five;
    // Of the 65 registers shared by data and free memory, 60 for data leave exactly 5, the number
    // that complex mode takes.
    five.dataRegisters = 60;
    setComplexMode(five, true);
    EXPECT_TRUE(five.flags[8]);
    Calculator four;
    // One more data register leaves 4, which is one too few.
    four.dataRegisters = 61;
    four.xi = decimal("3"); // not reachable from the keys; shows that nothing is touched
    // The room must be checked before the first change: after the throw the flag is still clear
    // and the imaginary part still 3, where a late check would have zeroed it.
    EXPECT_THROW(setComplexMode(four, true), Calculator::CalcError);
    EXPECT_FALSE(four.flags[8]);
    EXPECT_EQ(numberText(four.xi), "3");
}

// Here the keys before the failing ones are given apart, so that the state right before the error
// can be compared with the state after it.
class ComplexErrors : public ::testing::TestWithParam<ErrorScenario> {};
TEST_P(ComplexErrors, NothingChanges) { runErrorScenario(GetParam()); }

// Leaves 65 - 61 = 4 registers free, one short of what complex mode needs.
void fourFree(Calculator& c) { c.dataRegisters = 61; }

// Three ways into complex mode, setting flag 8, exchanging the parts and joining X with Y, must
// all fail alike when memory is short. The zero cases key both parts as 0, so it is the complex
// form of the function that meets the zero. The power case raises zero to -1+1i, whose negative
// real part makes it a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Keys, ComplexErrors,
    ::testing::Values(ErrorScenario{"ShowImaginaryInRealMode", "d5", "shiftF cos", 3},
                      ErrorScenario{"SetFlagEightWithFourFreeRegisters", "d5", "shiftG d4 d8", 10, fourFree},
                      ErrorScenario{"ReImWithFourFreeRegisters", "d5", "shiftF subtract", 10, fourFree},
                      ErrorScenario{"ComplexIWithFourFreeRegisters", "d1 enter d5", "shiftF tan", 10, fourFree},
                      ErrorScenario{"DivideByComplexZero", kTwoNumbers + " d0 enter d0 shiftF tan", "divide", 0},
                      ErrorScenario{"ReciprocalOfComplexZero", "d0 enter d0 shiftF tan", "inv", 0},
                      ErrorScenario{"LnOfComplexZero", "d0 enter d0 shiftF tan", "shiftG ex", 0},
                      ErrorScenario{"ZeroToAComplexPowerWithNegativeRealPart",
                                    "d0 enter d0 shiftF tan d1 chs enter d1 shiftF tan", "yx", 0},
                      ErrorScenario{"ComplexSquareRootOfDescriptor", "", "sqrt", 1,
                                    [](Calculator& c) {
                                        // Sets the flag by hand and puts a matrix descriptor in X,
                                        // so the complex square root meets an operand that is not
                                        // a number.
                                        c.flags[8] = true;
                                        c.x = Value::descriptor(0);
                                    }},
                      ErrorScenario{"ComplexPercentWithDescriptorInY", "", "shiftG yx", 1,
                                    [](Calculator& c) {
                                        // Here the descriptor is in Y while X is a plain number,
                                        // which shows that percent checks both operands.
                                        c.flags[8] = true;
                                        c.y = Value::descriptor(0);
                                    }}),
    errorScenarioName);

} // namespace
} // namespace vexor::test
