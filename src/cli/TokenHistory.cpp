/*
 * Wraps applyToken so that keystrokes can be undone and redone. begin keeps a copy of the
 * calculator before the key acts, and commit records it once the keystroke is complete; in
 * between, pending_ marks a key that is still down.
 */
#include "cli/TokenHistory.h"

namespace vexor::cli {

void TokenHistory::begin(const Calculator& calculator, Key key) {
    // A keystroke still pending, as after two down tokens in a row, is recorded before its copy is
    // overwritten.
    commit();
    before_ = calculator;
    pending_ = keystrokeOf(calculator, key);
}

void TokenHistory::commit() {
    if (!pending_) return;
    history_.record(before_, *pending_);
    pending_.reset();
}

RunEnd TokenHistory::apply(Calculator& c, const Token& token, std::uint64_t maxSteps) {
    switch (token.kind) {
    case Token::Kind::undo:
        if (pending_) {
            // The key still down is taken back with all it left for its
            // release.
            c.transient.reset();
            c.heldAction.reset();
            c.wakingWithOn.reset();
            // The unfinished keystroke must be in the history before the undo below can take it
            // back.
            commit();
        }
        history_.undo(c);
        return RunEnd::finished;
    case Token::Kind::redo:
        if (!pending_) history_.redo(c);
        return RunEnd::finished;
    case Token::Kind::stroke:
    case Token::Kind::held: {
        begin(c, token.kind == Token::Kind::held ? token.held : token.key);
        const RunEnd end = applyToken(c, token, maxSteps);
        // This also runs when the step bound stopped the program, so a run cut short can be undone
        // too.
        commit();
        return end;
    }
    case Token::Kind::down: begin(c, token.key); return applyToken(c, token, maxSteps);
    case Token::Kind::up: {
        const RunEnd end = applyToken(c, token, maxSteps);
        commit();
        return end;
    }
    }
    return RunEnd::finished;
}

} // namespace vexor::cli
