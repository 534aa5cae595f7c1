#pragma once

#include "numbers/firmware/AngleMode.h"
#include "numbers/firmware/Working.h"

namespace vexor::Firmware {

// Working-number pieces shared by the complex functions.

// ln |z| and arg z (in radians or degrees), unrounded. z = 0 fails.
struct PolarLog {
    Working lnModulus;
    Working argument;
};
PolarLog complexLog(const Working& x, const Working& y, AngleMode unit);

// (sinh x, cosh x) with full precision for small x.
struct HyperbolicPair {
    Working sinh;
    Working cosh;
};
HyperbolicPair hyperbolicPair(const Working& x);

} // namespace vexor::Firmware
