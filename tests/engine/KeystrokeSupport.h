#pragma once

#include "ShortestText.h"
#include "engine/Calculator.h"

#include <string>
#include <string_view>

// Helpers for keystroke scenarios: numbers written as text, the keys that
// type them, and the stack as one line of text to compare against a table.

namespace vexor::test {

// "1.5", "-2.318026086e-2", "7e99": the number rounded once to ten digits.
DecimalFloat decimal(std::string_view text);

// A value with its imaginary part: "1", "1+2i", "0-5i", "A" for a matrix
// descriptor of matrix A.
std::string valueText(const Value& value, const DecimalFloat& imaginary = DecimalFloat::zero());

// "X Y Z T | LASTX" with imaginary parts where they are not zero.
std::string stackText(const Calculator& calculator);

// The key names that type a number given as text: "-1.5e-3" gives
// "d1 dot d5 chs eex chs d3" (the mantissa's sign before EEX).
std::string numberKeys(std::string_view text);

// The calculator after the keys of `names` (blank-separated key names),
// each pressed and released, starting from `start`.
Calculator afterKeys(std::string_view names, Calculator start = {});

} // namespace vexor::test
