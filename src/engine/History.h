// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Calculator.h"
#include "engine/Key.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vexor {

// The keys that make up one keystroke's operation as the user keyed it: the
// pending prefix (f, g, STO, GTO . and the like) followed by the key itself,
// so that the last digit of STO 1 is remembered as "STO 1". The earliest keys
// of an unusually long sequence are dropped; a few keys always suffice to
// name it.
struct Keystroke {
    static constexpr std::size_t kMaxKeys = 8;

    std::array<Key, kMaxKeys> keys{};
    std::uint8_t count = 0;

    std::span<const Key> sequence() const noexcept { return {keys.data(), count}; }
    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

// The keystroke that `key` completes or extends on a calculator in the state
// `before` (the pending key sequence, then the key).
Keystroke keystrokeOf(const Calculator& before, Key key) noexcept;

// What one step of the history did: a keystroke (a whole instruction, its
// prefixes included), or a command of the application that replaced or
// changed the calculator at once.
enum class Command : std::uint8_t { keystroke, paste, openCalculator, importProgram, goBack, makeProgram };

struct Step {
    Command command = Command::keystroke;
    Keystroke keystroke; // the keys, for Command::keystroke only

    Step() = default;
    Step(const Keystroke& keys) : keystroke(keys) {} // implicit: every keystroke is a step
    explicit Step(Command what) : command(what) {}
    friend bool operator==(const Step&, const Step&) = default;
};

// Undo and redo of whole calculator states. Each entry is the state before
// one step and what the step was. At most `levels` states
// can be undone; recording beyond that forgets the oldest. A new keystroke
// forgets what could be redone.
//
// States move in and out by swapping, never by copying, and the slots keep
// their storage once the history is full: after warming up, recording,
// undoing and redoing allocate nothing unless a program or matrix grows.
// Lives in memory only.
class History {
public:
    static constexpr std::size_t kDefaultLevels = 100;

    // `levels` must be at least 1.
    explicit History(std::size_t levels = kDefaultLevels);

    // A completed step. Takes the state in `before` (which is left with
    // some earlier state's contents, to be overwritten by the caller) and
    // forgets every redo.
    void record(Calculator& before, const Step& step);

    // Makes `current` the state before the last step and keeps the state
    // that was current for redo. False, with `current` untouched, when there
    // is nothing to undo.
    bool undo(Calculator& current);
    // Gives back the state the last undo replaced; the step can be
    // undone again. False, with `current` untouched, when nothing is undone.
    bool redo(Calculator& current);

    // Forgets everything.
    void clear() noexcept;

    std::size_t levels() const noexcept { return levels_; }
    std::size_t undoCount() const noexcept { return undoCount_; }
    std::size_t redoCount() const noexcept { return redoCount_; }

    // The step the next undo (redo) takes back (puts back); only when
    // undoCount() (redoCount()) is not zero.
    const Step& undoStep() const noexcept;
    const Step& redoStep() const noexcept;

private:
    struct Entry {
        Calculator state;
        Step step;
    };

    // Puts the state and step on the undo side, forgetting the oldest entry
    // when it is full; leaves redo alone.
    void push(Calculator& state, const Step& step);
    std::size_t undoTop() const noexcept { return (oldest_ + undoCount_ - 1) % levels_; }

    std::size_t levels_;
    std::vector<Entry> undo_; // a ring from `oldest_`, grown up to `levels_` slots
    std::size_t oldest_ = 0;
    std::size_t undoCount_ = 0;
    std::vector<Entry> redo_; // a stack; slots beyond redoCount_ keep their storage
    std::size_t redoCount_ = 0;
};

// What makes one keystroke of the history, for the application and the
// headless runner alike: a key goes down (begin) and comes up (release); the
// keystroke is then complete unless the calculator waits for more keys of the
// same instruction (a prefix such as f, g, STO, GTO or f FIX pending), in
// which case the next key joins it, and the whole instruction is one step
// taken back to the state before its first key. A program started by the
// keystroke runs within it. complete() ends a keystroke in progress (before
// an undo, a paste or an opened file); command() records a step that is no
// keystroke.
class KeystrokeRecorder {
public:
    explicit KeystrokeRecorder(History& history) : history_(history) {}

    // `calculator` is the state as the key goes down, before the key acts.
    void begin(const Calculator& calculator, Key key);
    // `calculator` is the state after the key's release.
    void release(const Calculator& calculator);
    void complete();
    // `before` is taken (swapped into the history, as History::record does).
    void command(Calculator& before, Command what);

    // The keystroke in progress: down, waiting for its release, or for the
    // rest of its instruction.
    const std::optional<Keystroke>& inProgress() const noexcept { return keystroke_; }

    // Called with each keystroke as it becomes complete (after it is in the
    // history), while the owner's calculator is the state it left.
    void setCompleted(std::function<void(const Keystroke&)> completed) { completed_ = std::move(completed); }

private:
    History& history_;
    std::function<void(const Keystroke&)> completed_;
    Calculator before_;
    std::optional<Keystroke> keystroke_;
    bool prefixOpen_ = false; // released, the instruction waiting for more keys
};

} // namespace vexor
