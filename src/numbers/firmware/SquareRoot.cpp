#include "numbers/firmware/Elementary.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

// Digit by digit: the odd numbers 1, 3, 5, ... (here with a trailing 5, all
// scaled by five) are subtracted while they fit, each fit adding one to the
// current digit of the root.
Working squareRootWorking(const Working& xIn) {
    if (xIn.mantissa == 0) return Working{};
    if (xIn.negative) throw Failure();
    const Working x = normalizeWorking(false, xIn.mantissa, xIn.exponent);
    const bool oddExponent = (x.exponent % 2) != 0;
    std::uint64_t v = oddExponent ? 5 * x.mantissa : 5 * x.mantissa / 10;
    std::uint64_t f = 5 * powerOfTen(11);
    for (int i = 12; i >= 0; --i) {
        const std::uint64_t p = powerOfTen(i);
        while (v >= f) {
            v -= f;
            f += p;
        }
        if (i == 0) break;
        v *= 10;
        // The trailing 5 moves one digit to the right: below 10^i the root
        // always holds exactly 5 x 10^(i-1), which becomes 5 x 10^(i-2).
        f -= i >= 2 ? 45 * powerOfTen(i - 2) : 5;
    }
    // The exponent halves rounding toward minus infinity (-3 gives -2).
    const std::int64_t e = x.exponent >= 0 ? x.exponent / 2 : -((-x.exponent + 1) / 2);
    return normalizeWorking(false, f, e);
}

} // namespace vexor::Firmware
