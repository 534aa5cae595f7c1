// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Tape.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vexor {

// Lines of the tape as plain text: one per line, "instruction<TAB>X" (a
// marker as "# text"), each ending in a newline.
std::string tapeAsText(const Tape& tape, const std::vector<std::size_t>& rows);

// The whole tape as CSV (RFC 4180, CRLF line ends): a header row, then one
// row per line: time (UTC, ISO 8601), instruction, X as displayed, and X
// with all its digits. A field another program could take for a formula
// (it begins with =, +, -, @ or a control character) is written with a
// leading apostrophe in the instruction column, where the user's own text
// goes; X columns are numbers and stay as they are.
std::string tapeAsCsv(const Tape& tape);

} // namespace vexor
