/*
 * Computes on decimal numbers held as a sign, an integer mantissa and a power of ten, using
 * integer operations alone. Ten-digit values enter through widen, and roundToTen brings results
 * back to ten digits. In between, the four operations pass their nonzero results through
 * normalizeWorking, which restores the mantissa range and wraps the exponent. The functions share
 * no mutable state, so the order of calls matters only through the values passed along.
 */
#include "numbers/firmware/Working.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// The three-digit exponent field: every exponent lives in -500 ... 499.
std::int64_t wrapExponent(std::int64_t e) noexcept {
    // The remainder takes the dividend's sign, hence the correction below: 500 wraps to -500, and
    // -501 gives -1, then 999, then 499.
    std::int64_t r = (e + 500) % 1000;
    if (r < 0) r += 1000;
    return r - 500;
}

} // namespace

Working widen(const DecimalFloat& x) noexcept {
    if (x.mantissa == 0) return Working{};
    return Working{x.negative, x.mantissa * 1000, x.exponent};
}

Working normalizeWorking(bool negative, std::uint64_t m, std::int64_t e) noexcept {
    // Zero must leave here, since multiplying it by ten would never end the second loop.
    if (m == 0) return Working{};
    while (m >= kTen13) {
        m /= 10;
        ++e;
    }
    while (m < kTen12) {
        m *= 10;
        --e;
    }
    return Working{negative, m, wrapExponent(e)};
}

Working addWorking(const Working& xIn, const Working& yIn) noexcept {
    if (xIn.mantissa == 0) return normalizeWorking(yIn.negative, yIn.mantissa, yIn.exponent);
    if (yIn.mantissa == 0) return normalizeWorking(xIn.negative, xIn.mantissa, xIn.exponent);
    const Working x = normalizeWorking(xIn.negative, xIn.mantissa, xIn.exponent);
    const Working y = normalizeWorking(yIn.negative, yIn.mantissa, yIn.exponent);
    // With both mantissas at thirteen digits, the larger exponent means the larger magnitude. The
    // mantissa breaks ties, so the subtractions below cannot go under zero.
    const bool xLarger = x.exponent > y.exponent || (x.exponent == y.exponent && x.mantissa >= y.mantissa);
    const Working& big = xLarger ? x : y;
    const Working& small = xLarger ? y : x;
    const std::int64_t d = big.exponent - small.exponent;
    if (big.negative == small.negative) {
        // Wrapped exponents can differ by up to 999, so the distance is tested before it indexes
        // the table.
        const std::uint64_t shifted = d > 12 ? 0 : small.mantissa / digits::kPow10[static_cast<std::size_t>(d)];
        return normalizeWorking(big.negative, big.mantissa + shifted, big.exponent);
    }
    // Equal exponents need no guard digit, and k would be -1 here.
    if (d == 0) return normalizeWorking(big.negative, big.mantissa - small.mantissa, big.exponent);
    // One guard digit: the larger operand moves one place left, the smaller is
    // shifted by one place less and rounded up, so that no borrow is lost.
    const std::int64_t k = d - 1;
    std::uint64_t sub = 0;
    if (k <= 12) {
        const std::uint64_t p = digits::kPow10[static_cast<std::size_t>(k)];
        // For 1 - 0.01000000000005, d is 2 and p is 10, so sub is 100000000001. The result is
        // 9899999999999 with exponent -1, the exact difference truncated.
        sub = (small.mantissa + p - 1) / p;
    }
    return normalizeWorking(big.negative, big.mantissa * 10 - sub, big.exponent - 1);
}

Working subtractWorking(const Working& x, const Working& y) noexcept { return addWorking(x, negatedWorking(y)); }

Working multiplyWorking(const Working& x, const Working& y) noexcept {
    if (x.mantissa == 0 || y.mantissa == 0) return Working{};
    // The digit-serial product that drops each shifted-out digit equals the
    // truncated full product: nested floors of divisions by ten compose.
    // floor(m1 m2 / 10^12) in 64-bit pieces: m = a 10^7 + b for both factors.
    constexpr std::uint64_t kTen7 = 10'000'000ULL;
    const std::uint64_t a1 = x.mantissa / kTen7;
    const std::uint64_t b1 = x.mantissa % kTen7;
    const std::uint64_t a2 = y.mantissa / kTen7;
    const std::uint64_t b2 = y.mantissa % kTen7;
    // Each cross product stays below 10^13 for thirteen-digit factors, so the sums fit in 64 bits.
    const std::uint64_t middle = a1 * b2 + b1 * a2 + (b1 * b2) / kTen7;
    const std::uint64_t acc = a1 * a2 * 100 + middle / 100'000ULL;
    return normalizeWorking(x.negative != y.negative, acc, x.exponent + y.exponent);
}

std::uint64_t divideDigits(std::uint64_t a, std::uint64_t b) noexcept {
    // The scaled dividend can reach about 10^26, hence the 128-bit intermediate.
    return static_cast<std::uint64_t>(static_cast<UInt128>(a) * kTen12 / b);
}

Working divideWorking(const Working& x, const Working& y) {
    if (x.mantissa == 0) return Working{};
    if (y.mantissa == 0) throw Failure();
    const Working a = normalizeWorking(x.negative, x.mantissa, x.exponent);
    const Working b = normalizeWorking(y.negative, y.mantissa, y.exponent);
    const bool negative = a.negative != b.negative;
    // A smaller dividend is scaled by ten to keep thirteen quotient digits: 1 / 3 gives
    // 3333333333333 with exponent -1.
    if (a.mantissa < b.mantissa)
        return normalizeWorking(negative, divideDigits(a.mantissa * 10, b.mantissa), a.exponent - b.exponent - 1);
    return normalizeWorking(negative, divideDigits(a.mantissa, b.mantissa), a.exponent - b.exponent);
}

DecimalFloat::Rounded roundToTen(const Working& x) noexcept {
    if (x.mantissa < 1000) return {DecimalFloat{}, false};
    std::uint64_t t = x.mantissa / 1000;
    std::int64_t e = x.exponent;
    if (x.mantissa % 1000 >= 500) {
        ++t;
        // Rounding can carry into an eleventh digit: 9999999999500 becomes 1000000000 with the
        // exponent one higher. The range checks follow, so they see that carry.
        if (t == 10'000'000'000ULL) {
            t = 1'000'000'000ULL;
            ++e;
        }
    }
    if (e > 99) return {DecimalFloat::largest(x.negative), true};
    if (e < -99) return {DecimalFloat{}, false};
    return {DecimalFloat{x.negative, t, e}, false};
}

// The overflow flag is dropped here, so an overflowing value continues as the clamped maximum.
Working roundedWorking(const Working& x) noexcept { return widen(roundToTen(x).value); }

int compareMagnitude(const Working& x, const Working& y) noexcept {
    // Zero is settled first because its exponent of 0 would otherwise rank it above 0.5, whose
    // exponent is -1.
    if (x.mantissa == 0 || y.mantissa == 0) {
        if (x.mantissa == y.mantissa) return 0;
        return x.mantissa == 0 ? -1 : 1;
    }
    if (x.exponent != y.exponent) return x.exponent < y.exponent ? -1 : 1;
    if (x.mantissa != y.mantissa) return x.mantissa < y.mantissa ? -1 : 1;
    return 0;
}

int compareWorking(const Working& x, const Working& y) noexcept {
    // A zero carrying a negative sign counts as plain zero.
    const bool xNeg = x.negative && x.mantissa != 0;
    const bool yNeg = y.negative && y.mantissa != 0;
    if (xNeg != yNeg) return xNeg ? -1 : 1;
    const int c = compareMagnitude(x, y);
    // Between two negatives the larger magnitude is the smaller value, so the result flips.
    return xNeg ? -c : c;
}

} // namespace vexor::Firmware
