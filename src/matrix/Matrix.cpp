#include "matrix/Matrix.h"

#include <cstddef>

namespace vexor {

bool isWellFormed(const Matrix& matrix) noexcept {
    const bool empty = matrix.rows == 0 && matrix.columns == 0;
    const bool sized = matrix.rows >= 1 && matrix.rows <= Matrix::kMaxDimension && matrix.columns >= 1 &&
                       matrix.columns <= Matrix::kMaxDimension;
    if (!empty && !sized) return false;
    const auto count = static_cast<std::size_t>(matrix.rows) * static_cast<std::size_t>(matrix.columns);
    if (matrix.elements.size() != count) return false;
    if (!matrix.pivots) return true;
    // An LU form exists only for square matrices of two or more rows; a 1 x 1
    // decomposition is never given pivots.
    const std::vector<int>& pivots = *matrix.pivots;
    if (matrix.rows != matrix.columns || matrix.rows < 2) return false;
    if (pivots.size() != static_cast<std::size_t>(matrix.rows)) return false;
    for (std::size_t k = 0; k < pivots.size(); ++k) {
        if (pivots[k] < static_cast<int>(k) || pivots[k] >= matrix.rows) return false;
    }
    return true;
}

} // namespace vexor
