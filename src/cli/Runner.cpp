#include "cli/Runner.h"

#include "engine/Engine.h"

namespace vexor::cli {

namespace {

RunEnd keyUp(Calculator& c, std::uint64_t maxSteps, std::uint64_t* steps) {
    releaseHeldKey(c);
    return runProgram(c, maxSteps, steps);
}

} // namespace

RunEnd runProgram(Calculator& c, std::uint64_t maxSteps, std::uint64_t* stepsRun) {
    for (std::uint64_t steps = 0; c.running; ++steps) {
        if (steps == maxSteps) {
            c.running = false;
            c.pausing = false;
            c.transient.reset();
            c.heldAction.reset();
            return RunEnd::stepBound;
        }
        // A PSE leaves `pausing` set; the next step clears it, so the pause
        // takes no time here.
        step(c);
        if (stepsRun) ++*stepsRun;
    }
    return RunEnd::finished;
}

RunEnd applyToken(Calculator& c, const Token& token, std::uint64_t maxSteps, std::uint64_t* steps) {
    switch (token.kind) {
    case Token::Kind::stroke: press(c, token.key); return keyUp(c, maxSteps, steps);
    case Token::Kind::held:
        press(c, token.held);
        press(c, token.key);
        if (keyUp(c, maxSteps, steps) == RunEnd::stepBound) return RunEnd::stepBound;
        return keyUp(c, maxSteps, steps);
    case Token::Kind::down: press(c, token.key); return RunEnd::finished;
    case Token::Kind::up: return keyUp(c, maxSteps, steps);
    case Token::Kind::undo:
    case Token::Kind::redo:
        // The history's (TokenHistory); on a calculator alone they do nothing.
        return RunEnd::finished;
    }
    return RunEnd::finished;
}

} // namespace vexor::cli
