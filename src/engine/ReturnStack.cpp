/*
 * Keeps line numbers and solver markers on one last-in, first-out stack, so returns unwind nested
 * calls in reverse order and a marker resumes the solver that called the function.
 */
#include "engine/ReturnStack.h"

#include "engine/UserFunction.h"

#include <algorithm>

namespace vexor {

void forgetPendingReturns(Calculator& c) noexcept {
    c.returnStack.clear();
    c.solve.reset();
    c.integrate.reset();
}

int pendingReturnLines(const Calculator& c) noexcept {
    return static_cast<int>(
        std::count_if(c.returnStack.begin(), c.returnStack.end(), [](int entry) { return entry >= 0; }));
}

void callSubroutine(Calculator& c, int target) {
    if (pendingReturnLines(c) >= Calculator::kMaxReturnLines) throw Calculator::CalcError(ErrorCode::nestingTooDeep);
    c.returnStack.push_back(c.pc);
    c.pc = target;
}

void returnFromSubroutine(Calculator& c) {
    if (c.returnStack.empty()) {
        c.pc = 0;
        c.running = false;
        return;
    }
    const int entry = c.returnStack.back();
    // The entry is removed before resuming, because a solver that needs another sample calls the
    // function again with a new marker.
    c.returnStack.pop_back();
    if (entry >= 0) {
        c.pc = entry;
    } else if (entry == Calculator::kSolveMarker) {
        resumeSolve(c);
    } else if (entry == Calculator::kIntegrateMarker) {
        resumeIntegrate(c);
    } else {
        c.pc = 0;
        c.running = false;
    }
}

} // namespace vexor
