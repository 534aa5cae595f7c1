// Double-double numbers and the conversions between decimal and binary,
// against the mpmath table written by tests/data/gen_dd.py.

#include "DecimalTestSupport.h"

#include "numbers/DD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>

namespace vexor {
namespace {

// Compares double-double arithmetic and its conversion to and from ten-digit decimals with a
// reference table, then with cases picked by hand. Each table line names an operation, followed by
// operands and the expected result; the two halves of a number are read as separate doubles.
// Results are judged by relativeError against kTolerance, while decimals must match exactly. The
// hand-picked cases cover rounding ties, values out of range, NaN and infinity, truncation near
// whole numbers and indexes beyond the table of powers.
double hex(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// |got - expected| relative to scale, computed without losing the low parts.
double relativeError(const DD& got, const DD& expected, double scale) {
    // Adding hi and lo of each number first would round to one double and hide any error in the
    // low part. Subtracting like parts keeps it.
    const double error = (got.hi - expected.hi) + (got.lo - expected.lo);
    // The scale must be above zero: 0/0 gives NaN, and a comparison with NaN fails even where the
    // result is exact.
    return std::fabs(error) / scale;
}

// Hexadecimal output shows both doubles to the last bit, so a failure message can be compared with
// the table.
std::string show(const DD& x) {
    std::ostringstream s;
    s << std::hexfloat << x.hi << " + " << x.lo;
    return s.str();
}

// Two 53-bit significands carry about 106 bits, so this bound leaves a few bits for rounding
// inside an operation.
constexpr double kTolerance = 0x1p-100; // about 30 significant digits

TEST(DDTable, AgreesWithMultiplePrecision) {
    const int checked = forEachTableLine("dd_ops.txt", [](std::istringstream& fields) {
        std::string op;
        fields >> op;
        std::string f[6];
        if (op == "sum" || op == "difference" || op == "product" || op == "quotient") {
            for (auto& s : f) fields >> s;
            const DD a{hex(f[0]), hex(f[1])};
            const DD b{hex(f[2]), hex(f[3])};
            const DD expected{hex(f[4]), hex(f[5])};
            DD got;
            double scale = std::fabs(expected.hi);
            if (op == "sum") got = DD::sum(a, b);
            if (op == "difference") got = DD::difference(a, b);
            if (op == "product") got = DD::product(a, b);
            if (op == "quotient") got = DD::quotient(a, b);
            // When the operands nearly cancel, the result is tiny and its relative error can be
            // large although few bits were lost. Measuring against the operands avoids that: for
            // high parts 1 and -1 the scale is 2, however small the sum.
            if (op == "sum" || op == "difference") scale = std::fabs(a.hi) + std::fabs(b.hi);
            EXPECT_LE(relativeError(got, expected, scale), kTolerance) << show(got);
            // Renormalised: the high part is the nearest double to the pair.
            EXPECT_EQ(got.hi + got.lo, got.hi) << show(got);
        } else if (op == "sqrt") {
            for (int i = 0; i < 4; ++i) fields >> f[i];
            const DD expected{hex(f[2]), hex(f[3])};
            const DD got = DD::squareRoot({hex(f[0]), hex(f[1])});
            EXPECT_LE(relativeError(got, expected, expected.hi), kTolerance) << show(got);
        } else if (op == "pow10") {
            int k = 0;
            fields >> k >> f[0] >> f[1];
            const DD expected{hex(f[0]), hex(f[1])};
            const DD& got = DD::powerOfTen(k);
            // The high part must match bit for bit; only the low part is given a tolerance.
            EXPECT_EQ(got.hi, expected.hi);
            EXPECT_LE(relativeError(got, expected, expected.hi), kTolerance) << show(got);
        } else if (op == "todd") {
            fields >> f[0] >> f[1] >> f[2];
            const DecimalFloat x = parseDecimal(f[0]);
            const DD expected{hex(f[1]), hex(f[2])};
            const DD got = DecimalFloat::toDD(x);
            EXPECT_LE(relativeError(got, expected, std::fabs(expected.hi)), kTolerance) << show(got);
            // And back again without a change.
            const auto back = DecimalFloat::fromDD(got);
            // Ten digits need far fewer bits than a double-double holds, so the way there and back
            // must return the same decimal, without rounding or a false overflow.
            EXPECT_EQ(back.value, x);
            EXPECT_FALSE(back.overflow);
        } else if (op == "fromdd") {
            int overflow = 0;
            fields >> f[0] >> f[1] >> overflow;
            const auto got = DecimalFloat::fromDD({hex(f[0]), 0.0});
            EXPECT_EQ(decimalText(got.value), f[1]);
            EXPECT_EQ(got.overflow, overflow != 0);
        } else {
            // A mistyped operation fails here instead of being counted as checked.
            ADD_FAILURE() << "unknown operation " << op;
        }
    });
    // Without this count a missing table would pass, since the checks inside the loop would never
    // run.
    EXPECT_GT(checked, 3000) << "reference table missing or truncated";
}

struct FromDDCase {
    std::string name;
    DD x;
    // The exponent belongs to the first of the ten digits: "1000000000e-1" is 1.000000000 times
    // ten to the -1, or 0.1. Zero is written as "0".
    std::string expected;
    bool overflow;
};

class FromDD : public ::testing::TestWithParam<FromDDCase> {};

TEST_P(FromDD, RoundsToTenDigits) {
    const FromDDCase& c = GetParam();
    const auto r = DecimalFloat::fromDD(c.x);
    EXPECT_EQ(decimalText(r.value), c.expected);
    EXPECT_EQ(r.overflow, c.overflow);
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Values near 12345678905 have eleven digits before the point, so the final 5 is a tie for the
// tenth digit. A low part of -1e-6 breaks the tie downwards, giving 1234567890, while
// 12345678904.5 + 0.5 is the tie itself and goes up to 1234567891. In PowerOfTenJustBelow,
// 9999999999.9999999 rounds up to an eleventh digit, so the mantissa becomes 1000000000 and the
// exponent rises from 9 to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromDD,
    ::testing::Values(FromDDCase{"OneTenth", {0.1, 0.0}, "1000000000e-1", false},
                      FromDDCase{"BeyondTheRangeClamps", {1e300, 0.0}, "9999999999e99", true},
                      FromDDCase{"BelowTheRangeIsZero", {1e-300, 0.0}, "0", false},
                      FromDDCase{"NotANumberIsZero", {kNaN, 0.0}, "0", false},
                      FromDDCase{"InfinityClamps", {kInf, 0.0}, "9999999999e99", true},
                      FromDDCase{"MinusInfinityClampsNegative", {-kInf, 0.0}, "-9999999999e99", true},
                      FromDDCase{"SubnormalIsZero", {5e-324, 0.0}, "0", false},
                      FromDDCase{"ExactHalfRoundsAway", {-12345678905.0, 0.0}, "-1234567891e10", false},
                      FromDDCase{"LowPartDecidesTheHalf", {12345678904.5, 0.5}, "1234567891e10", false},
                      FromDDCase{"LowPartJustBelowTheHalf", {12345678905.0, -1e-6}, "1234567890e10", false},
                      FromDDCase{"PowerOfTenJustBelow", {1e10, -1e-7}, "1000000000e10", false},
                      FromDDCase{"NonFiniteLowPartIgnored", {2.0, kNaN}, "2000000000e0", false}),
    [](const auto& info) { return info.param.name; });

struct BiasCase {
    std::string name;
    DD x;
    double expected;
};

class TruncatedWithBias : public ::testing::TestWithParam<BiasCase> {};

// Truncation goes towards zero, but a value a hair short of the next whole number away from zero
// counts as that number, so tiny errors from earlier arithmetic do not cost a whole unit.
TEST_P(TruncatedWithBias, CountsNearIntegersAsIntegers) {
    const BiasCase& c = GetParam();
    const DD r = DD::truncatedWithBias(c.x);
    EXPECT_EQ(r.hi + r.lo, c.expected);
}

// The rows at seven mark how far the bias reaches: a gap of 1e-25 is closed and gives -7, a gap of
// 1e-24 is not and gives -6.
INSTANTIATE_TEST_SUITE_P(Cases, TruncatedWithBias,
                         ::testing::Values(BiasCase{"JustBelowThree", {3.0, -1e-25}, 3.0},
                                           BiasCase{"WellBelowThree", {3.0, -1e-15}, 2.0},
                                           BiasCase{"TwoAndAHalf", {2.5, 0.0}, 2.0},
                                           BiasCase{"MinusTwoAndAHalf", {-2.5, 0.0}, -2.0},
                                           BiasCase{"MinusJustAboveMinusSeven", {-7.0, 1e-25}, -7.0},
                                           BiasCase{"BiasTooSmallToReachTheInteger", {-7.0, 1e-24}, -6.0},
                                           BiasCase{"LargeWithFraction", {1e17, 0.75}, 1e17},
                                           BiasCase{"BelowOne", {0.999, 0.0}, 0.0}, BiasCase{"Zero", {0.0, 0.0}, 0.0}),
                         [](const auto& info) { return info.param.name; });

TEST(DDSquareRoot, IsZeroForAValueThatIsNotPositive) {
    EXPECT_EQ(DD::squareRoot({0.0, 0.0}), (DD{0.0, 0.0}));
    EXPECT_EQ(DD::squareRoot({-4.0, 0.0}), (DD{0.0, 0.0}));
    // NaN has to give a true zero as well; a NaN result would fail here, because it equals
    // nothing.
    EXPECT_EQ(DD::squareRoot({kNaN, 0.0}), (DD{0.0, 0.0}));
}

TEST(DDPowerOfTen, OutOfRangeIndexesAreClampedToTheTable) {
    // A negative index gives the entry for 0, not a fraction such as 0.001, so a caller who needs
    // a negative power has to divide.
    EXPECT_EQ(DD::powerOfTen(-3), DD::powerOfTen(0));
    EXPECT_EQ(DD::powerOfTen(500), DD::powerOfTen(130));
}

} // namespace
} // namespace vexor
