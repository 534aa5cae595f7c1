// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/input/KeyMap.h"

#include <Qt>

#include <array>

namespace vexor {

namespace {

constexpr ComputerKey byCode(Key key, int qtKey, std::string_view cap, std::string_view name,
                             bool everyKeyOnly = false) {
    return {key, qtKey, 0, false, everyKeyOnly, cap, name};
}

constexpr ComputerKey typed(Key key, char16_t character, std::string_view cap, std::string_view name) {
    return {key, 0, character, false, false, cap, name};
}

// Only with "Type Every Key": the letters are the functions' initials where
// they are free (the short map already holds e f g s r n), the others a sign
// that looks like the key.
constexpr ComputerKey every(Key key, char16_t character, std::string_view cap, std::string_view name) {
    return {key, 0, character, false, true, cap, name};
}

// The short map first, then what "Type Every Key" adds, each in the
// keyboard's order.
// clang-format off
constexpr std::array kMap{
    byCode(Key::enter, Qt::Key_Return, "Return", "Return"),
    byCode(Key::enter, Qt::Key_Enter, "", "keypad Enter"),
    byCode(Key::bsp, Qt::Key_Backspace, "Bksp", "Backspace"),
    byCode(Key::rs, Qt::Key_Space, "Space", "Space"),
    typed(Key::d7, u'7', "7", "7"),
    typed(Key::d8, u'8', "8", "8"),
    typed(Key::d9, u'9', "9", "9"),
    typed(Key::divide, u'/', "/", "/"),
    typed(Key::eex, u'e', "E", "E"),
    typed(Key::d4, u'4', "4", "4"),
    typed(Key::d5, u'5', "5", "5"),
    typed(Key::d6, u'6', "6", "6"),
    typed(Key::multiply, u'*', "*", "*"),
    typed(Key::d1, u'1', "1", "1"),
    typed(Key::d2, u'2', "2", "2"),
    typed(Key::d3, u'3', "3", "3"),
    typed(Key::subtract, u'-', "-", "-"),
    typed(Key::shiftF, u'f', "F", "F"),
    typed(Key::shiftG, u'g', "G", "G"),
    typed(Key::sto, u's', "S", "S"),
    typed(Key::rcl, u'r', "R", "R"),
    typed(Key::chs, u'n', "N", "N"),
    typed(Key::d0, u'0', "0", "0"),
    typed(Key::dot, u'.', ".", "."),
    // The keypad's decimal key types a comma where that is the locale's mark.
    ComputerKey{Key::dot, Qt::Key_Comma, 0, true, false, "", "keypad decimal key"},
    typed(Key::add, u'+', "+", "+"),

    every(Key::sqrt, u'q', "Q", "Q"),      // sQuare root
    every(Key::ex, u'x', "X", "X"),        // e to the X
    every(Key::tenx, u'p', "P", "P"),      // Power of ten
    every(Key::yx, u'^', "^", "^"),
    // Where ^ is a dead key, its press types nothing until the next key.
    byCode(Key::yx, Qt::Key_Dead_Circumflex, "", "", true),
    every(Key::inv, u'v', "V", "V"),       // inVerse
    every(Key::sst, u'l', "L", "L"),       // one Line at a time, and LBL above it
    every(Key::gto, u'j', "J", "J"),       // Jump
    every(Key::sin, u'i', "I", "I"),       // sIn
    every(Key::cos, u'c', "C", "C"),       // Cos
    every(Key::tan, u't', "T", "T"),       // Tan
    every(Key::gsb, u'b', "B", "B"),       // suBroutine
    every(Key::rollDown, u'd', "D", "D"),  // roll Down
    every(Key::swap, u'\\', "\\", "\\"),   // the stroke between x and y
    every(Key::on, u'o', "O", "O"),        // On
    every(Key::sigmaPlus, u'a', "A", "A"), // Add a data point
};
// clang-format on

} // namespace

std::span<const ComputerKey> keyMap() { return kMap; }

std::vector<const ComputerKey*> computerKeysOf(Key key, KeyMapChoice map) {
    std::vector<const ComputerKey*> rows;
    for (const ComputerKey& row : kMap) {
        if (row.key == key && inMap(row, map)) rows.push_back(&row);
    }
    return rows;
}

std::vector<KeyMapLine> keyMapLines(KeyMapChoice map) {
    std::vector<KeyMapLine> lines;
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        std::string names;
        for (const ComputerKey* row : computerKeysOf(key, map)) {
            if (row->name.empty()) continue;
            if (!names.empty()) names += " or ";
            names += row->name;
        }
        if (!names.empty()) lines.push_back({key, std::move(names)});
    }
    return lines;
}

} // namespace vexor
