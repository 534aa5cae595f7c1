#pragma once

#include "engine/Calculator.h"

namespace vexor::bench {

// A calculator with every register in use: all registers set, a program of
// 24 registers with one- and two-byte lines, two matrices, so that no register
// is free. Checked once (no free register, the document gives it back) and
// the process aborts if it is not so.
const Calculator& fullCalculator();

} // namespace vexor::bench
