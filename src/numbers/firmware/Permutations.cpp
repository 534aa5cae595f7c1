/*
 * Counts ordered and unordered selections by running products in the working arithmetic, without
 * forming any factorial. Both functions check their operands first, because the loops rely on
 * whole counters that reach their end exactly. Counters are rounded to ten digits, enough to hold
 * y below 10^10 without error.
 */
#include "numbers/firmware/Real.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

bool isWholeNonNegative(const DecimalFloat& x) noexcept {
    if (x.isZero()) return true;
    if (x.negative || x.exponent < 0) return false;
    if (x.exponent >= 9) return true;
    // The mantissa has ten digits, so 2.5 is 2500000000 with exponent 0, and modulo 10^9 it leaves
    // 500000000: not whole.
    return x.mantissa % powerOfTen(static_cast<int>(9 - x.exponent)) == 0;
}

// The operands both whole and non-negative, y below 10^10 and x <= y.
void checkOperands(const DecimalFloat& y, const DecimalFloat& x) {
    if (!isWholeNonNegative(x) || !isWholeNonNegative(y) || y.exponent > 9) throw Failure();
    if (subtractWorking(widen(y), widen(x)).negative) throw Failure();
}

// A counter steps by one exactly as the calculator counts: a working sum
// rounded to ten digits.
Working step(const Working& counter, const Working& by) noexcept { return roundedWorking(addWorking(counter, by)); }

bool beyondRange(const Working& w) noexcept { return w.mantissa != 0 && w.exponent > 99; }

} // namespace

Result permutations(const DecimalFloat& y, const DecimalFloat& x) {
    checkOperands(y, x);
    Working result = kOne;
    Working factor = widen(y);
    const Working minusOne = negatedWorking(kOne);
    for (Working left = widen(x); left.mantissa != 0; left = step(left, minusOne)) {
        result = multiplyWorking(result, factor);
        // Later factors are at least 1, so the product cannot come back into range and the long
        // loop can stop.
        if (beyondRange(result)) return finish(kHuge);
        factor = step(factor, minusOne);
    }
    return finish(result);
}

Result combinations(const DecimalFloat& y, const DecimalFloat& x) {
    checkOperands(y, x);
    const Working wy = widen(y);
    const Working wx = widen(x);
    const Working rest = roundedWorking(subtractWorking(wy, wx));
    // C(y, x) = C(y, y - x), so the smaller count gives the shorter loop.
    const Working k = compareWorking(wx, rest) <= 0 ? wx : rest;
    Working result = kOne;
    Working i = kOne;
    Working factor = step(subtractWorking(wy, k), kOne); // y - k + 1
    while (compareWorking(i, k) <= 0) {
        // Multiplying first keeps the quotient a whole number, C(y - k + i, i): for C(5, 3), k is
        // 2 and the steps give 4, then 4 x 5 / 2 = 10.
        result = divideWorking(multiplyWorking(result, factor), i);
        if (beyondRange(result)) return finish(kHuge);
        i = step(i, kOne);
        factor = step(factor, kOne);
    }
    return finish(result);
}

} // namespace vexor::Firmware
