// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's file: a tape read back gives the same lines and the same whole
// state behind each; damaged documents are refused with a reason; more
// lines than the bound keep the newest.

#include "persistence/TapeFile.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace vexor {
namespace {

void keyLine(Tape& tape, Calculator& c, Key key) {
    const Keystroke keystroke = keystrokeOf(c, key);
    press(c, key);
    releaseHeldKey(c);
    tape.keystroke(keystroke, c);
}

// A tape of `lines` lines of arithmetic, a marker among them.
void fill(Tape& tape, std::size_t lines) {
    Calculator c;
    press(c, Key::d2);
    press(c, Key::enter);
    for (std::size_t i = 0; i < lines; ++i) {
        keyLine(tape, c, i % 3 == 0 ? Key::sqrt : (i % 3 == 1 ? Key::enter : Key::add));
        if (i == 5) tape.marker("half way");
    }
}

TEST(TapeFile, ReadBackGivesTheSameLinesAndStates) {
    Tape tape;
    fill(tape, 40);
    Tape back;
    ASSERT_TRUE(back.restore(decodeTape(encodeTape(tape.saved()))));
    ASSERT_EQ(back.size(), tape.size());
    for (std::size_t i = 0; i < tape.size(); ++i) {
        EXPECT_EQ(tapeText(back.line(i)), tapeText(tape.line(i)));
        EXPECT_EQ(back.keysOf(i), tape.keysOf(i));
        const std::optional<Calculator> was = tape.stateAfter(i);
        const std::optional<Calculator> is = back.stateAfter(i);
        ASSERT_EQ(was.has_value(), is.has_value()) << i;
        if (was) {
            EXPECT_TRUE(*was == *is) << i;
        }
    }
}

TEST(TapeFile, MoreLinesThanTheBoundKeepTheNewest) {
    Tape tape;
    fill(tape, Tape::kMaxLines + 7); // the marker gone too
    // The lines the tape still replays from, before its first, shown again:
    // a tape as a larger bound could have written it.
    Tape::Saved saved = decodeTape(encodeTape(tape.saved()));
    ASSERT_GT(saved.records.size(), Tape::kMaxLines);
    saved.first = 0;
    Tape back;
    ASSERT_TRUE(back.restore(saved));
    EXPECT_EQ(back.size(), Tape::kMaxLines);
    EXPECT_EQ(tapeText(back.line(0)), tapeText(tape.line(0)));
    const std::optional<Calculator> oldest = back.stateAfter(0);
    ASSERT_TRUE(oldest.has_value());
    EXPECT_TRUE(*oldest == *tape.stateAfter(0));
}

struct Damage {
    const char* name;
    std::function<void(nlohmann::json&)> harm;
    const char* reason;
};

class TapeFileDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(TapeFileDamage, IsRefusedWithItsReason) {
    Tape tape;
    fill(tape, 20);
    nlohmann::json document = nlohmann::json::parse(encodeTape(tape.saved()));
    GetParam().harm(document);
    try {
        decodeTape(document.dump());
        FAIL() << "read";
    } catch (const TapeDecodingError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reason), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TapeFileDamage,
    ::testing::Values(
        Damage{"notAnObject", [](nlohmann::json& d) { d = nlohmann::json::array(); }, "not a tape document"},
        Damage{"laterVersion", [](nlohmann::json& d) { d["version"] = 2; }, "another version"},
        Damage{"noVersion", [](nlohmann::json& d) { d.erase("version"); }, "no version"},
        Damage{"noLines", [](nlohmann::json& d) { d.erase("lines"); }, "not a tape document"},
        Damage{"lineNotObject", [](nlohmann::json& d) { d["lines"][3] = 7; }, "line 4 is not a line"},
        Damage{"unknownKind", [](nlohmann::json& d) { d["lines"][2]["kind"] = "poem"; }, "line 3 is of no known kind"},
        Damage{"missingX", [](nlohmann::json& d) { d["lines"][1].erase("x"); }, "line 2 has no proper \"x\""},
        Damage{"unknownKey", [](nlohmann::json& d) { d["lines"][1]["keys"][0] = "teleport"; }, "line 2 names a key"},
        Damage{"negativeSteps", [](nlohmann::json& d) { d["lines"][1]["steps"] = -4; },
               "line 2 has no proper \"steps\""},
        Damage{"damagedState", [](nlohmann::json& d) { d["lines"][0]["state"]["places"] = 42; },
               "the calculator kept with line 1 cannot be read"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TapeFile, TextThatIsNoJsonIsRefused) {
    EXPECT_THROW(decodeTape("{\"version\":1,\"first\":0,\"lines\":["), TapeDecodingError);
    EXPECT_THROW(decodeTape(""), TapeDecodingError);
}

TEST(TapeFile, LinesThatCannotStandAreNotRestored) {
    Tape tape;
    fill(tape, 20);
    Tape::Saved saved = decodeTape(encodeTape(tape.saved()));
    saved.records[0].copy.reset(); // the first line loses the state everything replays from
    Tape back;
    EXPECT_FALSE(back.restore(saved));
    EXPECT_EQ(back.size(), 0U);
}

} // namespace
} // namespace vexor
