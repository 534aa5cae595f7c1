#pragma once

#include "engine/Calculator.h"
#include "numbers/DecimalFloat.h"

namespace vexor {

// How SOLVE and integration evaluate the user's function: they call it like a
// subroutine that returns to them instead of to a program line.

// Starts one evaluation of the function whose label is on line `labelLine` at
// the point `point`: X, Y, Z and T become the point and their imaginary parts
// 0; `marker` (Calculator::kSolveMarker or kIntegrateMarker) is pushed on the
// return stack (markers do not count toward the seven pending returns, so
// this never fails); execution continues at `labelLine` and the program runs.
// Stack lift is enabled.
void callUserFunction(Calculator& calculator, int labelLine, const DecimalFloat& point, int marker);

// The hand-back. When the function's RTN (or the end of program memory) pops
// the marker, program execution calls the resume step of SOLVE or of
// integration with the function value in X. The resume step either calls the
// function again (callUserFunction) or leaves its results on the stack and
// continues after the SOLVE or integration instruction, or stops when it was
// started from the keyboard. Either may raise Calculator::CalcError, which
// stops the program like any failing line. With no SOLVE (or integration) in
// progress, the resume step changes nothing.
void resumeSolve(Calculator& calculator);
void resumeIntegrate(Calculator& calculator);

} // namespace vexor
