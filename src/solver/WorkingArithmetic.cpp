/*
 * Helpers for the solvers' thirteen-digit arithmetic: building constants, rounding to ten digits,
 * ordering values and stepping to an adjacent ten-digit number. They are pure functions that share
 * no state. A mantissa of zero means zero whatever the sign or exponent, so each helper that
 * depends on this tests for it first.
 */
#include "solver/WorkingArithmetic.h"

namespace vexor::working {

// Scales n up to a full mantissa, lowering the exponent once per factor of ten: 3 becomes
// 3'000'000'000'000 with exponent 0. Larger mantissas are not scaled down, so n must fit in
// thirteen digits.
Extended whole(std::int64_t n) noexcept {
    if (n == 0) return Extended::zero();
    const bool negative = n < 0;
    std::uint64_t m = negative ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    std::int64_t e = 12;
    while (m < Extended::kMinMantissa) {
        m *= 10;
        --e;
    }
    return {negative, m, e};
}

// Rounds halves away from zero but keeps the thirteen-digit layout, with three trailing zeros. A
// carry can overflow ten digits: 9'999'999'999'500 becomes 1'000'000'000'000 with the exponent one
// higher.
Extended roundedTen(const Extended& x) noexcept {
    if (x.mantissa == 0) return Extended::zero();
    std::uint64_t m = x.mantissa / 1000;
    if (x.mantissa % 1000 >= 500) ++m;
    std::int64_t e = x.exponent;
    if (m > DecimalFloat::kMaxMantissa) {
        m /= 10;
        ++e;
    }
    return {x.negative, m * 1000, e};
}

namespace {

int compareMagnitude(const Extended& x, const Extended& y) noexcept {
    if (x.mantissa == 0 || y.mantissa == 0) return (x.mantissa != 0) - (y.mantissa != 0);
    // Exponents decide first, which is valid only for normalized mantissas.
    if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
    return (x.mantissa > y.mantissa) - (x.mantissa < y.mantissa);
}

} // namespace

int compare(const Extended& x, const Extended& y) noexcept {
    const bool xn = x.negative && x.mantissa != 0;
    const bool yn = y.negative && y.mantissa != 0;
    if (xn != yn) return xn ? -1 : 1;
    const int c = compareMagnitude(x, y);
    return xn ? -c : c;
}

Extended absolute(const Extended& x) noexcept { return {false, x.mantissa, x.exponent}; }

// The target gives only the direction and must differ from x, since an equal one counts as down.
DecimalFloat neighbourTowards(const DecimalFloat& x, const DecimalFloat& target) noexcept {
    const bool up = DecimalFloat::compare(target, x) > 0;
    if (x.isZero()) return {!up, DecimalFloat::kMinMantissa, DecimalFloat::kMinExponent};
    // Moving up a positive number, or down a negative one, grows the magnitude.
    const bool grows = up != x.negative;
    std::uint64_t m = x.mantissa;
    std::int64_t e = x.exponent;
    if (grows) {
        if (m == DecimalFloat::kMaxMantissa) {
            m = DecimalFloat::kMinMantissa;
            ++e;
        } else {
            ++m;
        }
    } else if (m == DecimalFloat::kMinMantissa) {
        // Crossing a power of ten: below 1.000000000 comes 0.9999999999.
        m = DecimalFloat::kMaxMantissa;
        --e;
    } else {
        --m;
    }
    return DecimalFloat::normalize(x.negative, m, e - 9).value;
}

} // namespace vexor::working
