#pragma once

#include "engine/Calculator.h"
#include "engine/Engine.h"
#include "engine/Key.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexor::test {

// Keys from their case names separated by blanks: "d1 enter d2".
std::vector<Key> keys(std::string_view names);

// One full stroke of each key: press, then the release.
void stroke(Calculator& calculator, std::string_view names);

// The display as one line: each cell's character, then "," when its comma is
// lit, else "." when its point is lit.
std::string displayText(const DisplayCells& cells);
std::string displayText(const Calculator& calculator);

// A number written with its ten-digit mantissa and the power of ten of the
// first digit: number(false, 1234500000, 3) is 1234.5.
DecimalFloat number(bool negative, std::uint64_t mantissa, std::int64_t exponent);
// Sets the temporary display. Out of line on purpose: assigning the optional
// variant inline in a test body trips a false uninitialised-use warning of
// the compiler.
void setTransient(Calculator& calculator, Calculator::Transient transient);

// A small whole number.
DecimalFloat whole(std::int64_t n);

} // namespace vexor::test
