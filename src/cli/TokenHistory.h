#pragma once

#include "cli/Runner.h"
#include "cli/Token.h"
#include "engine/Calculator.h"
#include "engine/History.h"
#include "engine/Tape.h"

#include <cstdint>
#include <optional>

namespace vexor::cli {

// Tokens with undo and redo: the runner's keystrokes kept in a History as
// the application keeps them (KeystrokeRecorder). A keystroke is a stroke, a
// held stroke (HELD+KEY), or a down:KEY with its up, together with the keys
// that complete its instruction (STO 1, f FIX 2); a program it starts runs
// within it, so an undo takes back the whole run. `undo` with a key still
// down takes that keystroke back whole and its release does nothing more;
// `redo` with a key down does nothing. The history lives for one run of the
// runner.
//
// Every completed operation also goes on the tape, as the application's
// model writes it.
class TokenHistory {
public:
    TokenHistory();
    TokenHistory(const TokenHistory&) = delete;
    TokenHistory& operator=(const TokenHistory&) = delete;
    const Tape& tape() const noexcept { return tape_; }
    Tape& tape() noexcept { return tape_; }

    // Carries out the token as applyToken does, or undoes or redoes.
    RunEnd apply(Calculator& calculator, const Token& token, std::uint64_t maxSteps);

private:
    History history_;
    KeystrokeRecorder recorder_{history_};
    Tape tape_;
    const Calculator* current_ = nullptr; // the calculator of the token being carried out
    std::uint64_t steps_ = 0;             // program steps since the keystroke began
    bool bounded_ = false;                // the step bound stopped its program
    bool down_ = false;                   // a down:KEY waits for its up
};

} // namespace vexor::cli
