#pragma once

#include "matrix/Matrix.h"

namespace vexor {

// Rearrangements of a matrix, including the layouts of a complex m x n
// matrix Z = X + iY:
//   partitioned: 2m x n, X in the upper rows, Y in the lower rows;
//   expanded:    2m x 2n, [[X, -Y], [Y, X]];
//   complex:     m x 2n, column 2j - 1 the real part and column 2j the
//                imaginary part of column j of Z.
// Element values move unchanged (only the -Y block changes sign). Every
// result has no LU form; an empty matrix stays empty. The evenness each one
// requires is the caller's check (the calculator's error 11), as is the
// memory for the expanded form, which has twice the elements.

// Partitioned to expanded; rows must be even.
Matrix partitionedToExpanded(const Matrix& partitioned);
// Expanded to partitioned: the left half of the columns; columns must be even.
Matrix expandedToPartitioned(const Matrix& expanded);
// Complex to partitioned; columns must be even.
Matrix complexToPartitioned(const Matrix& complex);
// Partitioned to complex; rows must be even.
Matrix partitionedToComplex(const Matrix& partitioned);
// Rows and columns exchanged: element (i, j) moves to (j, i).
Matrix transposed(const Matrix& m);

} // namespace vexor
