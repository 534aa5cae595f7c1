/*
 * Supplies the modulus-and-angle logarithm and the sinh/cosh pair for the other complex functions.
 * Both choose a formula by the size of the argument so that small results keep their digits, and
 * both return unrounded values that the caller must still round.
 */
#include "numbers/firmware/ComplexParts.h"
#include "numbers/firmware/Elementary.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

constexpr Working kNearOne{false, 6'999'999'999'000ULL, -1};
constexpr Working kOneEighty{false, 18 * 100'000'000'000ULL, 2};

} // namespace

PolarLog complexLog(const Working& x, const Working& y, AngleMode unit) {
    if (x.mantissa == 0 && y.mantissa == 0) throw Failure();
    PolarLog out;
    // Only |x| is tested, against just under 0.7. The point is to keep |z|^2 - 1 apart from the 1:
    // for x = 1 and y = 10^-5, u is 10^-10 with all its digits, whereas 1 + 10^-10 in thirteen
    // digits would keep only three of them.
    if (compareMagnitude(x, kNearOne) >= 0) {
        // Near the unit circle: ln |z| = ln(1 + (x - 1)(x + 1) + y^2) / 2.
        const Working u =
            addWorking(multiplyWorking(subtractWorking(x, kOne), addWorking(x, kOne)), multiplyWorking(y, y));
        out.lnModulus = multiplyWorking(ln1p(u), kHalf);
    } else {
        out.lnModulus = multiplyWorking(lnWorking(addWorking(multiplyWorking(x, x), multiplyWorking(y, y))), kHalf);
    }
    const Working halfTurn = unit == AngleMode::degrees ? kOneEighty : kPi;
    // Avoids dividing by zero and makes the angle of i exactly 90 degrees, which power relies on
    // for exact powers of i.
    if (x.mantissa == 0) {
        const Working quarter = unit == AngleMode::degrees ? kNinety : kHalfPi;
        out.argument = withSign(quarter, y.negative);
    } else {
        const Working ratio = divideWorking(absWorking(y), absWorking(x));
        // The ratio is a magnitude, so its sign travels separately. For -1 - i in degrees the
        // signs agree, giving +45, and the half turn below moves it to -135.
        const bool negativeRatio = y.mantissa != 0 && (y.negative != x.negative);
        out.argument = atanWorking(ratio, negativeRatio, AtanOptions{}, unit);
        if (x.negative) {
            // Moved by half a turn toward the sign of y (up when y is zero).
            out.argument = addWorking(out.argument, withSign(halfTurn, y.negative));
        }
    }
    return out;
}

HyperbolicPair hyperbolicPair(const Working& x) {
    // Below 10^-7 the next term of sinh x, x^3/6, lies beyond thirteen digits, so x serves as its
    // own sinh.
    if (x.mantissa == 0 || x.exponent < -7) {
        return {x, squareRootWorking(addWorking(kOne, multiplyWorking(x, x)))};
    }
    const ExpResult ex = expWorking(absWorking(x), true);
    if (ex.value.mantissa == 0) throw Failure();
    // With m = e^|x| - 1, sinh |x| = (m + m / e^|x|) / 2, a sum of non-negative terms. For |x| =
    // ln 2, m = 1 gives 0.75, and cosh is then sqrt(1 + 0.5625) = 1.25.
    Working s = multiplyWorking(addWorking(ex.minusOne, divideWorking(ex.minusOne, ex.value)), kHalf);
    Working c;
    // At this size adding 1 to the square changes no digit, so cosh equals sinh.
    if (compareMagnitude(s, Working{false, kTen12, 99}) > 0) {
        c = s;
    } else if (compareMagnitude(s, Working{false, kTen12, -99}) < 0) {
        c = kOne;
    } else {
        c = squareRootWorking(addWorking(kOne, multiplyWorking(s, s)));
    }
    return {withSign(s, x.negative), c};
}

} // namespace vexor::Firmware
