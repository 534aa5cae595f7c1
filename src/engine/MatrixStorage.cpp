#include "engine/Engine.h"
#include "engine/FunctionRules.h"
#include "engine/MatrixGlue.h"

#include <cstdint>

namespace vexor {

namespace {

using CalcError = Calculator::CalcError;

DecimalFloat wholeNumber(int n) { return DecimalFloat::normalize(false, static_cast<UInt128>(n), 0).value; }

// The integer part of the magnitude of a stack value: a descriptor is
// improper matrix use, a value too large to convert is `failure`.
std::int64_t integerOf(const Value& v, ErrorCode failure) {
    const DecimalFloat* number = v.number();
    if (number == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    const std::optional<std::int64_t> n = DecimalFloat::integerMagnitude(*number);
    if (!n) throw CalcError(failure);
    return *n;
}

} // namespace

int matrixInIndex(const Calculator& c) {
    const int k = c.indexRegister.matrixIndex();
    if (k < 0) throw CalcError(ErrorCode::improperMatrixArgument);
    return k;
}

void requireRoomFor(const Calculator& c, int k, int elements) {
    const int growth = elements - static_cast<int>(matrixAt(c, k).elements.size());
    if (growth > 0 && growth > freeRegisters(c)) throw CalcError(ErrorCode::insufficientMemory);
}

// DIM: rows from Y, columns from X. The elements keep their row-order
// sequence, not their positions; new ones are zero. A zero dimension empties
// the matrix and frees its registers.
void dimensionMatrix(Calculator& c, int k) {
    const std::int64_t rows = integerOf(c.y, ErrorCode::insufficientMemory);
    const std::int64_t columns = integerOf(c.x, ErrorCode::insufficientMemory);
    if (rows > Matrix::kMaxDimension || columns > Matrix::kMaxDimension) throw CalcError(ErrorCode::insufficientMemory);
    const int count = static_cast<int>(rows * columns);
    requireRoomFor(c, k, count);
    Matrix& m = matrixAt(c, k);
    m.elements.resize(static_cast<std::size_t>(count), DecimalFloat::zero());
    m.rows = count == 0 ? 0 : static_cast<int>(rows);
    m.columns = count == 0 ? 0 : static_cast<int>(columns);
    m.pivots.reset();
}

// RCL DIM: rows into X by the push rule, then one more unconditional lift
// for the columns; Y holds the rows and X the columns.
void recallDimensions(Calculator& c, int k) {
    const Matrix& m = matrixAt(c, k);
    const int columns = m.columns;
    push(c, Value(wholeNumber(m.rows)), DecimalFloat::zero());
    liftUnconditionally(c);
    c.x = Value(wholeNumber(columns));
    c.xi = DecimalFloat::zero();
}

// STO MATRIX: a descriptor copies that matrix (LU form included), a number
// fills every element and removes the LU form.
void storeMatrix(Calculator& c, int k) {
    const int j = c.x.matrixIndex();
    if (j == k) return;
    if (j >= 0) {
        requireRoomFor(c, k, static_cast<int>(matrixAt(c, j).elements.size()));
        matrixAt(c, k) = matrixAt(c, j);
        return;
    }
    Matrix& m = matrixAt(c, k);
    for (DecimalFloat& e : m.elements) e = *c.x.number();
    m.pivots.reset();
}

void pushDescriptor(Calculator& c, int k) { push(c, Value::descriptor(k), DecimalFloat::zero()); }

void storeResultMatrix(Calculator& c) {
    const int k = c.x.matrixIndex();
    if (k < 0) throw CalcError(ErrorCode::improperMatrixArgument);
    c.resultMatrix = k;
}

// STO g and RCL g: the row in Y, the column in X (magnitudes, so -1 counts as
// 1), the value to store in Z. Store drops the stack twice, leaving the
// stored value in X; recall puts the element in X and drops the stack once.
void accessElement(Calculator& c, std::optional<int> matrix, bool store, bool inProgram) {
    const int k = matrix ? *matrix : matrixInIndex(c);
    const Matrix& m = matrixAt(c, k);
    const std::int64_t row = integerOf(c.y, ErrorCode::improperRegister);
    const std::int64_t column = integerOf(c.x, ErrorCode::improperRegister);
    if (row < 1 || column < 1 || row > m.rows || column > m.columns) throw CalcError(ErrorCode::improperRegister);
    const std::size_t at = static_cast<std::size_t>((row - 1) * m.columns + (column - 1));
    if (store) {
        const DecimalFloat* value = c.z.number();
        if (value == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
        matrixAt(c, k).elements[at] = *value;
        c.x = c.z;
        c.y = c.t;
        c.z = c.t;
        c.xi = c.zi;
        c.yi = c.ti;
        c.zi = c.ti;
    } else {
        c.x = Value(m.elements[at]);
        c.xi = DecimalFloat::zero();
        c.y = c.z;
        c.z = c.t;
        c.yi = c.zi;
        c.zi = c.ti;
    }
    if (!inProgram) c.transient = Calculator::Transient::Element{k, static_cast<int>(row), static_cast<int>(column)};
}

void clearMatrices(Calculator& c) {
    for (Matrix& m : c.matrices) m = Matrix{};
}

void resetRowAndColumn(Calculator& c) {
    if (c.dataRegisters < 1) throw CalcError(ErrorCode::improperRegister);
    c.registers[0] = Value(DecimalFloat::one());
    c.registers[1] = Value(DecimalFloat::one());
}

} // namespace vexor
