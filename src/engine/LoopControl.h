#pragma once

#include "numbers/DecimalFloat.h"

#include <optional>

namespace vexor {

// The loop-control number of ISG and DSE: +-nnnnn.xxxyy, a counter nnnnn
// (with the number's sign), a final value xxx and an increment yy (00 taken
// as 1), read from the first five fraction digits exactly.
struct LoopStep {
    std::optional<DecimalFloat> value; // the new number; none when the counter does not fit a machine integer
    bool skip = false;                 // ISG: counter > final; DSE: counter <= final
};

// One ISG (increment true) or DSE step on a loop-control number. The counter
// moves by the increment and keeps the fraction digits, taking its new sign.
// A counter too large for a machine integer leaves the number as it was
// (value none) and skips for ISG of a positive and DSE of a negative number.
// Never fails.
LoopStep loopStep(const DecimalFloat& control, bool increment) noexcept;

} // namespace vexor
