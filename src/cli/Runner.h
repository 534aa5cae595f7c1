#pragma once

#include "cli/Token.h"
#include "engine/Calculator.h"

#include <cstdint>

namespace vexor::cli {

// How a token's keys ended: normally, or with a running program stopped at
// the step bound.
enum class RunEnd { finished, stepBound };

inline constexpr std::uint64_t kDefaultMaxSteps = 10'000'000;

// Runs the program that is running, step after step with no pause (a PSE
// does not wait), until it stops by itself or `maxSteps` steps have been
// executed. At the bound the program is stopped as a key press stops it:
// not running, not pausing, no temporary display, no held-key action.
// Yields stepBound only when the bound stopped it.
// `steps`, when given, counts the steps executed.
RunEnd runProgram(Calculator& calculator, std::uint64_t maxSteps, std::uint64_t* steps = nullptr);

// Carries out one token on the calculator, as the keys would: every key-up
// releases the held key (a held R/S or GSB starts the run, a held SST steps)
// and then runs the program that is running, bounded by `maxSteps` steps
// after that key-up. Stops at the first key-up whose run reaches the bound.
RunEnd applyToken(Calculator& calculator, const Token& token, std::uint64_t maxSteps, std::uint64_t* steps = nullptr);

} // namespace vexor::cli
