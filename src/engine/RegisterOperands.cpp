/*
 * Turns a register operand into a concrete location, then reads or writes there. resolveRegister
 * and elementLocation do the range checks using I, R0, R1 and the current dimensions; readLocation
 * and writeLocation index directly, so a location must be used before any of these change.
 * advanceRowAndColumn overwrites R0 and R1, so it belongs after the access it follows.
 */
#include "engine/RegisterOperands.h"

#include <climits>
#include <optional>

namespace vexor {

namespace {

using CalcError = Calculator::CalcError;

// A number that must be a machine integer: truncated toward zero with its
// sign; too large raises error 3.
int truncatedInteger(const DecimalFloat& x) {
    const std::optional<std::int64_t> whole = DecimalFloat::integerMagnitude(x);
    // The bound is tested before narrowing, and any magnitude that passes can also be negated
    // without overflow.
    if (!whole || *whole > INT_MAX) throw CalcError(ErrorCode::improperRegister);
    const int magnitude = static_cast<int>(*whole);
    return x.negative ? -magnitude : magnitude;
}

// The row or column register, which must hold a number.
int addressRegister(const Calculator& c, int reg) {
    const DecimalFloat* value = c.registers[static_cast<std::size_t>(reg)].number();
    if (value == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    return truncatedInteger(*value);
}

StorageLocation storage(const Calculator& c, std::int64_t number) {
    // dataRegisters is the highest valid number, not a count, so the upper bound is inclusive.
    // Testing in 64 bits keeps a large value from wrapping onto a valid register.
    if (number < 0 || number > c.dataRegisters) throw CalcError(ErrorCode::improperRegister);
    return {StorageLocation::Kind::storage, static_cast<int>(number), 0, 0};
}

} // namespace

int indexMagnitude(const Calculator& c) {
    const DecimalFloat* i = c.indexRegister.number();
    if (i == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    const int value = truncatedInteger(*i);
    return value < 0 ? -value : value;
}

StorageLocation elementLocation(const Calculator& c, int matrix) {
    const Matrix& m = c.matrices[static_cast<std::size_t>(matrix)];
    // Both registers are read (and a descriptor in either refused) before the
    // range is looked at.
    const int row = addressRegister(c, 0);
    const int column = addressRegister(c, 1);
    // Rows and columns count from 1, so a 0 in R0 or R1 is refused; for a 2 x 3 matrix the last
    // accepted pair is 2, 3.
    if (row < 1 || row > m.rows || column < 1 || column > m.columns) throw CalcError(ErrorCode::improperRegister);
    return {StorageLocation::Kind::element, matrix, row, column};
}

StorageLocation resolveRegister(const Calculator& c, const Register& reg) {
    // The cases are positions in the variant, so reordering its alternatives would select the
    // wrong branch.
    switch (reg.index()) {
    case 0: return storage(c, std::get<Register::Direct>(reg.base()).number);
    case 1: return {StorageLocation::Kind::index, 0, 0, 0};
    case 2: {
        const int matrix = c.indexRegister.matrixIndex();
        if (matrix >= 0) return elementLocation(c, matrix);
        const DecimalFloat& i = *c.indexRegister.number();
        const std::optional<std::int64_t> whole = DecimalFloat::integerMagnitude(i);
        if (!whole) throw CalcError(ErrorCode::improperRegister);
        return storage(c, *whole);
    }
    default: return elementLocation(c, std::get<Register::Matrix>(reg.base()).matrix);
    }
}

Value readLocation(const Calculator& c, const StorageLocation& location) {
    switch (location.kind) {
    case StorageLocation::Kind::storage: return c.registers[static_cast<std::size_t>(location.number)];
    case StorageLocation::Kind::index: return c.indexRegister;
    case StorageLocation::Kind::element: break;
    }
    const Matrix& m = c.matrices[static_cast<std::size_t>(location.number)];
    // Elements lie row by row from offset 0: in a 2 x 3 matrix, row 2, column 1 is at (2 - 1) * 3
    // + 1 - 1 = 3.
    return Value(m.elements[static_cast<std::size_t>((location.row - 1) * m.columns + location.column - 1)]);
}

void writeLocation(Calculator& c, const StorageLocation& location, const Value& value) {
    switch (location.kind) {
    case StorageLocation::Kind::storage: c.registers[static_cast<std::size_t>(location.number)] = value; return;
    case StorageLocation::Kind::index: c.indexRegister = value; return;
    case StorageLocation::Kind::element: break;
    }
    const DecimalFloat* number = value.number();
    if (number == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    Matrix& m = c.matrices[static_cast<std::size_t>(location.number)];
    m.elements[static_cast<std::size_t>((location.row - 1) * m.columns + location.column - 1)] = *number;
}

bool advanceRowAndColumn(Calculator& c, const StorageLocation& element) {
    const Matrix& m = c.matrices[static_cast<std::size_t>(element.number)];
    // The step starts from the element just accessed, not from a fresh reading of R0 and R1.
    int row = element.row;
    int column = element.column + 1;
    if (column > m.columns) {
        column = 1;
        row += 1;
        if (row > m.rows) row = 1;
    }
    c.registers[0] = Value(DecimalFloat::normalize(false, static_cast<UInt128>(row), 0).value);
    c.registers[1] = Value(DecimalFloat::normalize(false, static_cast<UInt128>(column), 0).value);
    // In a 2 x 3 matrix, 1, 3 moves to 2, 1 and gives false, while 2, 3 moves to 1, 1 and gives
    // true. A 1 x 1 matrix wraps on each advance.
    return row == 1 && column == 1;
}

} // namespace vexor
