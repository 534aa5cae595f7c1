/*
 * Computes on signed thirteen-digit decimals, using integers for everything but the first guess of
 * a square root. The exponent belongs to the first digit, so each operation works on the mantissas
 * as whole numbers and then moves the exponent when the digit count changes. Sums and differences
 * share one path that restores the digit count, while product, quotient and root scale their
 * operands so that at most one digit has to go.
 */
#include "numbers/Extended.h"

#include "numbers/DecimalDigits.h"

#include <cmath>
#include <limits>

namespace vexor {

namespace {

using digits::kPow10;

constexpr int kDigits = 13;

// Back to exactly thirteen digits, truncating any digits shifted out.
Extended renormalised(bool negative, std::uint64_t m, std::int64_t e) noexcept {
    // Full cancellation in a difference ends here, which keeps zero in its single form.
    if (m == 0) return Extended::zero();
    const int n = digits::digits64(m);
    if (n > kDigits) {
        m = digits::divPow10(m, n - kDigits).quotient;
    } else if (n < kDigits) {
        m *= kPow10[static_cast<unsigned>(kDigits - n)];
    }
    // A carry to 10^13 has fourteen digits, so it becomes 10^12 with e + 1.
    return {negative, m, e + (n - kDigits)};
}

} // namespace

bool Extended::isNormal() const noexcept {
    if (mantissa == 0) return !negative && exponent == 0;
    return mantissa >= kMinMantissa && mantissa <= kMaxMantissa;
}

Extended Extended::negated() const noexcept {
    // Flipping the sign of zero would create a second zero that == treats as different.
    if (mantissa == 0) return *this;
    return {!negative, mantissa, exponent};
}

Extended Extended::fromDecimal(const DecimalFloat& x) noexcept {
    if (x.mantissa == 0) return zero();
    // Both types tie the exponent to the first digit, so it carries over unchanged: one goes from
    // 10^9 to 10^12.
    return {x.negative, x.mantissa * 1000, x.exponent};
}

DecimalFloat::Rounded Extended::toDecimal(const Extended& x) noexcept {
    // normalize limits any exponent; only the subtraction itself must not overflow.
    const std::int64_t e = x.exponent < std::numeric_limits<std::int64_t>::min() + 12
                               ? std::numeric_limits<std::int64_t>::min()
                               : x.exponent - 12;
    return DecimalFloat::normalize(x.negative, x.mantissa, e);
}

Extended Extended::add(const Extended& x, const Extended& y) noexcept {
    if (x.mantissa == 0) return y;
    if (y.mantissa == 0) return x;
    // With equal exponents the mantissas decide, so the unsigned subtraction below cannot wrap.
    const bool yLarger = y.exponent > x.exponent || (y.exponent == x.exponent && y.mantissa >= x.mantissa);
    const Extended& b = yLarger ? y : x;
    const Extended& s = yLarger ? x : y;
    // Unsigned subtraction gives the right distance even where the signed one would overflow.
    const auto d = static_cast<std::uint64_t>(b.exponent) - static_cast<std::uint64_t>(s.exponent);
    if (b.negative == s.negative) {
        const std::uint64_t shifted = d > 12 ? 0 : digits::divPow10(s.mantissa, static_cast<int>(d)).quotient;
        return renormalised(b.negative, b.mantissa + shifted, b.exponent);
    }
    if (d == 0) return renormalised(b.negative, b.mantissa - s.mantissa, b.exponent);
    // One guard digit below the larger operand; the smaller one is cut
    // above it rounding up, so the difference is truncated, never too large.
    const std::uint64_t k = d - 1;
    std::uint64_t cut = 0;
    if (k <= 12) {
        const auto [q, r] = digits::divPow10(s.mantissa, static_cast<int>(k));
        cut = q + (r != 0 ? 1 : 0);
    }
    // Stays positive because b.mantissa * 10 is at least 10^13 and cut is below it. For 1 -
    // 10^-13, d is 13 and cut is 1, giving 9999999999999 with exponent -1.
    return renormalised(b.negative, b.mantissa * 10 - cut, b.exponent - 1);
}

Extended Extended::subtract(const Extended& x, const Extended& y) noexcept { return add(x, y.negated()); }

Extended Extended::multiply(const Extended& x, const Extended& y) noexcept {
    if (x.mantissa == 0 || y.mantissa == 0) return zero();
    // Digit-serial accumulation over the multiplier from its last digit, each
    // step dropping the digit shifted out, as the working registers do.
    std::uint64_t acc = 0;
    std::uint64_t multiplier = y.mantissa;
    for (int k = 0; k < kDigits; ++k) {
        // The accumulator stays below 10 * x.mantissa, thus under 10^14, and fits 64 bits.
        acc = x.mantissa * (multiplier % 10) + acc / 10;
        multiplier /= 10;
    }
    const bool negative = x.negative != y.negative;
    const std::int64_t e = x.exponent + y.exponent;
    // 2 x 3 leaves 6 * 10^12, already thirteen digits; 5 x 4 leaves 2 * 10^13 and takes the line
    // below.
    if (acc < kPow10[13]) return {negative, acc, e};
    return {negative, acc / 10, e + 1};
}

Extended Extended::divide(const Extended& x, const Extended& y) noexcept {
    if (x.mantissa == 0 || y.mantissa == 0) return zero();
    // The factor 10^13 keeps the quotient between 10^12 and 10^14: 1 / 3 gives 3333333333333 with
    // exponent -1.
    const UInt128 dividend = static_cast<UInt128>(x.mantissa) * kPow10[13];
    const std::uint64_t q =
        digits::divide128(static_cast<std::uint64_t>(dividend >> 64), static_cast<std::uint64_t>(dividend), y.mantissa)
            .quotient;
    const bool negative = x.negative != y.negative;
    if (q < kPow10[13]) return {negative, q, x.exponent - y.exponent - 1};
    return {negative, q / 10, x.exponent - y.exponent};
}

Extended Extended::squareRoot(const Extended& x) noexcept {
    if (x.mantissa == 0 || x.negative) return zero();
    const bool odd = (x.exponent % 2) != 0;
    // An odd exponent lends one factor of ten to the radicand so that the rest halves evenly;
    // either way the root has thirteen digits.
    const UInt128 n = static_cast<UInt128>(x.mantissa) * kPow10[odd ? 13 : 12];
    // A double cannot hold n exactly, so this is only an estimate that the two loops move to the
    // exact integer root.
    auto s = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    while (static_cast<UInt128>(s) * s > n) --s;
    while (static_cast<UInt128>(s + 1) * (s + 1) <= n) ++s;
    // Floor division of the exponent: -3 gives -2.
    const std::int64_t e = x.exponent >= 0 ? x.exponent / 2 : -((-x.exponent + 1) / 2);
    return {false, s, e};
}

} // namespace vexor
