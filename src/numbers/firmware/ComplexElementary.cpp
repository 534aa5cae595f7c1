/*
 * Each public function widens the two parts of its argument, computes both results in unrounded
 * working numbers and passes them to finish once, so no rounding happens between steps.
 * Exponentials go through complexExp, while logarithms and powers of non-real bases take modulus
 * and angle from complexLog. Where a zero divisor or base must fail, the test comes before the
 * division or logarithm. Nothing is kept between calls.
 */
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/ComplexParts.h"
#include "numbers/firmware/Elementary.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// Both terms are squares, so the addition cannot cancel and the sum keeps its leading digits.
Working squareSum(const Working& x, const Working& y) noexcept {
    return addWorking(multiplyWorking(x, x), multiplyWorking(y, y));
}

// e^x (cos y, sin y) in working numbers.
Pair complexExp(const Working& x, const Working& y) {
    // An x far out of range comes back from expWorking with exponent 199 or -200, so overflow or
    // zero is settled only when finish rounds the products.
    const Working e = expWorking(x).value;
    const Pair r = rotate(y, AngleMode::radians);
    return {multiplyWorking(e, r.cosine), multiplyWorking(e, r.sine)};
}

} // namespace

Result squareRoot(const Complex& z) {
    const Working x = widen(z.re);
    const Working y = widen(z.im);
    const Working modulus = squareRootWorking(squareSum(x, y));
    // Adding |x| instead of x avoids cancellation for a negative real part. The second root part
    // then follows from 2 * w * other = |y|. For 3 + 4i the modulus is 5, w = sqrt(8 / 2) = 2 and
    // other = 4 / 4 = 1.
    const Working w = squareRootWorking(divideWorking(addWorking(modulus, absWorking(x)), kTwo));
    const Working other = divideWorking(absWorking(y), multiplyWorking(kTwo, w));
    if (!x.negative) return finish(w, withSign(other, y.negative));
    // For a negative x the two magnitudes trade places, and the sign of y goes to the imaginary
    // part so the real part stays non-negative: -3 + 4i gives 1 + 2i.
    return finish(other, withSign(w, y.negative));
}

Result square(const Complex& z) {
    const Working x = widen(z.re);
    const Working y = widen(z.im);
    const Working xy = multiplyWorking(x, y);
    return finish(subtractWorking(multiplyWorking(x, x), multiplyWorking(y, y)), addWorking(xy, xy));
}

Result reciprocal(const Complex& z) {
    const Working x = widen(z.re);
    const Working y = widen(z.im);
    // The squared modulus may pass 10^99 here without clamping: for z = 10^60 it is 10^120, and
    // the quotient is still 10^-60.
    const Working d = squareSum(x, y);
    if (d.mantissa == 0) throw Failure();
    return finish(divideWorking(x, d), divideWorking(negatedWorking(y), d));
}

Result exp(const Complex& z) {
    const Pair p = complexExp(widen(z.re), widen(z.im));
    return finish(p.cosine, p.sine);
}

// Uses 10^z = e^(z ln 10). The imaginary part is scaled too, because it becomes the rotation angle
// in radians.
Result tenX(const Complex& z) {
    const Pair p = complexExp(multiplyWorking(widen(z.re), kLn10), multiplyWorking(widen(z.im), kLn10));
    return finish(p.cosine, p.sine);
}

Result ln(const Complex& z) {
    const PolarLog l = complexLog(widen(z.re), widen(z.im), AngleMode::radians);
    return finish(l.lnModulus, l.argument);
}

Result log(const Complex& z) {
    const PolarLog l = complexLog(widen(z.re), widen(z.im), AngleMode::radians);
    // The change of base divides the angle as well, so log(-1) has imaginary part pi / ln 10,
    // about 1.364.
    return finish(divideWorking(l.lnModulus, kLn10), divideWorking(l.argument, kLn10));
}

Result power(const Complex& base, const Complex& exponent) {
    const Working x = widen(base.re);
    const Working y = widen(base.im);
    const Working c = widen(exponent.re);
    const Working d = widen(exponent.im);
    // A zero base must be settled first, since it has no logarithm. Only the real part of the
    // exponent decides: 0^(1+5i) is 0, while 0^0 fails.
    if (x.mantissa == 0 && y.mantissa == 0) {
        if (c.mantissa != 0 && !c.negative) return finish(Working{}, Working{});
        throw Failure();
    }
    // With a real exponent the angle is carried in degrees: a real base has
    // exactly 0 or 180 degrees, and i^2 turns by exactly 180.
    const AngleMode unit = d.mantissa == 0 ? AngleMode::degrees : AngleMode::radians;
    PolarLog l;
    // A real base skips complexLog: ln |x| is taken directly instead of as half the logarithm of a
    // square, and the angle is exact. The mantissa 18 * 10^11 with exponent 2 reads as 1.8 * 10^2,
    // or 180.
    if (y.mantissa == 0) {
        l.lnModulus = lnWorking(absWorking(x));
        l.argument =
            x.negative ? (unit == AngleMode::degrees ? Working{false, 18 * 100'000'000'000ULL, 2} : kPi) : Working{};
    } else {
        l = complexLog(x, y, unit);
    }
    // Modulus and angle are simply multiplied by c. For (-2)^3 the modulus is e^(3 ln 2) and the
    // angle 540 degrees, which gives a negative real result.
    if (d.mantissa == 0) {
        const Working e = expWorking(multiplyWorking(c, l.lnModulus)).value;
        const Pair r = rotate(multiplyWorking(c, l.argument), AngleMode::degrees);
        return finish(multiplyWorking(e, r.cosine), multiplyWorking(e, r.sine));
    }
    // Expands (c + id)(L + iA), with L the log modulus and A the angle. A must be in radians
    // because dA enters the real exponent. For i^i, L = 0 and A = pi/2, so re = -pi/2, phi = 0 and
    // the result is about 0.2079.
    const Working re = subtractWorking(multiplyWorking(c, l.lnModulus), multiplyWorking(d, l.argument));
    const Working phi = addWorking(multiplyWorking(d, l.lnModulus), multiplyWorking(c, l.argument));
    const Working e = expWorking(re).value;
    const Pair r = rotate(phi, AngleMode::radians);
    return finish(multiplyWorking(e, r.cosine), multiplyWorking(e, r.sine));
}

Result abs(const Complex& z) {
    const Working x = widen(z.re);
    const Working y = widen(z.im);
    return finish(squareRootWorking(squareSum(x, y)));
}

Result add(const Complex& y, const Complex& x) {
    return finish(addWorking(widen(y.re), widen(x.re)), addWorking(widen(y.im), widen(x.im)));
}

Result subtract(const Complex& y, const Complex& x) {
    return finish(subtractWorking(widen(y.re), widen(x.re)), subtractWorking(widen(y.im), widen(x.im)));
}

Result multiply(const Complex& y, const Complex& x) {
    const Working a = widen(y.re);
    const Working b = widen(y.im);
    const Working c = widen(x.re);
    const Working d = widen(x.im);
    return finish(subtractWorking(multiplyWorking(a, c), multiplyWorking(b, d)),
                  addWorking(multiplyWorking(a, d), multiplyWorking(b, c)));
}

// Here y is the dividend and x the divisor, not the parts of one number. The quotient is y times
// the conjugate of x over |x|^2: (1+2i)/(3+4i) has denominator 25, re = 3 + 8 = 11 and im = 6 - 4
// = 2, giving 0.44 + 0.08i.
Result divide(const Complex& y, const Complex& x) {
    const Working a = widen(y.re);
    const Working b = widen(y.im);
    const Working c = widen(x.re);
    const Working d = widen(x.im);
    const Working denominator = squareSum(c, d);
    if (denominator.mantissa == 0) throw Failure();
    const Working re = addWorking(multiplyWorking(a, c), multiplyWorking(b, d));
    const Working im = subtractWorking(multiplyWorking(b, c), multiplyWorking(a, d));
    return finish(divideWorking(re, denominator), divideWorking(im, denominator));
}

} // namespace vexor::Firmware
