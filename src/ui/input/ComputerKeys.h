#pragma once

#include "engine/Key.h"
#include "ui/input/KeyMap.h"

#include <QString>

#include <optional>

namespace vexor {

// The calculator key a key of the computer keyboard stands for, read from
// the key map (KeyMap.h): keys matched by code come first (Return and the
// keypad's Enter give ENTER, Backspace the back arrow, Space R/S, the
// keypad's decimal key the point whichever mark it types), then the typed
// character, lowercased, so that letters work in either case and a digit
// typed with Shift (as on AZERTY layouts) is the digit: digits, + - * / and
// "." for themselves, "e" EEX, "f" and "g" the shift keys, "s" STO, "r" RCL,
// "n" CHS, and with every key typed the rest of the table. Anything else
// (other letters, function and arrow keys) gives nothing. `qtKey` is a
// Qt::Key, `text` the characters the event typed and `keypad` whether it
// came from the numeric keypad; when a release event carries no text, the
// key code alone decides.
std::optional<Key> calculatorKeyFor(int qtKey, const QString& text, KeyMapChoice map = KeyMapChoice::shortMap,
                                    bool keypad = false);

// Whether the key event is one of the combination keys the calculator reads
// while ON switches it on: the point (main or keypad) and the minus.
bool isPointKey(int qtKey, const QString& text, bool keypad = false);
bool isMinusKey(int qtKey, const QString& text);

} // namespace vexor
