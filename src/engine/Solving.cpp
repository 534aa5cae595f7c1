#include "engine/Labels.h"
#include "engine/Owners.h"
#include "engine/SolverResults.h"
#include "engine/UserFunction.h"
#include "solver/Integrator.h"
#include "solver/RootFinder.h"

namespace vexor {

namespace {

// Working storage taken from the register pool: Calculator::kSolveRegisters
// for a SOLVE, kIntegrateRegisters for an integration (which include the
// SOLVE's when both run).
constexpr int kSolveRegisters = Calculator::kSolveRegisters;
constexpr int kIntegrateRegisters = Calculator::kIntegrateRegisters;

// The real part of X or Y; a matrix descriptor there is error 1.
const DecimalFloat& numberOrError(const Value& value) {
    const DecimalFloat* number = value.number();
    if (number == nullptr) throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    return *number;
}

} // namespace

// SOLVE: error 7 inside another SOLVE, 1 for a descriptor in X or Y, 4 for a
// missing label, 10 without five free registers (inside an integration its
// storage already covers the SOLVE). Nothing changes before these checks.
void executeSolve(Calculator& c, int label, bool inProgram) {
    if (c.solve) throw Calculator::CalcError(ErrorCode::recursiveSolve);
    const DecimalFloat& b = numberOrError(c.x);
    const DecimalFloat& a = numberOrError(c.y);
    const int line = findLabel(c, label);
    const int needed = c.integrate ? 0 : kSolveRegisters;
    if (freeRegisters(c) < needed) throw Calculator::CalcError(ErrorCode::insufficientMemory);
    c.solve = startSolve(line, c.pc, !inProgram, a, b);
    callUserFunction(c, line, c.solve->sample, Calculator::kSolveMarker);
}

// Integration: error 7 inside another integration, 1 for a descriptor in X or
// Y, 4 for a missing label, 10 without 23 free registers (18 inside a SOLVE,
// whose five are already set aside). Equal limits give 0 at once without
// calling the function.
void executeIntegrate(Calculator& c, int label, bool inProgram) {
    if (c.integrate) throw Calculator::CalcError(ErrorCode::recursiveSolve);
    const DecimalFloat& b = numberOrError(c.x);
    const DecimalFloat& a = numberOrError(c.y);
    const int line = findLabel(c, label);
    const int needed = c.solve ? kIntegrateRegisters - kSolveRegisters : kIntegrateRegisters;
    if (freeRegisters(c) < needed) throw Calculator::CalcError(ErrorCode::insufficientMemory);
    if (a == b) {
        const DecimalFloat lower = a;
        const DecimalFloat upper = b;
        c.x = Value(DecimalFloat::zero());
        c.y = Value(DecimalFloat::zero());
        c.z = Value(upper);
        c.t = Value(lower);
        c.ti = DecimalFloat::zero();
        leaveSolverResults(c, c.pc, !inProgram);
        return;
    }
    c.integrate = startIntegration(line, c.pc, !inProgram, a, b);
    c.lastX = Value(DecimalFloat::zero());
    c.lastXi = DecimalFloat::zero();
    callUserFunction(c, line, integrationCentre(*c.integrate), Calculator::kIntegrateMarker);
}

} // namespace vexor
