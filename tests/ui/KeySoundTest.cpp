// The synthesized key click and the player pool.
#include "ui/sound/KeySound.h"
#include "ui/sound/KeyClick.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace vexor::test {
namespace {

// Builds the number from its lowest byte up, whatever the byte order of the machine: 44 AC 00 00
// in hex gives 44100. Going through unsigned char keeps a byte of 0x80 or more from being
// sign-extended into the higher bits. The caller must make sure that four bytes exist from at.
std::uint32_t le32(const QByteArray& b, int at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
// Gives the raw 16 bits; a caller that wants a signed sample casts the result, so 64007 becomes
// -1529.
std::uint16_t le16(const QByteArray& b, int at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// One header field. size decides which of value and tag is compared; the other is left as 0 or "".
struct HeaderField {
    const char* name;
    int offset;
    int size; // 2 or 4 for numbers, 0 for a four-letter tag
    std::uint32_t value;
    const char* tag;
};

class KeyClickHeader : public ::testing::TestWithParam<HeaderField> {};

TEST_P(KeyClickHeader, Field) {
    const QByteArray& wav = keyclick::wav();
    // Fatal, because the reads below index the array at fixed offsets and need the full header to
    // be there.
    ASSERT_EQ(wav.size(), 3572);
    const HeaderField& f = GetParam();
    if (f.size == 0) EXPECT_EQ(wav.mid(f.offset, 4), QByteArray(f.tag));
    else if (f.size == 2) EXPECT_EQ(le16(wav, f.offset), f.value);
    else EXPECT_EQ(le32(wav, f.offset), f.value);
}

// The sizes depend on each other: riffSize is the whole file less its first 8 bytes, 3572 - 8 =
// 3564, and dataSize is the file less 44 header bytes, 3528. byteRate is 44100 frames of 2 bytes,
// 88200. A change in click length must update all of these and the total above.
INSTANTIATE_TEST_SUITE_P(KeySound, KeyClickHeader,
                         ::testing::Values(HeaderField{"riff", 0, 0, 0, "RIFF"},
                                           HeaderField{"riffSize", 4, 4, 3564, ""},
                                           HeaderField{"wave", 8, 0, 0, "WAVE"}, HeaderField{"fmt", 12, 0, 0, "fmt "},
                                           HeaderField{"fmtSize", 16, 4, 16, ""}, HeaderField{"pcm", 20, 2, 1, ""},
                                           HeaderField{"channels", 22, 2, 1, ""}, HeaderField{"rate", 24, 4, 44100, ""},
                                           HeaderField{"byteRate", 28, 4, 88200, ""},
                                           HeaderField{"frameBytes", 32, 2, 2, ""}, HeaderField{"bits", 34, 2, 16, ""},
                                           HeaderField{"data", 36, 0, 0, "data"},
                                           HeaderField{"dataSize", 40, 4, 3528, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every sample against the table computed independently by
// tests/data/gen_key_click.py, both as synthesized and as written into the
// WAV data.
TEST(KeyClick, SamplesMatchTheReferenceTable) {
    std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/key_click.txt");
    ASSERT_TRUE(in) << "missing key_click.txt";
    const auto& samples = keyclick::samples();
    const QByteArray& wav = keyclick::wav();
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int index = 0;
        int expected = 0;
        fields >> index >> expected;
        // Checked before use, since the index comes from a text file and addresses both arrays.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, keyclick::kSampleCount);
        SCOPED_TRACE("sample " + std::to_string(index));
        EXPECT_EQ(samples[static_cast<std::size_t>(index)], expected);
        // Each sample takes two bytes after the header, so sample 3 starts 6 bytes into the data.
        // The cast restores the sign.
        EXPECT_EQ(static_cast<std::int16_t>(le16(wav, keyclick::kHeaderSize + 2 * index)), expected);
        ++rows;
    }
    // Without this count, an empty or shortened table would pass.
    EXPECT_EQ(rows, keyclick::kSampleCount);
}

TEST(KeyClick, FirstSamplesAndHeadroom) {
    const std::array<std::int16_t, 8> first{3294, -1529, -1724, 13658, -2710, 13279, 14611, 3029};
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keyclick::samples()[i], first[i]);
    }
    // The clamp never acts: no sample reaches full scale.
    for (const std::int16_t s : keyclick::samples()) {
        // The bound lies well inside the 16-bit limits of 32767 and -32768.
        EXPECT_LT(s, 26000);
        EXPECT_GT(s, -26000);
    }
}

TEST(KeySound, ClicksOnlyWhenEnabledAndNeverFails) {
    bool enabled = false;
    // The sound asks the lambda for the setting, so changing enabled below takes effect on the
    // same object. The flag is declared first and thus outlives the sound that refers to it.
    KeySound sound([&enabled] { return enabled; }, nullptr, QStringLiteral(VEXOR_AUDIO_MODULE_DIR));
    EXPECT_LE(sound.playerCount(), 4);
    sound.play();
    EXPECT_EQ(sound.queuedClicks(), 0);
    // Runs the event loop once so that work deferred by the disabled click, if there were any,
    // would show in the next two checks.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sound.outputsOpened()); // no audio module while clicks are off
    EXPECT_FALSE(sound.moduleLoaded());
    enabled = true;
    for (int i = 0; i < 6; ++i) sound.play(); // more clicks than players: the pool rotates
    EXPECT_EQ(sound.queuedClicks(), 6);
    EXPECT_FALSE(sound.outputsOpened()); // opened from the event loop, never in the key press
    QCoreApplication::processEvents();   // the queued clicks run, on a device or on none
    // Still 6 after the clicks have run: the counter is a running total, not the number waiting.
    EXPECT_EQ(sound.queuedClicks(), 6);
    EXPECT_TRUE(sound.outputsOpened());
    EXPECT_TRUE(sound.moduleLoaded());
    EXPECT_LE(sound.playerCount(), 4);
}

} // namespace
} // namespace vexor::test
