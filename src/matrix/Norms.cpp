/*
 * Reduces a matrix to one magnitude, carrying each sum in double-double so that rounding to ten
 * digits happens once, at the return.
 */
#include "matrix/Norms.h"

#include "matrix/MatrixNumbers.h"
#include "numbers/DD.h"

namespace vexor {

namespace {

// The high parts decide and the low parts only break a tie, so both values must be normalized.
bool less(const DD& a, const DD& b) noexcept { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }

} // namespace

DecimalFloat::Rounded rowNorm(const Matrix& m) {
    DD largest{};
    for (int i = 0; i < m.rows; ++i) {
        DD sum{};
        for (int j = 0; j < m.columns; ++j) {
            sum = DD::sum(sum, DecimalFloat::toDD(m.elements[matrixpath::at(m.columns, i, j)].magnitude()));
        }
        if (less(largest, sum)) largest = sum;
    }
    return DecimalFloat::fromDD(largest);
}

DecimalFloat::Rounded frobeniusNorm(const Matrix& m) {
    DD sum{};
    for (const DecimalFloat& e : m.elements) {
        const DD d = DecimalFloat::toDD(e);
        sum = DD::sum(sum, DD::product(d, d));
    }
    return DecimalFloat::fromDD(DD::squareRoot(sum));
}

} // namespace vexor
