#pragma once

#include "engine/Calculator.h"

namespace vexor {

// The conditional tests: x <= y, x = 0 and TEST 0-9. Each only reads the
// calculator and says whether its condition holds; in a program the caller
// skips the next line when it does not. With flag 8 set (complex mode) the
// tests of zero and of equality look at the imaginary parts too; the ordering
// tests compare the real parts. Comparison is by value (1 equals 1.0), and
// zero is never negative.

// x <= y. A matrix descriptor in X or Y raises error 1.
bool xLessEqualY(const Calculator& calculator);

// x = 0: X is the number 0 and, in complex mode, its imaginary part is 0 as
// well. A descriptor in X is not zero. Never fails.
bool xEqualZero(const Calculator& calculator);

// TEST n:
//   0 x != 0 (in complex mode: x or its imaginary part non-zero; a descriptor
//     is non-zero)              5 x = y     6 x != y
//   1 x > 0   2 x < 0           7 x > y     8 x < y
//   3 x >= 0  4 x <= 0          9 x >= y
// For 5 and 6 two descriptors are equal when they name the same matrix, a
// number never equals a descriptor, and in complex mode the imaginary parts
// must be equal too. A descriptor in X raises error 1 for tests 1-4, and in X
// or Y for tests 7-9. A test number outside 0-9 cannot be keyed; such a line
// holds no condition and counts as true (no skip).
bool testHolds(const Calculator& calculator, int test);

} // namespace vexor
