#pragma once

#include "engine/Calculator.h"

namespace vexor {

// Where SOLVE and integration end: X, Y and Z hold their results (set by the
// caller) with imaginary parts 0, stack lift is enabled, and the program
// continues at `resume`, the line after the SOLVE or integration
// instruction; when the keyboard started it, the program stops instead.
inline void leaveSolverResults(Calculator& c, int resume, bool fromKeyboard) noexcept {
    c.xi = DecimalFloat::zero();
    c.yi = DecimalFloat::zero();
    c.zi = DecimalFloat::zero();
    c.liftEnabled = true;
    c.pc = resume;
    if (fromKeyboard) c.running = false;
}

} // namespace vexor
