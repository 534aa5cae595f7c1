#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vexor {

// The 39 keys of the keyboard in face order: four rows of ten, the ENTER key
// spanning rows three and four of the sixth column (so row four has nine).
enum class Key : std::uint8_t {
    sqrt,
    ex,
    tenx,
    yx,
    inv,
    chs,
    d7,
    d8,
    d9,
    divide,
    sst,
    gto,
    sin,
    cos,
    tan,
    eex,
    d4,
    d5,
    d6,
    multiply,
    rs,
    gsb,
    rollDown,
    swap,
    bsp,
    enter,
    d1,
    d2,
    d3,
    subtract,
    on,
    shiftF,
    shiftG,
    sto,
    rcl,
    d0,
    dot,
    sigmaPlus,
    add,
};

inline constexpr int kKeyCount = 39;

// What a key slot shows and says: its legend in the face's legend markup
// (UTF-8; "{x}" a variable, "<x>" a superscript, "[x]" a subscript, "|I|" a
// register name) and its words
// for screen readers (plain words, lower case, no symbols). Empty where the
// slot is a function's (Fn.h gives its legend and words) or has no meaning.
// Arithmetic signs are the proper characters (÷ × − +, the minus is not a
// hyphen); the point key shows a bullet; "⁻¹" is superscript minus and
// superscript one; "{x̄}" is x with a combining macron. Σ, PRGM, REG and
// PREFIX are the four CLEAR functions under the bracket.
struct KeyLabel {
    std::string_view legend;
    std::string_view words;
    friend constexpr bool operator==(const KeyLabel&, const KeyLabel&) = default;
};

// The register a key names as the operand of STO, RCL, DIM, GTO and the like,
// by its gold legend: the letters A-E, I (the index register) and (i).
enum class KeyOperand : std::uint8_t { none, letterA, letterB, letterC, letterD, letterE, index, indirect };

struct KeyInfo {
    Key key;
    std::string_view name; // the persisted case name, also the runner's token
    int code;              // row-and-column key code of program listings; digits give their digit
    int row;               // 0 (top) to 3
    int col;               // 0 (left) to 9
    KeyOperand operand;
    bool finishesPrefix; // its gold meaning can end a pending STO, RCL or GTO (A-E, MATRIX, DIM, (i), I, RESULT, RAN#)
    KeyLabel cap;        // the legend on the key itself
    KeyLabel gold;       // after f
    KeyLabel blue;       // after g
};

// One row per key, in declaration order: the single source of key names,
// codes, places, operands and the legends that are no function's.
inline constexpr std::array<KeyInfo, kKeyCount> kKeyTable{{
    {Key::sqrt, "sqrt", 11, 0, 0, KeyOperand::letterA, true, {}, {"A", "label A"}, {}},
    {Key::ex, "ex", 12, 0, 1, KeyOperand::letterB, true, {}, {"B", "label B"}, {}},
    {Key::tenx, "tenx", 13, 0, 2, KeyOperand::letterC, true, {}, {"C", "label C"}, {}},
    {Key::yx, "yx", 14, 0, 3, KeyOperand::letterD, true, {}, {"D", "label D"}, {}},
    {Key::inv, "inv", 15, 0, 4, KeyOperand::letterE, true, {}, {"E", "label E"}, {}},
    {Key::chs, "chs", 16, 0, 5, KeyOperand::none, true, {"CHS", "change sign"}, {"MATRIX", "matrix"}, {}},
    {Key::d7, "d7", 7, 0, 6, KeyOperand::none, false, {"7", "seven"}, {"FIX", "fix"}, {}},
    {Key::d8, "d8", 8, 0, 7, KeyOperand::none, false, {"8", "eight"}, {"SCI", "scientific"}, {}},
    {Key::d9, "d9", 9, 0, 8, KeyOperand::none, false, {"9", "nine"}, {"ENG", "engineering"}, {}},
    {Key::divide, "divide", 10, 0, 9, KeyOperand::none, false, {}, {"SOLVE", "solve"}, {}},
    {Key::sst,
     "sst",
     21,
     1,
     0,
     KeyOperand::none,
     false,
     {"SST", "single step"},
     {"LBL", "label"},
     {"BST", "back step"}},
    {Key::gto,
     "gto",
     22,
     1,
     1,
     KeyOperand::none,
     false,
     {"GTO", "go to"},
     {"HYP", "hyperbolic"},
     {"HYP⁻¹", "inverse hyperbolic"}},
    {Key::sin, "sin", 23, 1, 2, KeyOperand::none, true, {}, {"DIM", "dimension"}, {}},
    {Key::cos, "cos", 24, 1, 3, KeyOperand::indirect, true, {}, {"({i})", "indirect register"}, {}},
    {Key::tan, "tan", 25, 1, 4, KeyOperand::index, true, {}, {}, {}},
    {Key::eex, "eex", 26, 1, 5, KeyOperand::none, true, {"EEX", "enter exponent"}, {"RESULT", "result"}, {}},
    {Key::d4, "d4", 4, 1, 6, KeyOperand::none, false, {"4", "four"}, {"{x}≷", "x exchange"}, {"SF", "set flag"}},
    {Key::d5,
     "d5",
     5,
     1,
     7,
     KeyOperand::none,
     false,
     {"5", "five"},
     {"DSE", "decrement and skip if equal"},
     {"CF", "clear flag"}},
    {Key::d6,
     "d6",
     6,
     1,
     8,
     KeyOperand::none,
     false,
     {"6", "six"},
     {"ISG", "increment and skip if greater"},
     {"F?", "flag set test"}},
    {Key::multiply, "multiply", 20, 1, 9, KeyOperand::none, false, {}, {"∫[xy]", "integrate"}, {}},
    {Key::rs, "rs", 31, 2, 0, KeyOperand::none, false, {}, {}, {"P/R", "program run mode"}},
    {Key::gsb, "gsb", 32, 2, 1, KeyOperand::none, false, {"GSB", "go to subroutine"}, {}, {}},
    {Key::rollDown, "rollDown", 33, 2, 2, KeyOperand::none, false, {}, {"PRGM", "clear program"}, {}},
    {Key::swap, "swap", 34, 2, 3, KeyOperand::none, false, {}, {}, {}},
    {Key::bsp,
     "bsp",
     35,
     2,
     4,
     KeyOperand::none,
     false,
     {"←", "back arrow"},
     {"PREFIX", "clear prefix"},
     {"CL{x}", "clear x"}},
    {Key::enter, "enter", 36, 2, 5, KeyOperand::none, true, {"ENTER", "enter"}, {}, {}},
    {Key::d1, "d1", 1, 2, 6, KeyOperand::none, false, {"1", "one"}, {}, {}},
    {Key::d2, "d2", 2, 2, 7, KeyOperand::none, false, {"2", "two"}, {}, {}},
    {Key::d3, "d3", 3, 2, 8, KeyOperand::none, false, {"3", "three"}, {}, {}},
    {Key::subtract, "subtract", 30, 2, 9, KeyOperand::none, false, {}, {}, {"TEST", "test"}},
    {Key::on, "on", 41, 3, 0, KeyOperand::none, false, {"ON", "on"}, {}, {}},
    {Key::shiftF, "shiftF", 42, 3, 1, KeyOperand::none, false, {"f", "gold shift"}, {}, {}},
    {Key::shiftG, "shiftG", 43, 3, 2, KeyOperand::none, false, {"g", "blue shift"}, {}, {}},
    {Key::sto, "sto", 44, 3, 3, KeyOperand::none, false, {"STO", "store"}, {}, {}},
    {Key::rcl, "rcl", 45, 3, 4, KeyOperand::none, false, {"RCL", "recall"}, {"USER", "user mode"}, {"MEM", "memory"}},
    {Key::d0, "d0", 0, 3, 6, KeyOperand::none, false, {"0", "zero"}, {}, {}},
    {Key::dot, "dot", 48, 3, 7, KeyOperand::none, false, {"•", "decimal point"}, {}, {}},
    {Key::sigmaPlus, "sigmaPlus", 49, 3, 8, KeyOperand::none, false, {}, {}, {}},
    {Key::add, "add", 40, 3, 9, KeyOperand::none, false, {}, {}, {}},
}};

constexpr const KeyInfo& keyInfo(Key key) noexcept { return kKeyTable[static_cast<std::size_t>(key)]; }
constexpr std::string_view keyName(Key key) noexcept { return keyInfo(key).name; }
constexpr int keyCode(Key key) noexcept { return keyInfo(key).code; }

constexpr std::optional<Key> keyNamed(std::string_view name) noexcept {
    for (const KeyInfo& info : kKeyTable) {
        if (info.name == name) return info.key;
    }
    return std::nullopt;
}

// 0-9 for the digit keys, nothing for every other key: a digit key's code is
// its digit, and every other code has two places.
constexpr std::optional<int> digitValue(Key key) noexcept {
    const int code = keyCode(key);
    if (code <= 9) return code;
    return std::nullopt;
}

// 0-4 for the letter keys A-E (matrices 0-4, labels 20-24), nothing for the rest.
constexpr std::optional<int> letterValue(Key key) noexcept {
    const KeyOperand operand = keyInfo(key).operand;
    if (operand >= KeyOperand::letterA && operand <= KeyOperand::letterE)
        return static_cast<int>(operand) - static_cast<int>(KeyOperand::letterA);
    return std::nullopt;
}

// The key of letter 0-4 (A-E).
constexpr Key letterKey(int letter) noexcept {
    for (const KeyInfo& info : kKeyTable) {
        if (letterValue(info.key) == letter) return info.key;
    }
    return Key::sqrt;
}

// The key whose gold legend names this register operand (I or (i)).
constexpr Key operandKey(KeyOperand operand) noexcept {
    for (const KeyInfo& info : kKeyTable) {
        if (info.operand == operand) return info.key;
    }
    return Key::on;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
            if (static_cast<std::size_t>(kKeyTable[i].key) != i) return false;
        }
        return true;
    }(),
    "the key table follows the declaration order");

static_assert(
    [] {
        int digits = 0;
        for (const KeyInfo& info : kKeyTable) {
            if (info.code >= 0 && info.code <= 9) ++digits;
            else if (info.code < 10) return false;
        }
        for (int letter = 0; letter < 5; ++letter) {
            if (keyCode(letterKey(letter)) != keyCode(letterKey(0)) + letter) return false;
        }
        return digits == 10;
    }(),
    "ten digit keys with codes 0-9, and the letter keys A-E with consecutive codes");

} // namespace vexor
