// Single cases of the decimal number: rounding, the edges of the range, the
// integer and fraction parts, rounding to fewer digits and comparison.

#include "DecimalTestSupport.h"

#include "numbers/DecimalDigits.h"
#include "numbers/Failure.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace vexor {
namespace {

const DecimalFloat kOne = DecimalFloat::one();

DecimalFloat dec(const std::string& text) { return parseDecimal(text); }

// The input stands for magnitude * 10^exponent, so this exponent belongs to the last digit, while
// the expected text gives that of the first. 7 with exponent 3 is 7000, written 7000000000e3.
struct NormalizeCase {
    std::string name;
    bool negative;
    UInt128 magnitude;
    std::int64_t exponent;
    std::string expected;
    bool overflow;
};

class Normalize : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(Normalize, RoundsOnceAndKeepsTheRange) {
    const NormalizeCase& c = GetParam();
    const auto r = DecimalFloat::normalize(c.negative, c.magnitude, c.exponent);
    EXPECT_EQ(decimalText(r.value), c.expected);
    EXPECT_EQ(r.overflow, c.overflow);
    EXPECT_TRUE(r.value.isNormal());
}

// 2^100 has 31 digits, so 21 of them are rounded away and the first digit stands at 10^30.
constexpr UInt128 kTwoTo100 = static_cast<UInt128>(1) << 100;

// 99'999'999'995 at -10 is 9.9999999995, whose eleventh digit carries all the way up to 10. The
// same digits at 89 would give 10^100, past the top, so the result is the largest number with the
// flag set. 999'999'999'949 at -111 shows why rounding must happen once: its ten digits stay
// 9999999999 at 10^-100, which is below the range and becomes zero, whereas rounding 49 to 5 and
// then up would reach 1000000000e-99. The two int64 limits check that extreme exponents clamp or
// vanish instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(
    Cases, Normalize,
    ::testing::Values(
        NormalizeCase{"HalfRoundsUpIntoTheNextDecade", false, 99'999'999'995ULL, -10, "1000000000e1", false},
        NormalizeCase{"BelowHalfStays", false, 99'999'999'994ULL, -10, "9999999999e0", false},
        NormalizeCase{"HalfAwayFromZeroWhenNegative", true, 12'345'678'905ULL, -10, "-1234567891e0", false},
        NormalizeCase{"ShortMagnitudeIsPadded", false, 7, 3, "7000000000e3", false},
        NormalizeCase{"ZeroDropsItsSign", true, 0, 50, "0", false},
        NormalizeCase{"CarryToTenToTheHundredClamps", false, 99'999'999'995ULL, 89, "9999999999e99", true},
        NormalizeCase{"ClampKeepsTheSign", true, 99'999'999'995ULL, 89, "-9999999999e99", true},
        NormalizeCase{"LargestStays", false, 99'999'999'994ULL, 89, "9999999999e99", false},
        NormalizeCase{"JustBelowTenToMinusNinetyNineIsZero", false, 999'999'999'949ULL, -111, "0", false},
        NormalizeCase{"RoundingUpToTheSmallestIsKept", false, 99'999'999'995ULL, -110, "1000000000e-99", false},
        NormalizeCase{"WideMagnitude", false, kTwoTo100, 0, "1267650600e30", false},
        NormalizeCase{"WidestMagnitude", false, ~static_cast<UInt128>(0), -38, "3402823669e0", false},
        NormalizeCase{"HugeExponentClamps", false, 1, std::numeric_limits<std::int64_t>::max(), "9999999999e99", true},
        NormalizeCase{"HugeNegativeExponentIsZero", true, ~static_cast<UInt128>(0),
                      std::numeric_limits<std::int64_t>::min(), "0", false}),
    [](const auto& info) { return info.param.name; });

struct BinaryCase {
    std::string name;
    char op;
    std::string x;
    std::string y;
    std::string expected;
    bool overflow;
};

class Arithmetic : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(Arithmetic, GivesTheRoundedResult) {
    const BinaryCase& c = GetParam();
    const DecimalFloat x = dec(c.x);
    const DecimalFloat y = dec(c.y);
    DecimalFloat::Rounded r;
    switch (c.op) {
    case '+': r = DecimalFloat::add(x, y); break;
    case '-': r = DecimalFloat::subtract(x, y); break;
    case '*': r = DecimalFloat::multiply(x, y); break;
    // Division has no label of its own: '/' arrives here, as would a character that is not one of
    // the three above.
    default: r = DecimalFloat::divide(x, y); break;
    }
    EXPECT_EQ(decimalText(r.value), c.expected);
    EXPECT_EQ(r.overflow, c.overflow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Arithmetic,
    ::testing::Values(
        BinaryCase{"TenToTheTenPlusFive", '+', "1000000000e10", "5000000000e0", "1000000001e10", false},
        BinaryCase{"OnePlusTenToMinusTwentyIsOne", '+', "1000000000e0", "1000000000e-20", "1000000000e0", false},
        BinaryCase{"OnePlusTenToMinusTwentyOneIsOne", '+', "1000000000e0", "1000000000e-21", "1000000000e0", false},
        BinaryCase{"OneMinusTenToMinusTwentyIsOne", '-', "1000000000e0", "1000000000e-20", "1000000000e0", false},
        BinaryCase{"OneMinusFiveTenthsOfAUnit", '-', "1000000000e0", "5000000000e-11", "1000000000e0", false},
        BinaryCase{"OneMinusMoreThanHalfAUnit", '-', "1000000000e0", "5000000001e-11", "9999999999e-1", false},
        BinaryCase{"FiveMinusFiveIsThePositiveZero", '-', "5000000000e0", "5000000000e0", "0", false},
        BinaryCase{"MinusFivePlusFiveIsThePositiveZero", '+', "-5000000000e0", "5000000000e0", "0", false},
        BinaryCase{"HalfPlusADigitThatRoundsUp", '+', "5000000000e-1", "4900000000e-10", "5000000005e-1", false},
        BinaryCase{"HalfPlusADigitTooFarDown", '+', "5000000000e-1", "4900000000e-11", "5000000000e-1", false},
        BinaryCase{"ZeroPlusXIsX", '+', "0", "-1234567891e-5", "-1234567891e-5", false},
        BinaryCase{"CarryOutOfTheLargestClamps", '+', "9999999999e99", "5000000000e89", "9999999999e99", true},
        BinaryCase{"CancellationToTheSmallest", '-', "1100000000e-98", "1000000000e-98", "1000000000e-99", false},
        BinaryCase{"CancellationBelowTheRangeIsZero", '-', "1000000001e-98", "1000000000e-98", "0", false},
        BinaryCase{"TwoThirds", '/', "2000000000e0", "3000000000e0", "6666666667e-1", false},
        BinaryCase{"NegativeThird", '/', "-1000000000e0", "3000000000e0", "-3333333333e-1", false},
        BinaryCase{"ZeroDividedIsZero", '/', "0", "-3000000000e0", "0", false},
        BinaryCase{"QuotientOfTenToTheHundredClamps", '/', "9999999999e99", "9999999999e-1", "9999999999e99", true},
        BinaryCase{"ThirdTimesThree", '*', "3333333333e-1", "3000000000e0", "9999999999e-1", false},
        BinaryCase{"LargestMantissaSquared", '*', "9999999999e9", "9999999999e9", "9999999998e19", false},
        BinaryCase{"ProductBeyondTheRangeClamps", '*', "1000000000e50", "-1000000000e50", "-9999999999e99", true},
        BinaryCase{"ProductBelowTheRangeIsZero", '*', "1000000000e-50", "1000000000e-50", "0", false},
        BinaryCase{"ProductWithZeroIsZero", '*', "-1234567891e5", "0", "0", false}),
    [](const auto& info) { return info.param.name; });

// The divisor alone decides: 0 / 0 must fail in the same way as 1 / 0. ADD_FAILURE is reached only
// if divide returns, and an exception of another type leaves the try block and fails the test
// through GoogleTest.
TEST(DecimalFloatDivide, AZeroDivisorIsErrorZero) {
    for (const DecimalFloat& dividend : {kOne, DecimalFloat::zero(), DecimalFloat::largest(true)}) {
        SCOPED_TRACE(decimalText(dividend));
        try {
            (void)DecimalFloat::divide(dividend, DecimalFloat::zero());
            ADD_FAILURE() << "no failure raised";
        } catch (const Firmware::Failure& failure) {
            EXPECT_EQ(failure.code, 0);
        }
    }
}

TEST(DecimalFloatArithmetic, OperandsOutsideTheNormalFormAreNormalisedFirst) {
    // Not produced by the calculator, but a restored or hand-built value must
    // not crash the arithmetic: it counts as its value in normal form.
    const DecimalFloat odd[] = {{false, 1, 0},
                                {true, ~0ULL, 80},
                                {false, 5, -5000},
                                {true, 0, 7},
                                {false, 7, std::numeric_limits<std::int64_t>::max()},
                                {false, 12'345'678'901ULL, std::numeric_limits<std::int64_t>::min()}};
    for (const DecimalFloat& x : odd) {
        for (const DecimalFloat& y : odd) {
            SCOPED_TRACE(decimalText(x) + " " + decimalText(y));
            // DecimalFloat's exponent is that of the first of ten digits, normalize's that of the
            // last, hence the 9: mantissa 1 at exponent 0 means 1 * 10^-9. The smallest int64 is
            // passed on unchanged because subtracting 9 would overflow, which is undefined for
            // signed integers; the value ends as zero either way.
            const DecimalFloat nx =
                DecimalFloat::normalize(x.negative, x.mantissa,
                                        x.exponent == std::numeric_limits<std::int64_t>::min() ? x.exponent
                                                                                               : x.exponent - 9)
                    .value;
            const DecimalFloat ny =
                DecimalFloat::normalize(y.negative, y.mantissa,
                                        y.exponent == std::numeric_limits<std::int64_t>::min() ? y.exponent
                                                                                               : y.exponent - 9)
                    .value;
            EXPECT_EQ(DecimalFloat::add(x, y), DecimalFloat::add(nx, ny));
            EXPECT_EQ(DecimalFloat::multiply(x, y), DecimalFloat::multiply(nx, ny));
            // The guard asks ny, not y: 5 at exponent -5000 has a nonzero mantissa but is zero in
            // normal form, and dividing by zero raises a failure.
            if (!ny.isZero()) {
                EXPECT_EQ(DecimalFloat::divide(x, y), DecimalFloat::divide(nx, ny));
            }
            // Equality with the result for nx and ny would also hold if both were wrong in the
            // same way, so the form of the result is checked by itself.
            EXPECT_TRUE(DecimalFloat::add(x, y).value.isNormal());
            EXPECT_TRUE(DecimalFloat::multiply(x, y).value.isNormal());
        }
        SCOPED_TRACE(decimalText(x));
        const DecimalFloat nx =
            DecimalFloat::normalize(x.negative, x.mantissa,
                                    x.exponent == std::numeric_limits<std::int64_t>::min() ? x.exponent
                                                                                           : x.exponent - 9)
                .value;
        EXPECT_EQ(DecimalFloat::integerMagnitude(x), DecimalFloat::integerMagnitude(nx));
        EXPECT_EQ(DecimalFloat::truncated(x), DecimalFloat::truncated(nx));
        EXPECT_EQ(DecimalFloat::fractionPart(x), DecimalFloat::fractionPart(nx));
        EXPECT_EQ(DecimalFloat::roundedToDigits(3, x), DecimalFloat::roundedToDigits(3, nx));
    }
}

struct CompareCase {
    std::string name;
    std::string x;
    std::string y;
    int expected;
};

class Compare : public ::testing::TestWithParam<CompareCase> {};

// Each row is run both ways round, so compare has to be antisymmetric and a row needs no mirrored
// twin. The result must be exactly -1, 0 or 1, not just of the right sign.
TEST_P(Compare, OrdersByValue) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(DecimalFloat::compare(dec(c.x), dec(c.y)), c.expected);
    EXPECT_EQ(DecimalFloat::compare(dec(c.y), dec(c.x)), -c.expected);
}

// 1000000000e1 is 10 and 9999999999e0 just under it, so the exponent has to decide before the
// larger mantissa is looked at. For two negatives the order turns round: -10 is below
// -9.999999999.
INSTANTIATE_TEST_SUITE_P(Cases, Compare,
                         ::testing::Values(CompareCase{"ZeroAboveANegative", "0", "-1000000000e-99", 1},
                                           CompareCase{"ZeroBelowAPositive", "0", "1000000000e-99", -1},
                                           CompareCase{"ZeroEqualsZero", "0", "0", 0},
                                           CompareCase{"SignsFirst", "-9999999999e99", "1000000000e-99", -1},
                                           CompareCase{"ExponentsBeforeMantissas", "1000000000e1", "9999999999e0", 1},
                                           CompareCase{"MantissasLast", "1234567891e3", "1234567890e3", 1},
                                           CompareCase{"NegativesReversed", "-1000000000e1", "-9999999999e0", -1},
                                           CompareCase{"EqualValues", "-3141592654e0", "-3141592654e0", 0}),
                         [](const auto& info) { return info.param.name; });

TEST(DecimalFloatCompare, AgreesWithSubtraction) {
    // Independent check over random pairs: the sign of x - y, where the
    // difference is exact enough to have the right sign.
    std::mt19937_64 rng(7);
    // Mantissas drawn from this range are never zero and need no normalising, so the test is about
    // ordering alone.
    std::uniform_int_distribution<std::uint64_t> mantissa(DecimalFloat::kMinMantissa, DecimalFloat::kMaxMantissa);
    // With exponents this close, equal ones are frequent and the mantissas get to decide. The
    // smallest nonzero difference is one unit of the last digit at exponent -3, which is 10^-12
    // and far above the bottom of the range, so d is zero just for equal values.
    std::uniform_int_distribution<int> exponent(-3, 3);
    for (int i = 0; i < 20000; ++i) {
        const DecimalFloat x{rng() % 2 == 0, mantissa(rng), exponent(rng)};
        // Two random mantissas would practically never match, so about one y in four takes that of
        // x. Sign and exponent must then agree as well, one chance in 14, which leaves some 350
        // equal pairs among the 20000.
        DecimalFloat y{rng() % 2 == 0, mantissa(rng) % 4 == 0 ? x.mantissa : mantissa(rng), exponent(rng)};
        const DecimalFloat d = DecimalFloat::subtract(x, y).value;
        const int expected = d.isZero() ? 0 : (d.negative ? -1 : 1);
        ASSERT_EQ(DecimalFloat::compare(x, y), expected) << decimalText(x) << " " << decimalText(y);
    }
}

// integerMagnitude carries no sign, while truncated and fraction keep that of x. nullopt stands
// for an integer part too large to be given.
struct PartsCase {
    std::string name;
    std::string x;
    std::optional<std::int64_t> integerMagnitude;
    std::string truncated;
    std::string fraction;
};

class Parts : public ::testing::TestWithParam<PartsCase> {};

TEST_P(Parts, SplitsIntoIntegerAndFraction) {
    const PartsCase& c = GetParam();
    const DecimalFloat x = dec(c.x);
    EXPECT_EQ(DecimalFloat::integerMagnitude(x), c.integerMagnitude);
    EXPECT_EQ(decimalText(DecimalFloat::truncated(x)), c.truncated);
    EXPECT_EQ(decimalText(DecimalFloat::fractionPart(x)), c.fraction);
    // The two parts add up to x again.
    EXPECT_EQ(DecimalFloat::add(DecimalFloat::truncated(x), DecimalFloat::fractionPart(x)).value, x);
}

// Cutting goes towards zero: -7.9 splits into -7 and -0.9, not -8 and 0.1. 1000000001e8 is
// 100000000.1, whose fraction moves up to a full ten-digit mantissa, 1000000000e-1. The integer
// ends below 10^18: 9999999999e17 still has one, 1000000000e18 has none, though its truncated form
// is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Parts,
    ::testing::Values(PartsCase{"MinusSevenPointNine", "-7900000000e0", 7, "-7000000000e0", "-9000000000e-1"},
                      PartsCase{"MinusTwoPointSevenFive", "-2750000000e0", 2, "-2000000000e0", "-7500000000e-1"},
                      PartsCase{"WholeNumber", "1230000000e2", 123, "1230000000e2", "0"},
                      PartsCase{"BelowOne", "5000000000e-1", 0, "0", "5000000000e-1"},
                      PartsCase{"Zero", "0", 0, "0", "0"},
                      PartsCase{"AllDigitsWhole", "1234567891e9", 1'234'567'891, "1234567891e9", "0"},
                      PartsCase{"SmallestFraction", "1000000001e8", 100'000'000, "1000000000e8", "1000000000e-1"},
                      PartsCase{"LargestWithAnInteger", "9999999999e17", 999'999'999'900'000'000, "9999999999e17", "0"},
                      PartsCase{"TooLargeForAnInteger", "1000000000e18", std::nullopt, "1000000000e18", "0"}),
    [](const auto& info) { return info.param.name; });

// digits counts significant digits, not decimal places; a count below one is taken as one.
struct RoundDigitsCase {
    std::string name;
    int digits;
    std::string x;
    std::string expected;
    bool overflow;
};

class RoundedToDigits : public ::testing::TestWithParam<RoundDigitsCase> {};

TEST_P(RoundedToDigits, RoundsHalfUp) {
    const RoundDigitsCase& c = GetParam();
    const auto r = DecimalFloat::roundedToDigits(c.digits, dec(c.x));
    EXPECT_EQ(decimalText(r.value), c.expected);
    EXPECT_EQ(r.overflow, c.overflow);
}

// 9.996 to three digits is 10.0, so the carry raises the exponent to 1. At exponent 99 there is no
// room for that: -9.99e99 to two digits would be -10^100, so it becomes -9999999999e99 with the
// flag set.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundedToDigits,
    ::testing::Values(RoundDigitsCase{"ThreeDigitsCarry", 3, "9996000000e0", "1000000000e1", false},
                      RoundDigitsCase{"NoDigitsMeansOne", 0, "7500000000e0", "8000000000e0", false},
                      RoundDigitsCase{"NegativeCountMeansOne", -4, "-7400000000e0", "-7000000000e0", false},
                      RoundDigitsCase{"NineDigits", 9, "1234567895e-3", "1234567900e-3", false},
                      RoundDigitsCase{"TenDigitsUnchanged", 10, "1234567895e-3", "1234567895e-3", false},
                      RoundDigitsCase{"ZeroUnchanged", 2, "0", "0", false},
                      RoundDigitsCase{"CarryAtTheTopClamps", 2, "-9990000000e99", "-9999999999e99", true}),
    [](const auto& info) { return info.param.name; });

TEST(DecimalFloatConstants, HaveTheirValues) {
    EXPECT_EQ(decimalText(DecimalFloat::zero()), "0");
    EXPECT_EQ(decimalText(DecimalFloat::one()), "1000000000e0");
    EXPECT_EQ(decimalText(DecimalFloat::pi()), "3141592654e0");
    EXPECT_EQ(decimalText(DecimalFloat::largest(true)), "-9999999999e99");
    EXPECT_EQ(DecimalFloat::zero().negated(), DecimalFloat::zero());
    // Three ways to miss the normal form: a zero with a sign, a mantissa of nine digits and an
    // exponent of 100. The second pair of parentheses keeps the macro from splitting the braced
    // list at its commas.
    EXPECT_FALSE((DecimalFloat{true, 0, 0}.isNormal()));
    EXPECT_FALSE((DecimalFloat{false, 999'999'999, 0}.isNormal()));
    EXPECT_FALSE((DecimalFloat{false, DecimalFloat::kMinMantissa, 100}.isNormal()));
}

TEST(DecimalDigits, DivisionByPowersOfTenIsExact) {
    std::mt19937_64 rng(11);
    // Edges of the digit count and the division: zero, both sides of a power of ten, the largest
    // 64-bit values and 10^19, the largest power of ten that fits.
    std::vector<std::uint64_t> values = {
        0, 1, 9, 10, 99, ~0ULL, ~0ULL - 1, 10'000'000'000'000'000'000ULL, 9'999'999'999'999'999'999ULL};
    // The random shift spreads the values over all bit lengths; unshifted draws would mostly have
    // 19 or 20 digits.
    for (int i = 0; i < 20000; ++i) values.push_back(rng() >> (rng() % 64));
    for (std::uint64_t v : values) {
        // Zero counts as having no digits, although its text has one character.
        ASSERT_EQ(digits::digits64(v), v == 0 ? 0 : static_cast<int>(std::to_string(v).size())) << v;
        // k stops at 19 because 10^20 does not fit in 64 bits.
        for (int k = 0; k < 20; ++k) {
            const std::uint64_t p = digits::kPow10[static_cast<unsigned>(k)];
            const auto [q, r] = digits::divPow10(v, k);
            ASSERT_EQ(q, v / p) << v << " / 10^" << k;
            ASSERT_EQ(r, v % p) << v << " / 10^" << k;
        }
    }
}

} // namespace
} // namespace vexor
