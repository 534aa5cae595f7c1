/*
 * Computes the key click once, on first use, and keeps it both as raw samples and as complete WAV
 * bytes. The WAV is a header followed by the same sample table, so the two forms always agree. The
 * accessors return references to static data that last until the program exits.
 */
#include "ui/sound/KeyClick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexor::keyclick {

namespace {

std::array<std::int16_t, kSampleCount> synthesize() {
    std::array<std::int16_t, kSampleCount> out{};
    std::uint64_t s = 364;
    double previousNoise = 0;
    for (int i = 0; i < kSampleCount; ++i) {
        // A 64-bit linear congruential step that wraps on overflow; its top 31 bits are used, as
        // the low bits of such a generator repeat quickly.
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        const double noise = static_cast<double>(s >> 33) / 1073741824.0 - 1.0; // [-1, 1)
        const double highPassed = noise - previousNoise;                        // first difference takes the rumble out
        previousNoise = noise;
        const double t = static_cast<double>(i) / kSampleRate;
        const double tone = 0.45 * std::sin(2 * std::numbers::pi * 950 * t) * std::exp(-t / 0.007);
        const double burst = 0.8 * 0.5 * highPassed * std::exp(-t / 0.0022);
        // The parts are bounded by 0.45 and 0.8, together 1.25, so the clamp holds the scaled
        // sample within 26000 either way.
        const double v = std::clamp(tone + burst, -1.0, 1.0);
        out[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::trunc(v * 26000));
    }
    return out;
}

void put16(QByteArray& bytes, std::uint16_t value) {
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>(value >> 8));
}

void put32(QByteArray& bytes, std::uint32_t value) {
    put16(bytes, static_cast<std::uint16_t>(value & 0xffff));
    put16(bytes, static_cast<std::uint16_t>(value >> 16));
}

QByteArray buildWav() {
    constexpr std::uint32_t dataSize = 2 * kSampleCount;
    QByteArray bytes;
    bytes.reserve(kWavSize);
    bytes.append("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes: 36 + 3528 = 3564 of 3572.
    put32(bytes, 36 + dataSize);
    bytes.append("WAVE", 4);
    bytes.append("fmt ", 4);
    put32(bytes, 16); // format chunk size
    put16(bytes, 1);  // PCM
    put16(bytes, 1);  // mono
    put32(bytes, kSampleRate);
    put32(bytes, kSampleRate * 2); // bytes per second
    put16(bytes, 2);               // bytes per frame
    put16(bytes, 16);              // bits per sample
    bytes.append("data", 4);
    put32(bytes, dataSize);
    // The cast keeps the two's complement bits: -2 becomes 0xfffe, written as fe ff.
    for (const std::int16_t sample : samples()) put16(bytes, static_cast<std::uint16_t>(sample));
    return bytes;
}

} // namespace

const std::array<std::int16_t, kSampleCount>& samples() {
    static const std::array<std::int16_t, kSampleCount> table = synthesize();
    return table;
}

const QByteArray& wav() {
    static const QByteArray bytes = buildWav();
    return bytes;
}

} // namespace vexor::keyclick
