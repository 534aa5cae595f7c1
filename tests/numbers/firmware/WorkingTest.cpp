// The thirteen-digit working arithmetic and the elementary algorithms on
// their own: truncation, the guard digit, the wrapping exponent and the
// digits the shift-and-add loops leave.
#include "numbers/Failure.h"
#include "numbers/firmware/Elementary.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexor::Firmware {
namespace {

// Takes its numbers as they stand and does not normalise, so a row can also pass a mantissa with a
// digit too many. The exponent is that of the first of thirteen digits: w(1'414'213'562'373, 0) is
// 1.414213562373.
Working w(std::uint64_t mantissa, std::int64_t exponent, bool negative = false) {
    return Working{negative, mantissa, exponent};
}

// The calculation is held as a function so that it runs inside the test body, under the name of
// its own row.
struct Row {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<Working()> compute;
    Working expected;
};

// Operands are chosen where one digit more or less shows. Taking 1.5e-13 from 1 gives
// 0.9999999999998, because the subtrahend counts as two units of the thirteenth decimal place,
// while 5e-14 lies below that place and leaves 1 unchanged. Exponents wrap by 1000: 500 becomes
// -500, and -300 plus -300 becomes 400.
const std::vector<Row>& rows() {
    static const std::vector<Row> table{
        {"OneMinusAlmostOneKeepsGuardDigit", [] { return subtractWorking(kOne, w(9'999'999'999'999ULL, -1)); },
         w(1'000'000'000'000ULL, -13)},
        {"SubtrahendBelowGuardRoundsUp", [] { return subtractWorking(kOne, w(1'500'000'000'000ULL, -13)); },
         w(9'999'999'999'998ULL, -1)},
        {"SubtrahendBeyondGuardIgnored", [] { return subtractWorking(kOne, w(5'000'000'000'000ULL, -14)); }, kOne},
        {"AddendBeyondTwelvePlacesIgnored", [] { return addWorking(kOne, w(1'000'000'000'000ULL, -13)); }, kOne},
        {"EqualMagnitudesCancelToPositiveZero",
         [] { return addWorking(w(3'000'000'000'000ULL, 4, true), w(3'000'000'000'000ULL, 4)); }, Working{}},
        {"ZeroFirstOperandNormalisesSecond", [] { return addWorking(Working{}, w(12'345'678'901'234ULL, 0)); },
         w(1'234'567'890'123ULL, 1)},
        {"ProductTruncates", [] { return multiplyWorking(w(9'999'999'999'999ULL, 0), w(9'999'999'999'999ULL, 0)); },
         w(9'999'999'999'998ULL, 1)},
        {"OneThirdTruncates", [] { return divideWorking(kOne, w(3'000'000'000'000ULL, 0)); },
         w(3'333'333'333'333ULL, -1)},
        {"TwoThirdsTruncates", [] { return divideWorking(kTwo, w(3'000'000'000'000ULL, 0)); },
         w(6'666'666'666'666ULL, -1)},
        {"ZeroDividendIgnoresZeroDivisor", [] { return divideWorking(Working{}, Working{}); }, Working{}},
        {"ExponentWrapsUpward", [] { return normalizeWorking(false, kTen12, 500); }, w(kTen12, -500)},
        {"ExponentWrapsDownward", [] { return multiplyWorking(w(kTen12, -300), w(kTen12, -300)); }, w(kTen12, 400)},
        {"SquareRootOfTwo", [] { return squareRootWorking(kTwo); }, w(1'414'213'562'373ULL, 0)},
        {"SquareRootOfTen", [] { return squareRootWorking(w(kTen12, 1)); }, w(3'162'277'660'168ULL, 0)},
        {"SquareRootOddNegativeExponent", [] { return squareRootWorking(w(4 * kTen12, -3)); },
         w(6'324'555'320'336ULL, -2)},
        {"LnOfOneIsExactlyZero", [] { return lnWorking(kOne); }, Working{}},
        {"ExpClampsBeyondRange", [] { return expWorking(w(5 * kTen12, 2)).value; }, w(kTen13 - 1, 199)},
        {"ExpOfLargeNegativeIsTiny", [] { return expWorking(w(5 * kTen12, 2, true)).value; }, w(kTen13 - 1, -200)},
        {"ExpOfZeroIsOne", [] { return expWorking(Working{}).value; }, kOne},
        {"ArctanOneIsQuarterPi", [] { return atanWorking(kOne, false, AtanOptions{}, AngleMode::radians); },
         kQuarterPi},
        {"ArctanOfTenthPowerOfTenKeepsDigits",
         [] { return atanWorking(w(kTen12, 1), false, AtanOptions{}, AngleMode::radians); },
         w(1'471'127'674'303ULL, 0)},
    };
    return table;
}

// The instantiated tests run as suite Table/WorkingArithmetic, so the plain tests below can share
// the name without mixing two fixture classes in one suite.
class WorkingArithmetic : public ::testing::TestWithParam<Row> {};

// Each field is compared exactly, with no tolerance, so a wrong last digit fails, and so does a
// zero that carries a sign.
TEST_P(WorkingArithmetic, GivesTheTruncatedDigits) {
    const Working got = GetParam().compute();
    EXPECT_EQ(got.negative, GetParam().expected.negative);
    EXPECT_EQ(got.mantissa, GetParam().expected.mantissa);
    EXPECT_EQ(got.exponent, GetParam().expected.exponent);
}

INSTANTIATE_TEST_SUITE_P(Table, WorkingArithmetic, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

// The divisor is zero under a non-zero dividend here; zero divided by zero is a row of the table
// and gives zero.
TEST(WorkingArithmetic, DivisionByZeroFails) {
    EXPECT_THROW(divideWorking(kOne, Working{}), Failure);
    EXPECT_THROW(squareRootWorking(w(kTen12, 0, true)), Failure);
    EXPECT_THROW(lnWorking(Working{}), Failure);
}

// Three of the thirteen digits go. A tail of 499 is dropped, while 500 carries: 9'999'999'999'500
// at exponent 3 becomes 1'000'000'000 at exponent 4. The same carry at exponent 99 would reach
// 100, so it clamps to the largest number and sets the flag. Exponent -100 gives zero without the
// flag.
TEST(WorkingArithmetic, RoundToTenHalfUpClampsAndUnderflows) {
    struct Case {
        Working in;
        DecimalFloat out;
        bool overflow;
    };
    const Case cases[]{
        {w(6'666'666'666'666ULL, -1), {false, 6'666'666'667ULL, -1}, false},
        {w(9'999'999'999'500ULL, 3), {false, 1'000'000'000ULL, 4}, false},
        {w(9'999'999'999'499ULL, 3), {false, 9'999'999'999ULL, 3}, false},
        {w(kTen12, 100, true), DecimalFloat::largest(true), true},
        {w(9'999'999'999'500ULL, 99), DecimalFloat::largest(false), true},
        {w(kTen12, -100), DecimalFloat{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.mantissa);
        const DecimalFloat::Rounded r = roundToTen(c.in);
        EXPECT_EQ(r.value, c.out);
        EXPECT_EQ(r.overflow, c.overflow);
    }
}

TEST(WorkingArithmetic, RotationGivesExactQuadrantZeros) {
    // 18 times 10^11 is the mantissa 1.8 followed by zeros, and exponent 2 makes it 180.
    const Pair half = rotate(w(18 * 100'000'000'000ULL, 2), AngleMode::degrees); // 180 degrees
    // Only the mantissa of a zero is checked, which leaves its sign and exponent open.
    EXPECT_EQ(half.sine.mantissa, 0U);
    EXPECT_EQ(half.cosine, w(kTen12, 0, true));
    // The third argument is the length of the vector being turned, so the sine comes back as
    // exactly 2 and not 1.
    const Pair withRadius = rotate(w(9 * kTen12, 1), AngleMode::degrees, w(2 * kTen12, 0)); // 2 at 90 degrees
    EXPECT_EQ(withRadius.cosine.mantissa, 0U);
    EXPECT_EQ(withRadius.sine, w(2 * kTen12, 0));
}

} // namespace
} // namespace vexor::Firmware
