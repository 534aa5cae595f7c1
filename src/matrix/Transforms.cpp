/*
 * Rearranges matrices by copying elements into a freshly shaped result through a shared index
 * helper, leaving the source untouched. The complex conversions derive the half sizes m and n by
 * integer division, then move a real and an imaginary element together in each pass.
 */
#include "matrix/Transforms.h"

#include "matrix/MatrixNumbers.h"

namespace vexor {

namespace {

using matrixpath::at;

// An empty-valued matrix of the given shape (0 x 0 when either is 0), and
// the element of its row-order array.
Matrix shaped(int rows, int columns) {
    Matrix m;
    if (rows == 0 || columns == 0) return m;
    m.rows = rows;
    m.columns = columns;
    // Every element exists from here on, so callers may write cells in any order; the conversions
    // below rely on this.
    m.elements.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    return m;
}

DecimalFloat& cell(Matrix& m, int row, int column) { return m.elements[at(m.columns, row, column)]; }
const DecimalFloat& cell(const Matrix& m, int row, int column) { return m.elements[at(m.columns, row, column)]; }

} // namespace

Matrix partitionedToExpanded(const Matrix& p) {
    const int m = p.rows / 2;
    const int n = p.columns;
    Matrix e = shaped(2 * m, 2 * n);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            const DecimalFloat& re = cell(p, i, j);
            const DecimalFloat& im = cell(p, m + i, j);
            cell(e, i, j) = re;
            // For 3 + 4i, the partitioned column 3, 4 becomes the rows 3, -4 and 4, 3.
            cell(e, i, n + j) = im.negated();
            cell(e, m + i, j) = im;
            cell(e, m + i, n + j) = re;
        }
    }
    return e;
}

Matrix expandedToPartitioned(const Matrix& e) {
    const int n = e.columns / 2;
    Matrix p = shaped(e.rows, n);
    for (int i = 0; i < p.rows; ++i) {
        // The left half already holds X above Y, so the right half is dropped without checking
        // that it matches.
        for (int j = 0; j < n; ++j) cell(p, i, j) = cell(e, i, j);
    }
    return p;
}

Matrix complexToPartitioned(const Matrix& z) {
    const int m = z.rows;
    const int n = z.columns / 2;
    Matrix p = shaped(2 * m, n);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            // Counted from 0, even columns are real and odd ones imaginary: the row 1, 2, 3, 4
            // becomes the rows 1, 3 and 2, 4.
            cell(p, i, j) = cell(z, i, 2 * j);
            cell(p, m + i, j) = cell(z, i, 2 * j + 1);
        }
    }
    return p;
}

Matrix partitionedToComplex(const Matrix& p) {
    const int m = p.rows / 2;
    const int n = p.columns;
    Matrix z = shaped(m, 2 * n);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < n; ++j) {
            cell(z, i, 2 * j) = cell(p, i, j);
            cell(z, i, 2 * j + 1) = cell(p, m + i, j);
        }
    }
    return z;
}

Matrix transposed(const Matrix& m) {
    Matrix t = shaped(m.columns, m.rows);
    for (int i = 0; i < m.rows; ++i) {
        for (int j = 0; j < m.columns; ++j) cell(t, j, i) = cell(m, i, j);
    }
    return t;
}

} // namespace vexor
