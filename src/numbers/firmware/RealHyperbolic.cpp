/*
 * Evaluates the hyperbolic functions from one exponential and their inverses, outside the tiny
 * range, from ln1p. The forward functions share hyper, which works on |x|; sinh and tanh then put
 * the sign back, while cosh is even and needs none. The inverses pass ln1p only the excess over 1,
 * so that a small excess keeps its digits.
 */
#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Real.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// (e^|x| - 1) (1 + e^-|x|), twice sinh |x|, formed from e^|x| - 1 so that a
// small |x| keeps all its digits.
struct Hyper {
    Working twiceSinh;
    Working twiceCosh;
};

Hyper hyper(const DecimalFloat& x) {
    const ExpResult ex = expWorking(absWorking(widen(x)), true);
    const Working e = ex.value;
    const Working m = ex.minusOne;
    return {addWorking(m, divideWorking(m, e)), addWorking(e, divideWorking(kOne, e))};
}

// Below 10^-7 the next series term of asinh or atanh is under 10^-14 of x, so x itself serves as
// the result.
bool isTiny(const Working& w) noexcept { return w.mantissa == 0 || w.exponent < -7; }

} // namespace

Result sinh(const DecimalFloat& x) {
    const Hyper h = hyper(x);
    return finish(withSign(multiplyWorking(h.twiceSinh, kHalf), x.negative));
}

Result cosh(const DecimalFloat& x) {
    const Hyper h = hyper(x);
    return finish(multiplyWorking(h.twiceCosh, kHalf));
}

Result tanh(const DecimalFloat& x) {
    const Hyper h = hyper(x);
    // Both parts are doubled, so the factor 2 cancels and no halving is needed.
    return finish(withSign(divideWorking(h.twiceSinh, h.twiceCosh), x.negative));
}

Result asinh(const DecimalFloat& x) {
    const Working w = widen(x);
    if (isTiny(w)) return finish(w);
    // ln(1 + |x| + x^2 / (1 + sqrt(x^2 + 1))), free of cancellation.
    const Working x2 = multiplyWorking(w, w);
    const Working root = squareRootWorking(addWorking(x2, kOne));
    const Working u = addWorking(absWorking(w), divideWorking(x2, addWorking(kOne, root)));
    return finish(withSign(ln1p(u), x.negative));
}

Result acosh(const DecimalFloat& x) {
    const Working w = widen(x);
    const Working below = subtractWorking(w, kOne);
    const Working root = squareRootWorking(multiplyWorking(below, addWorking(w, kOne)));
    // With u = (x - 1) + sqrt((x - 1)(x + 1)), 1 + u is x + sqrt(x^2 - 1); x = 1 gives exactly
    // zero.
    return finish(ln1p(addWorking(below, root)));
}

Result atanh(const DecimalFloat& x) {
    const Working w = widen(x);
    if (isTiny(w)) return finish(w);
    const int c = compareMagnitude(w, kOne);
    if (c > 0) throw Failure();
    // Magnitude 1 must leave here, since 1 - a below would be a zero divisor.
    if (c == 0) return finish(withSign(kHuge, x.negative));
    const Working a = absWorking(w);
    // 1 + u equals (1 + a) / (1 - a): for a = 0.5, u is 1 / 0.5 = 2 and the result is half of ln
    // 3.
    const Working u = divideWorking(multiplyWorking(kTwo, a), subtractWorking(kOne, a));
    return finish(withSign(multiplyWorking(ln1p(u), kHalf), x.negative));
}

} // namespace vexor::Firmware
