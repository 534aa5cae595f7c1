#include "engine/Calculator.h"

#include "engine/Listing.h"

#include <cstdio>

namespace vexor {

int programBytes(const Calculator& calculator) noexcept {
    int bytes = 0;
    for (const Calculator::Instruction& line : calculator.program) bytes += byteSize(line.op, line.user);
    return bytes;
}

int programRegisters(const Calculator& calculator) noexcept { return (programBytes(calculator) + 6) / 7; }

int solverRegisters(const Calculator& calculator) noexcept {
    if (calculator.integrate) return 23;
    if (calculator.solve) return 5;
    return 0;
}

int matrixRegisters(const Calculator& calculator) noexcept {
    int elements = 0;
    for (const Matrix& matrix : calculator.matrices) elements += matrix.rows * matrix.columns;
    return elements;
}

int imaginaryStackRegisters(const Calculator& calculator) noexcept { return calculator.flags[8] ? 5 : 0; }

int freeRegisters(const Calculator& calculator) noexcept {
    return 65 - calculator.dataRegisters - programRegisters(calculator) - matrixRegisters(calculator) -
           imaginaryStackRegisters(calculator) - solverRegisters(calculator);
}

std::string memoryReport(const Calculator& calculator) {
    const int bytes = programBytes(calculator);
    const int registers = (bytes + 6) / 7;
    const int bytesLeft = registers * 7 - bytes;
    // Each count takes two places, padded on the left with a blank; counts of
    // a well-formed calculator never need more.
    char text[48];
    std::snprintf(text, sizeof text, "%2d %2d %2d-%d", calculator.dataRegisters, freeRegisters(calculator), registers,
                  bytesLeft);
    return text;
}

} // namespace vexor
