/*
 * Forms matrix products element by element, with one shared dot-product loop behind the plain
 * product, the transposed product and the residual. Each caller sizes its result first and then
 * appends elements in row order, which is what places them correctly. The residual takes a second
 * step on the double-double path.
 */
#include "matrix/Products.h"

#include "matrix/MatrixNumbers.h"

namespace vexor {

namespace {

using matrixpath::at;
using matrixpath::stored;
using matrixpath::widen;

// Dot product of row i of Y (or column i when `transposeY`) with column j of X.
Extended dot(const Matrix& y, const Matrix& x, int i, int j, int length, bool transposeY) {
    Extended sum = Extended::zero();
    for (int k = 0; k < length; ++k) {
        // With transposeY, k runs down a column of Y, so length must be y.rows; otherwise it is
        // y.columns.
        const DecimalFloat& a = transposeY ? y.elements[at(y.columns, k, i)] : y.elements[at(y.columns, i, k)];
        const DecimalFloat& b = x.elements[at(x.columns, k, j)];
        sum = Extended::add(sum, Extended::multiply(widen(a), widen(b)));
    }
    return sum;
}

Matrix shaped(int rows, int columns) {
    Matrix m;
    if (rows == 0 || columns == 0) return m;
    m.rows = rows;
    m.columns = columns;
    // Space is reserved but the vector stays empty, so callers must append exactly rows x columns
    // elements.
    m.elements.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    return m;
}

} // namespace

Matrix product(const Matrix& y, const Matrix& x) {
    Matrix result = shaped(y.rows, x.columns);
    for (int i = 0; i < result.rows; ++i) {
        for (int j = 0; j < result.columns; ++j) result.elements.push_back(stored(dot(y, x, i, j, y.columns, false)));
    }
    return result;
}

Matrix transposedProduct(const Matrix& y, const Matrix& x) {
    Matrix result = shaped(y.columns, x.columns);
    for (int i = 0; i < result.rows; ++i) {
        for (int j = 0; j < result.columns; ++j) result.elements.push_back(stored(dot(y, x, i, j, y.rows, true)));
    }
    return result;
}

MatrixResult residual(const Matrix& r, const Matrix& y, const Matrix& x) {
    MatrixResult result;
    result.matrix = shaped(r.rows, r.columns);
    for (int i = 0; i < r.rows; ++i) {
        for (int j = 0; j < r.columns; ++j) {
            // The product is rounded to ten digits before the subtraction: 1 - 3 x 0.3333333333
            // uses 0.9999999999 and leaves 1 x 10^-10. A clamp here goes unreported; only the
            // subtraction can set overflow.
            const DecimalFloat p = stored(dot(y, x, i, j, y.columns, false));
            const DecimalFloat::Rounded e = DecimalFloat::fromDD(
                DD::difference(DecimalFloat::toDD(r.elements[at(r.columns, i, j)]), DecimalFloat::toDD(p)));
            result.matrix.elements.push_back(e.value);
            result.overflow = result.overflow || e.overflow;
        }
    }
    return result;
}

} // namespace vexor
