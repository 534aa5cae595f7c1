// Keys of the computer keyboard and the calculator keys they stand for.
#include "ui/input/ComputerKeys.h"

#include <gtest/gtest.h>

#include <Qt>

namespace vexor::test {
namespace {

struct KeyCase {
    const char* name;
    int qtKey;
    const char* text;
    std::optional<Key> expected;
};

class ComputerKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ComputerKeys, Mapping) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(calculatorKeyFor(c.qtKey, QString::fromUtf8(c.text)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Face, ComputerKeys,
    ::testing::Values(
        KeyCase{"return", Qt::Key_Return, "\r", Key::enter}, KeyCase{"keypadEnter", Qt::Key_Enter, "\r", Key::enter},
        KeyCase{"backspace", Qt::Key_Backspace, "\b", Key::bsp}, KeyCase{"space", Qt::Key_Space, " ", Key::rs},
        KeyCase{"digit0", Qt::Key_0, "0", Key::d0}, KeyCase{"digit5", Qt::Key_5, "5", Key::d5},
        KeyCase{"digit9", Qt::Key_9, "9", Key::d9}, KeyCase{"plus", Qt::Key_Plus, "+", Key::add},
        KeyCase{"minus", Qt::Key_Minus, "-", Key::subtract}, KeyCase{"star", Qt::Key_Asterisk, "*", Key::multiply},
        KeyCase{"slash", Qt::Key_Slash, "/", Key::divide}, KeyCase{"period", Qt::Key_Period, ".", Key::dot},
        KeyCase{"eLower", Qt::Key_E, "e", Key::eex}, KeyCase{"eUpper", Qt::Key_E, "E", Key::eex},
        KeyCase{"fLower", Qt::Key_F, "f", Key::shiftF}, KeyCase{"gUpper", Qt::Key_G, "G", Key::shiftG},
        KeyCase{"sLower", Qt::Key_S, "s", Key::sto}, KeyCase{"rUpper", Qt::Key_R, "R", Key::rcl},
        KeyCase{"nLower", Qt::Key_N, "n", Key::chs}, KeyCase{"nUpper", Qt::Key_N, "N", Key::chs},
        KeyCase{"releaseWithoutText", Qt::Key_N, "", Key::chs},
        KeyCase{"releasedDigitWithoutText", Qt::Key_7, "", Key::d7},
        KeyCase{"otherLetter", Qt::Key_X, "x", std::nullopt}, KeyCase{"equals", Qt::Key_Equal, "=", std::nullopt},
        KeyCase{"functionKey", Qt::Key_F1, "", std::nullopt}, KeyCase{"arrowKey", Qt::Key_Left, "", std::nullopt},
        KeyCase{"escape", Qt::Key_Escape, "\x1b", std::nullopt}, KeyCase{"tab", Qt::Key_Tab, "\t", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputerKeys, CombinationKeys) {
    EXPECT_TRUE(isPointKey(Qt::Key_Period, QStringLiteral(".")));
    EXPECT_TRUE(isPointKey(Qt::Key_Period, QString()));
    EXPECT_FALSE(isPointKey(Qt::Key_Comma, QStringLiteral(",")));
    EXPECT_TRUE(isMinusKey(Qt::Key_Minus, QStringLiteral("-")));
    EXPECT_FALSE(isMinusKey(Qt::Key_Underscore, QStringLiteral("_")));
}

} // namespace
} // namespace vexor::test
