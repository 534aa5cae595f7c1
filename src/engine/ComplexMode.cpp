#include "engine/ComplexMode.h"

namespace vexor {

void setComplexMode(Calculator& c, bool on) {
    if (isComplexMode(c) == on) return;
    // The imaginary stack lives in the pool: its five registers must be free
    // before the mode starts.
    if (on && freeRegisters(c) < Calculator::kImaginaryStackRegisters)
        throw Calculator::CalcError(ErrorCode::insufficientMemory);
    c.xi = DecimalFloat::zero();
    c.yi = DecimalFloat::zero();
    c.zi = DecimalFloat::zero();
    c.ti = DecimalFloat::zero();
    c.lastXi = DecimalFloat::zero();
    c.flags[Calculator::kComplexFlag] = on;
}

} // namespace vexor
