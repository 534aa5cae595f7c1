// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Calculator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

// Everything the calculator holds in its registers, as rows of a name and a
// value in text: what the registers view shows and what vexor-cli
// --registers prints, one row per line.
//
// Numbers are written by numberText (NumberText.h): all ten digits the
// calculator keeps, a point as the decimal mark and "e" before a power of
// ten, whatever the display format or the locale; in complex mode the stack
// and LAST X read "a+bi" or "a-bi". A matrix descriptor reads "matrix A".
//
// The rows, in this order:
//   X Y Z T LASTX                      the stack and LAST X
//   R0 ... R9 R.0 ... R.9 R20 ... R65  the storage registers that exist now
//                                      (0 up to the highest, DIM (i))
//   I                                  the index register
//   A ... E                            each matrix's rows x columns ("2x3",
//                                      "0x0" when not dimensioned; " LU"
//                                      added while it holds its LU form)
//   A(1,1) ...                         the elements in row order, when asked
//   RESULT                             the result matrix ("A")
//   FLAGS                              the set flags, blank separated ("" for none)
//   MEM.DATA                           the highest storage register
//   MEM.FREE                           registers free in the pool
//   MEM.PROGRAM MEM.PROGRAMBYTES       registers and bytes the program takes
//   MEM.MATRICES                       registers the matrix elements take
//   MEM.COMPLEX                        registers the imaginary stack takes
//   MEM.SOLVER                         registers SOLVE or integration take
// The six MEM counts other than MEM.PROGRAMBYTES add up to the pool's 65.
struct RegisterFact {
    enum class Group : std::uint8_t { stack, storage, index, matrix, element, flags, memory };
    Group group;
    std::string name;
    std::string value;
    friend bool operator==(const RegisterFact&, const RegisterFact&) = default;
};

enum class MatrixElements : std::uint8_t { omitted, listed };

std::vector<RegisterFact> registerFacts(const Calculator& calculator, MatrixElements elements);

// A row as one line of text: the name, a tab, the value (no line end).
std::string factLine(const RegisterFact& fact);

} // namespace vexor
