#pragma once

#include "engine/Op.h"

namespace vexor {

// True when every operand of op lies in the range the key-sequence decoder
// produces: digits, flags, tests, MATRIX functions and display places 0-9,
// labels 0-24, matrices 0-4, storage registers 0-19, program lines 0-999.
// A record restored from outside (the saved state) uses this to refuse
// operands the calculator could never have keyed.
bool hasKeyableOperands(const Op& op) noexcept;

// True for operations that a program line can hold: the stored kind, not the
// keyboard-only one (Op.h), whose listings are empty.
bool isProgrammable(const Op& op) noexcept;

} // namespace vexor
