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

struct KeyInfo {
    Key key;
    std::string_view name; // the persisted case name, also the runner's token
    int code;              // row-and-column key code of program listings; digits give their digit
};

// One row per key, in declaration order: the single source of key names and codes.
inline constexpr std::array<KeyInfo, kKeyCount> kKeyTable{{
    {Key::sqrt, "sqrt", 11},
    {Key::ex, "ex", 12},
    {Key::tenx, "tenx", 13},
    {Key::yx, "yx", 14},
    {Key::inv, "inv", 15},
    {Key::chs, "chs", 16},
    {Key::d7, "d7", 7},
    {Key::d8, "d8", 8},
    {Key::d9, "d9", 9},
    {Key::divide, "divide", 10},
    {Key::sst, "sst", 21},
    {Key::gto, "gto", 22},
    {Key::sin, "sin", 23},
    {Key::cos, "cos", 24},
    {Key::tan, "tan", 25},
    {Key::eex, "eex", 26},
    {Key::d4, "d4", 4},
    {Key::d5, "d5", 5},
    {Key::d6, "d6", 6},
    {Key::multiply, "multiply", 20},
    {Key::rs, "rs", 31},
    {Key::gsb, "gsb", 32},
    {Key::rollDown, "rollDown", 33},
    {Key::swap, "swap", 34},
    {Key::bsp, "bsp", 35},
    {Key::enter, "enter", 36},
    {Key::d1, "d1", 1},
    {Key::d2, "d2", 2},
    {Key::d3, "d3", 3},
    {Key::subtract, "subtract", 30},
    {Key::on, "on", 41},
    {Key::shiftF, "shiftF", 42},
    {Key::shiftG, "shiftG", 43},
    {Key::sto, "sto", 44},
    {Key::rcl, "rcl", 45},
    {Key::d0, "d0", 0},
    {Key::dot, "dot", 48},
    {Key::sigmaPlus, "sigmaPlus", 49},
    {Key::add, "add", 40},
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

// 0-9 for the digit keys, nothing for every other key.
constexpr std::optional<int> digitValue(Key key) noexcept {
    switch (key) {
    case Key::d0: return 0;
    case Key::d1: return 1;
    case Key::d2: return 2;
    case Key::d3: return 3;
    case Key::d4: return 4;
    case Key::d5: return 5;
    case Key::d6: return 6;
    case Key::d7: return 7;
    case Key::d8: return 8;
    case Key::d9: return 9;
    default: return std::nullopt;
    }
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
            if (static_cast<std::size_t>(kKeyTable[i].key) != i) return false;
        }
        return true;
    }(),
    "the key table follows the declaration order");

} // namespace vexor
