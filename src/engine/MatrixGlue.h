#pragma once

#include "engine/Calculator.h"
#include "engine/Fn.h"
#include "engine/Op.h"

// The engine side of the matrices, split by what it touches. Every function
// checks everything before it writes, so a failure (Calculator::CalcError)
// leaves the matrices, the registers and the stack as they were, with the two
// divisions by a 1 x 1 zero matrix as the only exceptions (they write the
// result matrix, then raise error 0).

namespace vexor {

// The matrix k (0-4) of the calculator.
inline Matrix& matrixAt(Calculator& c, int k) { return c.matrices[static_cast<std::size_t>(k)]; }
inline const Matrix& matrixAt(const Calculator& c, int k) { return c.matrices[static_cast<std::size_t>(k)]; }

// The matrix named by the descriptor in I; error 11 when I holds a number.
int matrixInIndex(const Calculator& c);

// Error 10 unless the free registers cover matrix k growing to `elements`
// elements (shrinking always fits).
void requireRoomFor(const Calculator& c, int k, int elements);

// MatrixStorage.cpp: dimensioning, whole-matrix store and recall, the result
// matrix, elements by explicit row and column, MATRIX 0 and MATRIX 1.
void dimensionMatrix(Calculator& c, int k);
void recallDimensions(Calculator& c, int k);
void storeMatrix(Calculator& c, int k);
void pushDescriptor(Calculator& c, int k);
void storeResultMatrix(Calculator& c);
void accessElement(Calculator& c, std::optional<int> matrix, bool store, bool inProgram);
void clearMatrices(Calculator& c);
void resetRowAndColumn(Calculator& c);

// MatrixOperations.cpp: MATRIX 2 to 9 and CHS of a descriptor (the functions
// with a descriptor operand are in Owners.h).
void matrixTransformOrProduct(Calculator& c, int function, bool inProgram);
void negateMatrix(Calculator& c);

} // namespace vexor
