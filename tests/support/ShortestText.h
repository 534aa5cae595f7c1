// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "matrix/Matrix.h"
#include "numbers/DecimalFloat.h"

#include <string>

namespace vexor::test {

// The shortest text of a number: "0.6666666667", "-3", "1.23e5", "-2e-10";
// plain digits for exponents -5 to 9, otherwise mantissa "e" exponent.
std::string numberText(const DecimalFloat& x);

// The elements as such text, rows separated by ";": "0.8;1.4" for a column,
// "1 2;3 4" for a square.
std::string elementsText(const Matrix& m);

} // namespace vexor::test
