#include "engine/LoopControl.h"

#include <cstdint>

namespace vexor {

namespace {

// floor(f x 100 000) for the fraction part f (0 <= f < 1), exactly: f is
// mantissa x 10^(exponent - 9) with exponent <= -1.
std::int64_t firstFiveFractionDigits(const DecimalFloat& fraction) noexcept {
    if (fraction.isZero()) return 0;
    const std::int64_t shift = fraction.exponent - 9 + 5;                // power of ten applied to the mantissa
    if (shift >= 0) return static_cast<std::int64_t>(fraction.mantissa); // not reached: f < 1
    if (shift < -19) return 0;
    std::uint64_t divisor = 1;
    for (std::int64_t k = 0; k < -shift; ++k) divisor *= 10;
    return static_cast<std::int64_t>(fraction.mantissa / divisor);
}

DecimalFloat fromInteger(std::int64_t n) noexcept {
    const bool negative = n < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return DecimalFloat::normalize(negative, magnitude, 0).value;
}

} // namespace

LoopStep loopStep(const DecimalFloat& control, bool increment) noexcept {
    const DecimalFloat magnitude = control.magnitude();
    const DecimalFloat fraction = DecimalFloat::fractionPart(magnitude);
    const std::int64_t digits = firstFiveFractionDigits(fraction);
    const std::int64_t final = digits / 100;
    std::int64_t step = digits % 100;
    if (step == 0) step = 1;

    const std::optional<std::int64_t> whole = DecimalFloat::integerMagnitude(control);
    // Counters of up to ten digits are all the calculator can hold in its
    // integer part; beyond 10^17 the integer part cannot be taken at all.
    if (!whole) return {std::nullopt, increment ? !control.negative : control.negative};
    std::int64_t counter = control.negative ? -*whole : *whole;
    counter += increment ? step : -step;

    const DecimalFloat n = fromInteger(counter);
    const DecimalFloat value =
        counter >= 0 ? DecimalFloat::add(n, fraction).value : DecimalFloat::subtract(n, fraction).value;
    const bool skip = increment ? counter > final : counter <= final;
    return {value, skip};
}

} // namespace vexor
