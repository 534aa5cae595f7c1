#pragma once

#include "engine/Calculator.h"
#include "engine/Op.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vexor::test {

// number(false, 2000000000, 0) is 2.
DecimalFloat number(bool negative, std::uint64_t mantissa, std::int64_t exponent);
Extended extended(bool negative, std::uint64_t mantissa, std::int64_t exponent);

// What decodeState says of document: the message it refuses it with, or
// kDecoded when it takes it.
inline constexpr const char* kDecoded = "(decoded)";
std::string refusal(const std::string& document);

// Every operation that can be a program line, each case at least once and
// each payload shape (optional present and absent, every Register and
// Dimension case) at least once.
std::vector<Op> everyStorableOp();
// The operations that act at once and are never stored.
std::vector<Op> everyUnstoredOp();

// A sound calculator in which every optional is present and no field has its
// default: a matrix with pivots, a SOLVE and an integration in progress, the
// number being keyed with an exponent, an error, a held action, a temporary
// display, and a program of everyStorableOp(). The return stack holds line
// numbers only, so that removing the SOLVE or integration keeps it sound.
Calculator everyOptionalCalculator();

// A new calculator with optionals at values that are easy to lose: error 0,
// fAfterPrefix false, the exponent "00", a descriptor of E in X, and the
// step held action. Out of line: built inline in a test body it trips a false
// uninitialised-use warning of the compiler.
Calculator unusualOptionalsCalculator();

} // namespace vexor::test
