// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RegisterFacts.h"

#include "engine/NumberText.h"

#include <string_view>

namespace vexor {

namespace {

using Group = RegisterFact::Group;

std::string matrixName(int matrix) { return std::string(1, static_cast<char>('A' + matrix)); }

std::string valueText(const Value& value) {
    if (const DecimalFloat* number = value.number()) return numberText(*number);
    return "matrix " + matrixName(value.matrixIndex());
}

// A stack level or LAST X with its imaginary part while complex mode is on.
std::string stackText(const Calculator& c, const Value& value, const DecimalFloat& imaginary) {
    const DecimalFloat* number = value.number();
    if (number != nullptr && isComplexMode(c)) return complexText(*number, imaginary);
    return valueText(value);
}

// R0-R9, R.0-R.9 as the keys name them; the registers beyond, which only
// (i) reaches, by their number.
std::string registerName(int r) {
    if (r < 10) return "R" + std::to_string(r);
    if (r < 20) return "R." + std::to_string(r - 10);
    return "R" + std::to_string(r);
}

std::string count(int n) { return std::to_string(n); }

} // namespace

std::vector<RegisterFact> registerFacts(const Calculator& c, MatrixElements elements) {
    std::vector<RegisterFact> facts;
    facts.reserve(48);
    const auto add = [&facts](Group group, std::string name, std::string value) {
        facts.push_back({group, std::move(name), std::move(value)});
    };

    add(Group::stack, "X", stackText(c, c.x, c.xi));
    add(Group::stack, "Y", stackText(c, c.y, c.yi));
    add(Group::stack, "Z", stackText(c, c.z, c.zi));
    add(Group::stack, "T", stackText(c, c.t, c.ti));
    add(Group::stack, "LASTX", stackText(c, c.lastX, c.lastXi));

    for (int r = 0; r <= c.dataRegisters && r < Calculator::kRegisterCount; ++r) {
        add(Group::storage, registerName(r), valueText(c.registers[static_cast<std::size_t>(r)]));
    }
    add(Group::index, "I", valueText(c.indexRegister));

    for (int m = 0; m < Calculator::kMatrixCount; ++m) {
        const Matrix& matrix = c.matrices[static_cast<std::size_t>(m)];
        add(Group::matrix, matrixName(m),
            count(matrix.rows) + "x" + count(matrix.columns) + (matrix.pivots ? " LU" : ""));
        if (elements == MatrixElements::omitted) continue;
        // Row order: element (r, c) is the next one in the record. A record
        // restored from outside is checked for its shape, but a short one
        // must still not be read past its end.
        std::size_t at = 0;
        for (int row = 1; row <= matrix.rows; ++row) {
            for (int column = 1; column <= matrix.columns; ++column, ++at) {
                const std::string value = at < matrix.elements.size() ? numberText(matrix.elements[at]) : "";
                add(Group::element, matrixName(m) + "(" + count(row) + "," + count(column) + ")", value);
            }
        }
    }
    add(Group::matrix, "RESULT", matrixName(c.resultMatrix));

    std::string flags;
    for (int f = 0; f < Calculator::kFlagCount; ++f) {
        if (!c.flags[static_cast<std::size_t>(f)]) continue;
        if (!flags.empty()) flags += ' ';
        flags += count(f);
    }
    add(Group::flags, "FLAGS", flags);

    add(Group::memory, "MEM.DATA", count(c.dataRegisters));
    add(Group::memory, "MEM.FREE", count(freeRegisters(c)));
    add(Group::memory, "MEM.PROGRAM", count(programRegisters(c)));
    add(Group::memory, "MEM.PROGRAMBYTES", count(programBytes(c)));
    add(Group::memory, "MEM.MATRICES", count(matrixRegisters(c)));
    add(Group::memory, "MEM.COMPLEX", count(imaginaryStackRegisters(c)));
    add(Group::memory, "MEM.SOLVER", count(solverRegisters(c)));
    return facts;
}

std::string factLine(const RegisterFact& fact) { return fact.name + "\t" + fact.value; }

} // namespace vexor
