#include "numbers/firmware/Real.h"

namespace vexor::Firmware {

namespace {

// Rounds a mantissa at its tenth digit: the three guard digits are doubled
// into the next digit and then cleared.
std::uint64_t roundAtTenth(std::uint64_t m) noexcept {
    m = (m + m % 1000) % kTen14;
    return m - m % 1000;
}

// Multiplies the digits of m below the place `weight` by 0.6, in place.
std::uint64_t sixTenths(std::uint64_t m, std::uint64_t weight) noexcept {
    const std::uint64_t f = m % weight;
    return (m - f) + (f - 4 * (f / 10));
}

// x / 0.6 by the series x + 0.6 x (1 + 0.1 + 0.01 + ...), each term truncated,
// on digits modulo `weight`.
std::uint64_t divideBySixTenths(std::uint64_t u, std::uint64_t weight) noexcept {
    std::uint64_t w = u - 4 * (u / 10);
    std::uint64_t previous = 0;
    do {
        u = (u + w) % weight;
        previous = w;
        w /= 10;
    } while (previous >= 10);
    return u;
}

std::uint64_t power(std::int64_t k, int cap) noexcept { return powerOfTen(static_cast<int>(k < cap ? k : cap)); }

} // namespace

Result toHMS(const DecimalFloat& x) {
    const Working w = widen(x);
    if (w.mantissa == 0 || w.exponent >= 9) return finish(w);
    std::uint64_t m = w.mantissa;
    m = roundAtTenth(sixTenths(m, power(12 - w.exponent, 14))); // hour fraction to minutes
    m = roundAtTenth(sixTenths(m, power(10 - w.exponent, 13))); // minute fraction to seconds
    return finish(normalizeWorking(w.negative, m, w.exponent));
}

Result toHours(const DecimalFloat& x) {
    const Working w = widen(x);
    if (w.mantissa == 0 || w.exponent >= 9) return finish(w);
    const std::uint64_t m = w.mantissa;
    const std::uint64_t secondsWeight = w.exponent < -2 ? kTen13 : power(10 - w.exponent, 13);
    const std::uint64_t r = m % secondsWeight;
    const std::uint64_t u = divideBySixTenths(r / 10, secondsWeight);
    const std::uint64_t a = m - r;
    const std::uint64_t hoursWeight = power(12 - w.exponent, 14);
    const std::uint64_t d = a % hoursWeight;
    const std::uint64_t v = divideBySixTenths((u + d / 10) % hoursWeight, hoursWeight);
    return finish(normalizeWorking(w.negative, ((a - d) + 10 * v) % kTen14, w.exponent));
}

} // namespace vexor::Firmware
