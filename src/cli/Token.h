#pragma once

#include "engine/Key.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexor::cli {

// One token of the runner's input, named by the keys' case names:
//   KEY       one full stroke: the key goes down and comes up ("d7", "sto");
//   HELD+KEY  HELD goes down, KEY is stroked, then HELD comes up
//             ("on+subtract" clears all memory, "on+dot" exchanges the marks);
//   down:KEY  the key goes down and stays down (to see what a held key shows);
//   up        the key that is down comes up;
//   undo      takes back the last completed keystroke (as Ctrl+Z does);
//   redo      puts back the keystroke the last undo took back.
struct Token {
    enum class Kind { stroke, held, down, up, undo, redo };

    Kind kind = Kind::stroke;
    Key key = Key::d0;  // the stroked key, or the key that goes down (no key for up, undo, redo)
    Key held = Key::d0; // the key held around the stroke (held only)
    std::string text;   // the token as written

    friend bool operator==(const Token&, const Token&) = default;
};

// The token written as `text`, or nothing when it names no key or has none
// of the token shapes. Case names are exact ("Sqrt" is not a key).
std::optional<Token> parseToken(std::string_view text);

} // namespace vexor::cli
