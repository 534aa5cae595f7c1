#pragma once

#include "engine/LCD.h"

#include <string_view>

namespace vexor {

// A compact way to write display cells for tools and tests. The first
// character is the sign cell, each following character fills the next cell,
// and "." or "," lights the decimal point or comma of the cell before it
// (so "-1.234567-89" is a negative number with exponent -89, and
// " 001-42,21,11" a program line). Characters after the eleventh cell are
// ignored; a mark before any cell is ignored. Annunciators stay off.
LCD displayFromText(std::string_view text);

} // namespace vexor
