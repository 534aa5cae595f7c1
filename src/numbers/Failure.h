#pragma once

#include <exception>

namespace vexor::Firmware {

// A domain error of the numeric routines: the square root of a negative
// number, the logarithm of zero, a division by zero, a pole. The calculator
// shows it as "Error" with this code; every numeric failure is code 0.
// Overflow is never a failure: results clamp and report an overflow flag.
struct Failure : std::exception {
    int code = 0;

    explicit Failure(int failureCode = 0) noexcept : code(failureCode) {}
    const char* what() const noexcept override { return "improper mathematical operation"; }
};

} // namespace vexor::Firmware
