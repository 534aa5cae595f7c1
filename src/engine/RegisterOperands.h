#pragma once

#include "engine/Calculator.h"
#include "engine/Operands.h"
#include "engine/Value.h"

#include <cstdint>

namespace vexor {

// Where a register operand leads: a storage register, the index register I,
// or one element of a matrix.
struct StorageLocation {
    enum class Kind : std::uint8_t { storage, index, element };

    Kind kind = Kind::storage;
    int number = 0; // storage: the register, 0 ... dataRegisters; element: the matrix, 0-4
    int row = 0;    // element only: 1 ... rows
    int column = 0; // element only: 1 ... columns

    friend bool operator==(const StorageLocation&, const StorageLocation&) = default;
};

// The integer value of I: the integer part of the magnitude of the number in
// I, so that -12.7 gives 12. I holding a matrix descriptor raises CalcError 1;
// a magnitude too large for a machine integer raises CalcError 3.
int indexMagnitude(const Calculator& calculator);

// Resolves a register operand without changing anything:
// - direct n: register n; n above dataRegisters raises CalcError 3;
// - I: the index register;
// - (i): with a matrix descriptor in I, that matrix's element addressed by
//   R0 and R1 (below); otherwise the register numbered by the integer value
//   of I (CalcError 3 when it does not convert or is above dataRegisters);
// - a matrix letter: that matrix's element addressed by R0 and R1.
StorageLocation resolveRegister(const Calculator& calculator, const Register& reg);

// The element of matrix m (0-4) addressed by the row register R0 and the
// column register R1. Either holding a matrix descriptor raises CalcError 1;
// each is truncated toward zero with its sign, and a row or column that does
// not fit a machine integer or lies outside 1 ... rows (columns) of the
// matrix's current dimensions raises CalcError 3 (so does any element of a
// matrix dimensioned 0 x 0).
StorageLocation elementLocation(const Calculator& calculator, int matrix);

// The value at a resolved location. Never fails.
Value readLocation(const Calculator& calculator, const StorageLocation& location);

// Writes a value to a resolved location. A storage register and I accept a
// number or a matrix descriptor; a matrix element accepts only a number
// (CalcError 1 for a descriptor, raised before anything is written).
void writeLocation(Calculator& calculator, const StorageLocation& location, const Value& value);

// The user-mode advance after a STO or RCL of an element: the column register
// moves on by one, wrapping to column 1 of the next row, and from the last
// element back to row 1, column 1. R0 and R1 receive the new row and column.
// Yields true when the advance wrapped back to the first element (a program
// then skips its next line). Never fails.
bool advanceRowAndColumn(Calculator& calculator, const StorageLocation& element);

} // namespace vexor
