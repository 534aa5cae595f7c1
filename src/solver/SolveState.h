#pragma once

#include "numbers/DecimalFloat.h"

namespace vexor {

// A SOLVE in progress, kept in the calculator so that it survives key presses,
// program slices and a restart. The root finder owns the meaning of each field;
// the record only carries them.
struct SolveState {
    static constexpr int kMaxAllowance = 3; // parabola steps allowed when a search starts

    int line = 0;              // program line (from 1) of the function's label
    int resume = 0;            // line to continue from when SOLVE ends (0 from the keyboard)
    bool fromKeyboard = false; // started by a key rather than by a running program
    DecimalFloat sample;       // the point being evaluated
    DecimalFloat near;         // the current best point
    DecimalFloat nearValue;    // the function value at `near` (0 before it is known)
    DecimalFloat far;          // the second point
    DecimalFloat farValue;     // its function value, or a scaled substitute
    int allowance = 0;         // parabola steps still allowed while searching, 0-kMaxAllowance
    bool bracketed = false;    // a sign change has been found
    bool bent = false;         // the far value was replaced since `far` last moved

    friend bool operator==(const SolveState&, const SolveState&) = default;
};

} // namespace vexor
