/*
 * Computes the inverse sine, cosine and tangent directly, as magnitudes formed without subtracting
 * nearly equal numbers, with signs chosen separately to place the result on the right branch. The
 * inverse hyperbolic functions call these with the same or a quarter-turned argument, then
 * exchange and re-sign the finished parts. They therefore add no second rounding and pass the
 * overflow flag through.
 */
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/Elementary.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

Working sq(const Working& w) noexcept { return multiplyWorking(w, w); }

constexpr Working kFour{false, 4 * kTen12, 0};
// Limit on 1 - B, just under 0.3, that selects between the two routes to the real part.
constexpr Working kNearThreeTenths{false, 2'999'999'999'000ULL, -1};

// The inverse sine or cosine through A = (|z + 1| + |z - 1|) / 2 and
// B = |x| / A, with every difference formed without cancellation:
// the imaginary magnitude is acosh A, the real part arcsin B or arccos B.
Result inverseSineCosine(const Complex& z, bool cosine) {
    const Working x = widen(z.re);
    const Working y = widen(z.im);
    const Working bigX = absWorking(x);
    const Working y2 = sq(y);
    const Working xPlus = addWorking(bigX, kOne);
    const Working g = subtractWorking(bigX, kOne);
    const Working r = squareRootWorking(addWorking(sq(xPlus), y2));
    const Working s = squareRootWorking(addWorking(sq(g), y2));
    // Follows from r^2 - (X + 1)^2 = y^2 divided by the sum of the roots. That divisor is about 2
    // or more, so it needs no zero test, unlike l below, which vanishes at z = +-1.
    const Working f = divideWorking(y2, addWorking(r, xPlus)); // r - (X + 1)
    const Working l = addWorking(absWorking(g), s);
    const Working h = l.mantissa == 0 ? Working{} : divideWorking(y2, l); // s - |X - 1|
    const bool inside = compareWorking(bigX, kOne) < 0;
    // Inside, |X - 1| is 1 - X, and outside it is X - 1, so f, h and l combine differently to give
    // the same two sums. For z = 2: f = 0, l = 2 and h = 0, so t = 2 and o = 0, which means A = 2
    // and B = 1.
    const Working t = inside ? addWorking(f, h) : addWorking(f, l); // r + s - 2
    const Working o = inside ? addWorking(f, l) : addWorking(f, h); // r + s - 2X
    const Working w = addWorking(t, kTwo);
    const Working aMinusOne = multiplyWorking(t, kHalf);
    const Working aPlusOne = addWorking(aMinusOne, kTwo);
    // acosh A = ln(1 + (A - 1) + sqrt((A - 1)(A + 1))). Working from A - 1 keeps the digits when A
    // is barely above 1. For A = 2 this is ln(2 + sqrt 3), about 1.317.
    const Working imaginary = ln1p(addWorking(aMinusOne, squareRootWorking(multiplyWorking(aMinusOne, aPlusOne))));

    const Working c = divideWorking(o, w); // 1 - B
    Working real;
    AtanOptions opt;
    opt.arcsine = true;
    opt.reflect = true;
    if (compareWorking(c, kNearThreeTenths) < 0) {
        // B close to 1: through sqrt(1 - B^2) = sqrt(C (2 - C)).
        const Working v = squareRootWorking(multiplyWorking(c, subtractWorking(kTwo, c)));
        // The arcsine of v is arccos B, so it is the inverse sine that needs the complement here,
        // the reverse of the other branch.
        opt.complement = !cosine;
        real = atanWorking(v, false, opt, AngleMode::radians);
        // v carries no sign, so a negative x is applied afterwards: arccos(-B) = pi - arccos B,
        // and arcsin(-B) = -arcsin B.
        if (x.negative) real = cosine ? subtractWorking(kPi, real) : negatedWorking(real);
    } else {
        const Working b = withSign(divideWorking(multiplyWorking(kTwo, bigX), w), x.negative);
        // atanWorking ignores the sign stored in b, so it is passed as a flag. A B that rounds to
        // zero counts as non-negative.
        const bool negative = b.negative && roundToTen(b).value.mantissa != 0;
        opt.complement = cosine;
        real = atanWorking(b, negative, opt, AngleMode::radians);
    }
    bool imaginaryNegative = false;
    if (y.mantissa != 0) {
        imaginaryNegative = cosine ? !y.negative : y.negative;
    } else {
        // On the real axis y has no sign to follow, so x picks the side of the cut. Between -1 and
        // 1 the magnitude is zero anyway.
        imaginaryNegative = cosine ? x.negative : !x.negative;
    }
    return finish(real, withSign(imaginary, imaginaryNegative));
}

// (Q, -P) from P + iQ, a zero staying positive.
Result turned(const Result& r) noexcept { return {r.im, r.re.isZero() ? r.re : r.re.negated(), r.overflow}; }

} // namespace

Result asin(const Complex& z) { return inverseSineCosine(z, false); }

Result acos(const Complex& z) { return inverseSineCosine(z, true); }

Result atan(const Complex& z) {
    const Working x = widen(z.re);
    const Working y = widen(z.im);
    const Working ay = absWorking(y);
    const Working x2 = sq(x);
    // Squared distance from z to i or -i, whichever is nearer; it is zero only at those two
    // points, where the logarithm has no finite value.
    const Working d = addWorking(x2, sq(subtractWorking(ay, kOne)));
    Working imaginary;
    if (d.mantissa == 0) {
        imaginary = kHuge;
    } else {
        // The ratio of squared distances to the two points is 1 + 4|y| / d, and a quarter of its
        // logarithm is the imaginary part. For 0.5i, d = 0.25 gives ln 9 / 4, about 0.549.
        imaginary = divideWorking(ln1p(divideWorking(multiplyWorking(kFour, ay), d)), kFour);
    }
    imaginary = withSign(imaginary, y.negative);
    // This is |z|^2 - 1, factored so that |y| near 1 loses no digits. Its sign tells whether z
    // lies outside the unit circle.
    const Working e = addWorking(x2, multiplyWorking(subtractWorking(ay, kOne), addWorking(ay, kOne)));
    Working angle;
    if (e.mantissa != 0) {
        const Working g = divideWorking(multiplyWorking(kTwo, absWorking(x)), absWorking(e));
        AtanOptions o;
        // Outside the circle both options together give pi/2 - arctan g + pi/2 = pi - arctan g.
        // For z = 2, g = 4/3, the angle is about 2.214, and half of it is arctan 2, about 1.107.
        o.complement = !e.negative;
        o.quarter = !e.negative;
        angle = atanWorking(g, x.negative, o, AngleMode::radians);
    } else {
        angle = x.mantissa == 0 ? Working{} : withSign(kHalfPi, x.negative);
    }
    Working real = multiplyWorking(angle, kHalf);
    // On the imaginary axis x gives no sign, so y supplies it. This matters beyond +-i, where the
    // real part is pi/2: -2i gives -pi/2.
    if (x.mantissa == 0) real = withSign(real, y.negative);
    return finish(real, imaginary);
}

// Uses asinh z = -i asin(iz). The argument (-y, x) is iz, and turned multiplies by -i.
Result asinh(const Complex& z) { return turned(asin(Complex{z.im.isZero() ? z.im : z.im.negated(), z.re})); }

Result acosh(const Complex& z) {
    const Result r = acos(z);
    // acosh z is i or -i times acos z, whichever makes the real part non-negative. With Q the
    // imaginary part of acos z, a positive Q needs -i, which negates the other part. For z = -2, Q
    // is about -1.317, so the result is 1.317 + pi i.
    const bool qPositive = !r.im.negative && !r.im.isZero();
    const DecimalFloat p = qPositive && !r.re.isZero() ? r.re.negated() : r.re;
    return {r.im.magnitude(), p, r.overflow};
}

Result atanh(const Complex& z) { return turned(atan(Complex{z.im.isZero() ? z.im : z.im.negated(), z.re})); }

} // namespace vexor::Firmware
