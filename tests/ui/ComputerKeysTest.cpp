// Keys of the computer keyboard and the calculator keys they stand for, in
// the short map and with every key typed.
#include "ui/input/ComputerKeys.h"

#include <gtest/gtest.h>

#include <Qt>

#include <set>

namespace vexor::test {
namespace {

// One key event and the calculator key each map must read from it. An empty optional means that
// the map reads nothing. The name becomes part of the test's name, so it has to be unique and made
// of letters and digits.
struct KeyCase {
    const char* name;
    int qtKey;
    // Empty stands for an event that carries no text, as in the rows for a release; the Qt code
    // alone must then give the key.
    const char* text;
    // Part of the lookup: a comma is Key::dot with this set and nothing without it.
    bool keypad;
    std::optional<Key> shortMap; // with the short map
    std::optional<Key> everyKey; // with "Type Every Key"
};

class ComputerKeys : public ::testing::TestWithParam<KeyCase> {};

// Asks both maps about the same event, so a row also tells when a key has slipped from one map
// into the other.
TEST_P(ComputerKeys, Mapping) {
    const KeyCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(calculatorKeyFor(c.qtKey, text, KeyMapChoice::shortMap, c.keypad), c.shortMap) << "short map";
    EXPECT_EQ(calculatorKeyFor(c.qtKey, text, KeyMapChoice::everyKey, c.keypad), c.everyKey) << "every key";
}

// Keys both maps read alike: the short map holds them unchanged.
constexpr KeyCase both(const char* name, int qtKey, const char* text, std::optional<Key> key, bool keypad = false) {
    // The one key fills both expectations: "plus" has to give Key::add from either map. With
    // std::nullopt the row states that neither map reads the key.
    return {name, qtKey, text, keypad, key, key};
}
// Keys only "Type Every Key" reads.
constexpr KeyCase added(const char* name, int qtKey, const char* text, Key key) {
    // The empty slot is an expectation too: the short map has to return nothing for this event.
    // These rows are never keypad keys.
    return {name, qtKey, text, false, std::nullopt, key};
}

// The generator at the end takes each test's name from its row. Letters appear in both cases
// because the character differs while the Qt code stays the same: Qt::Key_E comes with "e" and
// with "E", and both have to give Key::eex.
INSTANTIATE_TEST_SUITE_P(
    Face, ComputerKeys,
    ::testing::Values(
        // The short map, unchanged with every key typed.
        both("return", Qt::Key_Return, "\r", Key::enter), both("keypadEnter", Qt::Key_Enter, "\r", Key::enter, true),
        both("backspace", Qt::Key_Backspace, "\b", Key::bsp), both("space", Qt::Key_Space, " ", Key::rs),
        both("digit0", Qt::Key_0, "0", Key::d0), both("digit1", Qt::Key_1, "1", Key::d1),
        both("digit2", Qt::Key_2, "2", Key::d2), both("digit3", Qt::Key_3, "3", Key::d3),
        both("digit4", Qt::Key_4, "4", Key::d4), both("digit5", Qt::Key_5, "5", Key::d5),
        both("digit6", Qt::Key_6, "6", Key::d6), both("digit7", Qt::Key_7, "7", Key::d7),
        both("digit8", Qt::Key_8, "8", Key::d8), both("digit9", Qt::Key_9, "9", Key::d9),
        both("plus", Qt::Key_Plus, "+", Key::add), both("minus", Qt::Key_Minus, "-", Key::subtract),
        both("star", Qt::Key_Asterisk, "*", Key::multiply), both("slash", Qt::Key_Slash, "/", Key::divide),
        both("period", Qt::Key_Period, ".", Key::dot), both("eLower", Qt::Key_E, "e", Key::eex),
        both("eUpper", Qt::Key_E, "E", Key::eex), both("fLower", Qt::Key_F, "f", Key::shiftF),
        both("gUpper", Qt::Key_G, "G", Key::shiftG), both("sLower", Qt::Key_S, "s", Key::sto),
        both("rUpper", Qt::Key_R, "R", Key::rcl), both("nLower", Qt::Key_N, "n", Key::chs),
        both("nUpper", Qt::Key_N, "N", Key::chs), both("releaseWithoutText", Qt::Key_N, "", Key::chs),
        both("releasedDigitWithoutText", Qt::Key_7, "", Key::d7),
        // The numeric keypad: digits, signs and the decimal key whichever
        // mark the locale gives it.
        both("keypad7", Qt::Key_7, "7", Key::d7, true), both("keypadStar", Qt::Key_Asterisk, "*", Key::multiply, true),
        both("keypadPoint", Qt::Key_Period, ".", Key::dot, true),
        both("keypadComma", Qt::Key_Comma, ",", Key::dot, true),
        both("keypadCommaReleased", Qt::Key_Comma, "", Key::dot, true),
        // A digit typed with Shift (AZERTY): the character decides.
        both("shiftedDigit", Qt::Key_1, "1", Key::d1),
        // What neither map reads.
        both("comma", Qt::Key_Comma, ",", std::nullopt), both("equals", Qt::Key_Equal, "=", std::nullopt),
        both("functionKey", Qt::Key_F1, "", std::nullopt), both("shiftF10", Qt::Key_F10, "", std::nullopt),
        both("menuKey", Qt::Key_Menu, "", std::nullopt), both("arrowKey", Qt::Key_Left, "", std::nullopt),
        both("escape", Qt::Key_Escape, "\x1b", std::nullopt), both("tab", Qt::Key_Tab, "\t", std::nullopt),
        both("azertyAmpersand", Qt::Key_Ampersand, "&", std::nullopt),
        both("azertyParenthesis", Qt::Key_ParenLeft, "(", std::nullopt), both("letterH", Qt::Key_H, "h", std::nullopt),
        both("letterZ", Qt::Key_Z, "z", std::nullopt),
        // What "Type Every Key" adds: the other fifteen keys.
        added("sqrtQ", Qt::Key_Q, "q", Key::sqrt), added("sqrtShiftQ", Qt::Key_Q, "Q", Key::sqrt),
        added("exX", Qt::Key_X, "x", Key::ex), added("tenxP", Qt::Key_P, "p", Key::tenx),
        added("yxCaret", Qt::Key_AsciiCircum, "^", Key::yx), added("yxDeadCaret", Qt::Key_Dead_Circumflex, "", Key::yx),
        added("invV", Qt::Key_V, "v", Key::inv), added("sstL", Qt::Key_L, "l", Key::sst),
        added("gtoJ", Qt::Key_J, "j", Key::gto), added("sinI", Qt::Key_I, "i", Key::sin),
        added("cosC", Qt::Key_C, "c", Key::cos), added("tanT", Qt::Key_T, "T", Key::tan),
        added("gsbB", Qt::Key_B, "b", Key::gsb), added("rollDownD", Qt::Key_D, "d", Key::rollDown),
        added("swapBackslash", Qt::Key_Backslash, "\\", Key::swap), added("onO", Qt::Key_O, "o", Key::on),
        added("sigmaPlusA", Qt::Key_A, "a", Key::sigmaPlus),
        added("releasedLetterWithoutText", Qt::Key_Q, "", Key::sqrt)),
    [](const auto& info) { return std::string(info.param.name); });

// Every calculator key has a computer key with every key typed; the short
// map covers exactly the keys it always had.
TEST(KeyMap, EveryKeyHasAComputerKeyAndTheShortMapKeepsItsKeys) {
    // Written out by hand instead of being read from the map, so that a change to the map has to
    // be repeated here on purpose. It holds 24 keys, the same number that the list test below
    // expects of the short map.
    const std::set<Key> shortMap{Key::enter, Key::bsp,    Key::rs,       Key::d0,       Key::d1,     Key::d2,
                                 Key::d3,    Key::d4,     Key::d5,       Key::d6,       Key::d7,     Key::d8,
                                 Key::d9,    Key::add,    Key::subtract, Key::multiply, Key::divide, Key::dot,
                                 Key::eex,   Key::shiftF, Key::shiftG,   Key::sto,      Key::rcl,    Key::chs};
    // The index is cast to a Key, which relies on the enumerators running from 0 to kKeyCount - 1
    // without a gap.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        EXPECT_FALSE(computerKeysOf(key, KeyMapChoice::everyKey).empty()) << i;
        // Checks both directions: a key of the set that lost its computer key fails, and so does a
        // key outside the set that gained one. Key::sqrt, for example, must have an empty list
        // here.
        EXPECT_EQ(!computerKeysOf(key, KeyMapChoice::shortMap).empty(), shortMap.contains(key)) << i;
    }
}

// No computer key stands for two calculator keys, in either map; and each
// row's own code or character reads back as its key.
TEST(KeyMap, NoComputerKeyClashes) {
    // Compares every row with every other. A clash would make the key that is read depend on which
    // row is looked at first.
    for (const ComputerKey& a : keyMap()) {
        for (const ComputerKey& b : keyMap()) {
            // Two rows may share a calculator key, as Return and the keypad's Enter both stand for
            // Key::enter. Only rows for different keys have to differ.
            if (&a == &b || a.key == b.key) continue;
            // Zero marks a row without a code of its own, so it isn't compared; two such rows
            // would otherwise count as a clash.
            if (a.qtKey != 0) {
                EXPECT_NE(a.qtKey, b.qtKey) << a.name << " / " << b.name;
            }
            // The same rule for characters: zero means that the row has none.
            if (a.character != 0) {
                EXPECT_NE(a.character, b.character) << a.name << " / " << b.name;
            }
        }
        // A row without a character is looked up with empty text and has to be found by its code.
        // A row without a code passes 0 and has to be found by its character.
        const QString text = a.character != 0 ? QString(QChar(a.character)) : QString();
        // The row's own keypad flag goes along, since a row meant for the keypad alone would not
        // be found without it.
        EXPECT_EQ(calculatorKeyFor(a.qtKey, text, KeyMapChoice::everyKey, a.keypadOnly), a.key) << a.name;
    }
}

TEST(KeyMap, TheListsNameTheKeysOfEachMap) {
    const std::vector<KeyMapLine> lines = keyMapLines(KeyMapChoice::everyKey);
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(lines.size(), kKeyCount);
    EXPECT_EQ(lines.front().key, Key::sqrt);
    EXPECT_EQ(lines.front().computerKeys, "Q");
    // Looked up by key, so the test does not depend on where Enter stands in the list.
    const auto enter =
        std::find_if(lines.begin(), lines.end(), [](const KeyMapLine& l) { return l.key == Key::enter; });
    // Guards the dereference in the next check.
    ASSERT_NE(enter, lines.end());
    // Two computer keys for one calculator key share a line, joined by "or".
    EXPECT_EQ(enter->computerKeys, "Return or keypad Enter");
    EXPECT_EQ(keyMapLines(KeyMapChoice::shortMap).size(), 24u);
}

// The suite name does not collide with the parameterized tests above, which GoogleTest registers
// with their prefix as Face/ComputerKeys.
TEST(ComputerKeys, CombinationKeys) {
    EXPECT_TRUE(isPointKey(Qt::Key_Period, QStringLiteral(".")));
    // Without text, as on a release, the code alone is enough.
    EXPECT_TRUE(isPointKey(Qt::Key_Period, QString()));
    EXPECT_TRUE(isPointKey(Qt::Key_Comma, QStringLiteral(","), true));
    // The comma counts as the point key only from the keypad, which the third argument of the line
    // above says. Here it is left at its default.
    EXPECT_FALSE(isPointKey(Qt::Key_Comma, QStringLiteral(",")));
    EXPECT_TRUE(isMinusKey(Qt::Key_Minus, QStringLiteral("-")));
    // The underscore shares a key with the minus on many layouts, but the typed character decides,
    // so it is refused.
    EXPECT_FALSE(isMinusKey(Qt::Key_Underscore, QStringLiteral("_")));
}

} // namespace
} // namespace vexor::test
