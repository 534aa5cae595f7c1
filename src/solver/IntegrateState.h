#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/Extended.h"

#include <array>

namespace vexor {

// An integration in progress, kept in the calculator so that it survives key
// presses, program slices and a restart. The integrator owns the meaning of
// each field; the record only carries them. The Romberg table always has
// exactly seven entries, which the array type guarantees.
struct IntegrateState {
    static constexpr int kTableSize = 7; // Romberg columns kept from one level to the next
    static constexpr int kMaxLevel = 9;  // the level count stops rising here

    int line = 0;                             // program line (from 1) of the integrand's label
    int resume = 0;                           // line to continue from when the integration ends
    bool fromKeyboard = false;                // started by a key rather than by a running program
    DecimalFloat lower;                       // lower limit a
    DecimalFloat upper;                       // upper limit b
    int awaiting = 0;                         // 0 the centre point, 1 the first of a pair, 2 the second
    Extended estimate;                        // base estimate E of the mean value
    Extended correction;                      // Romberg correction C added to E
    Extended uncertainty;                     // propagated uncertainty U of the mean value
    Extended count;                           // sub-intervals per half range at this level: 2, 4, 8, ...
    Extended pair;                            // odd index of the next pair of points
    Extended sum;                             // weighted sum of this level's function values
    Extended uncertaintySum;                  // weighted sum of their uncertainties
    DecimalFloat second;                      // the second point of the current pair
    Extended firstValue;                      // the function value at the first point of the pair
    Extended firstUncertainty;                // its uncertainty
    std::array<Extended, kTableSize> table{}; // previous level's table, as offsets from its estimate
    int level = 0;                            // completed levels, capped at kMaxLevel
    DecimalFloat current;                     // (b - a) x (E + C) of the last completed level

    friend bool operator==(const IntegrateState&, const IntegrateState&) = default;
};

} // namespace vexor
