#pragma once

#include <exception>

namespace vexor::Firmware {

// A domain error of the numeric routines: the square root of a negative
// number, the logarithm of zero, a division by zero, a pole. The calculator
// shows every one of them as "Error 0", the improper mathematical operation.
// Overflow is never a failure: results clamp and report an overflow flag.
struct Failure : std::exception {
    static constexpr int code = 0; // the error number the calculator shows

    Failure() noexcept = default;
    const char* what() const noexcept override { return "improper mathematical operation"; }
};

} // namespace vexor::Firmware
