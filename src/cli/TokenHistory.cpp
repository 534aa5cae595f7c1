#include "cli/TokenHistory.h"

namespace vexor::cli {

RunEnd TokenHistory::apply(Calculator& c, const Token& token, std::uint64_t maxSteps) {
    switch (token.kind) {
    case Token::Kind::undo:
        if (recorder_.inProgress()) {
            // The key still down is taken back with all it left for its
            // release.
            c.transient.reset();
            c.heldAction.reset();
            c.wakingWithOn.reset();
            down_ = false;
            recorder_.complete();
        }
        history_.undo(c);
        return RunEnd::finished;
    case Token::Kind::redo:
        if (!recorder_.inProgress()) history_.redo(c);
        return RunEnd::finished;
    case Token::Kind::stroke:
    case Token::Kind::held: {
        recorder_.begin(c, token.kind == Token::Kind::held ? token.held : token.key);
        const RunEnd end = applyToken(c, token, maxSteps);
        recorder_.release(c);
        return end;
    }
    case Token::Kind::down:
        recorder_.begin(c, token.key);
        down_ = true;
        return applyToken(c, token, maxSteps);
    case Token::Kind::up: {
        const RunEnd end = applyToken(c, token, maxSteps);
        if (down_) recorder_.release(c);
        down_ = false;
        return end;
    }
    }
    return RunEnd::finished;
}

} // namespace vexor::cli
