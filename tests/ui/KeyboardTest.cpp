#include "ui/legends/Keyboard.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vexor {
namespace {

using namespace keyboard;

TEST(KeyTable, EveryKeyOnceInKeyOrderOnDistinctCells) {
    const auto& keyFaceList = keyFaces();
    std::set<std::pair<int, int>> places;
    for (std::size_t i = 0; i < keyFaceList.size(); ++i) {
        SCOPED_TRACE(std::string(keyName(keyFaceList[i].key)));
        EXPECT_EQ(static_cast<std::size_t>(keyFaceList[i].key), i);
        EXPECT_TRUE(places.insert({keyFaceList[i].row, keyFaceList[i].col}).second) << "cell used twice";
        EXPECT_GE(keyFaceList[i].row, 0);
        EXPECT_LE(keyFaceList[i].row, 3);
        EXPECT_GE(keyFaceList[i].col, 0);
        EXPECT_LE(keyFaceList[i].col, 9);
        EXPECT_EQ(&keyFace(keyFaceList[i].key), &keyFaceList[i]);
    }
    EXPECT_EQ(places.count({3, 5}), 0u) << "row 3, column 5 belongs to the lower half of ENTER";
    EXPECT_EQ(places.size(), 39u);
}

// The engine's key codes (engine/Key.h) and the face's rows and columns
// describe the same keyboard: a key's listing code is its row (1 to 4) and
// column (1 to 9, then 0 for the tenth), except on the digit keys, which list
// as the digit printed on them.
TEST(KeyTable, PlacesAgreeWithTheEnginesKeyCodes) {
    for (const KeyFace& keyCap : keyFaces()) {
        SCOPED_TRACE(std::string(keyName(keyCap.key)));
        const bool digit = keyCap.label.size() == 1 && keyCap.label[0] >= '0' && keyCap.label[0] <= '9';
        const int expected = digit ? keyCap.label[0] - '0' : (keyCap.row + 1) * 10 + (keyCap.col + 1) % 10;
        EXPECT_EQ(keyCode(keyCap.key), expected);
    }
}

TEST(KeyTable, OnlyOnAndTheShiftsLackGoldAndBlueLegends) {
    for (const KeyFace& keyCap : keyFaces()) {
        SCOPED_TRACE(std::string(keyName(keyCap.key)));
        const bool bare = keyCap.key == Key::on || keyCap.key == Key::shiftF || keyCap.key == Key::shiftG;
        EXPECT_EQ(keyCap.fLabel.has_value(), !bare);
        EXPECT_EQ(keyCap.gLabel.has_value(), !bare);
        EXPECT_FALSE(keyCap.label.empty());
    }
}

struct LegendRow {
    Key key;
    const char* label;
    const char* f; // nullptr: none
    const char* g;
    int row;
    int col;
};

class KeyLegends : public ::testing::TestWithParam<LegendRow> {};

TEST_P(KeyLegends, ReadExactly) {
    const LegendRow& row = GetParam();
    const KeyFace& keyCap = keyFace(row.key);
    EXPECT_EQ(keyCap.label, row.label);
    EXPECT_EQ(keyCap.fLabel.value_or("(none)"), row.f ? row.f : "(none)");
    EXPECT_EQ(keyCap.gLabel.value_or("(none)"), row.g ? row.g : "(none)");
    EXPECT_EQ(keyCap.row, row.row);
    EXPECT_EQ(keyCap.col, row.col);
}

// Spot checks of the legends that are easy to get subtly wrong: proper
// arithmetic signs, the bullet, superscript minus and one, the macron, the
// space in "RAN #", the points of "L.R." and the three letters of "GRD".
INSTANTIATE_TEST_SUITE_P(
    Table, KeyLegends,
    ::testing::Values(
        LegendRow{Key::sqrt, "√{x}", "A", "{x}²", 0, 0}, LegendRow{Key::d9, "9", "ENG", "GRD", 0, 8},
        LegendRow{Key::divide, "\u00F7", "SOLVE", "{x}≤{y}", 0, 9},
        LegendRow{Key::gto, "GTO", "HYP", "HYP\u207B\u00B9", 1, 1},
        LegendRow{Key::tan, "TAN", "|I|", "TAN\u207B\u00B9", 1, 4}, LegendRow{Key::d4, "4", "{x}\u2277", "SF", 1, 6},
        LegendRow{Key::multiply, "\u00D7", "∫[xy]", "{x}=0", 1, 9}, LegendRow{Key::rollDown, "R↓", "PRGM", "R↑", 2, 2},
        LegendRow{Key::swap, "{x}≷{y}", "REG", "RND", 2, 3}, LegendRow{Key::enter, "ENTER", "RAN #", "LST{x}", 2, 5},
        LegendRow{Key::subtract, "\u2212", "Re≷Im", "TEST", 2, 9}, LegendRow{Key::on, "ON", nullptr, nullptr, 3, 0},
        LegendRow{Key::shiftF, "f", nullptr, nullptr, 3, 1}, LegendRow{Key::shiftG, "g", nullptr, nullptr, 3, 2},
        LegendRow{Key::d0, "0", "{x}!", "{x\u0304}", 3, 6}, LegendRow{Key::dot, "\u2022", "{\u0177},{r}", "{s}", 3, 7},
        LegendRow{Key::sigmaPlus, "Σ+", "L.R.", "Σ\u2212", 3, 8},
        LegendRow{Key::add, "+", "P{y},{x}", "C{y},{x}", 3, 9}),
    [](const auto& info) { return std::string(keyName(info.param.key)); });

TEST(KeyGrid, Geometry) {
    EXPECT_EQ(kAreaWidth, 722);
    EXPECT_EQ(kAreaHeight, 344);
    EXPECT_EQ(cellRect(keyFace(Key::sqrt)), QRectF(0, 0, 56, 80));
    EXPECT_EQ(cellRect(keyFace(Key::add)), QRectF(666, 264, 56, 80));
    EXPECT_EQ(legendBoxRect(keyFace(Key::cos)), QRectF(222, 88, 56, 22));
    EXPECT_EQ(capRect(keyFace(Key::cos)), QRectF(222, 114, 56, 54));
    EXPECT_EQ(capRect(keyFace(Key::enter)), QRectF(370, 202, 56, 142));
    // Neighbouring caps are 18 apart across and 34 apart down.
    EXPECT_EQ(capRect(keyFace(Key::ex)).left() - capRect(keyFace(Key::sqrt)).right(), 18);
    EXPECT_EQ(capRect(keyFace(Key::sst)).top() - capRect(keyFace(Key::sqrt)).bottom(), 34);
    // The lower half of ENTER is where the missing key of row 3 would be.
    EXPECT_EQ(keyAt(QPointF(398, 88 * 3 + 26 + 27)), Key::enter);
    EXPECT_EQ(keyAt(QPointF(28, 40)), Key::sqrt);
    EXPECT_EQ(keyAt(QPointF(28, 10)), std::nullopt) << "the gold legend box is not part of the cap";
    EXPECT_EQ(keyAt(QPointF(65, 40)), std::nullopt) << "the gap between caps";
}

TEST(KeyGroups, ClearBracket) {
    ASSERT_EQ(keyGroups().size(), 1u);
    const KeyGroup& clear = keyGroups()[0];
    EXPECT_EQ(clear, (KeyGroup{"CLEAR", 2, 1, 4, true}));
    EXPECT_EQ(bracketRect(clear), QRectF(74, 173, 278, 11));
    EXPECT_EQ(bracketRect(KeyGroup{"low", 1, 2, 2, false}), QRectF(148, 96, 56, 11));
    // The four clearing functions stand under it.
    for (Key key : {Key::gsb, Key::rollDown, Key::swap, Key::bsp}) {
        const KeyFace& keyCap = keyFace(key);
        EXPECT_EQ(keyCap.row, clear.row);
        EXPECT_GE(keyCap.col, clear.firstCol);
        EXPECT_LE(keyCap.col, clear.lastCol);
    }
}

} // namespace
} // namespace vexor
