#include "ui/accessibility/KeyWords.h"

#include "engine/Fn.h"

#include <array>

namespace vexor {

namespace {

constexpr std::string_view wordsOf(Key key, Shift shift) {
    if (const auto label = keySlotLabel(key, shift)) return label->words;
    return {};
}

// The words are the key and function rows of the engine (Key.h, Fn.h).
constexpr std::array<KeyWords, kKeyCount> kWords = [] {
    std::array<KeyWords, kKeyCount> result{};
    for (const KeyInfo& info : kKeyTable) {
        result[static_cast<std::size_t>(info.key)] = {info.key, wordsOf(info.key, Shift::none),
                                                      wordsOf(info.key, Shift::f), wordsOf(info.key, Shift::g)};
    }
    return result;
}();

} // namespace

const KeyWords& keyWords(Key key) { return kWords[static_cast<std::size_t>(key)]; }

} // namespace vexor
