#pragma once

#include "numbers/DecimalFloat.h"

#include <optional>
#include <vector>

namespace vexor {

// One of the calculator's five matrices A-E.
//
// `elements` holds the matrix in row order: element (r, c), counted from 1, is
// at (r - 1) x columns + (c - 1). When `pivots` is present the elements hold
// the LU decomposition of the square matrix the record stands for, and entry k
// of `pivots` is the row exchanged with row k at step k of the decomposition.
// A fresh matrix is empty: 0 x 0, no elements, no pivots.
struct Matrix {
    int rows = 0;
    int columns = 0;
    std::vector<DecimalFloat> elements;
    std::optional<std::vector<int>> pivots;

    static constexpr int kMaxDimension = 64;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

// True when the record keeps the shape rules every matrix obeys: rows and
// columns both 0 or both 1-64, exactly rows x columns elements, and pivots (if
// present) only on a square matrix of at least two rows, one entry per row,
// entry k between k and rows - 1. Element values are not examined. Used to
// refuse a restored record that the calculator could not have produced.
bool isWellFormed(const Matrix& matrix) noexcept;

} // namespace vexor
