#pragma once

#include "engine/Calculator.h"
#include "numbers/firmware/AngleMode.h"
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/Result.h"

// The kinds of function the function table is made of, defined in
// Functions.cpp. Each checks its operands and computes before it places
// anything (FunctionRules.h), so a failure leaves the calculator untouched.

namespace vexor {

using RealFunction = Firmware::Result (*)(const DecimalFloat& x);
using AngularFunction = Firmware::Result (*)(const DecimalFloat& x, Firmware::AngleMode mode);
using ComplexFunction = Firmware::Result (*)(const Firmware::Complex& z);
using RealPair = Firmware::Result (*)(const DecimalFloat& y, const DecimalFloat& x);
using ExactPair = DecimalFloat::Rounded (*)(const DecimalFloat& y, const DecimalFloat& x);
using ComplexPair = Firmware::Result (*)(const Firmware::Complex& y, const Firmware::Complex& x);
using Conversion = Firmware::Result (*)(const DecimalFloat& x, const DecimalFloat& other, Firmware::AngleMode mode);

// One operand with a complex form: `real` in real mode, `complex` (always in
// radians) while complex mode is on. X is replaced; LAST X takes X.
void oneOperand(Calculator& calculator, RealFunction real, ComplexFunction complex);
void angular(Calculator& calculator, AngularFunction real, ComplexFunction complex);

// One operand that acts on the real part alone, also in complex mode; the
// imaginary part stays.
void realPartOnly(Calculator& calculator, RealFunction real);

// y op x for the arithmetic keys: exact decimal arithmetic in real mode, the
// working-number complex arithmetic in complex mode; the stack drops.
void arithmetic(Calculator& calculator, ExactPair real, ComplexPair complex);

// y / x in real mode: a zero divisor is the improper mathematical operation.
DecimalFloat::Rounded exactQuotient(const DecimalFloat& y, const DecimalFloat& x);

// y^x, with the complex form in complex mode; the stack drops.
void power(Calculator& calculator);

// x % of y and the change from y to x in percent: X is replaced, Y stays, and
// only the real parts take part.
void percentage(Calculator& calculator, RealPair function);

// Py,x and Cy,x: the real parts only, a real result; the stack drops.
void choose(Calculator& calculator, RealPair function);

// ->P and ->R: in real mode between X and Y, in complex mode between X and
// its imaginary part. LAST X takes X; nothing else moves.
void polarConversion(Calculator& calculator, Conversion conversion);

// pi and RAN#: a new number pushed with stack lift.
void pushPi(Calculator& calculator);
void pushRandom(Calculator& calculator);

// DEG, RAD, GRD.
void setTrigMode(Calculator& calculator, Calculator::TrigMode mode) noexcept;

// CLEAR REG: every register of the pool and I become 0; the size of the
// register file and the stack stay.
void clearRegisters(Calculator& calculator);

// Re<>Im and f I, which switch complex mode on first.
void exchangeRealImaginary(Calculator& calculator);
void formComplex(Calculator& calculator);

} // namespace vexor
