// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Calculator.h"

#include <optional>
#include <string>
#include <vector>

namespace vexor::program {

// One line of program memory as the program view shows it: the three
// columns of the exported listing (ProgramListing.h) and what the view sets
// apart.
struct ProgramLine {
    std::string number;   // "012", "012u" for a line keyed in user mode
    std::string codes;    // "42 21 11"
    std::string mnemonic; // "LBL A"
    bool label = false;   // a LBL line, where a subroutine starts
    // The line a GTO or GSB of a label goes to (the label search from the
    // line after it, with wrap-around); nothing for other lines and for a
    // label that is not in memory.
    std::optional<int> target;
    friend bool operator==(const ProgramLine&, const ProgramLine&) = default;
};

// Every line of the program, line 1 first, split from the listing the
// export writes.
std::vector<ProgramLine> programLines(const std::vector<Calculator::Instruction>& program);

} // namespace vexor::program
