/*
 * Evaluates the circular and hyperbolic functions by splitting z into one part that is rotated,
 * giving a cosine and sine, and one part that goes through hyperbolicPair. For sin, cos and tan
 * the real part is the angle; for sinh, cosh and tanh it is the imaginary part. The products are
 * combined unrounded and rounded once at the end.
 */
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/ComplexParts.h"
#include "numbers/firmware/Elementary.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// (a, b) / d with a real d; d = 0 fails.
Result dividedBy(const Working& a, const Working& b, const Working& d) {
    // Both callers pass a sum of two squares, so it vanishes only when both squares do.
    if (d.mantissa == 0) throw Failure();
    return finish(divideWorking(a, d), divideWorking(b, d));
}

Working sq(const Working& w) noexcept { return multiplyWorking(w, w); }

} // namespace

Result sin(const Complex& z) {
    const Pair c = rotate(widen(z.re), AngleMode::radians);
    const HyperbolicPair h = hyperbolicPair(widen(z.im));
    return finish(multiplyWorking(c.sine, h.cosh), multiplyWorking(c.cosine, h.sinh));
}

Result cos(const Complex& z) {
    const Pair c = rotate(widen(z.re), AngleMode::radians);
    const HyperbolicPair h = hyperbolicPair(widen(z.im));
    // cos(x + iy) = cos x cosh y - i sin x sinh y; the minus sign is what sets it apart from cosh
    // below.
    return finish(multiplyWorking(c.cosine, h.cosh), negatedWorking(multiplyWorking(c.sine, h.sinh)));
}

Result tan(const Complex& z) {
    const Pair c = rotate(widen(z.re), AngleMode::radians);
    const HyperbolicPair h = hyperbolicPair(widen(z.im));
    // The denominator is |cos z|^2, written as a sum so that nothing cancels. For large y both
    // sinh^2 y and sinh y cosh y may pass 10^99, but working numbers carry the exponent and the
    // imaginary part still comes out near 1.
    const Working d = addWorking(sq(c.cosine), sq(h.sinh));
    return dividedBy(multiplyWorking(c.sine, c.cosine), multiplyWorking(h.sinh, h.cosh), d);
}

Result sinh(const Complex& z) {
    const HyperbolicPair h = hyperbolicPair(widen(z.re));
    const Pair c = rotate(widen(z.im), AngleMode::radians);
    return finish(multiplyWorking(h.sinh, c.cosine), multiplyWorking(h.cosh, c.sine));
}

Result cosh(const Complex& z) {
    const HyperbolicPair h = hyperbolicPair(widen(z.re));
    const Pair c = rotate(widen(z.im), AngleMode::radians);
    return finish(multiplyWorking(h.cosh, c.cosine), multiplyWorking(h.sinh, c.sine));
}

Result tanh(const Complex& z) {
    const HyperbolicPair h = hyperbolicPair(widen(z.re));
    const Pair c = rotate(widen(z.im), AngleMode::radians);
    // The denominator of tan with the parts exchanged, so failure needs x = 0 together with a zero
    // cosine of y.
    const Working d = addWorking(sq(h.sinh), sq(c.cosine));
    return dividedBy(multiplyWorking(h.sinh, h.cosh), multiplyWorking(c.sine, c.cosine), d);
}

} // namespace vexor::Firmware
