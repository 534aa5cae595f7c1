/*
 * Seed arithmetic works on plain integers; only the last two functions touch the calculator,
 * setting its seed from X or pushing it as a number.
 */
#include "engine/Random.h"

#include "engine/Engine.h"
#include "engine/FunctionRules.h"
#include "engine/Owners.h"

namespace vexor {

namespace {

constexpr std::uint64_t kMultiplier = 1'574'352'261ULL;
constexpr std::uint64_t kIncrement = 1'017'980'433ULL;

} // namespace

std::uint64_t nextRandomSeed(std::uint64_t seed) noexcept {
    const UInt128 next = static_cast<UInt128>(seed % kRandomSeedModulus) * kMultiplier + kIncrement;
    return static_cast<std::uint64_t>(next % kRandomSeedModulus);
}

DecimalFloat randomNumber(std::uint64_t seed) noexcept {
    return DecimalFloat::normalize(false, seed % kRandomSeedModulus, -10).value;
}

std::uint64_t seedFromNumber(const DecimalFloat& x) noexcept {
    // The exponent is dropped, so 5 and 5000 both give 5000000000.
    if (x.exponent >= 0) return x.mantissa;
    // Bounds the loop below: at -10 the divisor, 10^10, already exceeds a ten-digit mantissa.
    if (x.exponent < -10) return 0;
    std::uint64_t divisor = 1;
    for (std::int64_t k = 0; k < -x.exponent; ++k) divisor *= 10;
    return x.mantissa / divisor;
}

void storeRandomSeed(Calculator& c) { c.randomSeed = seedFromNumber(numberInX(c)); }

// The seed is not stepped here, so repeated recalls push the same number.
void recallRandomSeed(Calculator& c) { push(c, Value(randomNumber(c.randomSeed)), DecimalFloat::zero()); }

} // namespace vexor
