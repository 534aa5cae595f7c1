/*
 * Feeds key sequences to a Calculator and checks what they do to the number being entered and to
 * the stack. The table covers the four real levels together with the lift and entering flags,
 * which decide whether the next digit extends X, replaces it or pushes the stack first. Separate
 * tests cover the entry buffers, exponents out of range and the back arrow during blinking. The
 * last groups check that imaginary parts travel with their real parts and that matrix descriptors
 * are pushed like numbers.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using test::number;
using test::stroke;
using test::whole;

// x to t are the expected levels after the keys. liftEnabled tells whether a new number would push
// the stack, and entering whether the next digit still belongs to the number in X. Rows are filled
// by position, so the field order matters.
struct StackRow {
    const char* name;
    const char* keys;
    DecimalFloat x, y, z, t;
    bool liftEnabled;
    bool entering;
};

std::ostream& operator<<(std::ostream& out, const StackRow& row) { return out << row.name; }

class StackScenario : public ::testing::TestWithParam<StackRow> {};

// Starts from a stack holding 4 3 2 1 (X to T) with lift enabled, so that
// every level shows where it went.
TEST_P(StackScenario, LeavesTheExpectedStack) {
    const StackRow& row = GetParam();
    Calculator c;
    c.x = Value(whole(4));
    c.y = Value(whole(3));
    c.z = Value(whole(2));
    c.t = Value(whole(1));
    stroke(c, row.keys);
    // Stops the row here, since an error would make the stack comparisons below misleading.
    ASSERT_FALSE(c.error.has_value()) << "error " << errorNumber(c.error).value_or(-1);
    EXPECT_EQ(c.x, Value(row.x));
    EXPECT_EQ(c.y, Value(row.y));
    EXPECT_EQ(c.z, Value(row.z));
    EXPECT_EQ(c.t, Value(row.t));
    EXPECT_EQ(c.liftEnabled, row.liftEnabled);
    EXPECT_EQ(c.entering, row.entering);
}

// Defined before the table that uses it: objects at namespace scope in one file are initialised in
// the order of their definitions.
const DecimalFloat k0 = whole(0);
// Traced from X to T, "d1 enter d2" goes 4 3 2 1, then 1 4 3 2, then 1 1 4 3 with lift off, so the
// 2 overwrites X and gives 2 1 4 3. Limits covered: the mantissa takes ten digits and the point is
// not counted; eex is accepted after seven digits but ignored after eight, where the next 9 joins
// the mantissa to make 123456789; the exponent keeps its last two digits, so 1 2 3 becomes 23. fix
// ends entry but leaves lift as it was.
const StackRow kStackRows[] = {
    {"digitLifts", "d5", whole(5), whole(4), whole(3), whole(2), true, true},
    {"twoDigitsMakeOneNumber", "d1 d2", whole(12), whole(4), whole(3), whole(2), true, true},
    {"oneEnterTwo", "d1 enter d2", whole(2), whole(1), whole(4), whole(3), true, true},
    {"enterTwiceThenThreeOverwrites", "d1 enter enter d3", whole(3), whole(1), whole(1), whole(4), true, true},
    {"enterDisablesLift", "enter", whole(4), whole(4), whole(3), whole(2), false, false},
    {"clxThenSevenReplaces", "d5 shiftG bsp d7", whole(7), whole(4), whole(3), whole(2), true, true},
    {"clxDisablesLift", "shiftG bsp", k0, whole(3), whole(2), whole(1), false, false},
    {"zeroEntryCannotBeNegated", "d0 chs d5", whole(5), whole(4), whole(3), whole(2), true, true},
    {"chsNegatesEntry", "d5 chs", whole(-5), whole(4), whole(3), whole(2), true, true},
    {"chsNegatesX", "chs", whole(-4), whole(3), whole(2), whole(1), true, false},
    {"chsOnZeroKeepsLiftDisabled", "shiftG bsp chs", k0, whole(3), whole(2), whole(1), false, false},
    {"eexAloneIsOne", "eex", whole(1), whole(4), whole(3), whole(2), true, true},
    {"eexDigitsScroll", "eex d1 d2 d3", number(false, 1000000000, 23), whole(4), whole(3), whole(2), true, true},
    {"eexNegativeExponent", "d2 eex chs d3", number(false, 2000000000, -3), whole(4), whole(3), whole(2), true, true},
    {"eexAfterEightDigitsIgnored", "d1 d2 d3 d4 d5 d6 d7 d8 eex d9", whole(123456789), whole(4), whole(3), whole(2),
     true, true},
    {"eexAfterSevenDigitsAccepted", "d1 d2 d3 d4 d5 d6 d7 eex d2", number(false, 1234567000, 8), whole(4), whole(3),
     whole(2), true, true},
    {"eexOnZeroMantissaMakesOne", "d0 eex d2", whole(100), whole(4), whole(3), whole(2), true, true},
    {"eleventhDigitIgnored", "d1 d2 d3 d4 d5 d6 d7 d8 d9 d1 d2", whole(1234567891), whole(4), whole(3), whole(2), true,
     true},
    {"pointDoesNotCountAsDigit", "d1 dot d2 d3 d4 d5 d6 d7 d8 d9 d1 d2", number(false, 1234567891, 0), whole(4),
     whole(3), whole(2), true, true},
    {"secondPointIgnored", "d1 dot d5 dot d2", number(false, 1520000000, 0), whole(4), whole(3), whole(2), true, true},
    {"pointStartsWithZero", "dot d5", number(false, 5000000000, -1), whole(4), whole(3), whole(2), true, true},
    {"backArrowOnOneDigitIsClx", "d7 bsp", k0, whole(4), whole(3), whole(2), false, false},
    {"backArrowThenDigitReplacesZero", "d7 bsp d8", whole(8), whole(4), whole(3), whole(2), true, true},
    {"backArrowRemovesLastDigit", "d1 d2 d3 bsp", whole(12), whole(4), whole(3), whole(2), true, true},
    {"backArrowOutsideEntryClearsX", "bsp", k0, whole(3), whole(2), whole(1), false, false},
    {"backArrowShortensExponent", "d1 eex d2 d3 bsp", number(false, 1000000000, 2), whole(4), whole(3), whole(2), true,
     true},
    {"backArrowRemovesZeroExponent", "d1 eex bsp d5", whole(15), whole(4), whole(3), whole(2), true, true},
    {"backArrowClearsExponentSignFirst", "d1 eex chs bsp", whole(1), whole(4), whole(3), whole(2), true, true},
    {"rollDown", "rollDown", whole(3), whole(2), whole(1), whole(4), true, false},
    {"rollUp", "shiftG rollDown", whole(1), whole(4), whole(3), whole(2), true, false},
    {"swap", "swap", whole(3), whole(4), whole(2), whole(1), true, false},
    {"rollDownEndsEntry", "d5 rollDown d6", whole(6), whole(4), whole(3), whole(2), true, true},
    {"lastXPushes", "shiftG enter", k0, whole(4), whole(3), whole(2), true, false},
    {"enterThenLastXOverwrites", "enter shiftG enter", k0, whole(4), whole(3), whole(2), true, false},
    {"fixKeepsLiftDisabled", "enter shiftF d7 d2 d9", whole(9), whole(4), whole(3), whole(2), true, true},
    {"fixEndsEntry", "d1 shiftF d7 d2 d9", whole(9), whole(1), whole(4), whole(3), true, true},
};
INSTANTIATE_TEST_SUITE_P(Keys, StackScenario, ::testing::ValuesIn(kStackRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The entry is held as text beside the value in X. The point stays in the mantissa text, while the
// exponent sign is kept apart from its digits, so "34" with exponentNegative set stands for 1.2 x
// 10^-34.
TEST(Entry, EntryBuffersFollowTheKeys) {
    Calculator c;
    stroke(c, "d1 dot d2 eex chs d3 d4");
    EXPECT_EQ(c.entry.mantissa, "1.2");
    EXPECT_FALSE(c.entry.negative);
    EXPECT_EQ(c.entry.exponent, std::optional<std::string>("34"));
    EXPECT_TRUE(c.entry.exponentNegative);
    EXPECT_EQ(c.x, Value(number(false, 1200000000, -34)));
}

TEST(Entry, OverflowingEntryClampsSetsFlag9AndEnds) {
    Calculator c;
    // After the first 9 the value is 12 x 10^9; the second makes it 12 x 10^99 = 1.2 x 10^100,
    // which is too large, so X is clamped and the entry closed at that key.
    stroke(c, "d1 d2 eex d9 d9");
    EXPECT_EQ(c.x, Value(DecimalFloat::largest()));
    EXPECT_TRUE(c.flags[9]);
    EXPECT_FALSE(c.entering);
    stroke(c, "d3");
    EXPECT_EQ(c.x, Value(whole(3))) << "the next digit starts a new number";
}

TEST(Entry, UnderflowingEntryBecomesZeroAndEnds) {
    Calculator c;
    // 0.1 x 10^-99 is 10^-100, too small to hold. Unlike overflow this leaves flag 9 clear, but it
    // closes the entry in the same way.
    stroke(c, "dot d1 eex chs d9 d9");
    EXPECT_EQ(c.x, Value(DecimalFloat::zero()));
    EXPECT_FALSE(c.entering);
    EXPECT_FALSE(c.flags[9]);
}

TEST(Entry, BackArrowWhileBlinkingOnlyStopsTheBlinking) {
    Calculator c;
    stroke(c, "d1 d2");
    // Set by hand while 12 is still being entered. The first back arrow is used up by clearing the
    // flag, so the entry stays open and only the second one removes the 2.
    c.flags[9] = true;
    stroke(c, "bsp");
    EXPECT_FALSE(c.flags[9]);
    EXPECT_EQ(c.x, Value(whole(12)));
    EXPECT_TRUE(c.entering);
    stroke(c, "bsp");
    EXPECT_EQ(c.x, Value(whole(1)));
}

TEST(Entry, ChsOnZeroChangesNothingAtAll) {
    Calculator c;
    // Leaves a zero in X with lift disabled, a state in which chs could do harm by enabling lift.
    // Comparing the whole calculator with its copy catches that and other side effects.
    stroke(c, "enter shiftG bsp");
    const Calculator before = c;
    stroke(c, "chs");
    EXPECT_EQ(c, before);
}

// Holds 1+2i, 3+4i, 5+6i and 7+8i from X to T, eight different values, so a part that lands in the
// wrong level or the wrong stack shows up.
struct ComplexStack {
    Calculator c;
    ComplexStack() {
        // Written directly instead of keyed, which leaves the imaginary parts to the assignments
        // below.
        c.flags[8] = true;
        c.x = Value(whole(1));
        c.xi = whole(2);
        c.y = Value(whole(3));
        c.yi = whole(4);
        c.z = Value(whole(5));
        c.zi = whole(6);
        c.t = Value(whole(7));
        c.ti = whole(8);
    }
};

// enter copies 1+2i into Y and turns lift off. The 4 then replaces X without a second push, and it
// also resets the imaginary part to 0.
TEST(ComplexStackMoves, EnterThenNumberClearsImaginaryPart) {
    ComplexStack s;
    stroke(s.c, "enter d4");
    EXPECT_EQ(s.c.x, Value(whole(4)));
    EXPECT_EQ(s.c.xi, whole(0));
    EXPECT_EQ(s.c.y, Value(whole(1)));
    EXPECT_EQ(s.c.yi, whole(2));
    EXPECT_EQ(s.c.zi, whole(4));
    EXPECT_EQ(s.c.ti, whole(6));
}

// Clearing X also turns lift off, but touches just the real part, and the digit that follows keeps
// the imaginary 2. This is the difference from a digit after enter.
TEST(ComplexStackMoves, ClxThenNumberKeepsImaginaryPart) {
    ComplexStack s;
    stroke(s.c, "shiftG bsp d5");
    EXPECT_EQ(s.c.x, Value(whole(5)));
    EXPECT_EQ(s.c.xi, whole(2));
    EXPECT_EQ(s.c.y, Value(whole(3)));
}

// Outside digit entry the back arrow clears X in the same way as the CLx keys above.
TEST(ComplexStackMoves, BackArrowClearingXKeepsImaginaryPart) {
    ComplexStack s;
    stroke(s.c, "bsp d5");
    EXPECT_EQ(s.c.x, Value(whole(5)));
    EXPECT_EQ(s.c.xi, whole(2));
}

// With lift on, the digit pushes both stacks: 2, 4 and 6 move up one level, the 8 in T is lost and
// the new number starts with imaginary part 0.
TEST(ComplexStackMoves, DigitWithLiftPushesImaginaryStack) {
    ComplexStack s;
    stroke(s.c, "d9");
    EXPECT_EQ(s.c.xi, whole(0));
    EXPECT_EQ(s.c.yi, whole(2));
    EXPECT_EQ(s.c.zi, whole(4));
    EXPECT_EQ(s.c.ti, whole(6));
}

TEST(ComplexStackMoves, RollsAndSwapMoveBothStacks) {
    struct Row {
        const char* keys;
        int x, xi, y, yi, z, zi, t, ti;
    };
    const Row rows[] = {
        {"rollDown", 3, 4, 5, 6, 7, 8, 1, 2},
        {"shiftG rollDown", 7, 8, 1, 2, 3, 4, 5, 6},
        {"swap", 3, 4, 1, 2, 5, 6, 7, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keys);
        // Built anew for each row, so one move does not start from the result of another.
        ComplexStack s;
        stroke(s.c, row.keys);
        EXPECT_EQ(s.c.x, Value(whole(row.x)));
        EXPECT_EQ(s.c.xi, whole(row.xi));
        EXPECT_EQ(s.c.y, Value(whole(row.y)));
        EXPECT_EQ(s.c.yi, whole(row.yi));
        EXPECT_EQ(s.c.z, Value(whole(row.z)));
        EXPECT_EQ(s.c.zi, whole(row.zi));
        EXPECT_EQ(s.c.t, Value(whole(row.t)));
        EXPECT_EQ(s.c.ti, whole(row.ti));
    }
}

TEST(ComplexStackMoves, LastXBringsItsImaginaryPart) {
    ComplexStack s;
    // Both halves are set by hand, so the test needs no function that would store them. The recall
    // pushes the old 1+2i to Y.
    s.c.lastX = Value(whole(9));
    s.c.lastXi = whole(10);
    stroke(s.c, "shiftG enter");
    EXPECT_EQ(s.c.x, Value(whole(9)));
    EXPECT_EQ(s.c.xi, whole(10));
    EXPECT_EQ(s.c.y, Value(whole(1)));
    EXPECT_EQ(s.c.yi, whole(2));
}

TEST(PushRule, DescriptorsMoveLikeNumbers) {
    Calculator c;
    // X holds a matrix descriptor instead of a number when the digit arrives; it must be pushed to
    // Y unchanged.
    c.x = Value::descriptor(2);
    stroke(c, "d1");
    EXPECT_EQ(c.y, Value::descriptor(2));
    EXPECT_EQ(c.x, Value(whole(1)));
}

} // namespace
} // namespace vexor
