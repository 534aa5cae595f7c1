/*
 * Applies one arithmetic operator, or a sign change, to every element of a matrix. The three
 * combining functions differ only in where each operand comes from: build walks the elements,
 * apply combines a pair in double-double, and the result is rounded.
 */
#include "matrix/Elementwise.h"

#include "numbers/DD.h"

#include <cstddef>

namespace vexor {

namespace {

DD apply(const DD& a, const DD& b, ElementOperator op) noexcept {
    switch (op) {
    case ElementOperator::add: return DD::sum(a, b);
    case ElementOperator::subtract: return DD::difference(a, b);
    case ElementOperator::multiply: return DD::product(a, b);
    case ElementOperator::divide: break;
    }
    // Division is done here, after the switch, so every path returns a value.
    return DD::quotient(a, b);
}

// A fresh result of the operand's shape, filled by `element(k)`.
template <typename Element>
MatrixResult build(const Matrix& shape, Element element) {
    MatrixResult result;
    result.matrix.rows = shape.rows;
    result.matrix.columns = shape.columns;
    result.matrix.elements.reserve(shape.elements.size());
    for (std::size_t k = 0; k < shape.elements.size(); ++k) {
        const DecimalFloat::Rounded r = DecimalFloat::fromDD(element(k));
        result.matrix.elements.push_back(r.value);
        // One overflowing element marks the whole result, and the remaining elements are still
        // computed.
        result.overflow = result.overflow || r.overflow;
    }
    return result;
}

} // namespace

MatrixResult combineMatrices(const Matrix& y, const Matrix& x, ElementOperator op) {
    // The same k indexes both matrices, so x needs as many elements as y.
    return build(y, [&](std::size_t k) {
        return apply(DecimalFloat::toDD(y.elements[k]), DecimalFloat::toDD(x.elements[k]), op);
    });
}

MatrixResult combineWithNumber(const Matrix& y, const DecimalFloat& x, ElementOperator op) {
    // Converted once, outside the loop over the elements.
    const DD b = DecimalFloat::toDD(x);
    return build(y, [&](std::size_t k) { return apply(DecimalFloat::toDD(y.elements[k]), b, op); });
}

MatrixResult combineNumberWith(const DecimalFloat& y, const Matrix& x, ElementOperator op) {
    const DD a = DecimalFloat::toDD(y);
    return build(x, [&](std::size_t k) { return apply(a, DecimalFloat::toDD(x.elements[k]), op); });
}

Matrix negatedElements(const Matrix& x) {
    Matrix result = x;
    for (DecimalFloat& e : result.elements) e = e.negated();
    return result;
}

} // namespace vexor
