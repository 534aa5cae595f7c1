/*
 * Reads the operands of a number function from the calculator, computes the whole result and then
 * writes it back through helpers that replace X, drop the stack or push. Where a function has a
 * real and a complex form, complex mode picks between them; the mathematics comes in as an
 * argument or from Firmware. An error raised while computing therefore leaves the stack as it was.
 * A few routines write the calculator's fields directly, and there the order of the copies
 * matters.
 */
#include "engine/ComplexMode.h"
#include "engine/Engine.h"
#include "engine/FunctionKernels.h"
#include "engine/FunctionRules.h"
#include "engine/Owners.h"
#include "engine/Random.h"
#include "numbers/Failure.h"
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/Real.h"

namespace vexor {

namespace {

using Firmware::Complex;
using Firmware::Result;

Result realResult(const DecimalFloat::Rounded& rounded) noexcept {
    return {rounded.value, DecimalFloat::zero(), rounded.overflow};
}

} // namespace

void oneOperand(Calculator& c, RealFunction real, ComplexFunction complex) {
    replaceX(c, isComplexMode(c) ? complex(complexX(c)) : real(numberInX(c)));
}

void angular(Calculator& c, AngularFunction real, ComplexFunction complex) {
    replaceX(c, isComplexMode(c) ? complex(complexX(c)) : real(numberInX(c), angleMode(c)));
}

void realPartOnly(Calculator& c, RealFunction real) {
    const Result r = real(numberInX(c));
    replaceRealX(c, r.re, r.overflow);
}

void arithmetic(Calculator& c, ExactPair real, ComplexPair complex) {
    if (isComplexMode(c)) {
        const Complex x = complexX(c);
        const Complex y = complexY(c);
        replaceXAndDrop(c, complex(y, x));
        return;
    }
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    replaceXAndDrop(c, realResult(real(y, x)));
}

DecimalFloat::Rounded exactQuotient(const DecimalFloat& y, const DecimalFloat& x) {
    // Passed to arithmetic, this raises the error before the stack drops, so both operands stay in
    // place.
    if (x.isZero()) throw Calculator::CalcError(ErrorCode::improperMathematics);
    return DecimalFloat::divide(y, x);
}

void percentage(Calculator& c, RealPair function) {
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    const Result r = function(y, x);
    replaceRealX(c, r.re, r.overflow);
}

void power(Calculator& c) {
    const Result r =
        isComplexMode(c) ? Firmware::power(complexY(c), complexX(c)) : Firmware::power(numberInY(c), numberInX(c));
    replaceXAndDrop(c, r);
}

void choose(Calculator& c, RealPair function) {
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    Result r = function(y, x);
    // The imaginary part is cleared because replaceXAndDrop takes the whole Result, and only the
    // real part is to reach the stack.
    r.im = DecimalFloat::zero();
    replaceXAndDrop(c, r);
}

void polarConversion(Calculator& c, Conversion conversion) {
    const DecimalFloat& x = numberInX(c);
    const bool complex = isComplexMode(c);
    const DecimalFloat& other = complex ? c.xi : numberInY(c);
    const Result r = conversion(x, other, angleMode(c));
    // The result is complete by now; last X has to be saved before X is overwritten just below.
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value(r.re);
    if (complex) c.xi = r.im;
    else c.y = Value(r.im);
    noteOverflow(c, r.overflow);
}

void pushPi(Calculator& c) { push(c, Value(DecimalFloat::pi()), DecimalFloat::zero()); }

void pushRandom(Calculator& c) {
    // The new seed is stored first and the number is made from it, so the kept seed is that of the
    // latest number.
    c.randomSeed = nextRandomSeed(c.randomSeed);
    push(c, Value(randomNumber(c.randomSeed)), DecimalFloat::zero());
}

void setTrigMode(Calculator& c, Calculator::TrigMode mode) noexcept { c.trigMode = mode; }

void exchangeRealImaginary(Calculator& c) {
    // Copied by value, because c.x is overwritten before the old real part goes into c.xi.
    const DecimalFloat x = numberInX(c);
    setComplexMode(c, true);
    c.x = Value(c.xi);
    c.xi = x;
}

// The stack drops below X, which joins Y (real part) and X (imaginary part).
void formComplex(Calculator& c) {
    // With 4 in X, 3 in Y, 2 in Z and 1 in T, X becomes 3 + 4i, Y 2 and Z 1, while T is not
    // written and stays 1. Both values are copied first, since c.x and c.y are overwritten below.
    const DecimalFloat x = numberInX(c);
    const DecimalFloat y = numberInY(c);
    setComplexMode(c, true);
    c.x = Value(y);
    c.xi = x;
    c.y = c.z;
    c.z = c.t;
    c.yi = c.zi;
    c.zi = c.ti;
}

void clearRegisters(Calculator& c) {
    c.registers.fill(Value(DecimalFloat::zero()));
    c.indexRegister = Value(DecimalFloat::zero());
}

// Unlike angular, this passes no angle mode: hyperbolic arguments and results do not depend on it.
void executeHyperbolic(Calculator& c, Trig trig, bool inverse) {
    Result r;
    if (isComplexMode(c)) {
        const Complex z = complexX(c);
        switch (trig) {
        case Trig::sin: r = inverse ? Firmware::asinh(z) : Firmware::sinh(z); break;
        case Trig::cos: r = inverse ? Firmware::acosh(z) : Firmware::cosh(z); break;
        case Trig::tan: r = inverse ? Firmware::atanh(z) : Firmware::tanh(z); break;
        }
    } else {
        const DecimalFloat& x = numberInX(c);
        switch (trig) {
        case Trig::sin: r = inverse ? Firmware::asinh(x) : Firmware::sinh(x); break;
        case Trig::cos: r = inverse ? Firmware::acosh(x) : Firmware::cosh(x); break;
        case Trig::tan: r = inverse ? Firmware::atanh(x) : Firmware::tanh(x); break;
        }
    }
    replaceX(c, r);
}

} // namespace vexor
