// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/program/ProgramLines.h"

#include "engine/Labels.h"
#include "persistence/ProgramListing.h"

#include <string_view>
#include <variant>

namespace vexor::program {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// A listing line: "012u" or "012 ", a space, the key codes (single spaces
// between them), at least two spaces, the mnemonic.
ProgramLine split(std::string_view text) {
    ProgramLine line;
    const bool user = text.size() > 3 && text[3] == 'u';
    line.number = std::string(text.substr(0, user ? 4 : 3));
    const std::string_view rest = text.size() > 5 ? text.substr(5) : std::string_view();
    const std::size_t gap = rest.find("  ");
    line.codes = std::string(trimmed(rest.substr(0, gap)));
    if (gap != std::string_view::npos) line.mnemonic = std::string(trimmed(rest.substr(gap)));
    return line;
}

std::optional<int> labelOf(const Op& op) {
    if (const auto* gto = std::get_if<Op::Gto>(&op.base())) return gto->label;
    if (const auto* gsb = std::get_if<Op::Gsb>(&op.base())) return gsb->label;
    return std::nullopt;
}

} // namespace

std::vector<ProgramLine> programLines(const std::vector<Calculator::Instruction>& program) {
    std::vector<ProgramLine> lines;
    lines.reserve(program.size());
    const std::string text = writeListing(program);
    std::string_view rest = text;
    bool header = true;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view row = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (header) {
            header = false; // the format's header line
            continue;
        }
        lines.push_back(split(row));
    }
    // Only the program matters to the label search.
    Calculator probe;
    probe.program = program;
    for (std::size_t i = 0; i < lines.size() && i < program.size(); ++i) {
        const Op& op = program[i].op;
        lines[i].label = std::holds_alternative<Op::Label>(op.base());
        if (const std::optional<int> label = labelOf(op)) {
            probe.pc = static_cast<int>(i) + 2; // a running GTO points past itself
            try {
                lines[i].target = findLabel(probe, *label);
            } catch (const Calculator::CalcError&) {
                // No such label: the line links nowhere.
            }
        }
    }
    return lines;
}

} // namespace vexor::program
