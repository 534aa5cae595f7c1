// The conditional tests: in a program a false test skips the next line; from
// the keyboard nothing but the error (if any) happens.

#include "EngineTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace vexor {
namespace {

using test::number;
using test::whole;

// holds lets the program go on with the next line, fails skips that line, and error1 stops the
// program with Error 1.
enum class Outcome { holds, fails, error1 };

// One condition with the stack it looks at. The rows of the table fill the fields by position, so
// their order must stay, and a row that leaves out the end gets the defaults.
struct ConditionCase {
    const char* name;
    Op op;
    Value x;
    Value y;
    // Complex mode; xi and yi are the imaginary parts of X and Y and should count only when this
    // is set.
    bool complex = false;
    DecimalFloat xi{};
    DecimalFloat yi{};
    Outcome outcome = Outcome::holds;
};

// Lets gtest print the name of a row instead of its bytes.
std::ostream& operator<<(std::ostream& out, const ConditionCase& c) { return out << c.name; }

Calculator arranged(const ConditionCase& row) {
    Calculator c;
    c.x = row.x;
    c.y = row.y;
    // Flag 8 is what puts the calculator into complex mode.
    c.flags[8] = row.complex;
    // Set for real rows as well, so that a row such as Test0RealIgnoresImaginary can show that a
    // leftover imaginary part makes no difference.
    c.xi = row.xi;
    c.yi = row.yi;
    return c;
}

// Each row is used twice, once as a program line and once as a key, because the same condition
// acts differently in the two.
class Condition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(Condition, InAProgramAFalseTestSkipsTheNextLine) {
    const ConditionCase& row = GetParam();
    Calculator c = arranged(row);
    // Lines count from 1, so pc 1 is the first element. Two digits follow the test, so that both
    // the next line and the one after a skip exist.
    c.program = {{row.op, false}, {Op::Digit{7}, false}, {Op::Digit{8}, false}};
    c.pc = 1;
    c.running = true;
    step(c);
    switch (row.outcome) {
    case Outcome::holds:
        EXPECT_FALSE(c.error);
        EXPECT_EQ(c.pc, 2);
        EXPECT_TRUE(c.running);
        break;
    case Outcome::fails:
        EXPECT_FALSE(c.error);
        EXPECT_EQ(c.pc, 3);
        EXPECT_TRUE(c.running);
        break;
    case Outcome::error1:
        EXPECT_EQ(errorNumber(c.error), 1);
        // The program stays at the line that caused the error instead of moving on.
        EXPECT_EQ(c.pc, 1);
        EXPECT_FALSE(c.running);
        break;
    }
    // A test reads the stack and never changes it.
    EXPECT_EQ(c.x, row.x);
    EXPECT_EQ(c.y, row.y);
    EXPECT_EQ(c.xi, row.xi);
}

TEST_P(Condition, FromTheKeyboardOnlyTheErrorShows) {
    const ConditionCase& row = GetParam();
    Calculator c = arranged(row);
    // These lines are there to be skipped by mistake: a keyboard test that acted as in a program
    // would move pc away from 1.
    c.program = {{Op::Digit{7}, false}, {Op::Digit{8}, false}};
    c.pc = 1;
    // Starts out false, so that the true expected below can come only from the key, and the false
    // after an error shows that the failed test left it alone.
    c.liftEnabled = false;
    performKeyboard(c, row.op);
    EXPECT_EQ(c.pc, 1);
    EXPECT_EQ(c.x, row.x);
    if (row.outcome == Outcome::error1) {
        EXPECT_EQ(errorNumber(c.error), 1);
        EXPECT_FALSE(c.liftEnabled);
    } else {
        EXPECT_FALSE(c.error);
        EXPECT_TRUE(c.liftEnabled);
    }
}

const DecimalFloat kOne = whole(1);
const DecimalFloat kTwo = whole(2);
const DecimalFloat kMinusTwo = whole(-2);
const DecimalFloat kZero = DecimalFloat::zero();
// 1 times 10 to the -99. It shows as zero in a display of four decimals, but a test against zero
// must still tell it from zero.
const DecimalFloat kTiny = number(false, 1'000'000'000, -99);
const DecimalFloat kMinusTiny = number(true, 1'000'000'000, -99);
// 0.9999999999, which differs from 1 by one unit in the tenth decimal place. A comparison that
// allowed for rounding would call the two equal.
const DecimalFloat kNearlyOne = number(false, 9'999'999'999, -1);
// Descriptors are values that are not numbers. Two different ones are needed to show that equality
// looks at which descriptor it is, not just at the kind of value.
const Value kA = Value::descriptor(0);
const Value kB = Value::descriptor(1);

// Wraps the number of a TEST, 0 to 9 in this table.
Op testOp(int n) { return Op::Test{n}; }
// This condition and x = 0 are functions of their own and have no TEST number.
const Op kXLessEqualY = Op::Fn{Fn::xLessEqualY};
const Op kXEqualZero = Op::Fn{Fn::xEqualZero};

// Equality and zero tests (x = 0, TEST 0, 5 and 6) accept descriptors, and in complex mode they
// compare imaginary parts too: 2+1i and 2+0i are not equal. The ordering tests (x <= y, TEST 1 to
// 4 and 7 to 9) give Error 1 when a value they read is a descriptor; TEST 4 does not read Y, so a
// descriptor there does no harm. In complex mode ordering goes by the real parts: for 2+0i against
// 1+2i, TEST 7 holds because 2 is greater than 1.
const ConditionCase kConditionCases[] = {
    // x <= y
    {"XLessEqualYSmaller", kXLessEqualY, kOne, kTwo, false, {}, {}, Outcome::holds},
    {"XLessEqualYEqual", kXLessEqualY, kTwo, kTwo, false, {}, {}, Outcome::holds},
    {"XLessEqualYGreater", kXLessEqualY, kTwo, kOne, false, {}, {}, Outcome::fails},
    {"XLessEqualYNegatives", kXLessEqualY, kMinusTwo, kMinusTiny, false, {}, {}, Outcome::holds},
    {"XLessEqualYCloseValues", kXLessEqualY, kOne, kNearlyOne, false, {}, {}, Outcome::fails},
    {"XLessEqualYDescriptorInX", kXLessEqualY, kA, kOne, false, {}, {}, Outcome::error1},
    {"XLessEqualYDescriptorInY", kXLessEqualY, kOne, kA, false, {}, {}, Outcome::error1},
    // x = 0
    {"XEqualZeroZero", kXEqualZero, kZero, kOne, false, {}, {}, Outcome::holds},
    {"XEqualZeroTiny", kXEqualZero, kTiny, kOne, false, {}, {}, Outcome::fails},
    {"XEqualZeroDescriptor", kXEqualZero, kA, kOne, false, {}, {}, Outcome::fails},
    {"XEqualZeroComplexWithImaginary", kXEqualZero, kZero, kOne, true, kOne, {}, Outcome::fails},
    {"XEqualZeroComplexZero", kXEqualZero, kZero, kOne, true, kZero, {}, Outcome::holds},
    // TEST 0: x != 0
    {"Test0NonZero", testOp(0), kMinusTiny, kOne, false, {}, {}, Outcome::holds},
    {"Test0Zero", testOp(0), kZero, kOne, false, {}, {}, Outcome::fails},
    {"Test0Descriptor", testOp(0), kA, kOne, false, {}, {}, Outcome::holds},
    {"Test0ComplexImaginaryOnly", testOp(0), kZero, kOne, true, kOne, {}, Outcome::holds},
    {"Test0RealIgnoresImaginary", testOp(0), kZero, kOne, false, kOne, {}, Outcome::fails},
    // TEST 1-4 against zero
    {"Test1Positive", testOp(1), kTiny, kZero, false, {}, {}, Outcome::holds},
    {"Test1Zero", testOp(1), kZero, kOne, false, {}, {}, Outcome::fails},
    {"Test1Descriptor", testOp(1), kA, kOne, false, {}, {}, Outcome::error1},
    {"Test1ComplexUsesRealPart", testOp(1), kOne, kZero, true, kMinusTwo, {}, Outcome::holds},
    {"Test2Negative", testOp(2), kMinusTiny, kZero, false, {}, {}, Outcome::holds},
    {"Test2Zero", testOp(2), kZero, kZero, false, {}, {}, Outcome::fails},
    {"Test2Descriptor", testOp(2), kB, kOne, false, {}, {}, Outcome::error1},
    {"Test3Zero", testOp(3), kZero, kOne, false, {}, {}, Outcome::holds},
    {"Test3Negative", testOp(3), kMinusTwo, kOne, false, {}, {}, Outcome::fails},
    {"Test3Descriptor", testOp(3), kA, kOne, false, {}, {}, Outcome::error1},
    {"Test4Zero", testOp(4), kZero, kOne, false, {}, {}, Outcome::holds},
    {"Test4Positive", testOp(4), kTwo, kOne, false, {}, {}, Outcome::fails},
    {"Test4Descriptor", testOp(4), kA, kOne, false, {}, {}, Outcome::error1},
    {"Test4DescriptorInYIsFine", testOp(4), kMinusTwo, kA, false, {}, {}, Outcome::holds},
    // TEST 5 and 6: equality
    {"Test5Equal", testOp(5), kTwo, kTwo, false, {}, {}, Outcome::holds},
    {"Test5Different", testOp(5), kOne, kNearlyOne, false, {}, {}, Outcome::fails},
    {"Test5SignMatters", testOp(5), kTwo, kMinusTwo, false, {}, {}, Outcome::fails},
    {"Test5SameDescriptor", testOp(5), kA, kA, false, {}, {}, Outcome::holds},
    {"Test5OtherDescriptor", testOp(5), kA, kB, false, {}, {}, Outcome::fails},
    {"Test5NumberAndDescriptor", testOp(5), kZero, kA, false, {}, {}, Outcome::fails},
    {"Test5ComplexImaginaryDiffers", testOp(5), kTwo, kTwo, true, kOne, kZero, Outcome::fails},
    {"Test5ComplexEqual", testOp(5), kTwo, kTwo, true, kOne, kOne, Outcome::holds},
    {"Test5RealIgnoresImaginary", testOp(5), kTwo, kTwo, false, kOne, kZero, Outcome::holds},
    {"Test6Different", testOp(6), kOne, kTwo, false, {}, {}, Outcome::holds},
    {"Test6Equal", testOp(6), kOne, kOne, false, {}, {}, Outcome::fails},
    {"Test6DescriptorAndNumber", testOp(6), kA, kOne, false, {}, {}, Outcome::holds},
    {"Test6SameDescriptor", testOp(6), kB, kB, false, {}, {}, Outcome::fails},
    {"Test6ComplexImaginaryDiffers", testOp(6), kTwo, kTwo, true, kOne, kZero, Outcome::holds},
    // TEST 7-9: ordering of X against Y
    {"Test7Greater", testOp(7), kTwo, kOne, false, {}, {}, Outcome::holds},
    {"Test7Equal", testOp(7), kTwo, kTwo, false, {}, {}, Outcome::fails},
    {"Test7DescriptorInY", testOp(7), kTwo, kA, false, {}, {}, Outcome::error1},
    {"Test7ComplexUsesRealParts", testOp(7), kTwo, kOne, true, kZero, kTwo, Outcome::holds},
    {"Test8Less", testOp(8), kMinusTwo, kZero, false, {}, {}, Outcome::holds},
    {"Test8Greater", testOp(8), kTiny, kMinusTiny, false, {}, {}, Outcome::fails},
    {"Test8DescriptorInX", testOp(8), kA, kOne, false, {}, {}, Outcome::error1},
    {"Test9Equal", testOp(9), kOne, kOne, false, {}, {}, Outcome::holds},
    {"Test9Less", testOp(9), kNearlyOne, kOne, false, {}, {}, Outcome::fails},
    {"Test9TwoDescriptors", testOp(9), kA, kA, false, {}, {}, Outcome::error1},
};

// The row name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tests, Condition, ::testing::ValuesIn(kConditionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Condition, SkipFromTheLastLineRunsPastTheEnd) {
    Calculator c;
    c.program = {{Op::Digit{1}, false}, {Op::Test{0}, false}};
    // TEST 0 asks whether X differs from zero, so a zero makes it false and causes the skip.
    c.x = Value(DecimalFloat::zero());
    c.pc = 2;
    c.running = true;
    step(c);
    EXPECT_EQ(c.pc, 3);
    step(c);
    EXPECT_EQ(c.pc, 0);
    EXPECT_FALSE(c.running);
}

} // namespace
} // namespace vexor
