/*
 * Brackets keystrokes with the recorder's begin and release around applyToken, so that undo and
 * redo work on whole keystrokes. The recorder's completed callback writes the tape entry, then
 * resets the step count and bound flag, which gather over the tokens of one keystroke.
 */
#include "cli/TokenHistory.h"

namespace vexor::cli {

TokenHistory::TokenHistory() {
    // The lambda holds this, so the object must stay where it was built; the deleted copy
    // operations ensure that.
    recorder_.setCompleted([this](const Keystroke& keystroke) {
        tape_.keystroke(keystroke, *current_, !bounded_, steps_);
        steps_ = 0;
        bounded_ = false;
    });
}

RunEnd TokenHistory::apply(Calculator& c, const Token& token, std::uint64_t maxSteps) {
    // Set first, because the callback dereferences it when a keystroke completes below.
    current_ = &c;
    const auto run = [&](const Token& t) {
        const RunEnd end = applyToken(c, t, maxSteps, &steps_);
        if (end == RunEnd::stepBound) bounded_ = true;
        return end;
    };
    switch (token.kind) {
    case Token::Kind::undo:
        if (recorder_.inProgress()) {
            // The key still down is taken back with all it left for its
            // release.
            c.transient.reset();
            c.heldAction.reset();
            c.wakingWithOn.reset();
            // With this cleared, a later up does not release the recorder for a keystroke already
            // taken back.
            down_ = false;
            recorder_.complete();
        }
        if (history_.undoCount() != 0) {
            const Step step = history_.undoStep();
            history_.undo(c);
            tape_.command("Undo " + stepText(step), c);
        }
        return RunEnd::finished;
    case Token::Kind::redo:
        if (!recorder_.inProgress() && history_.redoCount() != 0) {
            const Step step = history_.redoStep();
            history_.redo(c);
            tape_.command("Redo " + stepText(step), c);
        }
        return RunEnd::finished;
    case Token::Kind::stroke:
    case Token::Kind::held: {
        // A held stroke begins with the key that goes down first.
        recorder_.begin(c, token.kind == Token::Kind::held ? token.held : token.key);
        const RunEnd end = run(token);
        recorder_.release(c);
        return end;
    }
    case Token::Kind::down:
        recorder_.begin(c, token.key);
        down_ = true;
        return run(token);
    case Token::Kind::up: {
        const RunEnd end = run(token);
        if (down_) recorder_.release(c);
        down_ = false;
        return end;
    }
    }
    return RunEnd::finished;
}

} // namespace vexor::cli
