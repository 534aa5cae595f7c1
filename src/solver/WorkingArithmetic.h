#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/Extended.h"

#include <cstdint>

namespace vexor::working {

// The thirteen-digit working arithmetic of the root finder and the
// integrator, in short names so that the algorithms read like their
// formulas. Every operation truncates as Extended does; nothing here fails
// (a zero divisor gives zero, and callers test divisors first).

inline Extended wide(const DecimalFloat& x) noexcept { return Extended::fromDecimal(x); }
inline Extended add(const Extended& x, const Extended& y) noexcept { return Extended::add(x, y); }
inline Extended sub(const Extended& x, const Extended& y) noexcept { return Extended::subtract(x, y); }
inline Extended mul(const Extended& x, const Extended& y) noexcept { return Extended::multiply(x, y); }
inline Extended div(const Extended& x, const Extended& y) noexcept { return Extended::divide(x, y); }

// A small constant m x 10^(e - 12) written with its thirteen-digit mantissa.
constexpr Extended constant(bool negative, std::uint64_t mantissa, std::int64_t exponent) noexcept {
    return {negative, mantissa, exponent};
}
// The whole number n (|n| below 10^13).
Extended whole(std::int64_t n) noexcept;

// The value as a ten-digit number: rounded half away from zero, clamped at
// +-9.999999999 x 10^99 (overflow flag in the result) and flushed to zero
// below 10^-99.
inline DecimalFloat::Rounded tenDigits(const Extended& x) noexcept { return Extended::toDecimal(x); }
inline DecimalFloat ten(const Extended& x) noexcept { return Extended::toDecimal(x).value; }

// The value rounded to ten significant digits, half away from zero, kept in
// the working form: no range limit applies, so a tiny or huge intermediate
// keeps its size.
Extended roundedTen(const Extended& x) noexcept;

// Signed order and magnitude order of two working numbers (any exponent).
int compare(const Extended& x, const Extended& y) noexcept;
Extended absolute(const Extended& x) noexcept;

// The ten-digit neighbour of x one unit of its tenth digit towards
// `target` (which differs from x): from 9999999999 x 10^e up to
// 1000000000 x 10^(e+1), from 1000000000 x 10^e down to 9999999999 x 10^(e-1);
// zero moves to 1 x 10^-99 with the sign of the direction. Beyond the range
// it clamps like every ten-digit result (a step below 10^-99 gives zero).
DecimalFloat neighbourTowards(const DecimalFloat& x, const DecimalFloat& target) noexcept;

} // namespace vexor::working
