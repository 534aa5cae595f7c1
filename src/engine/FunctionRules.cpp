/*
 * Reads operands from the stack and places results back on it, moving the real and imaginary
 * stacks in parallel. The operand readers throw without changing anything, so kernels call them
 * before a placing helper, which overwrites X or moves the stack.
 */
#include "engine/FunctionRules.h"

namespace vexor {

const DecimalFloat& numberInX(const Calculator& c) {
    const DecimalFloat* x = c.x.number();
    if (x == nullptr) throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    return *x;
}

const DecimalFloat& numberInY(const Calculator& c) {
    const DecimalFloat* y = c.y.number();
    if (y == nullptr) throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    return *y;
}

Firmware::Complex complexX(const Calculator& c) { return {numberInX(c), c.xi}; }

Firmware::Complex complexY(const Calculator& c) { return {numberInY(c), c.yi}; }

Firmware::AngleMode angleMode(const Calculator& c) noexcept {
    switch (c.trigMode) {
    case Calculator::TrigMode::radians: return Firmware::AngleMode::radians;
    case Calculator::TrigMode::grads: return Firmware::AngleMode::grads;
    case Calculator::TrigMode::degrees: break;
    }
    return Firmware::AngleMode::degrees;
}

void replaceX(Calculator& c, const Firmware::Result& result) {
    // LAST X must be saved before X is overwritten, or the old operand is lost.
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value(result.re);
    c.xi = result.im;
    noteOverflow(c, result.overflow);
}

void replaceRealX(Calculator& c, const DecimalFloat& value, bool overflow) {
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value(value);
    noteOverflow(c, overflow);
}

void replaceXAndDrop(Calculator& c, const Firmware::Result& result) {
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value(result.re);
    c.xi = result.im;
    // Y must take Z before Z takes T; with Y=2, Z=3, T=4 the result is Y=3, Z=4, T=4.
    c.y = c.z;
    c.z = c.t;
    c.yi = c.zi;
    c.zi = c.ti;
    noteOverflow(c, result.overflow);
}

void liftUnconditionally(Calculator& c) noexcept {
    // Copies run from the top down; starting with Y would spread X through the whole stack.
    c.t = c.z;
    c.z = c.y;
    c.y = c.x;
    c.ti = c.zi;
    c.zi = c.yi;
    c.yi = c.xi;
}

} // namespace vexor
