#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Real.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// tan phi and cot phi of a reduced angle from one rotation. A zero angle has
// tangent 0 and a cotangent that rounds to the overflow value.
struct TanCot {
    Working tan;
    Working cot;
};

TanCot tanCot(const Working& phi) {
    if (phi.mantissa == 0) return {Working{}, kHuge};
    if (phi.exponent < -7) return {phi, divideWorking(kOne, phi)};
    const Rotation r = tanRotation(phi);
    if (r.x <= 999) throw Failure();
    const Working t = r.y >= r.x ? normalizeWorking(false, divideDigits(r.y, r.x), -r.j)
                                 : normalizeWorking(false, divideDigits(10 * r.y, r.x), -r.j - 1);
    const Working c =
        r.y < 1000 ? kHuge : divideWorking(normalizeWorking(false, r.x, 0), normalizeWorking(false, r.y, -r.j));
    return {t, c};
}

// 1 / sqrt(1 + t^2): the cosine of an angle from its tangent, or the sine
// from its cotangent.
Working fromTangent(const Working& t) {
    if (t.exponent > 99) return Working{};
    const Working s = t.exponent < -99 ? Working{} : multiplyWorking(t, t);
    return divideWorking(kOne, squareRootWorking(addWorking(kOne, s)));
}

Working angleUnit(AngleMode mode) noexcept {
    switch (mode) {
    case AngleMode::degrees: return kNinety;
    case AngleMode::grads: return kHundred;
    case AngleMode::radians: break;
    }
    return kHalfPi;
}

} // namespace

Result sin(const DecimalFloat& x, AngleMode mode) {
    const ReducedAngle a = reduceAngle(widen(x), mode);
    const TanCot tc = tanCot(a.phi);
    const Working v = a.swap ? fromTangent(tc.tan) : fromTangent(tc.cot);
    return finish(withSign(v, a.sineNegative));
}

Result cos(const DecimalFloat& x, AngleMode mode) {
    const ReducedAngle a = reduceAngle(widen(x), mode);
    const TanCot tc = tanCot(a.phi);
    const Working v = a.swap ? fromTangent(tc.cot) : fromTangent(tc.tan);
    return finish(withSign(v, a.cosineNegative));
}

Result tan(const DecimalFloat& x, AngleMode mode) {
    const ReducedAngle a = reduceAngle(widen(x), mode);
    const TanCot tc = tanCot(a.phi);
    // At a pole (zero reduced angle, sine and cosine swapped) the value is the
    // overflow value signed like the sine: tan 90 degrees is positive,
    // tan 270 degrees negative.
    const bool pole = a.swap && a.phi.mantissa == 0;
    const bool negative = pole ? a.sineNegative : a.sineNegative != a.cosineNegative;
    return finish(withSign(a.swap ? tc.cot : tc.tan, negative));
}

Result asin(const DecimalFloat& x, AngleMode mode) {
    AtanOptions o;
    o.arcsine = true;
    o.reflect = true;
    return finish(atanWorking(widen(x), x.negative, o, mode));
}

Result acos(const DecimalFloat& x, AngleMode mode) {
    AtanOptions o;
    o.arcsine = true;
    o.reflect = true;
    o.complement = true;
    return finish(atanWorking(widen(x), x.negative, o, mode));
}

Result atan(const DecimalFloat& x, AngleMode mode) {
    return finish(atanWorking(widen(x), x.negative, AtanOptions{}, mode));
}

Result toPolar(const DecimalFloat& x, const DecimalFloat& y, AngleMode mode) {
    if (x.isZero() && y.isZero()) return {};
    const Working wx = widen(x);
    const Working wy = widen(y);
    const Working r = squareRootWorking(addWorking(multiplyWorking(wx, wx), multiplyWorking(wy, wy)));
    Working theta;
    if (x.isZero()) {
        theta = withSign(angleUnit(mode), y.negative);
    } else {
        AtanOptions o;
        o.complement = x.negative; // 180 degrees minus the arctangent
        o.quarter = x.negative;
        theta = atanWorking(divideWorking(absWorking(wy), absWorking(wx)), y.negative, o, mode);
    }
    return finish(r, theta);
}

Result toRectangular(const DecimalFloat& r, const DecimalFloat& theta, AngleMode mode) {
    const Pair p = rotate(widen(theta), mode, widen(r));
    return finish(p.cosine, p.sine);
}

Result toRadians(const DecimalFloat& x) { return finish(divideWorking(multiplyWorking(widen(x), kHalfPi), kNinety)); }

Result toDegrees(const DecimalFloat& x) { return finish(divideWorking(multiplyWorking(widen(x), kNinety), kHalfPi)); }

} // namespace vexor::Firmware
