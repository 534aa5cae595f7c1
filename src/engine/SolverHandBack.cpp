#include "engine/SolverResults.h"
#include "engine/UserFunction.h"
#include "solver/Integrator.h"
#include "solver/RootFinder.h"

namespace vexor {

// The hand-back from the user's function to SOLVE and integration: program
// execution calls these when a return pops their marker, with the function's
// value in X.

void resumeSolve(Calculator& c) {
    if (!c.solve) return;
    const DecimalFloat* f = c.x.number();
    if (f == nullptr) {
        c.solve.reset();
        throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    }
    const SolveStatus status = solveStep(*c.solve, *f);
    if (status == SolveStatus::evaluate) {
        callUserFunction(c, c.solve->line, c.solve->sample, Calculator::kSolveMarker);
        return;
    }
    const SolveState s = *c.solve;
    c.solve.reset();
    c.t = c.y;
    c.ti = c.yi;
    if (status == SolveStatus::exactZero) {
        c.x = Value(s.sample);
        c.y = Value(s.sample);
        c.z = Value(DecimalFloat::zero());
    } else {
        c.x = Value(s.near);
        c.y = Value(s.far);
        c.z = Value(s.nearValue);
    }
    leaveSolverResults(c, s.resume, s.fromKeyboard);
    if (status != SolveStatus::noRoot) return;
    // No root: from the keyboard the error shows over the best point found;
    // a program goes on, skipping the line after its SOLVE.
    if (s.fromKeyboard) c.error = ErrorCode::noRootFound;
    else c.pc += 1;
}

void resumeIntegrate(Calculator& c) {
    if (!c.integrate) return;
    const DecimalFloat* y = c.x.number();
    if (y == nullptr) {
        c.integrate.reset();
        throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    }
    const IntegrateAnswer answer = integrateStep(*c.integrate, *y, c.format, c.places);
    if (!answer.finished) {
        // The integrand may read the latest estimate of the integral.
        c.lastX = Value(c.integrate->current);
        c.lastXi = DecimalFloat::zero();
        callUserFunction(c, c.integrate->line, answer.point, Calculator::kIntegrateMarker);
        return;
    }
    const IntegrateState s = *c.integrate;
    c.integrate.reset();
    c.x = Value(answer.integral);
    c.y = Value(answer.uncertainty);
    c.z = Value(s.upper);
    c.t = Value(s.lower);
    c.ti = DecimalFloat::zero();
    if (answer.overflow) setOverflowFlag(c, true);
    leaveSolverResults(c, s.resume, s.fromKeyboard);
}

} // namespace vexor
