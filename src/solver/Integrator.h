#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/Extended.h"
#include "solver/IntegrateState.h"

namespace vexor {

// The integrator as a state machine: it never evaluates the integrand
// itself. The engine evaluates the function at the point the integrator
// names, hands the value to integrateStep, and either evaluates again or
// takes the result.
//
// Romberg integration on the substitution x = a + (b - a) phi(s) with
// phi(s) = s^2 (3 - s) / 4, which has zero slope at both ends, so the ends
// are never sampled and end-point singularities are softened. Every level
// doubles the number of points. Every function value is taken as uncertain
// by half a unit in its last displayed digit; the work stops when the
// extrapolated estimates agree within three times the propagated
// uncertainty, so a display format with fewer digits finishes sooner.
// Intermediate arithmetic is the thirteen-digit working form.

// Half a unit in the last digit that the display format shows of y:
// SCI and ENG with m places: 0.5 x 10^(e - m); FIX with m places:
// 0.5 x 10^-m while e + m < 9, else 0.5 x 10^(e - 9); e is the exponent of
// y, taken as -99 for zero.
Extended valueUncertainty(const DecimalFloat& y, DecimalFloat::Format format, int places) noexcept;

// A fresh integration from a (from Y) to b (from X), which must differ:
// everything zero, the Romberg table seven zeros, waiting for the value at
// the centre a + (b - a) / 2.
IntegrateState startIntegration(int line, int resume, bool fromKeyboard, const DecimalFloat& a,
                                const DecimalFloat& b) noexcept;

// The point at which the integrand is evaluated first: the centre.
DecimalFloat integrationCentre(const IntegrateState& state) noexcept;

// What integrateStep asks for next.
struct IntegrateAnswer {
    bool finished = false;
    DecimalFloat point;       // not finished: where to evaluate next
    DecimalFloat integral;    // finished: (b - a) x (E + C), ten digits
    DecimalFloat uncertainty; // finished: its propagated uncertainty
    bool overflow = false;    // finished: either result was clamped at 10^100

    friend bool operator==(const IntegrateAnswer&, const IntegrateAnswer&) = default;
};

// One step with y, the integrand's value at the last point named, judged
// with the display format in force now. Updates the state (`current` is the
// estimate the function may read while the next point is evaluated).
// There is no iteration limit: each level doubles the work until the
// stopping test passes. Never fails.
IntegrateAnswer integrateStep(IntegrateState& state, const DecimalFloat& y, DecimalFloat::Format format,
                              int places) noexcept;

} // namespace vexor
