#pragma once

#include "engine/Calculator.h"

namespace vexor {

// Complex mode is flag Calculator::kComplexFlag (isComplexMode). While it is
// set the calculator keeps the imaginary stack (xi, yi, zi, ti, lastXi)
// beside the real one and the five imaginary parts take five registers of
// the pool.

// Sets (on) or clears (off) complex mode. Setting it while it is clear needs
// five free registers: with fewer, CalcError 10 is raised and nothing changes.
// Whenever the flag actually changes, the five imaginary parts become 0 first,
// so that complex mode always starts and ends with a zero imaginary stack.
// Setting a set flag 8 or clearing a clear one changes nothing. Used by SF 8,
// CF 8 and by the functions that switch complex mode on (Re<>Im, f I).
void setComplexMode(Calculator& calculator, bool on);

} // namespace vexor
