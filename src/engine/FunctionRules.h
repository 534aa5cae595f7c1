#pragma once

#include "engine/Calculator.h"
#include "numbers/firmware/AngleMode.h"
#include "numbers/firmware/Result.h"

// The rules every function follows: which operands it may take, and where its
// results go. A function checks its operands and computes before it calls
// one of the placing helpers, so a failure leaves the calculator untouched.

namespace vexor {

// The number in X or Y; a matrix descriptor raises CalcError 1.
const DecimalFloat& numberInX(const Calculator& calculator);
const DecimalFloat& numberInY(const Calculator& calculator);

// X and Y as complex numbers (the real part must be a number, CalcError 1).
Firmware::Complex complexX(const Calculator& calculator);
Firmware::Complex complexY(const Calculator& calculator);

// The angle unit of the trigonometric functions.
Firmware::AngleMode angleMode(const Calculator& calculator) noexcept;

// Sets flag 9 when a result overflowed; never clears it.
inline void noteOverflow(Calculator& calculator, bool overflow) noexcept {
    if (overflow) setOverflowFlag(calculator, true);
}

// One-operand result: LAST X takes X (and its imaginary part), X takes the
// result's real part and xi its imaginary part. Y, Z, T stay.
void replaceX(Calculator& calculator, const Firmware::Result& result);

// One-operand result that acts on the real part only: as replaceX, but xi
// keeps its value.
void replaceRealX(Calculator& calculator, const DecimalFloat& value, bool overflow);

// Two-operand result: LAST X takes X; X takes the result, xi its imaginary
// part; the stack drops (Y <- Z, Z <- T, T stays) on both stacks.
void replaceXAndDrop(Calculator& calculator, const Firmware::Result& result);

// The stack lifts by one regardless of stack lift, on both stacks: T <- Z,
// Z <- Y, Y <- X. X keeps its value.
void liftUnconditionally(Calculator& calculator) noexcept;

} // namespace vexor
