#pragma once

#include "matrix/Matrix.h"
#include "numbers/DecimalFloat.h"

namespace vexor {

// The two matrix norms, on the double-double path: the sums are formed in
// double-double and rounded once to ten digits; a result beyond the range
// clamps to 9.999999999 x 10^99 with the overflow indication. An empty matrix
// has norm 0. Never fails.

// The largest over all rows of the sum of the magnitudes of the row's
// elements.
DecimalFloat::Rounded rowNorm(const Matrix& m);

// The square root of the sum of the squares of all elements.
DecimalFloat::Rounded frobeniusNorm(const Matrix& m);

} // namespace vexor
