// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments the peer benchmarks time and their true results, read from
// the tables in bench/data (made by gen_peer_cases.py with mpmath), so that
// every implementation is checked on the very calls it is timed on.
#pragma once

#include "numbers/DecimalFloat.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace vexor::bench {

// The cases of one operation: arguments x (and y, the power's base or the
// second operand) and the true result of each pair.
struct Cases {
    std::vector<DecimalFloat> x;
    std::vector<DecimalFloat> y;
    std::vector<long double> expected;
};

// arithmetic_cases.txt by operation ("add", "subtract", "multiply",
// "divide", "compare"); every operation has the same operand pairs.
const std::map<std::string, Cases>& arithmeticCases();
// function_cases.txt by function name.
const std::map<std::string, Cases>& functionCases();

// Whether `result` is within two units in the tenth significant digit of
// the true value (for a true zero: exactly zero). A correctly rounded
// ten-digit result is always within half a unit.
bool closeEnough(long double result, long double truth);

// The value of a calculator number, for the check.
long double valueOf(const DecimalFloat& v);

} // namespace vexor::bench
