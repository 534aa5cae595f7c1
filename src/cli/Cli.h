#pragma once

#include "cli/Runner.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexor::cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInternal = 1;  // a fault of the program itself, reported on stderr
inline constexpr int kExitUsage = 2;     // bad arguments, unknown token, unreadable state, failed save
inline constexpr int kExitStepBound = 3; // a running program reached --max-steps

// The command line, parsed.
struct Options {
    std::optional<std::string> stateFile;
    std::optional<std::string> saveFile;
    std::optional<std::string> importProgram; // listing that replaces program memory before the tokens
    std::optional<std::string> exportProgram; // where the listing goes after the tokens; "-": stdout
    std::optional<std::string> tapeFile;      // where the tape goes after the tokens; "-": stdout
    bool json = false;
    bool registers = false; // print the register facts after the run
    bool trace = false;
    bool help = false;
    bool version = false;
    std::uint64_t maxSteps = kDefaultMaxSteps;
    std::vector<std::string> tokens; // empty or a lone "-": read them from stdin
};

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// Parses the arguments after the program name. Options may stand anywhere,
// as "--state FILE" or "--state=FILE"; "--" ends them. Throws UsageError for
// an unknown option, a missing value or a --max-steps that is not a whole
// number.
Options parseOptions(std::span<const std::string> arguments);

// The usage text printed by --help.
std::string usageText();

// The whole runner: parses the arguments, reads tokens from `in` when the
// arguments hold none (or a lone "-"), runs them and writes the output to
// `out` and messages to `err`. Yields the exit status.
int runCli(std::span<const std::string> arguments, std::istream& in, std::ostream& out, std::ostream& err);

} // namespace vexor::cli
