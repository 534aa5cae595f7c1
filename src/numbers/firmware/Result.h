#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/firmware/Working.h"

namespace vexor::Firmware {

// What a function hands back to the engine: the real and imaginary parts,
// each rounded once to ten digits, and the overflow flag, true when either
// part went beyond 9.999999999 x 10^99 and was clamped (the engine sets
// flag 9). A real function leaves the imaginary part zero.
//
// Failures are not part of the result: a domain error throws Failure (code 0)
// out of the function, and the engine catches it where the keyboard or a
// program step runs the function. Overflow is never a failure.
struct Result {
    DecimalFloat re;
    DecimalFloat im;
    bool overflow = false;

    friend bool operator==(const Result&, const Result&) = default;
};

// A complex argument: (real part, imaginary part).
struct Complex {
    DecimalFloat re;
    DecimalFloat im;

    friend bool operator==(const Complex&, const Complex&) = default;
};

// Rounds the working parts once and collects the overflow flag.
inline Result finish(const Working& re, const Working& im = Working{}) noexcept {
    const DecimalFloat::Rounded r = roundToTen(re);
    const DecimalFloat::Rounded i = roundToTen(im);
    return {r.value, i.value, r.overflow || i.overflow};
}

} // namespace vexor::Firmware
