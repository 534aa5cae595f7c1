#pragma once

#include "ScratchFolder.h"
#include "engine/Calculator.h"

#include <string>
#include <string_view>
#include <vector>

namespace vexor::test {

// Words separated by blanks.
std::vector<std::string> words(std::string_view text);

// A calculator after the tokens, run as the runner runs them (each token
// must be valid; no step bound is reached).
Calculator afterTokens(std::string_view tokens);

// What one run of the command line gave.
struct CliResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the command line on the arguments (words separated by blanks, or
// given one by one) with `input` as standard input.
CliResult run(std::string_view arguments, const std::string& input = "");
CliResult run(const std::vector<std::string>& arguments, const std::string& input = "");

// Program keys used by several tests (key names, run from a new calculator):
// LBL A, GTO A - a loop that never ends.
inline constexpr std::string_view kEndlessLoop = "shiftG rs shiftF sst sqrt gto sqrt shiftG rs";
// LBL A, 2, ENTER, RTN - GSB A leaves 2 in X.
inline constexpr std::string_view kTwoProgram = "shiftG rs shiftF sst sqrt d2 enter shiftG gsb shiftG rs";

} // namespace vexor::test
