/*
 * Prepares one evaluation of a user's function by setting the stack, return stack and program
 * state; the function's own lines run after this returns.
 */
#include "engine/UserFunction.h"

namespace vexor {

void callUserFunction(Calculator& c, int labelLine, const DecimalFloat& point, int marker) {
    c.x = point;
    c.y = point;
    c.z = point;
    c.t = point;
    c.xi = DecimalFloat::zero();
    c.yi = DecimalFloat::zero();
    c.zi = DecimalFloat::zero();
    c.ti = DecimalFloat::zero();
    c.returnStack.push_back(marker);
    c.pc = labelLine;
    c.running = true;
    c.liftEnabled = true;
    c.keepsImaginary = false;
}

} // namespace vexor
