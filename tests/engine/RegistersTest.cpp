// STO, RCL, x-exchange, ISG, DSE, DIM (i), RCL DIM (i) and MEM from the
// keyboard and as program lines; the operand resolution of registers, I,
// (i) and matrix elements, and every error these raise.
#include "EngineTestSupport.h"
#include "ScenarioTable.h"
#include "engine/LoopControl.h"
#include "engine/RegisterOperands.h"

#include <gtest/gtest.h>

namespace vexor::test {
namespace {

// Compares the printed text of the register, not the Value itself, so a descriptor can be expected
// too: descriptor 1 prints as B. The lambda keeps the bare pointer, so value has to outlive the
// check; the string literals used in the tables do. reg indexes registers directly, which makes
// the keyboard's .3 register 13.
Check registerIs(int reg, const char* value) {
    return [reg, value](const Calculator& c) {
        EXPECT_EQ(valueText(c.registers[static_cast<std::size_t>(reg)]), value) << "register " << reg;
    };
}

Check indexIs(const char* value) {
    return [value](const Calculator& c) { EXPECT_EQ(valueText(c.indexRegister), value); };
}

// The number is the index of the highest data register, not a count from zero: with 19, register
// 19 can still be used.
Check dataRegistersAre(int n) {
    return [n](const Calculator& c) { EXPECT_EQ(c.dataRegisters, n); };
}

// Keeps copies of the two checks and calls them in order without testing for null, so neither may
// be an empty function. A failed EXPECT in the first does not stop the second.
Check both(Check a, Check b) {
    return [a, b](const Calculator& c) {
        a(c);
        b(c);
    };
}

// Matrix A dimensioned 2 x 3 holding 1 ... 6 in row order, and the row and
// column registers pointing at (row, column).
Prepare matrixA(int row, int column, bool user = false) {
    // Needs a calculator whose matrix A is still empty, because the elements are appended: a
    // second call on the same calculator would leave twelve elements under a 2 x 3 size. Row and
    // column are not checked here, so error rows can point outside the matrix, for example at row
    // 3 or column 0.
    return [row, column, user](Calculator& c) {
        c.matrices[0].rows = 2;
        c.matrices[0].columns = 3;
        for (int k = 1; k <= 6; ++k) c.matrices[0].elements.push_back(whole(k));
        // R0 and R1 are overwritten here, so a row that wants other contents in them must call
        // matrixA first and set them afterwards.
        c.registers[0] = Value(whole(row));
        c.registers[1] = Value(whole(column));
        c.userMode = user;
    };
}

Check elementOfA(int row, int column, const char* value) {
    return [row, column, value](const Calculator& c) {
        const Matrix& a = c.matrices[0];
        // Rows and columns count from 1 while the elements are stored row by row from 0. For (2,
        // 3) the index is (2 - 1) * 3 + 3 - 1 = 5, which holds 6 until a test changes it.
        EXPECT_EQ(numberText(a.elements[static_cast<std::size_t>((row - 1) * a.columns + column - 1)]), value);
    };
}

Check rowAndColumnAre(int row, int column) {
    return [row, column](const Calculator& c) {
        EXPECT_EQ(valueText(c.registers[0]), std::to_string(row));
        EXPECT_EQ(valueText(c.registers[1]), std::to_string(column));
    };
}

class StoreAndRecall : public ::testing::TestWithParam<Scenario> {};
// The expected stack text lists X, Y, Z and T, then LAST X after the bar. Each row starts from a
// new calculator and must finish without an error.
TEST_P(StoreAndRecall, Stack) { runScenario(GetParam()); }
INSTANTIATE_TEST_SUITE_P(
    Keys, StoreAndRecall,
    ::testing::Values(Scenario{"Direct", "d5 sto d3 d7 rcl d3", "5 7 5 0 | 0", registerIs(3, "5")},
                      Scenario{"DotRegister", "d4 sto dot d3 rcl dot d3", "4 4 0 0 | 0", registerIs(13, "4")},
                      Scenario{"IndexRegister", "d1 d2 sto tan rcl tan", "12 12 0 0 | 0", indexIs("12")},
                      Scenario{"RecallAfterEnterOverwrites", "d5 sto d1 d2 enter rcl d1", "5 2 5 0 | 0"},
                      Scenario{"RecallAfterClxOverwrites", "d5 sto d1 d2 shiftG bsp rcl d1", "5 5 0 0 | 0"},
                      // I = -12.7 reaches register 12 (.2) through (i) by its magnitude.
                      Scenario{"IndirectByMagnitude", "d1 d2 dot d7 chs sto tan d9 sto cos rcl dot d2",
                               "9 9 -12.7 0 | 0", registerIs(12, "9")},
                      Scenario{"IndirectBeyondTheKeyboardRegisters",
                               "d3 d0 shiftF sin cos d2 d5 sto tan d8 sto cos shiftG bsp rcl cos", "8 25 30 0 | 0",
                               both(registerIs(25, "8"), dataRegistersAre(30))},
                      Scenario{"StoreDescriptorIntoARegister", "sto d4", "", registerIs(4, "B"),
                               [](Calculator& c) { c.x = Value::descriptor(1); }},
                      Scenario{"RecallDescriptor", "rcl tan", "C 0 0 0 | 0", nullptr,
                               [](Calculator& c) { c.indexRegister = Value::descriptor(2); }}),
    scenarioName);

class StorageArithmetic : public ::testing::TestWithParam<Scenario> {};
TEST_P(StorageArithmetic, Stack) { runScenario(GetParam()); }
// STO arithmetic computes register op X and leaves X alone, so 10 in R5 and 4 in X give 6 for
// subtract. RCL arithmetic computes X op register, so the same numbers give -6. In the overflow
// row 1e99 times 10 is clamped to the largest number and sets flag 9 rather than raising an error,
// which runScenario would reject.
INSTANTIATE_TEST_SUITE_P(
    Keys, StorageArithmetic,
    ::testing::Values(
        Scenario{"StoreAdd", "d1 d0 sto d5 d4 sto add d5", "4 10 0 0 | 0", registerIs(5, "14")},
        Scenario{"StoreSubtract", "d1 d0 sto d5 d4 sto subtract d5", "4 10 0 0 | 0", registerIs(5, "6")},
        Scenario{"StoreMultiply", "d1 d0 sto d5 d4 sto multiply d5", "4 10 0 0 | 0", registerIs(5, "40")},
        Scenario{"StoreDivide", "d1 d0 sto d5 d4 sto divide d5", "4 10 0 0 | 0", registerIs(5, "2.5")},
        Scenario{"StoreArithmeticIntoI", "d3 sto tan d2 sto multiply tan", "2 3 0 0 | 0", indexIs("6")},
        Scenario{"StoreArithmeticIntoDotRegister", "d3 sto dot d9 d2 sto subtract dot d9", "", registerIs(19, "1")},
        Scenario{"StoreArithmeticRoundsOnce", "d2 sto d1 d3 sto divide d1", "", registerIs(1, "0.6666666667")},
        Scenario{"StoreArithmeticOverflowBlinks", "eex d9 d9 sto d1 d1 d0 sto multiply d1", "",
                 both(registerIs(1, "9.999999999e99"), [](const Calculator& c) { EXPECT_TRUE(c.flags[9]); })},
        // RCL + 3 adds R3 to X without touching LAST X or the stack above X.
        Scenario{"RecallAddLeavesLastXAndStack", "d7 enter d1 d0 sto d3 d4 rcl add d3", "14 10 7 0 | 0"},
        Scenario{"RecallSubtract", "d1 d0 sto d3 d4 rcl subtract d3", "-6 10 0 0 | 0"},
        Scenario{"RecallMultiply", "d1 d0 sto d3 d4 rcl multiply d3", "40 10 0 0 | 0"},
        Scenario{"RecallDivide", "d1 d0 sto d3 d4 rcl divide d3", "0.4 10 0 0 | 0"},
        Scenario{"RecallArithmeticFromI", "d8 sto tan d2 rcl divide tan", "0.25 8 0 0 | 0"}),
    scenarioName);

class Exchange : public ::testing::TestWithParam<Scenario> {};
TEST_P(Exchange, Stack) { runScenario(GetParam()); }
// The exchange replaces X in place: Y, Z, T and LAST X keep their values. It also leaves stack
// lift enabled, as the last row shows: with 5 in X after the exchange, keying 1 pushes that 5 up
// into Y.
INSTANTIATE_TEST_SUITE_P(
    Keys, Exchange,
    ::testing::Values(Scenario{"WithRegister", "d5 sto d2 d9 shiftF d4 d2", "5 5 0 0 | 0", registerIs(2, "9")},
                      Scenario{"WithI", "d3 sto tan d7 shiftF d4 tan", "3 3 0 0 | 0", indexIs("7")},
                      Scenario{"WithIndirect", "d1 d1 sto tan d6 sto dot d1 d2 shiftF d4 cos", "6 6 11 0 | 0",
                               registerIs(11, "2")},
                      Scenario{"ThenLiftEnabled", "d5 sto d2 d9 shiftF d4 d2 d1", "1 5 5 0 | 0"}),
    scenarioName);

class RegisterFile : public ::testing::TestWithParam<Scenario> {};
TEST_P(RegisterFile, Stack) { runScenario(GetParam()); }
// DIM (i) takes the integer part of X as the new highest register and leaves X on the stack; 0 and
// -1 both give 1. The upper limit of 65 is the 19 registers of a new calculator plus its 46 free
// ones. Registers cut off by shrinking lose their contents: R9 holds 7, the file goes to 5 and
// back to 19, and R9 reads 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, RegisterFile,
    ::testing::Values(Scenario{"RecallSize", "rcl sin cos", "19 0 0 0 | 0"},
                      Scenario{"RecallSizeLifts", "d4 rcl sin cos", "19 4 0 0 | 0"},
                      Scenario{"Grow", "d3 d0 shiftF sin cos", "30 0 0 0 | 0", dataRegistersAre(30)},
                      Scenario{"ZeroGivesOne", "d0 shiftF sin cos", "0 0 0 0 | 0", dataRegistersAre(1)},
                      Scenario{"MinusOneGivesOne", "d1 chs shiftF sin cos", "-1 0 0 0 | 0", dataRegistersAre(1)},
                      Scenario{"FractionTruncates", "d7 dot d9 shiftF sin cos", "7.9 0 0 0 | 0", dataRegistersAre(7)},
                      Scenario{"EveryFreeRegister", "d6 d5 shiftF sin cos", "", dataRegistersAre(65)},
                      Scenario{"ShrinkAndGrowGivesZeros", "d7 sto d9 d5 shiftF sin cos d1 d9 shiftF sin cos rcl d9",
                               "0 19 5 7 | 0", registerIs(9, "0")},
                      Scenario{"ThenStoreFive", "d5 shiftF sin cos d5 sto d5", "", registerIs(5, "5"),
                               [](Calculator& c) { c.dataRegisters = 4; }}),
    scenarioName);

class ElementAccess : public ::testing::TestWithParam<Scenario> {};
TEST_P(ElementAccess, Stack) { runScenario(GetParam()); }
// In user mode a store or recall first uses the element R0 and R1 point at and then moves them
// along the row: (2, 2) becomes (2, 3), (1, 3) becomes (2, 1), and the last element (2, 3) wraps
// to (1, 1). Without user mode they stay where they were.
INSTANTIATE_TEST_SUITE_P(
    Keys, ElementAccess,
    ::testing::Values(
        Scenario{"StoreWithoutUserMode", "d9 sto sqrt", "9 0 0 0 | 0",
                 both(elementOfA(2, 3, "9"), rowAndColumnAre(2, 3)), matrixA(2, 3)},
        Scenario{"StoreInUserModeWraps", "d9 sto sqrt", "9 0 0 0 | 0",
                 both(elementOfA(2, 3, "9"), rowAndColumnAre(1, 1)), matrixA(2, 3, true)},
        Scenario{"StoreInUserModeNextRow", "d9 sto sqrt", "", both(elementOfA(1, 3, "9"), rowAndColumnAre(2, 1)),
                 matrixA(1, 3, true)},
        Scenario{"RecallInUserModeNextColumn", "rcl sqrt", "5 0 0 0 | 0", rowAndColumnAre(2, 3), matrixA(2, 2, true)},
        Scenario{"RecallThroughIndirectDescriptor", "rcl cos", "2 0 0 0 | 0", nullptr,
                 [](Calculator& c) {
                     matrixA(1, 2)(c);
                     // With a descriptor in I, (i) no longer means a register number but the
                     // element of that matrix at R0 and R1, here (1, 2) of matrix A, which holds
                     // 2.
                     c.indexRegister = Value::descriptor(0);
                 }},
        Scenario{"RowAndColumnTruncate", "rcl sqrt", "6 0 0 0 | 0", nullptr,
                 [](Calculator& c) {
                     // matrixA must run before the fractions are stored, since it writes whole
                     // numbers to R0 and R1. Then 2.9 and 3.5 truncate to (2, 3), which holds 6;
                     // rounding would give row 3, outside the matrix.
                     matrixA(1, 1)(c);
                     c.registers[0] = Value(decimal("2.9"));
                     c.registers[1] = Value(decimal("3.5"));
                 }},
        Scenario{"StoreArithmeticOnElement", "d4 sto multiply sqrt", "", elementOfA(1, 2, "8"), matrixA(1, 2, true)},
        Scenario{"ExchangeWithElement", "d7 shiftF d4 sqrt", "4 0 0 0 | 0", elementOfA(2, 1, "7"), matrixA(2, 1)}),
    scenarioName);

// The element's position shows while the last key of STO or RCL is held.
TEST(ElementAccessDisplay, PositionShowsWhileTheKeyIsHeld) {
    Calculator c;
    matrixA(2, 3)(c);
    press(c, Key::sto);
    // press leaves the key down, which is what keeps the position on display until releaseHeldKey
    // below.
    press(c, Key::sqrt);
    ASSERT_TRUE(c.transient.has_value());
    // The element is given as matrix index, row and column, so 0 is matrix A.
    EXPECT_TRUE(*c.transient == Calculator::Transient(Calculator::Transient::Element{0, 2, 3}));
    releaseHeldKey(c);
    EXPECT_FALSE(c.transient.has_value());
}

TEST(MemoryReport, ShowsWhileHeld) {
    struct Row {
        const char* name;
        Prepare prepare;
        const char* text;
    };
    // The text starts with the highest data register and the free registers. Ten program lines
    // take two registers from the pool, 46 to 44. Flag 8 and a 2 x 3 matrix together take 11, six
    // for the elements and five for complex mode, leaving 35. Shrinking the data registers from 19
    // to 1 returns 18, giving 64.
    const Row rows[] = {
        {"NewCalculator", nullptr, "19 46  0-0"},
        {"TenProgramBytes",
         [](Calculator& c) {
             for (int k = 0; k < 10; ++k) c.program.push_back({Op::Fn{Fn::sqrt}, false});
         },
         "19 44  2-4"},
        {"ComplexModeAndAMatrix",
         [](Calculator& c) {
             c.flags[8] = true;
             c.matrices[1].rows = 2;
             c.matrices[1].columns = 3;
             // The element count has to agree with rows times columns; setting the size alone
             // would not fill the matrix.
             c.matrices[1].elements.resize(6);
         },
         "19 35  0-0"},
        {"OneRegister", [](Calculator& c) { c.dataRegisters = 1; }, " 1 64  0-0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c;
        // The first row has no preparation, and calling an empty std::function would throw.
        if (row.prepare) row.prepare(c);
        press(c, Key::shiftG);
        press(c, Key::rcl);
        ASSERT_TRUE(c.transient.has_value());
        EXPECT_TRUE(*c.transient == Calculator::Transient(Calculator::Transient::Text{row.text}));
        // The transient alone does not prove that the text reaches the display, so the display is
        // read as well. The comparison skips its first character and takes the next ten, the
        // length of each expected text.
        EXPECT_EQ(displayText(c).substr(1, 10), row.text);
    }
}

// ISG and DSE on loop-control numbers +-nnnnn.xxxyy.
struct LoopRow {
    const char* name;
    // Kept as text so that the decimal digits are exact. In 0.00502 the counter is 0, the limit
    // xxx is 005 and the step yy is 02.
    const char* control;
    // True for ISG, false for DSE.
    bool increment;
    const char* next; // "" when the number stays as it was
    bool skip;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// LoopRow; otherwise a failing row would not print by its name.
void PrintTo(const LoopRow& row, std::ostream* os) { *os << row.name; }

class LoopCounter : public ::testing::TestWithParam<LoopRow> {};

// Tests the arithmetic alone, with no calculator involved, so a failure here points at loopStep
// and not at key handling or the program counter.
TEST_P(LoopCounter, StepAndSkip) {
    const LoopRow& row = GetParam();
    const LoopStep step = loopStep(decimal(row.control), row.increment);
    // An absent value means the number cannot be stepped and stays as it was; skip is still
    // meaningful then and is checked below in either case.
    if (*row.next == '\0') {
        EXPECT_FALSE(step.value.has_value());
    } else {
        ASSERT_TRUE(step.value.has_value());
        EXPECT_EQ(numberText(*step.value), row.next);
    }
    EXPECT_EQ(step.skip, row.skip);
}

// The same step from the keyboard changes only the register; as a program
// line it also skips the next line when the counter has passed its limit.
TEST_P(LoopCounter, KeyboardAndProgram) {
    const LoopRow& row = GetParam();
    // For an unchanged number the control text is converted and printed again, so that it is
    // compared in the same format that valueText gives for the register.
    const std::string expected = *row.next == '\0' ? numberText(decimal(row.control)) : row.next;
    const Op op = row.increment ? Op(Op::Isg{Register::Direct{3}}) : Op(Op::Dse{Register::Direct{3}});

    Calculator keyboard =
        afterKeys(numberKeys(row.control) + " sto d3 " + (row.increment ? "shiftF d6 d3" : "shiftF d5 d3"));
    // A number too large to step, such as 1e20, is not an error.
    EXPECT_FALSE(keyboard.error.has_value());
    EXPECT_EQ(valueText(keyboard.registers[3]), expected);
    // From the keyboard the skip result is dropped: the program counter stays at 0 even in rows
    // where skip is true.
    EXPECT_EQ(keyboard.pc, 0);

    Calculator program;
    program.registers[3] = Value(decimal(row.control));
    for (int k = 0; k < 8; ++k) program.program.push_back({Op::Fn{Fn::sqrt}, false});
    program.pc = 4; // the line after the ISG or DSE at line 3
    // The third argument says that the operation runs as a program line, the fourth whether it was
    // entered in user mode. As pc has already moved past the instruction, a skip adds one more: 4
    // becomes 5.
    execute(program, op, true, false);
    EXPECT_EQ(valueText(program.registers[3]), expected);
    EXPECT_EQ(program.pc, row.skip ? 5 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoopCounter,
    ::testing::Values(LoopRow{"IsgFirstStep", "0.00502", true, "2.00502", false},
                      LoopRow{"IsgSecondStep", "2.00502", true, "4.00502", false},
                      LoopRow{"IsgPassesTheLimit", "4.00502", true, "6.00502", true},
                      LoopRow{"IsgReachingTheLimitDoesNotSkip", "9.01001", true, "10.01001", false},
                      LoopRow{"IsgBeyondTheLimitSkips", "10.01001", true, "11.01001", true},
                      LoopRow{"DseZeroIncrementIsOne", "5.002", false, "4.002", false},
                      LoopRow{"DseThirdStep", "4.002", false, "3.002", false},
                      LoopRow{"DseReachesTheLimit", "3.002", false, "2.002", true},
                      LoopRow{"DseIntoNegative", "-0.00001", false, "-1.00001", true},
                      LoopRow{"IsgOfNegativeCounter", "-3.00501", true, "-2.00501", false},
                      LoopRow{"IsgCrossingZeroTakesThePositiveSign", "-1.5", true, "0.5", false},
                      LoopRow{"FractionDigitsBeyondFiveIgnored", "1.123456789", true, "46.12345679", false},
                      LoopRow{"LargeIncrementOverflowsTheDigits", "99999.99999", true, "100099", true},
                      LoopRow{"IntegerCounterWithoutFraction", "7", false, "6", false},
                      LoopRow{"ZeroCounter", "0", true, "1", true},
                      LoopRow{"TooLargeForIsgSkips", "1e20", true, "", true},
                      LoopRow{"TooLargeForDseDoesNot", "1e20", false, "", false},
                      LoopRow{"TooNegativeForDseSkips", "-1e20", false, "", true}),
    [](const ::testing::TestParamInfo<LoopRow>& info) { return std::string(info.param.name); });

TEST(LoopCounterOperands, ThroughIAndIndirect) {
    Calculator c;
    c.indexRegister = Value(decimal("0.00502"));
    c = afterKeys("shiftF d6 tan", c);
    EXPECT_EQ(valueText(c.indexRegister), "2.00502");
    c.indexRegister = Value(whole(7));
    c.registers[7] = Value(decimal("5.002"));
    c = afterKeys("shiftF d5 cos", c);
    EXPECT_EQ(valueText(c.registers[7]), "4.002");
    EXPECT_FALSE(c.error.has_value());
}

// A user-mode STO of the last element in a program wraps R0 and R1 and skips
// the next line; without user mode nothing advances.
TEST(ElementAccessInProgram, WrapSkipsTheNextLine) {
    for (const bool user : {true, false}) {
        SCOPED_TRACE(user ? "user" : "not user");
        Calculator c;
        // This leaves the calculator's own userMode false in both passes. Whether R0 and R1
        // advance therefore depends on the flag handed to execute, not on the current mode.
        matrixA(2, 3)(c);
        for (int k = 0; k < 8; ++k) c.program.push_back({Op::Fn{Fn::sqrt}, false});
        c.pc = 4;
        c.x = Value(whole(9));
        execute(c, Op::Sto{Register::Matrix{0}, std::nullopt}, true, user);
        elementOfA(2, 3, "9")(c);
        // Wrapping past the last element acts like a loop that has ended: pc goes from 4 to 5.
        // Without user mode the same store neither wraps nor skips.
        EXPECT_EQ(c.pc, user ? 5 : 4);
        if (user) rowAndColumnAre(1, 1)(c);
        else rowAndColumnAre(2, 3)(c);
        EXPECT_FALSE(c.transient.has_value()) << "no position display inside a program";
    }
}

class RegisterErrors : public ::testing::TestWithParam<ErrorScenario> {};
// The runner compares the whole calculator with a copy taken before the failing keys, ignoring
// only the error and the end of digit entry. An operation must therefore detect its error before
// it leaves any change behind, in the stack, LAST X, the registers or the matrices.
TEST_P(RegisterErrors, NothingChanges) { runErrorScenario(GetParam()); }

// Registers 0 to 4 remain usable, so register 5 is the first that must fail.
void fourRegisters(Calculator& c) { c.dataRegisters = 4; }
void twelveRegisters(Calculator& c) { c.dataRegisters = 12; }
void descriptorInX(Calculator& c) { c.x = Value::descriptor(3); }
// Matrix B takes 41 registers, leaving 5 free beside the 19 data registers.
void fiveFree(Calculator& c) {
    c.matrices[1].rows = 41;
    c.matrices[1].columns = 1;
    c.matrices[1].elements.resize(41);
}

// Code 3 is a register or element that does not exist, 1 a descriptor where a number is needed, 0
// a division by zero, and 10 too few free registers. The index rows use 20 and -20 because a new
// calculator ends at register 19, and values such as 1e20 must give code 3 as well instead of
// failing in the conversion to an integer. In the empty matrix row R0 and R1 are both 1, so only
// the missing elements can cause the error.
INSTANTIATE_TEST_SUITE_P(
    Keys, RegisterErrors,
    ::testing::Values(ErrorScenario{"StoreAboveTheRegisterFile", "d7", "sto d5", 3, fourRegisters},
                      ErrorScenario{"RecallAboveTheRegisterFile", "d7", "rcl dot d5", 3, twelveRegisters},
                      ErrorScenario{"ExchangeAboveTheRegisterFile", "d7", "shiftF d4 dot d3", 3, twelveRegisters},
                      ErrorScenario{"IsgAboveTheRegisterFile", "d7", "shiftF d6 d9", 3, fourRegisters},
                      ErrorScenario{"IndirectAboveTheRegisterFile", "d2 d0 sto tan", "sto cos", 3},
                      ErrorScenario{"IndirectNegativeAboveTheRegisterFile", "d2 d0 chs sto tan", "rcl cos", 3},
                      ErrorScenario{"IndirectTooLargeToConvert", "eex d2 d0 sto tan", "rcl cos", 3},
                      ErrorScenario{"IndirectElementOfEmptyMatrix", "d1 sto d0 sto d1", "rcl cos", 3,
                                    [](Calculator& c) { c.indexRegister = Value::descriptor(2); }},
                      ErrorScenario{"RowRegisterHoldsDescriptor", "d5", "sto sqrt", 1,
                                    [](Calculator& c) {
                                        matrixA(1, 1)(c);
                                        // Set after matrixA, which would otherwise replace the
                                        // descriptor with a row number. The column is valid, so
                                        // the error can only come from R0.
                                        c.registers[0] = Value::descriptor(0);
                                    }},
                      ErrorScenario{"ColumnRegisterHoldsDescriptor", "d5", "rcl sqrt", 1,
                                    [](Calculator& c) {
                                        matrixA(1, 1)(c);
                                        c.registers[1] = Value::descriptor(4);
                                    }},
                      ErrorScenario{"RowBeyondTheMatrix", "d5", "sto sqrt", 3, matrixA(3, 1)},
                      ErrorScenario{"ColumnZero", "d5", "rcl sqrt", 3, matrixA(1, 0)},
                      ErrorScenario{"NegativeRow", "d5", "rcl sqrt", 3, matrixA(-1, 1)},
                      ErrorScenario{"RowTooLargeToConvert", "d5", "sto sqrt", 3,
                                    [](Calculator& c) {
                                        matrixA(1, 1)(c);
                                        c.registers[0] = Value(decimal("1e25"));
                                    }},
                      ErrorScenario{"DescriptorIntoAnElement", "", "sto sqrt", 1,
                                    [](Calculator& c) {
                                        matrixA(1, 1)(c);
                                        // A plain register accepts a descriptor, as
                                        // StoreDescriptorIntoARegister shows, but a matrix element
                                        // can hold only a number.
                                        c.x = Value::descriptor(1);
                                    }},
                      ErrorScenario{"DescriptorExchangedIntoAnElement", "", "shiftF d4 sqrt", 1,
                                    [](Calculator& c) {
                                        matrixA(1, 1)(c);
                                        // An exchange writes to both sides, so X must keep its
                                        // descriptor and the element its number when the exchange
                                        // is refused.
                                        c.x = Value::descriptor(1);
                                    }},
                      ErrorScenario{"StoreArithmeticOnDescriptorRegister", "d2", "sto add d5", 1,
                                    [](Calculator& c) { c.registers[5] = Value::descriptor(0); }},
                      ErrorScenario{"StoreArithmeticWithDescriptorInX", "", "sto add d5", 1, descriptorInX},
                      ErrorScenario{"RecallArithmeticFromDescriptorInI", "d2", "rcl multiply tan", 1,
                                    [](Calculator& c) { c.indexRegister = Value::descriptor(0); }},
                      ErrorScenario{"StoreDivideByZero", "d4 sto d0 d0", "sto divide d0", 0},
                      ErrorScenario{"RecallDivideByZero", "d4", "rcl divide d3", 0},
                      ErrorScenario{"IsgOnDescriptor", "", "shiftF d6 d2", 1,
                                    [](Calculator& c) { c.registers[2] = Value::descriptor(0); }},
                      ErrorScenario{"DseOnDescriptorInI", "", "shiftF d5 tan", 1,
                                    [](Calculator& c) { c.indexRegister = Value::descriptor(0); }},
                      ErrorScenario{"DimensionTo66", "d6 d6", "shiftF sin cos", 10},
                      ErrorScenario{"DimensionFarTooLarge", "eex d2 d0", "shiftF sin cos", 10},
                      ErrorScenario{"DimensionBeyondTheFreeRegisters", "d3 d0", "shiftF sin cos", 10, fiveFree},
                      ErrorScenario{"DimensionOfDescriptor", "", "shiftF sin cos", 1, descriptorInX}),
    errorScenarioName);

// Exactly as many registers as are free can be taken.
TEST(RegisterFileLimits, GrowsToTheLastFreeRegister) {
    Calculator c;
    fiveFree(c);
    // The new size counts from the whole file, not from what is added: 19 registers in use plus
    // the 5 free ones make 24. One more would be error 10.
    c = afterKeys("d2 d4 shiftF sin cos", c);
    EXPECT_FALSE(c.error.has_value());
    EXPECT_EQ(c.dataRegisters, 24);
    EXPECT_EQ(freeRegisters(c), 0);
}

TEST(OperandResolution, LocationsOfEachOperand) {
    Calculator c;
    c.indexRegister = Value(decimal("-12.7"));
    // The sign is dropped and the fraction cut off, so -12.7 gives 12 and not 13.
    EXPECT_EQ(indexMagnitude(c), 12);
    // The fields after the kind are the register or matrix index, the row and the column; the ones
    // a kind does not use are 0.
    EXPECT_TRUE(resolveRegister(c, Register::Indirect{}) ==
                (StorageLocation{StorageLocation::Kind::storage, 12, 0, 0}));
    EXPECT_TRUE(resolveRegister(c, Register::Direct{19}) ==
                (StorageLocation{StorageLocation::Kind::storage, 19, 0, 0}));
    EXPECT_TRUE(resolveRegister(c, Register::Index{}) == (StorageLocation{StorageLocation::Kind::index, 0, 0, 0}));
    matrixA(2, 1)(c);
    EXPECT_TRUE(resolveRegister(c, Register::Matrix{0}) == (StorageLocation{StorageLocation::Kind::element, 0, 2, 1}));
    c.indexRegister = Value::descriptor(0);
    EXPECT_TRUE(resolveRegister(c, Register::Indirect{}) == (StorageLocation{StorageLocation::Kind::element, 0, 2, 1}));
    // A descriptor has no magnitude. Resolving (i) above succeeds with the same I, so it has to
    // recognise a descriptor before asking for a register number.
    EXPECT_THROW(indexMagnitude(c), Calculator::CalcError);
}

} // namespace
} // namespace vexor::test
