#pragma once

#include "matrix/MatrixResult.h"
#include "numbers/DecimalFloat.h"

#include <cstdint>

namespace vexor {

// The element-by-element arithmetic of the arithmetic keys on matrices, on
// the double-double path: every element is converted to double-double,
// combined and rounded back to ten digits. The result has the shape of the
// matrix operand and no LU form (an operand in LU form takes part with the
// elements it stores). Empty matrices give an empty result.
enum class ElementOperator : std::uint8_t { add, subtract, multiply, divide };

// y(i, j) op x(i, j). Only add and subtract; the caller has checked that the
// shapes agree (the calculator's error 11 otherwise).
MatrixResult combineMatrices(const Matrix& y, const Matrix& x, ElementOperator op);

// y(i, j) op x for all four operators. A zero divisor is the caller's error
// 0; should one slip through, each quotient still comes out finite.
MatrixResult combineWithNumber(const Matrix& y, const DecimalFloat& x, ElementOperator op);

// y op x(i, j) for add, subtract and multiply (division goes through the
// inverse).
MatrixResult combineNumberWith(const DecimalFloat& y, const Matrix& x, ElementOperator op);

// Every nonzero element changes its sign; shape and LU form stay. Never fails.
Matrix negatedElements(const Matrix& x);

} // namespace vexor
