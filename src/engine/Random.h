#pragma once

#include "numbers/DecimalFloat.h"

#include <cstdint>

namespace vexor {

// The random-number generator: a seed below 10^10 stepped by a linear
// congruence modulo 10^10. The number shown is the seed x 10^-10.

// Every seed is below this.
inline constexpr std::uint64_t kRandomSeedModulus = 10'000'000'000ULL;

// The next seed: (seed x 1 574 352 261 + 1 017 980 433) mod 10^10.
std::uint64_t nextRandomSeed(std::uint64_t seed) noexcept;

// seed x 10^-10, a number in [0, 1) of at most ten digits.
DecimalFloat randomNumber(std::uint64_t seed) noexcept;

// The seed STO RAN# takes from a number: its ten mantissa digits as an
// integer when the exponent is 0 or more, those digits divided by
// 10^-exponent (truncated) for exponents -1 to -10, and 0 below that. The
// sign is ignored.
std::uint64_t seedFromNumber(const DecimalFloat& x) noexcept;

} // namespace vexor
