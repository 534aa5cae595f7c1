#pragma once

#include <array>
#include <cstdint>

namespace vexor::Firmware {

// The thirteen significant digits of ln(1 + 10^-j), j = 0 ... 6: the steps of
// the shift-and-add exponential and logarithm.
inline constexpr std::array<std::uint64_t, 7> kLogTable{
    6'931'471'805'600ULL, 9'531'017'980'433ULL, 9'950'330'853'168ULL, 9'995'003'330'835ULL,
    9'999'500'033'331ULL, 9'999'950'000'333ULL, 9'999'995'000'003ULL};

// The thirteen significant digits of arctan(10^-j), j = 1 ... 6, the angles of
// the pseudo-rotations. Entry 0 never contributes.
inline constexpr std::array<std::uint64_t, 7> kAtanTable{0ULL,
                                                         9'966'865'249'116ULL,
                                                         9'999'666'686'665ULL,
                                                         9'999'996'666'669ULL,
                                                         9'999'999'966'667ULL,
                                                         9'999'999'999'667ULL,
                                                         9'999'999'999'997ULL};

} // namespace vexor::Firmware
