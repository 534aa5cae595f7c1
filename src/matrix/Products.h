#pragma once

#include "matrix/MatrixResult.h"

namespace vexor {

// Matrix products on the extended path: every element operand is widened to
// thirteen digits, each product is truncated to thirteen digits, the dot
// product is accumulated from its first term to its last with truncating
// sums, and the finished element is rounded once to ten digits (beyond the
// range it clamps to +-9.999999999 x 10^99 without any flag; below it, 0).
// Operands in LU form take part with the elements they store; results have no
// LU form. None of these fails; the shapes are the caller's checks (the
// calculator's error 11).

// Y x X: result(i, j) = sum over k of y(i, k) x(k, j). Requires
// y.columns == x.rows; the result is y.rows x x.columns.
Matrix product(const Matrix& y, const Matrix& x);

// Y-transpose x X: result(i, j) = sum over k of y(k, i) x(k, j). Requires
// y.rows == x.rows; the result is y.columns x x.columns.
Matrix transposedProduct(const Matrix& y, const Matrix& x);

// The residual R - Y x X: each dot product is accumulated and rounded as in
// `product`, then subtracted from the element of R on the double-double path
// (overflow reported). Requires y.columns == x.rows, r.rows == y.rows and
// r.columns == x.columns; the result has R's shape.
MatrixResult residual(const Matrix& r, const Matrix& y, const Matrix& x);

} // namespace vexor
