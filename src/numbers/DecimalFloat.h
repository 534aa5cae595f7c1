#pragma once

#include <cstdint>
#include <optional>

namespace vexor {

struct DD;

using UInt128 = unsigned __int128;

// The calculator's number: ten significant decimal digits and a power of ten
// of the first digit between -99 and 99.
//
//   value = (-1 if negative) x mantissa x 10^(exponent - 9)
//
// Normal form: 1 000 000 000 <= mantissa <= 9 999 999 999 and
// -99 <= exponent <= 99, or the unique zero (false, 0, 0). Every computed value
// passes through normalize(), which rounds once (half away from zero), clamps
// beyond the range to +-9.999999999 x 10^99 with the overflow flag, and turns a
// magnitude below 10^-99 into zero without any indication.
//
// Every operation accepts any field values: a value outside the normal form
// (restored from elsewhere or built by hand) counts as its value brought to
// normal form first; only compare relies on the normal form for its order.
// Nothing here traps or overflows a machine integer.
struct DecimalFloat {
    bool negative = false;
    std::uint64_t mantissa = 0;
    std::int64_t exponent = 0;

    // Display format selector; the number of places lives in the calculator.
    enum class Format { fix, sci, eng };

    // A computed value with the overflow flag (defined below the class,
    // where DecimalFloat is complete).
    struct Rounded;

    static constexpr std::uint64_t kMinMantissa = 1'000'000'000ULL;
    static constexpr std::uint64_t kMaxMantissa = 9'999'999'999ULL;
    static constexpr std::int64_t kMaxExponent = 99;
    static constexpr std::int64_t kMinExponent = -99;

    static constexpr DecimalFloat zero() noexcept { return {}; }
    static constexpr DecimalFloat one() noexcept { return {false, kMinMantissa, 0}; }
    static constexpr DecimalFloat pi() noexcept { return {false, 3'141'592'654ULL, 0}; }
    // +-9.999999999 x 10^99, what an overflowing result becomes.
    static constexpr DecimalFloat largest(bool negative = false) noexcept {
        return {negative, kMaxMantissa, kMaxExponent};
    }

    bool isZero() const noexcept { return mantissa == 0; }
    // True when the three fields are in the one normal form described above.
    bool isNormal() const noexcept;
    DecimalFloat negated() const noexcept;
    DecimalFloat magnitude() const noexcept { return {false, mantissa, exponent}; }

    // The value magnitude x 10^exponent with the given sign, rounded to ten
    // digits. Never fails.
    static Rounded normalize(bool negative, UInt128 magnitude, std::int64_t exponent) noexcept;

    // Exact sum, difference and product, rounded once.
    static Rounded add(const DecimalFloat& x, const DecimalFloat& y) noexcept;
    static Rounded subtract(const DecimalFloat& x, const DecimalFloat& y) noexcept;
    static Rounded multiply(const DecimalFloat& x, const DecimalFloat& y) noexcept;
    // x / y, rounded once from a quotient carrying ten digits below the
    // rounding position (the same result as rounding the exact quotient).
    // A zero divisor throws Firmware::Failure (code 0), also for 0 / 0.
    static Rounded divide(const DecimalFloat& x, const DecimalFloat& y);

    // -1, 0 or +1 as x is less than, equal to or greater than y; zero lies
    // between the negative and the positive numbers. Normal-form operands.
    static int compare(const DecimalFloat& x, const DecimalFloat& y) noexcept;

    // The integer part of |x|; no value when the exponent is above 17.
    static std::optional<std::int64_t> integerMagnitude(const DecimalFloat& x) noexcept;
    // x minus its integer part, with x's sign (a whole number gives zero).
    static DecimalFloat fractionPart(const DecimalFloat& x) noexcept;
    // The integer part of x with x's sign.
    static DecimalFloat truncated(const DecimalFloat& x) noexcept;
    // x rounded half up to max(n, 1) significant digits; n > 9 leaves x as it
    // is. A carry at exponent 99 clamps with the overflow flag.
    static Rounded roundedToDigits(int n, const DecimalFloat& x) noexcept;

    // Conversions to and from double-double binary numbers. fromDD maps NaN to
    // zero and infinities to the clamped maximum with the overflow flag.
    static DD toDD(const DecimalFloat& x) noexcept;
    static Rounded fromDD(const DD& x) noexcept;

    friend bool operator==(const DecimalFloat&, const DecimalFloat&) = default;
};

// The overflow flag is true exactly when the rounded result would reach
// 10^100 in magnitude and the value was clamped.
struct DecimalFloat::Rounded {
    DecimalFloat value;
    bool overflow = false;

    friend bool operator==(const Rounded&, const Rounded&) = default;
};

// Inline: the stack tests and sorting call it on every step.
inline int DecimalFloat::compare(const DecimalFloat& x, const DecimalFloat& y) noexcept {
    // Zero is never negative, so differing signs decide at once.
    if (x.negative != y.negative) return x.negative ? -1 : 1;
    int c;
    if (x.mantissa == 0 || y.mantissa == 0) {
        c = (x.mantissa != 0) - (y.mantissa != 0);
    } else if (x.exponent != y.exponent) {
        c = x.exponent < y.exponent ? -1 : 1;
    } else {
        c = (x.mantissa > y.mantissa) - (x.mantissa < y.mantissa);
    }
    return x.negative ? -c : c;
}

// 10^k as an unsigned 128-bit integer, 0 <= k <= 38.
UInt128 powerOfTen128(int k) noexcept;
// Number of decimal digits of m (0 has none).
int decimalDigits(UInt128 m) noexcept;

} // namespace vexor
