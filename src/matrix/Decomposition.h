#pragma once

#include "matrix/Matrix.h"
#include "numbers/DecimalFloat.h"

#include <vector>

namespace vexor {

// The LU decomposition P x A = L x U of a square matrix with partial
// pivoting, and what is built on it. All arithmetic is on the extended path
// (thirteen-digit truncating products and sums, each stored element rounded
// once to ten digits, silent clamp at 10^100 and flush below 10^-99).
//
// `elements` holds L below the diagonal (its unit diagonal is not stored) and
// U on and above it, in row order. Entry k of `pivots` is the row exchanged
// with row k at step k (k itself when none was); unlike the matrix record it
// is kept for every size, 1 x 1 included.
struct Decomposition {
    int size = 0;
    std::vector<DecimalFloat> elements;
    std::vector<int> pivots;

    friend bool operator==(const Decomposition&, const Decomposition&) = default;
};

// The decomposition of a square matrix. A matrix already in LU form gives its
// stored elements and pivots unchanged. Otherwise each step takes the row
// whose candidate has the largest magnitude (the lowest such row on a tie);
// a pivot that comes out zero is replaced by 10^(e - 10), e being the largest
// decimal exponent found in that column of the original matrix, or by
// 10^-99 for a column of zeros, so a singular matrix never fails: its
// inverse has huge elements and its determinant a tiny value. Requires
// rows == columns (the caller's error 11).
Decomposition decompose(const Matrix& square);

// The record of a decomposition: the LU elements, and pivots only for two or
// more rows (a 1 x 1 matrix is never marked as decomposed).
Matrix decompositionRecord(const Decomposition& lu);

// A^-1 x B for each column of B by row exchange, forward and back
// substitution; B has `size` rows (the caller's check). The result has B's
// shape and no LU form.
Matrix solveWith(const Decomposition& lu, const Matrix& b);

// factor x A^-1: U and the unit lower triangle L are inverted column by
// column, multiplied as U^-1 x L^-1, and the row exchanges are undone as
// column exchanges from the last step to the first. A factor of exactly 1
// leaves the inverse as it is; any other factor multiplies every element
// (extended path, rounded). [[0]] inverts to [[10^99]].
Matrix inverseWith(const Decomposition& lu, const DecimalFloat& factor);

// The product of the diagonal of U taken in order in thirteen digits, its
// sign flipped after each factor whose step exchanged rows (unless the
// product is zero), rounded to ten digits.
DecimalFloat determinantOf(const Decomposition& lu);

} // namespace vexor
