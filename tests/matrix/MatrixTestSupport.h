#pragma once

#include "ShortestText.h"
#include "matrix/Matrix.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Small matrices written in tests, and their elements as text.

namespace vexor::test {

// A ten-digit number from "[-]<10-digit mantissa>e<exponent>" or "0", the
// reference table's form.
DecimalFloat tableNumber(std::string_view text);

// A number from ordinary decimal text ("1.5", "-2e-10"), rounded to ten
// digits half away from zero; never used for operands that need more.
DecimalFloat num(std::string_view text);

// A matrix from its rows of decimal text.
Matrix matrixOf(std::initializer_list<std::initializer_list<const char*>> rows);

} // namespace vexor::test
