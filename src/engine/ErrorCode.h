#pragma once

#include "numbers/Failure.h"

#include <cstdint>
#include <optional>

namespace vexor {

// The errors the calculator shows, by the number on its display ("Error 4").
// Number 9 belongs to the self-test and is never raised by an operation. The
// underlying type holds any number a saved state may give, so that one
// outside this list is refused by its value (StateIntegrity), never wrapped.
enum class ErrorCode : int {
    improperMathematics = 0,     // a numeric routine fails (the numbers' Failure)
    improperMatrixUse = 1,       // a matrix descriptor where a number is needed
    improperStatistics = 2,      // too few or degenerate statistics data
    improperRegister = 3,        // register, element or I value out of range
    improperLineOrLabel = 4,     // missing label, line beyond the end, memory full
    nestingTooDeep = 5,          // GSB with seven returns pending
    improperFlag = 6,            // a flag number from I above 9
    recursiveSolve = 7,          // SOLVE or integration inside itself
    noRootFound = 8,             // SOLVE gives up
    insufficientMemory = 10,     // not enough free registers
    improperMatrixArgument = 11, // dimensions that do not fit, no descriptor
};

// The largest number an error can show.
inline constexpr int kLargestErrorNumber = 11;

// The number the display shows for the error.
constexpr int errorNumber(ErrorCode code) noexcept { return static_cast<int>(code); }
constexpr std::optional<int> errorNumber(const std::optional<ErrorCode>& code) noexcept {
    if (!code) return std::nullopt;
    return errorNumber(*code);
}

static_assert(Firmware::Failure::code == errorNumber(ErrorCode::improperMathematics),
              "a numeric failure shows as the improper mathematical operation");

} // namespace vexor
