/*
 * Checks how one word of the command line becomes a token: a stroke, a held pair, a press, a
 * release, or undo and redo. A table covers each shape next to near misses that must be refused,
 * and a loop over the key table then makes sure that each key name parses to its own key.
 */
#include "cli/Token.h"

#include <gtest/gtest.h>

namespace vexor::cli {
namespace {

// The defaults stand for rows in which a key has no meaning. In a held pair, key is the one
// pressed second and held the one already down, so on+subtract gives subtract with ON held.
struct TokenRow {
    const char* text;
    std::optional<Token::Kind> kind; // none: refused
    Key key = Key::d0;
    Key held = Key::d0;
};

TEST(Token, ShapesAndRefusals) {
    const TokenRow rows[] = {
        {"sqrt", Token::Kind::stroke, Key::sqrt},
        {"sigmaPlus", Token::Kind::stroke, Key::sigmaPlus},
        {"d0", Token::Kind::stroke, Key::d0},
        {"on", Token::Kind::stroke, Key::on},
        {"on+subtract", Token::Kind::held, Key::subtract, Key::on},
        {"on+dot", Token::Kind::held, Key::dot, Key::on},
        {"shiftF+d7", Token::Kind::held, Key::d7, Key::shiftF},
        {"down:rs", Token::Kind::down, Key::rs},
        {"up", Token::Kind::up},
        {"undo", Token::Kind::undo},
        {"redo", Token::Kind::redo},
        {"Undo", std::nullopt},
        {"down:undo", std::nullopt},
        {"undo+d1", std::nullopt},
        {"Sqrt", std::nullopt},
        {"d10", std::nullopt},
        {"", std::nullopt},
        {"plus", std::nullopt},
        {"on+", std::nullopt},
        {"+on", std::nullopt},
        {"on+subtract+dot", std::nullopt},
        {"down:", std::nullopt},
        {"down:up", std::nullopt},
        {"down:on+dot", std::nullopt},
        {"UP", std::nullopt},
        {"up:", std::nullopt},
        {"-", std::nullopt},
    };
    for (const TokenRow& row : rows) {
        SCOPED_TRACE(row.text);
        const auto token = parseToken(row.text);
        // After this check both sides agree, so a row that expects a refusal leaves the loop at
        // the next line and row.kind can be dereferenced below.
        ASSERT_EQ(token.has_value(), row.kind.has_value());
        if (!token) continue;
        EXPECT_EQ(token->kind, *row.kind);
        EXPECT_EQ(token->text, row.text);
        if (token->kind != Token::Kind::up) {
            EXPECT_EQ(token->key, row.key);
        }
        if (token->kind == Token::Kind::held) {
            EXPECT_EQ(token->held, row.held);
        }
    }
}

TEST(Token, EveryKeyNameIsAStroke) {
    for (const KeyInfo& info : kKeyTable) {
        SCOPED_TRACE(info.name);
        const auto token = parseToken(info.name);
        ASSERT_TRUE(token);
        EXPECT_EQ(token->kind, Token::Kind::stroke);
        EXPECT_EQ(token->key, info.key);
    }
}

} // namespace
} // namespace vexor::cli
