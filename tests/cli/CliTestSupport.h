#pragma once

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

// A fresh directory for files of one test, removed with its contents by the
// destructor.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

// Program keys used by several tests (key names, run from a new calculator):
// LBL A, GTO A - a loop that never ends.
inline constexpr std::string_view kEndlessLoop = "shiftG rs shiftF sst sqrt gto sqrt shiftG rs";
// LBL A, 2, ENTER, RTN - GSB A leaves 2 in X.
inline constexpr std::string_view kTwoProgram = "shiftG rs shiftF sst sqrt d2 enter shiftG gsb shiftG rs";

} // namespace vexor::test
