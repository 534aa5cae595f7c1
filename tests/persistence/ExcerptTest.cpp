// SPDX-License-Identifier: GPL-3.0-or-later
// Outside text as messages quote it: short, and with every byte that would
// not print as itself escaped.

#include "persistence/Excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace vexor {
namespace {

struct ExcerptRow {
    // Becomes part of the test's name, so it must be unique and use only characters GoogleTest
    // accepts there.
    const char* name;
    // A std::string and not a char pointer, so that a row can hold a NUL byte in the middle of its
    // text.
    std::string text;
    std::string shown;
};

class Excerpts : public ::testing::TestWithParam<ExcerptRow> {};

TEST_P(Excerpts, EscapeWhatWouldNotPrint) { EXPECT_EQ(excerpt(GetParam().text), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Text, Excerpts,
    ::testing::Values(ExcerptRow{"PlainTextStays", "STO + .3", "STO + .3"},
                      ExcerptRow{"TerminalTitleSequence", "\033]0;owned\007", "\\x1B]0;owned\\x07"},
                      ExcerptRow{"NulByteDoesNotCutTheText", std::string("a\0b", 3), "a\\x00b"},
                      ExcerptRow{"LineEndsAndTabs", "a\tb\r\nc", "a\\tb\\r\\nc"},
                      ExcerptRow{"BackslashIsDoubled", "a\\x41", "a\\\\x41"},
                      ExcerptRow{"DeleteByte", "a\x7F", "a\\x7F"},
                      ExcerptRow{"Utf8Stays", "x\xC2\xB2 \xE2\x88\x9A", "x\xC2\xB2 \xE2\x88\x9A"},
                      ExcerptRow{"InvalidUtf8Bytes", "\xFF\xC3(\xE2\x82", "\\xFF\\xC3(\\xE2\\x82"},
                      ExcerptRow{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
                      ExcerptRow{"EncodedSurrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
                      ExcerptRow{"C1ControlCsi",
                                 "\xC2\x9B"
                                 "2J",
                                 "\\u{009B}2J"},
                      ExcerptRow{"RightToLeftOverride",
                                 "abc\xE2\x80\xAE"
                                 "fed",
                                 "abc\\u{202E}fed"},
                      ExcerptRow{"ByteOrderMark", "\xEF\xBB\xBFx", "\\u{FEFF}x"},
                      ExcerptRow{"SixtyCharactersWhole", std::string(60, 'x'), std::string(60, 'x')},
                      ExcerptRow{"SixtyOneCut", std::string(61, 'x'), std::string(60, 'x') + "\xE2\x80\xA6"},
                      ExcerptRow{"CutCountsCharactersNotBytes", std::string(30, 'x') + std::string(40, '\033'),
                                 std::string(30, 'x') +
                                     [] {
                                         // The limit counts characters of the source: 30 letters
                                         // leave room for 30 of the 40 escape bytes, though these
                                         // take 120 bytes once written out.
                                         std::string escapes;
                                         for (int i = 0; i < 30; ++i) escapes += "\\x1B";
                                         return escapes;
                                     }() +
                                     "\xE2\x80\xA6"},
                      ExcerptRow{"CutNeverSplitsACharacter", std::string(59, 'x') + "\xE2\x88\x9A\xE2\x88\x9A",
                                 std::string(59, 'x') + "\xE2\x88\x9A\xE2\x80\xA6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Printable, KeepsAllOfALongNameButEscapesIt) {
    // Far longer than the 60 characters an excerpt keeps, so any cut would show in the comparison.
    const std::string name = "/home/user/" + std::string(200, 'n') + "\033[31m.json";
    EXPECT_EQ(printable(name), "/home/user/" + std::string(200, 'n') + "\\x1B[31m.json");
}

TEST(Excerpt, FourMegabytesGiveAShortLine) {
    const std::string huge(std::size_t{4} << 20, '\033');
    EXPECT_LE(excerpt(huge).size(), 4 * kExcerptLength + 3);
}

} // namespace
} // namespace vexor
