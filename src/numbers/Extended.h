#pragma once

#include "numbers/DecimalFloat.h"

#include <cstdint>

namespace vexor {

// Thirteen-digit decimal working number with truncating arithmetic: ten digits
// plus three guard digits, the calculator's internal precision.
//
//   value = (-1 if negative) x mantissa x 10^(exponent - 12)
//
// 10^12 <= mantissa <= 10^13 - 1, or the zero (false, 0, 0). The exponent is
// not limited to -99..99; only the conversion back to DecimalFloat rounds and
// clamps. No operation here rounds: every discarded digit is truncated.
struct Extended {
    bool negative = false;
    std::uint64_t mantissa = 0;
    std::int64_t exponent = 0;

    static constexpr std::uint64_t kMinMantissa = 1'000'000'000'000ULL;
    static constexpr std::uint64_t kMaxMantissa = 9'999'999'999'999ULL;

    static constexpr Extended zero() noexcept { return {}; }
    static constexpr Extended one() noexcept { return {false, kMinMantissa, 0}; }

    bool isZero() const noexcept { return mantissa == 0; }
    bool isNormal() const noexcept;
    Extended negated() const noexcept;

    // Widening is exact: the mantissa gains three zero guard digits.
    static Extended fromDecimal(const DecimalFloat& x) noexcept;
    // Half-up rounding to ten digits with the overflow clamp and underflow.
    static DecimalFloat::Rounded toDecimal(const Extended& x) noexcept;

    // Sum with one guard digit for a difference: the exact result truncated
    // to thirteen digits, except that an operand more than thirteen places
    // below the other's first digit in a difference is ignored. Exponents
    // are plain 64-bit integers: callers keep them far from the type's limits.
    static Extended add(const Extended& x, const Extended& y) noexcept;
    static Extended subtract(const Extended& x, const Extended& y) noexcept;
    // Product accumulated digit by digit over y, dropping the digit shifted
    // out at every step: at most two units below the truncated exact product.
    static Extended multiply(const Extended& x, const Extended& y) noexcept;
    // Truncated quotient. Callers test the divisor for zero and raise their
    // own error; a zero divisor that slips through gives zero, never a trap.
    static Extended divide(const Extended& x, const Extended& y) noexcept;
    // Square root truncated to thirteen digits; zero for zero and for a
    // negative value (callers raise their own error for those).
    static Extended squareRoot(const Extended& x) noexcept;

    friend bool operator==(const Extended&, const Extended&) = default;
};

} // namespace vexor
