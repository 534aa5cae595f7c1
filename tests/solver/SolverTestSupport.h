#pragma once

#include "numbers/DecimalFloat.h"
#include "solver/Integrator.h"
#include "solver/RootFinder.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Drives the root finder and the integrator the way the engine does, with a
// function written in binary floating point whose value is rounded to ten
// digits (as a program would leave it in X).

namespace vexor::test {

using Function = std::function<double(double)>;

// The ten-digit number nearest to v; "2.5" style text through the same path.
DecimalFloat dec(double v);
DecimalFloat dec(const std::string& text);
double toDouble(const DecimalFloat& x);
// One unit in the tenth significant digit of x (x not zero).
double tenthDigitUnit(const DecimalFloat& x);

struct SolveRun {
    SolveStatus status = SolveStatus::evaluate; // evaluate: the bound was reached
    SolveState state;
    std::vector<DecimalFloat> points; // every point evaluated, in order
};

// SOLVE of f from the estimates a and b, at most `bound` evaluations.
SolveRun runSolve(const Function& f, const DecimalFloat& a, const DecimalFloat& b, int bound = 1000);

struct IntegrationRun {
    IntegrateAnswer answer; // answer.finished false: the bound was reached
    std::vector<DecimalFloat> points;
    std::vector<DecimalFloat> estimates; // `current` before each evaluation after the first
};

IntegrationRun runIntegration(const Function& f, const DecimalFloat& a, const DecimalFloat& b,
                              DecimalFloat::Format format, int places, int bound = 100000);

} // namespace vexor::test

namespace vexor {
void PrintTo(const DecimalFloat& x, std::ostream* os);
}
