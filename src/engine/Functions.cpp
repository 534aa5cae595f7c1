#include "engine/ComplexMode.h"
#include "engine/Engine.h"
#include "engine/FunctionRules.h"
#include "engine/Owners.h"
#include "engine/Random.h"
#include "engine/RoundToDisplay.h"
#include "engine/StatisticsRegisters.h"
#include "numbers/Failure.h"
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/Real.h"

#include <stdexcept>

namespace vexor {

namespace {

using Firmware::Complex;
using Firmware::Result;

Result realResult(const DecimalFloat::Rounded& rounded) noexcept {
    return {rounded.value, DecimalFloat::zero(), rounded.overflow};
}

// The one-operand functions that have a complex form: the real form in the
// angle mode, the complex form (always in radians) while complex mode is on.
Result realOrComplex(const Calculator& c, Fn fn) {
    const Firmware::AngleMode mode = angleMode(c);
    if (isComplexMode(c)) {
        const Complex z = complexX(c);
        switch (fn) {
        case Fn::sqrt: return Firmware::squareRoot(z);
        case Fn::square: return Firmware::square(z);
        case Fn::reciprocal: return Firmware::reciprocal(z);
        case Fn::exp: return Firmware::exp(z);
        case Fn::tenX: return Firmware::tenX(z);
        case Fn::ln: return Firmware::ln(z);
        case Fn::log: return Firmware::log(z);
        case Fn::sin: return Firmware::sin(z);
        case Fn::cos: return Firmware::cos(z);
        case Fn::tan: return Firmware::tan(z);
        case Fn::asin: return Firmware::asin(z);
        case Fn::acos: return Firmware::acos(z);
        case Fn::atan: return Firmware::atan(z);
        default: return Firmware::abs(z);
        }
    }
    const DecimalFloat& x = numberInX(c);
    switch (fn) {
    case Fn::sqrt: return Firmware::squareRoot(x);
    case Fn::square: return Firmware::square(x);
    case Fn::reciprocal: return Firmware::reciprocal(x);
    case Fn::exp: return Firmware::exp(x);
    case Fn::tenX: return Firmware::tenX(x);
    case Fn::ln: return Firmware::ln(x);
    case Fn::log: return Firmware::log(x);
    case Fn::sin: return Firmware::sin(x, mode);
    case Fn::cos: return Firmware::cos(x, mode);
    case Fn::tan: return Firmware::tan(x, mode);
    case Fn::asin: return Firmware::asin(x, mode);
    case Fn::acos: return Firmware::acos(x, mode);
    case Fn::atan: return Firmware::atan(x, mode);
    default: return Firmware::abs(x);
    }
}

// The one-operand functions that act on the real part alone, also in complex
// mode, leaving the imaginary part where it is.
Result realPartOnly(const Calculator& c, Fn fn) {
    const DecimalFloat& x = numberInX(c);
    switch (fn) {
    case Fn::frac: return {DecimalFloat::fractionPart(x), DecimalFloat::zero(), false};
    case Fn::int_: return {DecimalFloat::truncated(x), DecimalFloat::zero(), false};
    case Fn::round: return realResult(roundToDisplay(x, c.format, c.places));
    case Fn::factorial: return Firmware::factorial(x);
    case Fn::toHMS: return Firmware::toHMS(x);
    case Fn::toHours: return Firmware::toHours(x);
    case Fn::toRadians: return Firmware::toRadians(x);
    default: return Firmware::toDegrees(x);
    }
}

// y op x for the four arithmetic keys: the exact decimal arithmetic in real
// mode, the working-number complex arithmetic in complex mode.
Result arithmetic(const Calculator& c, Fn fn) {
    if (isComplexMode(c)) {
        const Complex x = complexX(c);
        const Complex y = complexY(c);
        switch (fn) {
        case Fn::add: return Firmware::add(y, x);
        case Fn::subtract: return Firmware::subtract(y, x);
        case Fn::multiply: return Firmware::multiply(y, x);
        default: return Firmware::divide(y, x);
        }
    }
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    switch (fn) {
    case Fn::add: return realResult(DecimalFloat::add(y, x));
    case Fn::subtract: return realResult(DecimalFloat::subtract(y, x));
    case Fn::multiply: return realResult(DecimalFloat::multiply(y, x));
    default:
        if (x.isZero()) throw Calculator::CalcError(0);
        return realResult(DecimalFloat::divide(y, x));
    }
}

bool isArithmetic(Fn fn) noexcept {
    return fn == Fn::add || fn == Fn::subtract || fn == Fn::multiply || fn == Fn::divide;
}

// Functions that hand a matrix operand to the matrix operations: the four
// arithmetic keys with a descriptor in X or Y, 1/x of a descriptor (the
// inverse) and Py,x or Cy,x of a descriptor in X (the complex transforms).
bool goesToMatrices(const Calculator& c, Fn fn) noexcept {
    if (isArithmetic(fn)) return !c.x.isNumber() || !c.y.isNumber();
    if (fn == Fn::reciprocal || fn == Fn::permutations || fn == Fn::combinations) return !c.x.isNumber();
    return false;
}

// x % of y and the percent change from y to x: X is replaced, Y stays, and
// only the real parts take part.
void percentFunction(Calculator& c, Fn fn) {
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    const Result r = fn == Fn::percent ? Firmware::percent(y, x) : Firmware::deltaPercent(y, x);
    replaceRealX(c, r.re, r.overflow);
}

// y^x, with the complex form in complex mode.
void powerFunction(Calculator& c) {
    const Result r = isComplexMode(c) ? Firmware::power(complexY(c), complexX(c))
                                      : Firmware::power(numberInY(c), numberInX(c));
    replaceXAndDrop(c, r);
}

// Py,x and Cy,x take the real parts only; the result is real.
void choose(Calculator& c, Fn fn) {
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    Result r = fn == Fn::permutations ? Firmware::permutations(y, x) : Firmware::combinations(y, x);
    r.im = DecimalFloat::zero();
    replaceXAndDrop(c, r);
}

// ->P and ->R: in real mode between X and Y, in complex mode between X and
// its imaginary part. LAST X takes X; nothing else moves.
void polarConversion(Calculator& c, Fn fn) {
    const DecimalFloat& x = numberInX(c);
    const bool complex = isComplexMode(c);
    const DecimalFloat& other = complex ? c.xi : numberInY(c);
    const Firmware::AngleMode mode = angleMode(c);
    const Result r = fn == Fn::toPolar ? Firmware::toPolar(x, other, mode) : Firmware::toRectangular(x, other, mode);
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value(r.re);
    if (complex) c.xi = r.im;
    else c.y = Value(r.im);
    noteOverflow(c, r.overflow);
}

// Re<>Im: switches complex mode on, then exchanges X and its imaginary part.
void exchangeRealImaginary(Calculator& c) {
    const DecimalFloat x = numberInX(c);
    setComplexMode(c, true);
    c.x = Value(c.xi);
    c.xi = x;
}

// f I: switches complex mode on, then joins Y (real part) and X (imaginary
// part) into X; the stack drops below.
void formComplex(Calculator& c) {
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

// CLEAR REG: every register of the pool and I become 0; the size of the
// register file and the stack stay.
void clearRegisters(Calculator& c) {
    c.registers.fill(Value(DecimalFloat::zero()));
    c.indexRegister = Value(DecimalFloat::zero());
}

} // namespace

void executeFunction(Calculator& c, Fn fn, bool inProgram) {
    if (goesToMatrices(c, fn)) {
        executeMatrixOperation(c, Op::Fn{fn}, inProgram, false);
        return;
    }
    switch (fn) {
    case Fn::add: case Fn::subtract: case Fn::multiply: case Fn::divide:
        replaceXAndDrop(c, arithmetic(c, fn));
        return;
    case Fn::sqrt: case Fn::square: case Fn::reciprocal: case Fn::exp: case Fn::tenX: case Fn::ln:
    case Fn::log: case Fn::sin: case Fn::cos: case Fn::tan: case Fn::asin: case Fn::acos: case Fn::atan:
    case Fn::abs:
        replaceX(c, realOrComplex(c, fn));
        return;
    case Fn::frac: case Fn::int_: case Fn::round: case Fn::factorial: case Fn::toHMS: case Fn::toHours:
    case Fn::toRadians: case Fn::toDegrees: {
        const Result r = realPartOnly(c, fn);
        replaceRealX(c, r.re, r.overflow);
        return;
    }
    case Fn::percent: case Fn::deltaPercent:
        percentFunction(c, fn);
        return;
    case Fn::power:
        powerFunction(c);
        return;
    case Fn::permutations: case Fn::combinations:
        choose(c, fn);
        return;
    case Fn::toPolar: case Fn::toRectangular:
        polarConversion(c, fn);
        return;
    case Fn::pi:
        push(c, Value(DecimalFloat::pi()), DecimalFloat::zero());
        return;
    case Fn::random:
        c.randomSeed = nextRandomSeed(c.randomSeed);
        push(c, Value(randomNumber(c.randomSeed)), DecimalFloat::zero());
        return;
    case Fn::deg: c.trigMode = Calculator::TrigMode::degrees; return;
    case Fn::rad: c.trigMode = Calculator::TrigMode::radians; return;
    case Fn::grad: c.trigMode = Calculator::TrigMode::grads; return;
    case Fn::clearReg:
        clearRegisters(c);
        return;
    case Fn::clearSigma:
        clearStatistics(c);
        return;
    case Fn::reIm:
        exchangeRealImaginary(c);
        return;
    case Fn::complexI:
        formComplex(c);
        return;
    default:
        // The stack, statistics and program-control functions have their own
        // owners; the dispatcher never sends them here.
        throw std::logic_error("function without an owner here");
    }
}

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
