#pragma once

#include "engine/Key.h"

#include <string_view>

namespace vexor {

// Each key as a person says it, for screen readers: the name of the key
// ("square root", "enter", "gold shift") and of the functions it gives after
// the gold f and the blue g shift (empty for ON and the two shift keys).
// Plain words, lower case, no symbols.
struct KeyWords {
    Key key;
    std::string_view name;
    std::string_view gold;
    std::string_view blue;
};

const KeyWords& keyWords(Key key);

} // namespace vexor
