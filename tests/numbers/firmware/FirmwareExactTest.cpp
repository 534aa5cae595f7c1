// The values the calculator gives exactly: its own results for known cases,
// the exact zeros of the degree reduction, overflow at poles and beyond the
// range, and the domain errors.
#include "OracleTable.h"

#include "numbers/Failure.h"
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/Real.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace vexor::Firmware {
namespace {

// Goes through the same parser as the table's arguments, which throws when a text has more than
// ten significant digits. Expected values are built with it too, so they hold exactly the digits
// written in the row.
DecimalFloat d(const char* text) { return Oracle::parseArgument(text); }
Complex z(const char* re, const char* im) { return {d(re), d(im)}; }

// The imaginary part defaults to zero because the real functions return the same Result type and
// the test compares both parts. A conversion with two results uses the second place for the other
// one: toPolar(0, 5) expects the radius 5 and the angle 90.
Result value(const char* re, const char* im = "0", bool overflow = false) { return {d(re), d(im), overflow}; }
// What an overflow looks like for a real function: 9.999999999e99 with the sign of the true
// result, a zero imaginary part and the flag set.
Result clamped(bool negative) { return {DecimalFloat::largest(negative), DecimalFloat{}, true}; }

constexpr AngleMode kDeg = AngleMode::degrees;
constexpr AngleMode kRad = AngleMode::radians;
constexpr AngleMode kGrad = AngleMode::grads;

// One named call with its outcome. The name becomes part of the test name, so it must be unique
// and consist of letters, digits and underscores, as GoogleTest requires.
struct Row {
    const char* name;
    // Held as a callable so that it runs inside the test. Called while the table is being built, a
    // function that fails would throw before any test could catch it.
    std::function<Result()> call;
    std::optional<Result> expected; // absent: the function fails with code 0
};

// Prints the stored fields for the failure messages, with no decimal point: 0.5 appears as
// 5000000000e-1, because the exponent belongs to the first digit.
std::string show(const DecimalFloat& x) {
    return (x.negative ? "-" : "") + std::to_string(x.mantissa) + "e" + std::to_string(x.exponent);
}

// Built on the first call and kept for the whole run. The rows hold the calculator's own digits,
// which need not be the correctly rounded ones: the sine of 3.141592654 is about -4.102e-10, but
// the row expects -4.1e-10, the difference from a pi of thirteen digits, 3.141592653590. Replacing
// such a value by the mathematically better one would make the test ask for something else.
const std::vector<Row>& rows() {
    // Some values follow by hand. 230 / ln 10 is about 99.89, so exp(230) still fits below 1e100,
    // while 231 / ln 10 is about 100.32 and clamps. The hour conversions read the fraction as
    // minutes and seconds: 1.2345 hours is 1 h 14.07 min, that is 14 min 4.2 s, written 1.14042.
    // Backwards, 2.303 is 2 h 30 min 30 s, or 2.508333333 hours. The tangent at a pole clamps with
    // a sign that depends on the angle: positive at 90 degrees, negative at 270 and at -90.
    static const std::vector<Row> table{
        // Square root, exponential, logarithm.
        {"Sqrt2", [] { return squareRoot(d("2")); }, value("1.414213562")},
        {"SqrtNegativeFails", [] { return squareRoot(d("-4")); }, std::nullopt},
        {"SqrtZero", [] { return squareRoot(d("0")); }, value("0")},
        {"ExpOne", [] { return exp(d("1")); }, value("2.718281828")},
        {"Exp230InRange", [] { return exp(d("230")); }, value("7.722018500e99")},
        {"Exp231Overflows", [] { return exp(d("231")); }, clamped(false)},
        {"ExpMinus231IsZero", [] { return exp(d("-231")); }, value("0")},
        {"LnOneExactlyZero", [] { return ln(d("1")); }, value("0")},
        {"LnTen", [] { return ln(d("10")); }, value("2.302585093")},
        {"LnZeroFails", [] { return ln(d("0")); }, std::nullopt},
        {"LnMinusOneFails", [] { return ln(d("-1")); }, std::nullopt},
        {"LogHundred", [] { return log(d("100")); }, value("2")},
        {"TenXTwo", [] { return tenX(d("2")); }, value("100")},
        {"ReciprocalZeroFails", [] { return reciprocal(d("0")); }, std::nullopt},
        // Trigonometry: exact zeros of the degree reduction and the poles.
        {"Sin180DegIsZero", [] { return sin(d("180"), kDeg); }, value("0")},
        {"Cos90DegIsZero", [] { return cos(d("90"), kDeg); }, value("0")},
        {"Sin400GradIsZero", [] { return sin(d("400"), kGrad); }, value("0")},
        {"Sin30Deg", [] { return sin(d("30"), kDeg); }, value("0.5")},
        {"Tan45Deg", [] { return tan(d("45"), kDeg); }, value("1")},
        {"Tan90DegPositivePole", [] { return tan(d("90"), kDeg); }, clamped(false)},
        {"Tan100GradPositivePole", [] { return tan(d("100"), kGrad); }, clamped(false)},
        {"Tan270DegNegativePole", [] { return tan(d("270"), kDeg); }, clamped(true)},
        {"TanMinus90DegNegativePole", [] { return tan(d("-90"), kDeg); }, clamped(true)},
        {"SinOfTenDigitPi", [] { return sin(d("3.141592654"), kRad); }, value("-4.1e-10")},
        {"CosJustPast90Deg", [] { return cos(d("90.0000123"), kDeg); }, value("-2.146754980e-7")},
        {"TanJustPast90Deg", [] { return tan(d("90.00001"), kDeg); }, value("-5.729577951e6")},
        {"AtanOneIs45Deg", [] { return atan(d("1"), kDeg); }, value("45")},
        {"AtanOneIs50Grad", [] { return atan(d("1"), kGrad); }, value("50")},
        {"AtanTenDeg", [] { return atan(d("10"), kDeg); }, value("84.28940686")},
        {"AsinOneIs90Deg", [] { return asin(d("1"), kDeg); }, value("90")},
        {"AcosMinusOneIsPi", [] { return acos(d("-1"), kRad); }, value("3.141592654")},
        {"AsinBeyondOneFails", [] { return asin(d("1.000000001"), kDeg); }, std::nullopt},
        // Hyperbolic functions keep small arguments whole.
        {"SinhSmall", [] { return sinh(d("1.234567891e-5")); }, value("1.234567891e-5")},
        {"TanhSmall", [] { return tanh(d("3.7e-5")); }, value("3.699999998e-5")},
        {"AtanhOneOverflows", [] { return atanh(d("1")); }, clamped(false)},
        {"AtanhMinusOneOverflows", [] { return atanh(d("-1")); }, clamped(true)},
        {"AtanhBeyondOneFails", [] { return atanh(d("1.5")); }, std::nullopt},
        {"AcoshBelowOneFails", [] { return acosh(d("0.5")); }, std::nullopt},
        {"AsinhTinyUnchanged", [] { return asinh(d("1e-8")); }, value("1e-8")},
        // Powers.
        {"NegativeBaseFractionalExponentFails", [] { return power(d("-8"), d("0.3333333333")); }, std::nullopt},
        {"NegativeBaseOddExponent", [] { return power(d("-2"), d("3")); }, value("-8")},
        {"ZeroToZeroFails", [] { return power(d("0"), d("0")); }, std::nullopt},
        {"ZeroSquared", [] { return power(d("0"), d("2")); }, value("0")},
        {"TwoToTheTenth", [] { return power(d("2"), d("10")); }, value("1024")},
        // Factorial and gamma.
        {"FactorialZero", [] { return factorial(d("0")); }, value("1")},
        {"FactorialFive", [] { return factorial(d("5")); }, value("120")},
        {"Factorial60", [] { return factorial(d("60")); }, value("8.320987113e81")},
        {"Factorial69", [] { return factorial(d("69")); }, value("1.711224524e98")},
        {"Factorial70Overflows", [] { return factorial(d("70")); }, clamped(false)},
        {"FactorialMinusOneOverflowsNegative", [] { return factorial(d("-1")); }, clamped(true)},
        {"FactorialHalf", [] { return factorial(d("0.5")); }, value("0.8862269255")},
        // Percentages, permutations, combinations.
        {"Percent", [] { return percent(d("200"), d("15")); }, value("30")},
        {"DeltaPercent", [] { return deltaPercent(d("50"), d("75")); }, value("50")},
        {"DeltaPercentFromZeroFails", [] { return deltaPercent(d("0"), d("75")); }, std::nullopt},
        {"Combinations5Of2", [] { return combinations(d("5"), d("2")); }, value("10")},
        {"Permutations5Of2", [] { return permutations(d("5"), d("2")); }, value("20")},
        {"CombinationsMoreThanAvailableFails", [] { return combinations(d("2"), d("5")); }, std::nullopt},
        {"CombinationsOfFractionFails", [] { return combinations(d("2.5"), d("1")); }, std::nullopt},
        // Conversions.
        {"ToPolarOnTheYAxis", [] { return toPolar(d("0"), d("5"), kDeg); }, value("5", "90")},
        {"ToRectangular30Deg", [] { return toRectangular(d("2"), d("30"), kDeg); }, value("1.732050808", "1")},
        {"ToHMSHalfHour", [] { return toHMS(d("1.5")); }, value("1.3")},
        {"ToHMS", [] { return toHMS(d("1.2345")); }, value("1.14042")},
        {"ToHoursHalfHour", [] { return toHours(d("1.3")); }, value("1.5")},
        {"ToHours", [] { return toHours(d("2.303")); }, value("2.508333333")},
        {"ToHoursBack", [] { return toHours(d("1.14042")); }, value("1.2345")},
        // Complex functions.
        {"ComplexSqrtOfMinusFour", [] { return squareRoot(z("-4", "0")); }, value("0", "2")},
        {"ComplexSqrt3Plus4i", [] { return squareRoot(z("3", "4")); }, value("2", "1")},
        {"ComplexSqrtOfZero", [] { return squareRoot(z("0", "0")); }, value("0", "0")},
        {"ComplexReciprocalOfZeroFails", [] { return reciprocal(z("0", "0")); }, std::nullopt},
        {"ComplexReciprocalOf2i", [] { return reciprocal(z("0", "2")); }, value("0", "-0.5")},
        {"ComplexLnOfMinusOne", [] { return ln(z("-1", "0")); }, value("0", "3.141592654")},
        {"ISquaredIsExactlyMinusOne", [] { return power(z("0", "1"), z("2", "0")); }, value("-1", "0")},
        {"ICubedIsExactlyMinusI", [] { return power(z("0", "1"), z("3", "0")); }, value("0", "-1")},
        {"ZeroToComplexPower", [] { return power(z("0", "0"), z("2", "5")); }, value("0", "0")},
        {"ComplexAtanOfIOverflows", [] { return atan(z("0", "1")); }, value("0", "9.999999999e99", true)},
        {"ComplexAtanOf2i", [] { return atan(z("0", "2")); }, value("1.570796327", "0.5493061443")},
        {"ComplexAsinOfTwo", [] { return asin(z("2", "0")); }, value("1.570796327", "-1.316957897")},
        {"ComplexAcosOfTwo", [] { return acos(z("2", "0")); }, value("0", "1.316957897")},
        {"ComplexAcoshOfTwo", [] { return acosh(z("2", "0")); }, value("1.316957897", "0")},
    };
    return table;
}

class FirmwareExact : public ::testing::TestWithParam<Row> {};

// A row without an expected value must throw a Failure with code 0; any other row must match in
// both parts and in the flag. The comparison is exact, so a change in the last of the ten digits
// already fails. The accuracy bounds of the reference table play no part here.
TEST_P(FirmwareExact, GivesTheCalculatorsOwnValue) {
    const Row& row = GetParam();
    if (!row.expected) {
        // Only Failure is caught. Another exception type leaves the test body, and GoogleTest
        // reports it as a failure of this row.
        try {
            const Result r = row.call();
            // Reached only when the call returned normally. The value it gave goes into the
            // message, since there is nothing to compare it with.
            ADD_FAILURE() << "expected failure 0, got " << show(r.re) << " " << show(r.im);
        } catch (const Failure& f) {
            EXPECT_EQ(f.code, 0);
        }
        // Ends the row here, because the comparisons below read row.expected, which is empty for a
        // failing call.
        return;
    }
    const Result r = row.call();
    EXPECT_EQ(r.re, row.expected->re) << "re " << show(r.re);
    // Compared for the real functions too, so a stray second part is noticed there.
    EXPECT_EQ(r.im, row.expected->im) << "im " << show(r.im);
    // Tells a clamped result from one that merely equals the largest number, which the digits
    // alone cannot do.
    EXPECT_EQ(r.overflow, row.expected->overflow);
}

// Names each test after its row, so a single row can be picked with a test filter, and a failure
// report names the call instead of an index.
INSTANTIATE_TEST_SUITE_P(CalculatorValues, FirmwareExact, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor::Firmware
