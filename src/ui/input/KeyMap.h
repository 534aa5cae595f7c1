// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Key.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

// Which computer keys the face reads: the short map (digits, arithmetic,
// Return, Backspace, Space and the letters e f g s r n), or every key of the
// calculator, which the user turns on with "Type Every Key".
enum class KeyMapChoice { shortMap, everyKey };

// One computer key standing for a calculator key. A key is matched by its
// code when `qtKey` is set (Return, Backspace, Space, a dead circumflex, the
// keypad's decimal comma) and otherwise by the character it types,
// lowercased, so that any layout works and letters work in either case.
struct ComputerKey {
    Key key;
    int qtKey;             // a Qt::Key matched by code, or 0
    char16_t character;    // the typed character (lower case), or 0
    bool keypadOnly;       // the code counts only on the numeric keypad
    bool everyKeyOnly;     // only while every key is typed
    std::string_view cap;  // what the face shows on the key while Ctrl is held ("" for an alias)
    std::string_view name; // the key as a person names it in a list ("Return", "Q", "^")
};

// The one table of the computer keys: the calculator's reading of key events,
// the overlay on the face, the keyboard card and the lists in the README and
// the manual all come from it.
std::span<const ComputerKey> keyMap();

// Whether the row belongs to the map.
inline bool inMap(const ComputerKey& row, KeyMapChoice map) {
    return map == KeyMapChoice::everyKey || !row.everyKeyOnly;
}

// The rows of a calculator key in the map, in table order; the first one is
// the key shown on the face.
std::vector<const ComputerKey*> computerKeysOf(Key key, KeyMapChoice map);

// A list of the map for people: one line per calculator key that has
// computer keys, in the keyboard's order, the keys' names joined by " or ".
struct KeyMapLine {
    Key key;
    std::string computerKeys; // "Return or keypad Enter", "Q", "^"
};
std::vector<KeyMapLine> keyMapLines(KeyMapChoice map);

} // namespace vexor
