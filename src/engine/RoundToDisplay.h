#pragma once

#include "numbers/DecimalFloat.h"

namespace vexor {

// RND: x rounded to the digits that the display format shows.
// - sci and eng: places + 1 significant digits, half up;
// - fix: zero stays zero; with k = places + exponent + 1 significant digits
//   shown, k > 9 leaves x as it is, k < 0 gives 0, k = 0 gives
//   1 x 10^(exponent + 1) with x's sign when the first digit is 5 or more and
//   0 otherwise, and otherwise x is rounded half up to k digits.
// A carry out of 9.999999999 x 10^99 clamps and reports overflow. Never fails.
DecimalFloat::Rounded roundToDisplay(const DecimalFloat& x, DecimalFloat::Format format, int places) noexcept;

} // namespace vexor
