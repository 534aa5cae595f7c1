/*
 * Parses one word of input by trying the fixed words, then the "down:" prefix, then a "+" pair and
 * last a bare key name. A key name that keyNamed does not know refuses the whole token.
 */
#include "cli/Token.h"

namespace vexor::cli {

std::optional<Token> parseToken(std::string_view text) {
    Token token;
    token.text = std::string(text);
    if (text == "up") {
        token.kind = Token::Kind::up;
        return token;
    }
    if (text == "undo" || text == "redo") {
        token.kind = text == "undo" ? Token::Kind::undo : Token::Kind::redo;
        return token;
    }
    constexpr std::string_view down = "down:";
    // substr stops at the end of the text, so a word shorter than the prefix just compares
    // unequal.
    if (text.substr(0, down.size()) == down) {
        const auto key = keyNamed(text.substr(down.size()));
        if (!key) return std::nullopt;
        token.kind = Token::Kind::down;
        token.key = *key;
        return token;
    }
    // The first plus splits the word: "on+subtract" holds `on` around `subtract`.
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        const auto held = keyNamed(text.substr(0, plus));
        const auto key = keyNamed(text.substr(plus + 1));
        if (!held || !key) return std::nullopt;
        token.kind = Token::Kind::held;
        token.held = *held;
        token.key = *key;
        return token;
    }
    const auto key = keyNamed(text);
    if (!key) return std::nullopt;
    token.kind = Token::Kind::stroke;
    token.key = *key;
    return token;
}

} // namespace vexor::cli
