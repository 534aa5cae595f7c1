#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Tables.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

Digits smallArgumentStep(std::uint64_t a, std::int64_t b) noexcept {
    if (-b >= 20 || b >= 0) return {a, b};
    const std::uint64_t scale = powerOfTen(static_cast<int>(-b));
    if (5 * a < scale) return {a, b};
    const std::uint64_t c = kTen13 - 5 * a / scale; // 1 - r/2
    if (a >= c) return {divideDigits(a, c), b + 1};
    return {divideDigits(10 * a, c), b};
}

namespace {

// -ln(1 - u) for the u held in a (scaled by 10^(13 + start)), plus b x ln 10.
// With b = 0 the result is L(u) itself; with b > 0 and !negative it is
// b ln 10 + ln 10 - L(u) (the logarithm of a number of exponent b); with
// negative set it is -(L(u) + b ln 10).
Working kernel(std::uint64_t a, int start, std::int64_t b, bool negative) noexcept {
    // 1 - u is multiplied by (1 + 10^-i) as often as it stays at most 1.
    std::array<std::uint64_t, 7> q{};
    for (int i = start; i <= 6; ++i) {
        for (;;) {
            const std::uint64_t g = a + dividePow10(a, i);
            if (g < kTen13) {
                a *= 10;
                break;
            }
            ++q[static_cast<std::size_t>(i)];
            a = g - kTen13;
        }
    }
    a /= 10;
    std::int64_t n = -7;
    if (b == 0) {
        const Digits s = smallArgumentStep(a, -7);
        a = s.exponent > -7 ? s.mantissa * 10 : s.mantissa;
    }
    // L(u) is the remainder plus the logarithms of the factors taken out.
    std::uint64_t d = 0;
    for (int j = 6; j >= 0; --j) {
        d = a + q[static_cast<std::size_t>(j)] * kLogTable[static_cast<std::size_t>(j)];
        q[static_cast<std::size_t>(j)] = 0;
        ++n;
        if (b == 0) {
            bool allZero = true;
            for (int l = 0; l < j; ++l) allZero = allZero && q[static_cast<std::size_t>(l)] == 0;
            if (allZero) break;
        }
        a = d / 10;
    }
    if (b != 0) {
        std::uint64_t g = (d + d % 10) / 10; // the last digit rounded away
        const std::uint64_t f = g % kTen14;
        if (!negative) g = f < kLn10Digits + 1 ? kLn10Digits - f : kTen14 + kLn10Digits - f;
        // b x ln 10 added digit by digit, in a fourteen-digit register.
        n = 1;
        d = (g + static_cast<std::uint64_t>(b % 10) * kLn10Digits) % kTen14;
        while (b > 9) {
            b /= 10;
            ++n;
            d = static_cast<std::uint64_t>(b % 10) * kLn10Digits + d / 10;
        }
    }
    if (d < kTen13) {
        --n;
    } else {
        d /= 10;
    }
    return normalizeWorking(negative, d, n);
}

} // namespace

Working lnWorking(const Working& xIn) {
    if (xIn.mantissa == 0 || xIn.negative) throw Failure();
    const Working x = normalizeWorking(false, xIn.mantissa, xIn.exponent);
    if (isExactlyOne(x)) return Working{};
    const std::uint64_t m = x.mantissa;
    if (x.exponent > 0) return kernel(kTen13 - m, 0, x.exponent, false);
    if (x.exponent < 0) return kernel(kTen13 - m, 0, -x.exponent - 1, true);
    // 1 < M < 10: ln M = L(1 - 1/M) with u = (M - 1)/M formed exactly.
    std::uint64_t d = m - kTen12;
    std::uint64_t v = 0;
    std::int64_t n = -1;
    if (d >= kTen12) {
        v = 10 * d;
    } else {
        while (d <= 99'999'999'999ULL) {
            d *= 10;
            --n;
        }
        v = 10 * d;
        if (v < m) {
            v *= 10;
            --n;
        }
    }
    const std::uint64_t u = divideDigits(v, m);
    if (n < -7) {
        const Digits s = smallArgumentStep(u, n);
        return normalizeWorking(false, s.mantissa, s.exponent);
    }
    return kernel(u, static_cast<int>(-n - 1), 0, false);
}

Working ln1p(const Working& uIn) {
    const Working u = normalizeWorking(uIn.negative, uIn.mantissa, uIn.exponent);
    if (u.mantissa == 0) return Working{};
    if (u.exponent >= -1) return lnWorking(addWorking(u, kOne));
    if (u.negative) {
        if (u.exponent >= -7) return kernel(u.mantissa, static_cast<int>(-u.exponent - 1), 0, true);
        const Digits s = smallArgumentStep(u.mantissa, u.exponent);
        return normalizeWorking(true, s.mantissa, s.exponent);
    }
    // ln(1 + u) = L(u / (1 + u)), the quotient keeping every digit of u.
    const Working w = divideWorking(u, addWorking(u, kOne));
    if (w.exponent < -7) {
        const Digits s = smallArgumentStep(w.mantissa, w.exponent);
        return normalizeWorking(false, s.mantissa, s.exponent);
    }
    return kernel(w.mantissa, static_cast<int>(-w.exponent - 1), 0, false);
}

} // namespace vexor::Firmware
