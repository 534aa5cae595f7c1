#include "numbers/DecimalFloat.h"

#include "numbers/DecimalDigits.h"
#include "numbers/Failure.h"

#include <utility>

namespace vexor {

namespace {

using digits::divPow10;
using digits::kPow10;

constexpr std::uint64_t kTenDigitCarry = 10'000'000'000ULL; // a rounding carry out of ten digits

// Exponents this far out are beyond any rounding effect: the result is the
// clamp or zero whatever the magnitude (a 128-bit magnitude has at most 39
// digits). Limiting them first keeps the exponent arithmetic free of overflow.
constexpr std::int64_t kExponentLimit = 1'000'000;

// The one finishing step of every operation: q is ten digits (or 10^10 after
// a rounding carry) whose first digit has the power of ten g.
inline DecimalFloat::Rounded finish(bool negative, std::uint64_t q, std::int64_t g) noexcept {
    if (q == kTenDigitCarry) {
        q = DecimalFloat::kMinMantissa;
        ++g;
    }
    if (g > DecimalFloat::kMaxExponent) return {DecimalFloat::largest(negative), true};
    if (g < DecimalFloat::kMinExponent) return {DecimalFloat::zero(), false};
    return {{negative, q, g}, false};
}

// normalize for a magnitude that fits in 64 bits (at most 20 digits).
inline DecimalFloat::Rounded normalize64(bool negative, std::uint64_t m, std::int64_t e) noexcept {
    if (m == 0) return {DecimalFloat::zero(), false};
    const int n = digits::digits64(m);
    std::uint64_t q;
    if (n <= 10) {
        q = m * kPow10[static_cast<unsigned>(10 - n)];
    } else {
        const int drop = n - 10;
        const auto [quotient, remainder] = divPow10(m, drop);
        // Half up on the magnitude: the remainder reaches half the unit.
        q = quotient + (remainder >= 5 * kPow10[static_cast<unsigned>(drop - 1)] ? 1 : 0);
    }
    return finish(negative, q, e + n - 1);
}

inline std::int64_t limitExponent(std::int64_t e) noexcept {
    return e > kExponentLimit ? kExponentLimit : (e < -kExponentLimit ? -kExponentLimit : e);
}

// True for a non-zero value in the normal form; zeros are tested apart.
inline bool inForm(const DecimalFloat& x) noexcept {
    return x.mantissa - DecimalFloat::kMinMantissa <= DecimalFloat::kMaxMantissa - DecimalFloat::kMinMantissa &&
           static_cast<std::uint64_t>(x.exponent) + 99 <= 198;
}

// A value built outside the arithmetic (restored, or made by hand) in normal
// form, so that the arithmetic stays exact and defined for any fields.
DecimalFloat inNormalForm(const DecimalFloat& x) noexcept {
    if (inForm(x)) return x;
    return DecimalFloat::normalize(x.negative, x.mantissa, limitExponent(x.exponent) - 9).value;
}

} // namespace

UInt128 powerOfTen128(int k) noexcept {
    // Built in blocks of 10^8 by multiplication, never from floating point.
    static const auto table = [] {
        std::array<UInt128, 39> t{};
        UInt128 p = 1;
        for (int i = 0; i < 39; ++i) {
            t[static_cast<unsigned>(i)] = p;
            p *= 10;
        }
        return t;
    }();
    if (k < 0) k = 0;
    if (k > 38) k = 38;
    return table[static_cast<unsigned>(k)];
}

int decimalDigits(UInt128 m) noexcept {
    if (m >> 64 == 0) return digits::digits64(static_cast<std::uint64_t>(m));
    int n = 20;
    while (n < 39 && m >= powerOfTen128(n)) ++n;
    return n;
}

bool DecimalFloat::isNormal() const noexcept {
    if (mantissa == 0) return !negative && exponent == 0;
    return mantissa >= kMinMantissa && mantissa <= kMaxMantissa && exponent >= kMinExponent && exponent <= kMaxExponent;
}

DecimalFloat DecimalFloat::negated() const noexcept {
    if (mantissa == 0) return *this;
    return {!negative, mantissa, exponent};
}

DecimalFloat::Rounded DecimalFloat::normalize(bool negative, UInt128 magnitude, std::int64_t exponent) noexcept {
    if (magnitude == 0) return {zero(), false};
    const std::int64_t e = limitExponent(exponent);
    if (magnitude >> 64 == 0) return normalize64(negative, static_cast<std::uint64_t>(magnitude), e);
    // More than 19 digits: the wide path, used by number entry and rare
    // callers; the arithmetic below never gets here.
    const int n = decimalDigits(magnitude);
    const UInt128 unit = powerOfTen128(n - 10);
    auto q = static_cast<std::uint64_t>(magnitude / unit);
    const UInt128 r = magnitude - static_cast<UInt128>(q) * unit;
    if (2 * r >= unit) ++q;
    return finish(negative, q, e + n - 1);
}

DecimalFloat::Rounded DecimalFloat::add(const DecimalFloat& x, const DecimalFloat& y) noexcept {
    if (x.mantissa == 0) return {inNormalForm(y), false};
    if (y.mantissa == 0) return {inNormalForm(x), false};
    if (!inForm(x) || !inForm(y)) [[unlikely]]
        return add(inNormalForm(x), inNormalForm(y));
    const bool yLarger = y.exponent > x.exponent;
    const DecimalFloat& l = yLarger ? y : x;
    const DecimalFloat& s = yLarger ? x : y;
    const auto d = static_cast<std::uint64_t>(l.exponent) - static_cast<std::uint64_t>(s.exponent);
    if (d > 20) return {l, false}; // s cannot reach the rounding position
    // The exact sum, scaled so that it fits in 64 bits. Up to nine places
    // apart both mantissas line up exactly. Further apart the smaller one is
    // cut to its digits above the larger one's tenth place below the point;
    // the cut-off part lies below every rounding decision, so a sum needs
    // nothing of it and a difference only the borrow of one unit when it is
    // not zero.
    std::uint64_t a;
    std::uint64_t b;
    std::int64_t e;
    if (d <= 9) {
        a = l.mantissa * kPow10[d];
        b = s.mantissa;
        e = s.exponent - 9;
    } else {
        a = l.mantissa * kPow10[9];
        const auto [kept, cut] = divPow10(s.mantissa, static_cast<int>(d - 9));
        b = kept + (l.negative != s.negative && cut != 0 ? 1 : 0);
        e = l.exponent - 18;
    }
    if (l.negative == s.negative) return normalize64(l.negative, a + b, e);
    if (a >= b) return normalize64(l.negative, a - b, e);
    return normalize64(s.negative, b - a, e);
}

DecimalFloat::Rounded DecimalFloat::subtract(const DecimalFloat& x, const DecimalFloat& y) noexcept {
    return add(x, y.negated());
}

DecimalFloat::Rounded DecimalFloat::multiply(const DecimalFloat& x, const DecimalFloat& y) noexcept {
    if (x.mantissa == 0 || y.mantissa == 0) return {zero(), false};
    if (!inForm(x) || !inForm(y)) [[unlikely]]
        return multiply(inNormalForm(x), inNormalForm(y));
    // The product of two ten-digit mantissas has 19 or 20 digits. It is
    // split at 10^9 with constant divisions only: y = yh x 10^5 + yl gives
    // x.y = (x.yh) x 10^5 + x.yl with both partial products below 10^15.
    const std::uint64_t yh = y.mantissa / 100'000;
    const std::uint64_t yl = y.mantissa % 100'000;
    const std::uint64_t high = x.mantissa * yh;
    const std::uint64_t low = x.mantissa * yl;
    const std::uint64_t middle = (high % 10'000) * 100'000 + low;
    const std::uint64_t q9 = high / 10'000 + middle / 1'000'000'000; // product / 10^9
    const std::uint64_t r9 = middle % 1'000'000'000;                 // product mod 10^9
    const bool negative = x.negative != y.negative;
    const std::int64_t g = x.exponent + y.exponent;
    if (q9 >= kTenDigitCarry) {
        // Twenty digits: the rounding unit is 10^10 and the digit below the
        // kept ten is q9's last digit.
        return finish(negative, q9 / 10 + (q9 % 10 >= 5 ? 1 : 0), g + 1);
    }
    return finish(negative, q9 + (r9 >= 500'000'000 ? 1 : 0), g);
}

DecimalFloat::Rounded DecimalFloat::divide(const DecimalFloat& x, const DecimalFloat& y) {
    if (y.mantissa == 0) throw Firmware::Failure();
    if (x.mantissa == 0) return {zero(), false};
    if (!inForm(x) || !inForm(y)) [[unlikely]]
        return divide(inNormalForm(x), inNormalForm(y));
    // The quotient floor(mx x 10^20 / my) has 20 or 21 digits; its top part
    // q1 = floor(mx x 10^10 / my) holds the ten kept digits and the rounding
    // digit, and the remainder of q1 decides the rounding of a 20-digit
    // quotient: its next ten digits reach one half exactly when 2 r1 >= my.
    const UInt128 dividend = static_cast<UInt128>(x.mantissa) * kPow10[10];
    const auto [q1, r1] =
        digits::divide128(static_cast<std::uint64_t>(dividend >> 64), static_cast<std::uint64_t>(dividend), y.mantissa);
    const bool negative = x.negative != y.negative;
    const std::int64_t g = x.exponent - y.exponent;
    if (q1 >= kTenDigitCarry) return finish(negative, q1 / 10 + (q1 % 10 >= 5 ? 1 : 0), g);
    return finish(negative, q1 + (2 * r1 >= y.mantissa ? 1 : 0), g - 1);
}

std::optional<std::int64_t> DecimalFloat::integerMagnitude(const DecimalFloat& given) noexcept {
    const DecimalFloat x = inNormalForm(given);
    if (x.exponent < 0) return 0;
    if (x.exponent <= 9) {
        return static_cast<std::int64_t>(divPow10(x.mantissa, static_cast<int>(9 - x.exponent)).quotient);
    }
    if (x.exponent <= 17) {
        return static_cast<std::int64_t>(x.mantissa * kPow10[static_cast<unsigned>(x.exponent - 9)]);
    }
    return std::nullopt;
}

DecimalFloat DecimalFloat::truncated(const DecimalFloat& given) noexcept {
    const DecimalFloat x = inNormalForm(given);
    if (x.exponent < 0) return zero();
    if (x.exponent >= 9) return x;
    const int drop = static_cast<int>(9 - x.exponent);
    const std::uint64_t kept = divPow10(x.mantissa, drop).quotient * kPow10[static_cast<unsigned>(drop)];
    return {x.negative, kept, x.exponent};
}

DecimalFloat DecimalFloat::fractionPart(const DecimalFloat& given) noexcept {
    const DecimalFloat x = inNormalForm(given);
    if (x.exponent < 0) return x;
    if (x.exponent >= 9) return zero();
    // Exact: both operands share the exponent and the difference has fewer digits.
    return add(x, truncated(x).negated()).value;
}

DecimalFloat::Rounded DecimalFloat::roundedToDigits(int n, const DecimalFloat& given) noexcept {
    const DecimalFloat x = inNormalForm(given);
    if (x.mantissa == 0 || n > 9) return {x, false};
    const int k = n < 1 ? 1 : n;
    const std::uint64_t unit = kPow10[static_cast<unsigned>(10 - k)];
    const std::uint64_t rounded = (x.mantissa + unit / 2) / unit * unit;
    return normalize64(x.negative, rounded, x.exponent - 9);
}

} // namespace vexor
