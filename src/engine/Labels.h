#pragma once

#include "engine/Calculator.h"

#include <optional>

namespace vexor {

// Labels and the targets of GTO and GSB. A label number is 0-9 for the
// digits, 10-19 for .0-.9 and 20-24 for A-E.

// The line of the first LBL `label` met when reading program memory forward
// from line `pc` (from line 1 when `pc` is below 2 or past the last line),
// wrapping from the last line to line 1, each line examined once. While a
// GTO or GSB runs, `pc` already points past it, so the search begins with the
// line after it. No such label: error 4.
int findLabel(const Calculator& calculator, int label);

// The line that GTO or GSB goes to: the line of `label` when it is present,
// otherwise taken from I:
//   - a descriptor of matrix m in I: label 20 + m (A-E);
//   - the integer part n of the number in I, with its sign (error 4 when it
//     does not fit a machine integer): n < 0 is line |n| itself, without a
//     label search (error 4 beyond the last line); 0 <= n <= 24 is label n;
//     n > 24 is error 4.
// Changes nothing; every failure is error 4.
int jumpTarget(const Calculator& calculator, std::optional<int> label);

} // namespace vexor
