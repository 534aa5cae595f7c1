#pragma once

#include "engine/Calculator.h"
#include "engine/Op.h"

#include <optional>
#include <string>

namespace vexor {

// Whether a calculator read from a saved state is one the calculator itself
// could have produced. The engine indexes registers, flags, matrices and
// program lines with the numbers it finds in the record and trusts every
// number to be in its one normal form, so a damaged or hand-edited document
// must be refused rather than run. Values inside their ranges are left as
// they are; nothing is repaired.
//
// The rules, each naming the field it refuses:
// - every DecimalFloat in the one normal form: ten digits (10^9 to
//   10^10 - 1) with exponent -99 to 99, or the zero (false, 0, 0); every
//   Extended thirteen digits or that zero, exponent within +-9999;
// - a Value's matrix descriptor, resultMatrix and every matrix number 0-4;
// - dataRegisters 1-65, places 0-9, randomSeed below 10^10, error 0-11;
// - each matrix well formed: rows and columns both 0 or both 1-64, exactly
//   rows x columns elements, pivots only as an LU form has them;
// - program lines only of operations that can be stored, with operands the
//   keys can produce (digits, flags, tests and places 0-9, labels 0-24,
//   registers 0-19, matrices 0-4);
// - pc from 0 to two past the last line (a run stopped right after its last
//   line, or after a final skip, leaves it there);
// - the return stack: line numbers 0 to one past the last line (a GSB on
//   the last line returns there), at most seven of them, and the SOLVE (-1)
//   and integration (-2) markers only while that SOLVE or integration is
//   active;
// - SOLVE and integration records with their label line a line of the
//   program and their resume line at most one past the last, allowance 0-3,
//   awaiting 0-2, level 0-9. (Editing program memory ends a suspended SOLVE
//   or integration and drops the pending returns, so no stored line number
//   outlives the program it was taken from.)
// - entryKeys without `on`; the number being keyed made of at most ten
//   digits and one point, its exponent exactly two digits;
// - a temporary display whose text fits the ten cells and whose matrix,
//   row and column numbers are in range;
// - no more memory in use than the pool holds (free registers not negative).
//
// Yields a message naming the first problem found, or nothing when sound.
std::optional<std::string> findDamage(const Calculator& calculator);

// The same rules for one program line's operation: a message, or nothing
// when the operation can be a program line as it is.
std::optional<std::string> findDamage(const Op& op);

// The longest program memory can hold: every register of the pool but the
// two storage registers that always stay (0 and 1), each of one-byte lines.
inline constexpr int kMaxProgramLines = (Calculator::kRegisterCount - 2) * Calculator::kBytesPerRegister;

} // namespace vexor
