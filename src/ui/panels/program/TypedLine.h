// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Calculator.h"
#include "engine/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexor::program {

// A program line typed in the program view, read with the listing's grammar
// (ProgramListing.h): key codes with an optional mnemonic after them
// ("44 1", "44 1 STO 1", "u 44 43 11"), or a mnemonic alone as the listing
// writes it ("STO 1", "LBL A"), optionally after the prefix key that starts
// it ("f LBL A", "g RTN") and the user mark ("u STO g A"). Letter case and
// spacing do not matter.
struct TypedLine {
    Calculator::Instruction instruction;
    std::vector<Key> keys; // the keys that store it in program mode, prefixes included
};

// The line, or why it is none (the importer's reason, without its "line N:").
std::variant<TypedLine, std::string> readTypedLine(std::string_view text);

// The keys that store the line's instruction with user mode as given: in
// user mode f exchanges with the plain press of the five letter keys.
// Nothing when no such keys are found.
std::optional<std::vector<Key>> keysInMode(const TypedLine& line, bool userMode);

// Why the calculator cannot take `line` after its current line, in the
// importer's words; empty when it can. The calculator is not changed.
std::string refusalToInsert(const Calculator& calculator, const Calculator::Instruction& line);

} // namespace vexor::program
