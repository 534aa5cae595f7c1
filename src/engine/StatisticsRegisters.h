#pragma once

#include "engine/Calculator.h"

namespace vexor {

// The statistics registers are storage registers 2-7: n, sum x, sum x^2,
// sum y, sum y^2, sum xy. They exist only while dataRegisters is at least 7.

// CLEAR SIGMA: registers 2-7 and the whole stack with its imaginary parts
// become 0; LAST X stays. CalcError 3 (and nothing changes) when dataRegisters
// is below 7.
void clearStatistics(Calculator& calculator);

} // namespace vexor
