#include "engine/Calculator.h"

#include "engine/Listing.h"

#include <cstdio>

namespace vexor {

int programBytes(const Calculator& calculator) noexcept {
    int bytes = 0;
    for (const Calculator::Instruction& line : calculator.program) bytes += byteSize(line.op, line.user);
    return bytes;
}

int programRegisters(const Calculator& calculator) noexcept {
    return (programBytes(calculator) + Calculator::kBytesPerRegister - 1) / Calculator::kBytesPerRegister;
}

int solverRegisters(const Calculator& calculator) noexcept {
    if (calculator.integrate) return Calculator::kIntegrateRegisters;
    if (calculator.solve) return Calculator::kSolveRegisters;
    return 0;
}

int freeRegisters(const Calculator& calculator) noexcept {
    int elements = 0;
    for (const Matrix& matrix : calculator.matrices) elements += matrix.rows * matrix.columns;
    const int imaginaryStack = isComplexMode(calculator) ? Calculator::kImaginaryStackRegisters : 0;
    // Registers 0 ... dataRegisters store numbers; the rest of the pool is shared.
    const int shared = Calculator::kRegisterCount - 1 - calculator.dataRegisters;
    return shared - programRegisters(calculator) - elements - imaginaryStack - solverRegisters(calculator);
}

std::string memoryReport(const Calculator& calculator) {
    const int bytes = programBytes(calculator);
    const int registers = programRegisters(calculator);
    const int bytesLeft = registers * Calculator::kBytesPerRegister - bytes;
    // Each count takes two places, padded on the left with a blank; counts of
    // a well-formed calculator never need more.
    char text[48];
    std::snprintf(text, sizeof text, "%2d %2d %2d-%d", calculator.dataRegisters, freeRegisters(calculator), registers,
                  bytesLeft);
    return text;
}

} // namespace vexor
