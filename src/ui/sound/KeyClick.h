#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>

namespace vexor {

// The key click, synthesized rather than loaded: 40 ms of 16-bit mono audio
// at 44100 samples per second in a WAV (RIFF) container of 3572 bytes, all
// integers little-endian. The sound is a 950 Hz tone dying away with a 7 ms
// time constant plus a burst of high-passed noise dying away with 2.2 ms;
// the noise comes from a fixed seed, so the click is the same on every
// launch. Full scale is 26000, leaving headroom below the 16-bit limit.
namespace keyclick {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSampleCount = 1764;
inline constexpr int kHeaderSize = 44;
inline constexpr int kWavSize = kHeaderSize + 2 * kSampleCount;

// The samples of the click.
const std::array<std::int16_t, kSampleCount>& samples();

// The complete WAV file (built once).
const QByteArray& wav();

} // namespace keyclick
} // namespace vexor
