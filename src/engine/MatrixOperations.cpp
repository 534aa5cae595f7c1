#include "engine/FunctionRules.h"
#include "engine/MatrixGlue.h"
#include "engine/Owners.h"
#include "engine/Skip.h"
#include "matrix/Decomposition.h"
#include "matrix/Elementwise.h"
#include "matrix/Norms.h"
#include "matrix/Products.h"
#include "matrix/Transforms.h"

namespace vexor {

namespace {

using CalcError = Calculator::CalcError;

int elementCount(int rows, int columns) { return rows * columns; }

bool isSquare(const Matrix& m) { return m.rows == m.columns; }

// The result matrix as its descriptor shows it before the operation, for the
// display while the key is held.
void showResultDescriptor(Calculator& c) {
    const Matrix& r = matrixAt(c, c.resultMatrix);
    c.transient = Calculator::Transient::Descriptor{c.resultMatrix, r.rows, r.columns, r.pivots.has_value()};
}

// The result matrix receives `m` after the memory check (error 10).
void storeResult(Calculator& c, Matrix m) {
    requireRoomFor(c, c.resultMatrix, static_cast<int>(m.elements.size()));
    matrixAt(c, c.resultMatrix) = std::move(m);
}

// Two-operand stack effect: LAST X takes X, X the result descriptor (real),
// and the stack drops on both halves.
void dropToResult(Calculator& c) {
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value::descriptor(c.resultMatrix);
    c.xi = DecimalFloat::zero();
    c.y = c.z;
    c.z = c.t;
    c.yi = c.zi;
    c.zi = c.ti;
}

// One-operand stack effect: LAST X takes X, X the value; xi and the other
// levels stay.
void replaceX(Calculator& c, const Value& value) {
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = value;
}

// A 1 x 1 matrix whose element is zero: dividing by it stores a result and
// then fails.
bool isZeroOneByOne(const Matrix& m) { return m.rows == 1 && m.columns == 1 && m.elements[0].isZero(); }

void storeResultWithOverflow(Calculator& c, MatrixResult r) {
    storeResult(c, std::move(r.matrix));
    noteOverflow(c, r.overflow);
}

// Y and X both name matrices.
void matrixWithMatrix(Calculator& c, ElementOperator op) {
    const int yk = c.y.matrixIndex();
    const int xk = c.x.matrixIndex();
    const Matrix& y = matrixAt(c, yk);
    const Matrix& x = matrixAt(c, xk);
    switch (op) {
    case ElementOperator::add:
    case ElementOperator::subtract:
        if (y.rows != x.rows || y.columns != x.columns) throw CalcError(ErrorCode::improperMatrixArgument);
        storeResultWithOverflow(c, combineMatrices(y, x, op));
        return;
    case ElementOperator::multiply:
        if (x.rows != y.columns || c.resultMatrix == xk || c.resultMatrix == yk)
            throw CalcError(ErrorCode::improperMatrixArgument);
        requireRoomFor(c, c.resultMatrix, elementCount(y.rows, x.columns));
        storeResult(c, product(y, x));
        return;
    case ElementOperator::divide: break;
    }
    // Y / X is the solution of the system A(X) . result = A(Y); A(X) keeps
    // its decomposition, so a second division by it starts from there.
    if (!isSquare(x) || y.rows != x.rows || c.resultMatrix == xk) throw CalcError(ErrorCode::improperMatrixArgument);
    if (isZeroOneByOne(x)) {
        Matrix copy = y;
        copy.pivots.reset();
        storeResult(c, std::move(copy));
        throw CalcError(ErrorCode::improperMathematics);
    }
    requireRoomFor(c, c.resultMatrix, static_cast<int>(y.elements.size()));
    const Decomposition lu = decompose(x);
    Matrix solution = solveWith(lu, y);
    storeResult(c, std::move(solution));
    matrixAt(c, xk) = decompositionRecord(lu);
}

// Y names a matrix, X holds a number.
void matrixWithNumber(Calculator& c, ElementOperator op) {
    const Matrix& y = matrixAt(c, c.y.matrixIndex());
    const DecimalFloat& x = *c.x.number();
    if (op == ElementOperator::divide && x.isZero()) throw CalcError(ErrorCode::improperMathematics);
    requireRoomFor(c, c.resultMatrix, static_cast<int>(y.elements.size()));
    storeResultWithOverflow(c, combineWithNumber(y, x, op));
}

// Y holds a number, X names a matrix; y / X is y times the inverse of X.
void numberWithMatrix(Calculator& c, ElementOperator op) {
    const DecimalFloat& y = *c.y.number();
    const Matrix& x = matrixAt(c, c.x.matrixIndex());
    if (op != ElementOperator::divide) {
        requireRoomFor(c, c.resultMatrix, static_cast<int>(x.elements.size()));
        storeResultWithOverflow(c, combineNumberWith(y, x, op));
        return;
    }
    if (!isSquare(x)) throw CalcError(ErrorCode::improperMatrixArgument);
    if (isZeroOneByOne(x)) {
        Matrix zero;
        zero.rows = 1;
        zero.columns = 1;
        zero.elements = {DecimalFloat::zero()};
        storeResult(c, std::move(zero));
        throw CalcError(ErrorCode::improperMathematics);
    }
    requireRoomFor(c, c.resultMatrix, static_cast<int>(x.elements.size()));
    storeResult(c, inverseWith(decompose(x), y));
}

// Replaces the matrix named in X by a rearrangement of it, in place; only
// the expanded form needs more memory.
template <typename Transform>
void transformInX(Calculator& c, bool evenRows, bool evenColumns, Transform transform) {
    const int k = c.x.matrixIndex();
    if (k < 0) throw CalcError(ErrorCode::improperMatrixArgument);
    const Matrix& m = matrixAt(c, k);
    if ((evenRows && m.rows % 2 != 0) || (evenColumns && m.columns % 2 != 0))
        throw CalcError(ErrorCode::improperMatrixArgument);
    Matrix changed = transform(m);
    requireRoomFor(c, k, static_cast<int>(changed.elements.size()));
    matrixAt(c, k) = std::move(changed);
}

// MATRIX 5 and 6 need descriptors in Y and X, neither naming the result.
void requireTwoOperands(const Calculator& c) {
    const int yk = c.y.matrixIndex();
    const int xk = c.x.matrixIndex();
    if (yk < 0 || xk < 0 || c.resultMatrix == yk || c.resultMatrix == xk)
        throw CalcError(ErrorCode::improperMatrixArgument);
}

void transposedProductOperation(Calculator& c) {
    requireTwoOperands(c);
    const Matrix& y = matrixAt(c, c.y.matrixIndex());
    const Matrix& x = matrixAt(c, c.x.matrixIndex());
    if (y.rows != x.rows) throw CalcError(ErrorCode::improperMatrixArgument);
    requireRoomFor(c, c.resultMatrix, elementCount(y.columns, x.columns));
    storeResult(c, transposedProduct(y, x));
}

void residualOperation(Calculator& c) {
    requireTwoOperands(c);
    const Matrix& y = matrixAt(c, c.y.matrixIndex());
    const Matrix& x = matrixAt(c, c.x.matrixIndex());
    const Matrix& r = matrixAt(c, c.resultMatrix);
    if (y.columns != x.rows || r.rows != y.rows || r.columns != x.columns)
        throw CalcError(ErrorCode::improperMatrixArgument);
    storeResultWithOverflow(c, residual(r, y, x));
}

// MATRIX 7 and 8. With a number in X they only test for a descriptor: LAST X
// takes X and a program skips its next line.
void normOperation(Calculator& c, bool frobenius, bool inProgram) {
    const int k = c.x.matrixIndex();
    if (k < 0) {
        c.lastX = c.x;
        c.lastXi = c.xi;
        skipNextLine(c, inProgram);
        return;
    }
    const Matrix& m = matrixAt(c, k);
    const DecimalFloat::Rounded norm = frobenius ? frobeniusNorm(m) : rowNorm(m);
    replaceX(c, Value(norm.value));
    noteOverflow(c, norm.overflow);
}

// MATRIX 9: the determinant into X; the result matrix receives the LU form.
void determinantOperation(Calculator& c) {
    const int k = c.x.matrixIndex();
    if (k < 0) throw CalcError(ErrorCode::improperMatrixArgument);
    const Matrix& m = matrixAt(c, k);
    if (!isSquare(m)) throw CalcError(ErrorCode::improperMatrixArgument);
    requireRoomFor(c, c.resultMatrix, static_cast<int>(m.elements.size()));
    const Decomposition lu = decompose(m);
    const DecimalFloat determinant = determinantOf(lu);
    storeResult(c, decompositionRecord(lu));
    replaceX(c, Value(determinant));
}

} // namespace

// The four arithmetic keys with a descriptor in X or Y. Keyed, the result
// matrix's descriptor shows while the key is held, also when the operation
// fails; only a matrix divided by the number 0 shows its error at once. A
// line carried out by SST runs at the key's release, when nothing is held
// any more, so it shows nothing either.
void matrixArithmetic(Calculator& c, ElementOperator op, bool inProgram) {
    const bool yMatrix = !c.y.isNumber();
    const bool xMatrix = !c.x.isNumber();
    const bool divisionByZero = op == ElementOperator::divide && yMatrix && !xMatrix && c.x.number()->isZero();
    if (!inProgram && !divisionByZero) showResultDescriptor(c);
    if (yMatrix && xMatrix) matrixWithMatrix(c, op);
    else if (yMatrix) matrixWithNumber(c, op);
    else numberWithMatrix(c, op);
    dropToResult(c);
}

// 1/x of a descriptor: the inverse goes to the result matrix; A(X) itself is
// decomposed on a copy and stays as it was.
void matrixInverse(Calculator& c, bool inProgram) {
    const Matrix& x = matrixAt(c, c.x.matrixIndex());
    if (!isSquare(x)) throw CalcError(ErrorCode::improperMatrixArgument);
    const Calculator::Transient before = Calculator::Transient::Descriptor{
        c.resultMatrix, matrixAt(c, c.resultMatrix).rows, matrixAt(c, c.resultMatrix).columns,
        matrixAt(c, c.resultMatrix).pivots.has_value()};
    requireRoomFor(c, c.resultMatrix, static_cast<int>(x.elements.size()));
    storeResult(c, inverseWith(decompose(x), DecimalFloat::one()));
    replaceX(c, Value::descriptor(c.resultMatrix));
    if (!inProgram) c.transient = before;
}

void matrixToPartitioned(Calculator& c) { transformInX(c, false, true, complexToPartitioned); }

void matrixToComplex(Calculator& c) { transformInX(c, true, false, partitionedToComplex); }

void matrixTransformOrProduct(Calculator& c, int function, bool inProgram) {
    // MATRIX 5, 6 and 9 show the result's descriptor as it was, while the
    // key is held, once they have succeeded from the keyboard.
    const Matrix& r = matrixAt(c, c.resultMatrix);
    const Calculator::Transient::Descriptor before{c.resultMatrix, r.rows, r.columns, r.pivots.has_value()};
    switch (function) {
    case 2: transformInX(c, true, false, partitionedToExpanded); return;
    case 3: transformInX(c, false, true, expandedToPartitioned); return;
    case 4: transformInX(c, false, false, transposed); return;
    case 5:
        transposedProductOperation(c);
        dropToResult(c);
        break;
    case 6:
        residualOperation(c);
        dropToResult(c);
        break;
    case 7: normOperation(c, false, inProgram); return;
    case 8: normOperation(c, true, inProgram); return;
    case 9: determinantOperation(c); break;
    default: return;
    }
    if (!inProgram) c.transient = before;
}

void negateMatrix(Calculator& c) {
    Matrix& m = matrixAt(c, c.x.matrixIndex());
    m = negatedElements(m);
}

} // namespace vexor
