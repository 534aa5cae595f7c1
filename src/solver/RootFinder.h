#pragma once

#include "numbers/DecimalFloat.h"
#include "solver/SolveState.h"

namespace vexor {

// The SOLVE root finder as a state machine: it never evaluates the user's
// function itself. The engine evaluates the function at `sample`, hands the
// value to solveStep and either evaluates again at the new `sample` or ends.
//
// The search begins with two estimates and looks for a sign change: secant
// steps continued beyond the better point while the function decreases, and
// up to three parabola steps (to the vertex through the last three points)
// when it does not. Once the sign changes the root is bracketed and secant
// steps towards the far end close in on it, the far value being scaled down
// whenever the function keeps its sign on one side, until the root lies
// between two neighbouring ten-digit numbers. Intermediate arithmetic is the
// thirteen-digit working form; every point is rounded to ten digits.

enum class SolveStatus {
    evaluate = 0,  // evaluate the function again at the new `sample`
    converged = 1, // `near` and `far` are neighbouring ten-digit numbers around the root
    exactZero = 2, // the function is zero at `sample`
    noRoot = 3,    // no sign change found: `near` is the best point, `nearValue` its value
};

// The state of a fresh SOLVE from the estimates a (from Y) and b (from X).
// Equal estimates are separated first: a zero a becomes 10^-7, otherwise the
// seventh significant digit of a moves by one (down when it is 9, else up).
// The first evaluation is at `sample` (= a), the second at b. Never fails.
SolveState startSolve(int line, int resume, bool fromKeyboard, const DecimalFloat& a, const DecimalFloat& b) noexcept;

// One step with f, the function value at `sample` (a ten-digit number).
// Updates the state and says what to do next. Never fails; a zero divisor
// never arises (every division is guarded by the step's own tests).
SolveStatus solveStep(SolveState& state, const DecimalFloat& f) noexcept;

} // namespace vexor
