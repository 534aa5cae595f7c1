/*
 * Helpers that let the solver tests run whole searches and integrations in ordinary binary
 * arithmetic. Each driver loop takes the point asked for, converts it to double, calls the
 * function, rounds the value back to ten digits and hands it to the next step. Every point is
 * recorded before its step, so the last one evaluated is in the list too.
 */
#include "SolverTestSupport.h"

#include "numbers/DD.h"

#include <cmath>
#include <string>

namespace vexor::test {

DecimalFloat dec(double v) { return DecimalFloat::fromDD(DD{v, 0.0}).value; }

DecimalFloat dec(const std::string& text) { return dec(std::stod(text)); }

double toDouble(const DecimalFloat& x) {
    const DD d = DecimalFloat::toDD(x);
    return d.hi + d.lo;
}

// The mantissa has one digit before the point, so the tenth digit weighs 10^(exponent - 9): for
// 2.5, exponent 0, the unit is 1e-9.
double tenthDigitUnit(const DecimalFloat& x) { return std::pow(10.0, static_cast<double>(x.exponent - 9)); }

SolveRun runSolve(const Function& f, const DecimalFloat& a, const DecimalFloat& b, int bound) {
    SolveRun run;
    run.state = startSolve(1, 0, true, a, b);
    for (int i = 0; i < bound; ++i) {
        run.points.push_back(run.state.sample);
        const SolveStatus status = solveStep(run.state, dec(f(toDouble(run.state.sample))));
        if (status != SolveStatus::evaluate) {
            run.status = status;
            return run;
        }
    }
    return run;
}

IntegrationRun runIntegration(const Function& f, const DecimalFloat& a, const DecimalFloat& b,
                              DecimalFloat::Format format, int places, int bound) {
    IntegrationRun run;
    IntegrateState state = startIntegration(1, 0, true, a, b);
    DecimalFloat point = integrationCentre(state);
    for (int i = 0; i < bound; ++i) {
        run.points.push_back(point);
        const IntegrateAnswer answer = integrateStep(state, dec(f(toDouble(point))), format, places);
        if (answer.finished) {
            run.answer = answer;
            return run;
        }
        run.estimates.push_back(state.current);
        point = answer.point;
    }
    return run;
}

} // namespace vexor::test

namespace vexor {
void PrintTo(const DecimalFloat& x, std::ostream* os) {
    // A mantissa of 1414213562 with exponent 0 prints as 1.414213562e0. The second substr is valid
    // on a one-digit string and gives an empty one.
    const std::string digits = std::to_string(x.mantissa);
    *os << (x.negative ? "-" : "") << digits.substr(0, 1) << "." << digits.substr(1) << "e" << x.exponent;
}
} // namespace vexor
