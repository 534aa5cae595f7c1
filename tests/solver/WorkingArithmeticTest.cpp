/*
 * Table tests for two steps of the solver's arithmetic: moving a ten-digit number to its
 * neighbour, and rounding a longer working number to ten digits. Both compare the exact sign,
 * mantissa and exponent, so a value that is equal but not normalised fails. The rows concentrate
 * on the places where the mantissa changes length or the range ends.
 */
#include "solver/WorkingArithmetic.h"
#include "SolverTestSupport.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using test::dec;

struct NeighbourCase {
    const char* name;
    DecimalFloat from;
    DecimalFloat towards;
    DecimalFloat expected;
};

class NeighbourTowards : public ::testing::TestWithParam<NeighbourCase> {};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

TEST_P(NeighbourTowards, MovesOneUnitOfTheTenthDigit) {
    const NeighbourCase& c = GetParam();
    EXPECT_EQ(working::neighbourTowards(c.from, c.towards), c.expected);
}

// Stepping up from 9999999999 would need eleven digits, so the mantissa becomes 1000000000 and the
// exponent rises by one; stepping down reverses this. Zero has no tenth digit of its own: its
// neighbour is the smallest magnitude, exponent -99, with the sign of the target.
INSTANTIATE_TEST_SUITE_P(
    Table, NeighbourTowards,
    ::testing::Values(
        NeighbourCase{"UpInTheMiddle", {false, 1414213562, 0}, dec(2.0), {false, 1414213563, 0}},
        NeighbourCase{"DownInTheMiddle", {false, 1414213562, 0}, dec(1.0), {false, 1414213561, 0}},
        NeighbourCase{"UpAcrossAPowerOfTen", {false, 9999999999, 0}, dec(20.0), {false, 1000000000, 1}},
        NeighbourCase{"DownAcrossAPowerOfTen", {false, 1000000000, 1}, dec(1.0), {false, 9999999999, 0}},
        NeighbourCase{"NegativeTowardsZero", {true, 1000000000, 1}, dec(0.0), {true, 9999999999, 0}},
        NeighbourCase{"NegativeAwayFromZero", {true, 9999999999, 0}, dec(-50.0), {true, 1000000000, 1}},
        NeighbourCase{"ZeroUp", DecimalFloat::zero(), dec(3.0), {false, 1000000000, -99}},
        NeighbourCase{"ZeroDown", DecimalFloat::zero(), dec(-3.0), {true, 1000000000, -99}},
        NeighbourCase{"FromTheLargestMagnitudeInwards", DecimalFloat::largest(true), dec(0.0), {true, 9999999998, 99}},
        NeighbourCase{"BelowTheRangeIsZero", {false, 1000000000, -99}, dec(0.0), DecimalFloat::zero()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundedTen, RoundsHalfAwayFromZeroKeepingTheWorkingForm) {
    struct Row {
        const char* name;
        Extended in;
        Extended out;
    };
    // The working mantissa has thirteen digits, and rounding clears the last three: 499 goes down,
    // 500 goes up in magnitude whatever the sign. In the carry row 9999999999500 would become a
    // fourteen-digit number, so it is stored as 1000000000000 with exponent 6 instead of 5.
    // Exponent -150 must survive, as no range limit applies here.
    const Row rows[] = {
        {"DownBelowHalf", {false, 1234567890499ULL, 0}, {false, 1234567890000ULL, 0}},
        {"UpAtHalf", {true, 1234567890500ULL, 0}, {true, 1234567891000ULL, 0}},
        {"CarryIntoTheNextPower", {false, 9999999999500ULL, 5}, {false, 1000000000000ULL, 6}},
        {"FarBelowTheTenDigitRange", {false, 3333333333333ULL, -150}, {false, 3333333333000ULL, -150}},
        {"Zero", Extended::zero(), Extended::zero()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(working::roundedTen(row.in), row.out);
    }
}

} // namespace
} // namespace vexor
