// The thirteen-digit working number: single cases, then the reference table
// written by tests/data/gen_extended.py.

#include "DecimalTestSupport.h"

#include "numbers/Extended.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vexor {
namespace {

// Reads digits, the letter e and an exponent, such as "-4000000000000e3", or the bare text "0".
// The mantissa is a whole number whose first digit has the weight given by the exponent, so
// "2000000000000e0" is 2. Nothing is normalised here, so a case must already spell out all
// thirteen digits. The e is required: without it the exponent would be read from the start of the
// text.
Extended ext(const std::string& text) {
    if (text == "0") return Extended::zero();
    Extended x;
    std::size_t pos = 0;
    if (text[0] == '-') {
        x.negative = true;
        pos = 1;
    }
    const std::size_t e = text.find('e');
    // The second argument of substr is a length, so the sign's place has to come off: in
    // "-4000000000000e3" the e stands at 14 and pos is 1, which leaves the thirteen digits.
    x.mantissa = std::stoull(text.substr(pos, e - pos));
    x.exponent = std::stoll(text.substr(e + 1));
    return x;
}

// Turns a result back into the spelling that ext reads, so the tests compare whole numbers as
// strings and a mismatch prints both of them. Zero is tested first because it has its own
// spelling.
std::string text(const Extended& x) {
    if (x == Extended::zero()) return "0";
    return (x.negative ? "-" : "") + std::to_string(x.mantissa) + "e" + std::to_string(x.exponent);
}

struct ExtendedCase {
    std::string name;
    // One of + - * / for the binary operations; the cases use r for the square root, which the
    // switch reaches through its default branch.
    char op;
    std::string x;
    std::string y;
    std::string expected;
};

class ExtendedArithmetic : public ::testing::TestWithParam<ExtendedCase> {};

// Compares every digit, with no tolerance. The check for normal form also runs on the cases that
// give zero, so isNormal has to accept zero as well.
TEST_P(ExtendedArithmetic, Truncates) {
    const ExtendedCase& c = GetParam();
    const Extended x = ext(c.x);
    // The root cases leave y empty. It must not reach ext, where std::stoull throws on text
    // without digits.
    const Extended y = c.y.empty() ? Extended::zero() : ext(c.y);
    Extended r;
    switch (c.op) {
    case '+': r = Extended::add(x, y); break;
    case '-': r = Extended::subtract(x, y); break;
    case '*': r = Extended::multiply(x, y); break;
    case '/': r = Extended::divide(x, y); break;
    default: r = Extended::squareRoot(x); break;
    }
    EXPECT_EQ(text(r), c.expected);
    EXPECT_TRUE(r.isNormal());
}

// The first three cases fix how far a subtrahend counts. 1 - 0.9999999999999 keeps its last unit
// and gives 1e-13. In 1 - 1.5e-13 the 5 lies below the guard digit and rounds the subtrahend up to
// 2e-13, giving 0.9999999999998. 5e-14 lies wholly below the guard, so the result stays 1,
// although the exact difference cut to thirteen digits would be 0.9999999999999.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtendedArithmetic,
    ::testing::Values(
        ExtendedCase{"GuardDigitKeepsTheLastUnit", '-', "1000000000000e0", "9999999999999e-1", "1000000000000e-13"},
        ExtendedCase{"DigitBelowTheGuardRoundsTheSubtrahendUp", '-', "1000000000000e0", "1500000000000e-13",
                     "9999999999998e-1"},
        ExtendedCase{"SubtrahendBeyondTheGuardIsIgnored", '-', "1000000000000e0", "5000000000000e-14",
                     "1000000000000e0"},
        ExtendedCase{"AddendBeyondThirteenDigitsIsIgnored", '+', "1000000000000e0", "1000000000000e-13",
                     "1000000000000e0"},
        ExtendedCase{"SumCarriesIntoANewDigit", '+', "9999999999999e0", "1000000000000e-12", "1000000000000e1"},
        ExtendedCase{"EqualOperandsCancelToZero", '-', "-4000000000000e3", "-4000000000000e3", "0"},
        ExtendedCase{"LargerMagnitudeGivesTheSign", '+', "1000000000000e0", "-2000000000000e0", "-1000000000000e0"},
        ExtendedCase{"ProductOfTheLargestMantissas", '*', "9999999999999e0", "9999999999999e0", "9999999999998e1"},
        ExtendedCase{"ProductWithZero", '*', "0", "-9999999999999e5", "0"},
        ExtendedCase{"OneThirdTruncated", '/', "1000000000000e0", "3000000000000e0", "3333333333333e-1"},
        ExtendedCase{"TwoThirdsTruncated", '/', "2000000000000e0", "3000000000000e0", "6666666666666e-1"},
        ExtendedCase{"QuotientSign", '/', "-2000000000000e0", "3000000000000e0", "-6666666666666e-1"},
        ExtendedCase{"ZeroDivisorGivesZeroNotATrap", '/', "2000000000000e0", "0", "0"},
        ExtendedCase{"RootOfTwo", 'r', "2000000000000e0", "", "1414213562373e0"},
        ExtendedCase{"RootOfTen", 'r', "1000000000000e1", "", "3162277660168e0"},
        ExtendedCase{"RootWithAnOddNegativeExponent", 'r', "1000000000000e-3", "", "3162277660168e-2"},
        ExtendedCase{"RootOfAPerfectSquare", 'r', "1440000000000e2", "", "1200000000000e1"},
        ExtendedCase{"RootOfZero", 'r', "0", "", "0"},
        ExtendedCase{"RootOfANegativeValueIsZero", 'r', "-4000000000000e0", "", "0"}),
    [](const auto& info) { return info.param.name; });

TEST(ExtendedConversion, WidensExactlyAndRoundsBackHalfUp) {
    // Widening appends three zeros to the ten digits and leaves the exponent alone, because both
    // formats give it for the leading digit.
    EXPECT_EQ(text(Extended::fromDecimal(parseDecimal("-1234567891e-5"))), "-1234567891000e-5");
    EXPECT_EQ(text(Extended::fromDecimal(DecimalFloat::zero())), "0");
    // The last three of the thirteen digits decide the rounding: 666 lifts 6666666666 to
    // 6666666667, while 499 in the next line leaves 1234567891 as it is.
    EXPECT_EQ(decimalText(Extended::toDecimal(ext("6666666666666e-1")).value), "6666666667e-1");
    EXPECT_EQ(decimalText(Extended::toDecimal(ext("1234567891499e5")).value), "1234567891e5");
    // The tail 500 rounds 9999999999 up to a power of ten that would need exponent 100. The result
    // is therefore the largest value with its sign kept, and the flag is set.
    const auto clamped = Extended::toDecimal(ext("-9999999999500e99"));
    EXPECT_EQ(decimalText(clamped.value), "-9999999999e99");
    EXPECT_TRUE(clamped.overflow);
    // The tail 499 does not carry, so the value stays at exponent -100, below the smallest
    // exponent of -99, and becomes zero.
    EXPECT_EQ(decimalText(Extended::toDecimal(ext("9999999999499e-100")).value), "0");
}

TEST(ExtendedTable, AgreesWithExactTruncatedArithmetic) {
    const int checked = forEachTableLine("extended_ops.txt", [](std::istringstream& fields) {
        std::string op, a, b, c;
        // The lines have two layouts after the operation name: sqrt has one operand and its
        // result, the others have two more fields and then a third, which for decimal is the
        // overflow flag as a number.
        fields >> op >> a >> b;
        if (op == "sqrt") {
            EXPECT_EQ(text(Extended::squareRoot(ext(a))), b);
        } else if (op == "decimal") {
            int overflow = 0;
            fields >> overflow;
            const auto r = Extended::toDecimal(ext(a));
            EXPECT_EQ(decimalText(r.value), b);
            EXPECT_EQ(r.overflow, overflow != 0);
        } else {
            fields >> c;
            const Extended x = ext(a);
            const Extended y = ext(b);
            Extended r;
            if (op == "add") r = Extended::add(x, y);
            if (op == "subtract") r = Extended::subtract(x, y);
            if (op == "multiply") r = Extended::multiply(x, y);
            if (op == "divide") r = Extended::divide(x, y);
            EXPECT_EQ(text(r), c);
            if (op == "multiply") {
                // The digit-serial product lies at most two units below the
                // truncated exact product.
                const UInt128 exact = static_cast<UInt128>(x.mantissa) * y.mantissa;
                // The product of two thirteen-digit mantissas has 25 or 26 digits, so the divisor
                // depends on the count: 10^12 or 10^13 leaves the leading thirteen.
                const int digits = decimalDigits(exact);
                const auto truncated = static_cast<std::uint64_t>(exact / powerOfTen128(digits - 13));
                // The subtraction is unsigned, so a product above the truncated one wraps to a
                // huge number and fails too. The check therefore bounds the error on both sides.
                EXPECT_LE(truncated - r.mantissa, 2U);
            }
        }
    });
    // A loop over no lines would pass, so the number of lines read is checked as well.
    EXPECT_GT(checked, 5000) << "reference table missing or truncated";
}

} // namespace
} // namespace vexor
