/*
 * Rounds a number to its displayed digits by turning the format into a count of significant
 * digits.
 */
#include "engine/RoundToDisplay.h"

namespace vexor {

DecimalFloat::Rounded roundToDisplay(const DecimalFloat& x, DecimalFloat::Format format, int places) noexcept {
    if (format != DecimalFloat::Format::fix) return DecimalFloat::roundedToDigits(places + 1, x);
    if (x.isZero()) return {x, false};
    // With 2 places, 123.456 has exponent 2, so 5 digits are shown and the result is 123.46.
    const std::int64_t shown = places + x.exponent + 1;
    if (shown > 9) return {x, false};
    if (shown < 0) return {DecimalFloat::zero(), false};
    if (shown == 0) {
        // Only the position before the first digit is shown: half up there.
        if (x.mantissa < 5'000'000'000ULL) return {DecimalFloat::zero(), false};
        return DecimalFloat::normalize(x.negative, 1, x.exponent + 1);
    }
    return DecimalFloat::roundedToDigits(static_cast<int>(shown), x);
}

} // namespace vexor
