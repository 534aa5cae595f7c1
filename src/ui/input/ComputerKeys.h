#pragma once

#include "engine/Key.h"

#include <QString>

#include <optional>

namespace vexor {

// The calculator key a key of the computer keyboard stands for. Special keys
// come first (Return and the keypad's Enter give ENTER, Backspace the back
// arrow, Space R/S), then the typed character, lowercased, so that letters
// work in either case: digits, + - * / and "." for themselves, "e" EEX, "f"
// and "g" the shift keys, "s" STO, "r" RCL, "n" CHS. Anything else (other
// letters, function and arrow keys) gives nothing. `qtKey` is a Qt::Key and
// `text` the characters the event typed; when a release event carries no
// text, the key code alone decides.
std::optional<Key> calculatorKeyFor(int qtKey, const QString& text);

// Whether the key event is one of the combination keys the calculator reads
// while ON switches it on: the point (main or keypad) and the minus.
bool isPointKey(int qtKey, const QString& text);
bool isMinusKey(int qtKey, const QString& text);

} // namespace vexor
