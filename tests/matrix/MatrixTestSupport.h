#pragma once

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

// The elements as shortest decimal text, rows separated by ";":
// "0.8;1.4" for a column, "1 2;3 4" for a square.
std::string elementsText(const Matrix& m);

// The shortest decimal text of one number: "0.8", "-2e-10", "1e99".
std::string numberText(const DecimalFloat& x);

} // namespace vexor::test
