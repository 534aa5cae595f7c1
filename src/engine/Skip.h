#pragma once

#include "engine/Calculator.h"

namespace vexor {

// The skip of a program line: a test that fails, a loop counter that has
// passed its limit (ISG, DSE), a flag test on a clear flag and the user-mode
// STO or RCL of a matrix element that wrapped to row 1, column 1 all leave out
// the next program line. While a line runs `pc` already points at the line
// after it, so the skip moves it one line further.
//
// Only a line executed in a program skips: callers pass `inProgram` and the
// same operation keyed from the keyboard leaves `pc` alone. Skipping from the
// last line goes no further than one past the end, which the next step treats
// as running past the end of memory.
inline void skipNextLine(Calculator& calculator, bool inProgram) noexcept {
    if (!inProgram) return;
    const int pastEnd = static_cast<int>(calculator.program.size()) + 1;
    if (calculator.pc < pastEnd) ++calculator.pc;
}

} // namespace vexor
