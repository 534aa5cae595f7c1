// SF, CF and F?, with the flag number keyed or taken from I.

#include "EngineTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vexor {
namespace {

using test::number;
using test::stroke;
using test::whole;

// In each row exactly one of flag and error has a value, and the test body uses error to choose
// its branch.
struct FlagNumberCase {
    const char* name;
    Value i;
    std::optional<int> flag;  // the flag that I names
    std::optional<int> error; // or the error
};

std::ostream& operator<<(std::ostream& out, const FlagNumberCase& c) { return out << c.name; }

class FlagFromI : public ::testing::TestWithParam<FlagNumberCase> {};

TEST_P(FlagFromI, SetAndClearTheFlagThatINames) {
    const FlagNumberCase& row = GetParam();
    Calculator c;
    c.indexRegister = row.i;
    stroke(c, "shiftG d4 tan"); // SF I
    if (row.error) {
        EXPECT_EQ(errorNumber(c.error), row.error);
        // A refused index must leave the flags as they are in a new calculator.
        EXPECT_EQ(c.flags, Calculator{}.flags);
        return;
    }
    ASSERT_FALSE(c.error);
    // Starts with every flag false, so comparing the whole array also catches a wrong flag being
    // set.
    std::array<bool, Calculator::kFlagCount> expected{};
    expected[static_cast<std::size_t>(*row.flag)] = true;
    EXPECT_EQ(c.flags, expected);
    stroke(c, "shiftG d5 tan"); // CF I
    EXPECT_EQ(c.flags, Calculator{}.flags);
}

// The sign is dropped and the fraction cut, not rounded: 9.9 names flag 9 and -0.45 names flag 0.
// A value of 10 gives error 6, while 10^30 gives error 3.
const FlagNumberCase kFlagNumberCases[] = {
    {"Zero", Value(DecimalFloat::zero()), 0, std::nullopt},
    {"Three", Value(whole(3)), 3, std::nullopt},
    {"MinusThree", Value(whole(-3)), 3, std::nullopt},
    {"FractionTruncates", Value(number(false, 9'900'000'000, 0)), 9, std::nullopt},
    {"MinusFraction", Value(number(true, 4'500'000'000, -1)), 0, std::nullopt},
    {"TenIsError6", Value(whole(10)), std::nullopt, 6},
    {"MinusTenIsError6", Value(whole(-10)), std::nullopt, 6},
    {"DescriptorIsError1", Value::descriptor(3), std::nullopt, 1},
    {"TooLargeIsError3", Value(number(false, 1'000'000'000, 30)), std::nullopt, 3},
};

INSTANTIATE_TEST_SUITE_P(Numbers, FlagFromI, ::testing::ValuesIn(kFlagNumberCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Flags, TestFlagSkipsInAProgramWhenClear) {
    Calculator c;
    c.program = {{Op::TestFlag{3}, false}, {Op::Digit{7}, false}, {Op::Digit{8}, false}};
    c.pc = 1;
    step(c);
    EXPECT_EQ(c.pc, 3);
    c.flags[3] = true;
    c.pc = 1;
    step(c);
    EXPECT_EQ(c.pc, 2);
}

TEST(Flags, TestFlagFromTheKeyboardChangesNothing) {
    Calculator c;
    c.program = {{Op::Digit{7}, false}, {Op::Digit{8}, false}};
    c.pc = 1;
    // enter turns lift off first, so finding it on at the end must be the work of F?. Flag 3 is
    // clear, yet pc stays at 1: the skip belongs to programs.
    stroke(c, "enter shiftG d6 d3");
    EXPECT_EQ(c.pc, 1);
    EXPECT_FALSE(c.error);
    EXPECT_TRUE(c.liftEnabled); // like every flag operation, F? enables lift
}

TEST(Flags, SettingFlag8SwitchesComplexModeOn) {
    Calculator c;
    // A leftover imaginary part, which switching complex mode on must reset to zero.
    c.xi = whole(4);
    stroke(c, "shiftG d4 d8");
    EXPECT_TRUE(c.flags[8]);
    EXPECT_TRUE(lcd(c).complex);
    EXPECT_TRUE(c.xi.isZero());
    // What is left once the imaginary stack has taken its five registers.
    EXPECT_EQ(freeRegisters(c), 41);
}

TEST(Flags, ClearingFlag8ClearsTheImaginaryStack) {
    Calculator c;
    stroke(c, "shiftG d4 d8");
    // Assigned after flag 8 is set, because setting it clears xi.
    c.xi = whole(1);
    c.yi = whole(2);
    c.zi = whole(3);
    c.ti = whole(4);
    c.lastXi = whole(5);
    stroke(c, "shiftG d5 d8");
    EXPECT_FALSE(c.flags[8]);
    for (const DecimalFloat* part : {&c.xi, &c.yi, &c.zi, &c.ti, &c.lastXi}) EXPECT_TRUE(part->isZero());
}

TEST(Flags, Flag8NeedsFiveFreeRegisters) {
    Calculator c;
    // One register short of the five needed, so the request fails with error 10 and the flag stays
    // clear.
    c.dataRegisters = 61; // four free registers
    stroke(c, "shiftG d4 d8");
    EXPECT_EQ(errorNumber(c.error), 10);
    EXPECT_FALSE(c.flags[8]);
}

TEST(Flags, ClearingFlag9EndsTheBlinking) {
    Calculator c;
    c.flags[9] = true;
    stroke(c, "shiftG d5 d9");
    EXPECT_FALSE(c.flags[9]);
}

TEST(Flags, FlagOperationsEnableLift) {
    for (const char* keys : {"shiftG d4 d1", "shiftG d5 d1", "shiftG d6 d1"}) {
        SCOPED_TRACE(keys);
        Calculator c;
        stroke(c, "d5 enter");
        // Confirms that lift is off beforehand; otherwise the final check could pass without the
        // flag keys doing anything.
        ASSERT_FALSE(c.liftEnabled);
        stroke(c, keys);
        EXPECT_TRUE(c.liftEnabled);
    }
}

} // namespace
} // namespace vexor
