// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Calculator.h"
#include "engine/History.h"
#include "engine/Key.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexor {

// One line of the tape: an operation the user completed and the X it left,
// or a marker (a line of the user's own text).
struct TapeLine {
    enum class Kind : std::uint8_t { operation, marker };

    Kind kind = Kind::operation;
    std::string instruction;        // "2 ENTER", "SIN", "GSB A", "Paste", or the marker's text
    std::string x;                  // X as the display shows it ("5.0000", "1.0000 i 2.0000"), or the error shown
    std::string fullX;              // X with all its digits for other programs; empty for a matrix or an error
    std::int64_t time = 0;          // milliseconds since 1970 (UTC)
    std::uint64_t programSteps = 0; // steps of the program the instruction ran
    bool programMode = false;       // keyed while the calculator showed program memory
};

// "R/S (12 steps)" for a line that ran a program, the instruction otherwise;
// "# text" for a marker.
std::string instructionWithSteps(const TapeLine& line);
// The line as vexor-cli writes it: the instruction, a tab, the X.
std::string tapeText(const TapeLine& line);

// A step of the history in the tape's words: its keystroke's keys
// (instructionText), or "Paste", "Open Calculator", "Import Program",
// "Go Back Here", "Make Program".
std::string stepText(const Step& step);

// X as the display shows it, trailing and leading blanks removed; in complex
// mode the imaginary part follows after " i " in the same format; an error
// or the power-error notice as shown.
std::string displayedX(const Calculator& calculator);

// The tape: the completed operations, one line each, with a way back to the
// whole calculator just after any of them.
//
// Keystrokes come in as the history groups them (an instruction with its
// prefixes is one). Keys of a number being keyed (digits, ".", EEX, CHS, ←
// while the number is open) make no line of their own: the number as keyed
// leads the line of the operation that ends it ("2 ENTER", "3 +").
//
// The whole state behind each line is kept as a copy every kSnapshotEvery
// lines, and for the lines between as their keys, replayed on the engine
// (which is deterministic) from the copy before them. A line that no replay
// can give (a paste, an opened file, an undo, a run cut short, an ON
// combination, a long program run) keeps its own copy. At most kMaxLines
// lines are kept; the oldest go first.
class Tape {
public:
    static constexpr std::size_t kMaxLines = 10'000;
    static constexpr std::size_t kSnapshotEvery = 16;
    // A run of more steps than this keeps a copy rather than its replay.
    static constexpr std::uint64_t kReplayStepLimit = 2'000;

    // What changed: lines dropped at the front, lines added at the end, or
    // everything (cleared, or loaded).
    struct Change {
        std::size_t droppedFront = 0;
        std::size_t added = 0;
        bool reset = false;
    };

    Tape() = default;
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;

    void setObserver(std::function<void(const Change&)> observer) { observer_ = std::move(observer); }
    // The clock: milliseconds since 1970; none gives 0.
    void setClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // A completed keystroke and the calculator it left. `after` may still be
    // running its program: the line is then written by runEnded.
    // `replayable` is false when something beyond the keys' presses and
    // releases acted (a run stopped at a bound). `programSteps` are the
    // steps of a program the keystroke ran to its end within it (the
    // headless runner's way).
    void keystroke(const Keystroke& keystroke, const Calculator& after, bool replayable = true,
                   std::uint64_t programSteps = 0);
    // The program started by the last keystroke stopped after `steps`
    // steps, by itself (`own`) or cut short by a key.
    void runEnded(const Calculator& after, std::uint64_t steps, bool own);
    // A step that is no keystroke: "Paste", "Undo SIN", "Go Back", ...
    void command(std::string_view name, const Calculator& after);
    void marker(std::string_view text);

    // Private mode: nothing is recorded while on. Turning it off starts the
    // next line afresh (a number half keyed before is forgotten).
    void setPrivate(bool on);
    bool isPrivate() const noexcept { return private_; }
    void clear();

    std::size_t size() const noexcept { return lines_.size() - first_; }
    // Grows with every change of the tape (for keeping it on disk).
    std::uint64_t revision() const noexcept { return revision_; }
    const TapeLine& line(std::size_t index) const { return lines_[first_ + index].line; }
    // Absolute number of the line at `index`: grows by one with every line
    // ever recorded, unchanged when older lines go.
    std::uint64_t serial(std::size_t index) const noexcept { return dropped_ + index; }

    // The whole calculator as it was just after line `index` (the one before
    // it for a marker; nothing for a marker before any operation, or when a
    // replay did not give back the X the line shows).
    std::optional<Calculator> stateAfter(std::size_t index) const;

    // The keys of line `index` as they were keyed (the number keyed, then
    // the instruction); none for a marker or a step that was no keystroke.
    const std::vector<Key>& keysOf(std::size_t index) const { return lines_[first_ + index].keys; }

    // The tape as it is kept on disk: every entry (also those before the
    // first line that it still replays from) and where the tape begins.
    // Copies are shared, not duplicated.
    struct Record {
        TapeLine line;
        std::vector<Key> keys;
        std::shared_ptr<const Calculator> copy;
        bool hasState = true;
    };
    struct Saved {
        std::vector<Record> records;
        std::size_t first = 0;
    };
    Saved saved() const;
    // Puts a kept tape in place of this one (the oldest lines beyond the
    // bound going). False, the tape unchanged, when the records cannot
    // stand: `first` outside them, or a line with a state but no copy at or
    // before it to replay from.
    bool restore(Saved saved);

    // Memory the tape holds, near enough: lines, keys and copies.
    std::size_t approximateBytes() const;

private:
    struct Entry {
        TapeLine line;
        std::vector<Key> keys;                  // as keyed; replayed from the state before when there is no copy
        std::shared_ptr<const Calculator> copy; // the whole state after this line
        bool hasState = true;                   // false for a marker
    };

    void append(TapeLine line, std::vector<Key> keys, const Calculator& after, bool needsCopy);
    void dropOldest();
    void notify(const Change& change);
    std::int64_t now() const { return clock_ ? clock_() : 0; }

    std::deque<Entry> lines_; // from first_ on are the tape; before it, replay material only
    std::size_t first_ = 0;
    std::uint64_t dropped_ = 0;
    std::uint64_t revision_ = 0;
    std::size_t sinceCopy_ = 0;
    bool private_ = false;
    // The number being keyed, its keys, and a keystroke whose run goes on.
    std::string number_;
    std::vector<Key> numberKeys_;
    std::optional<Keystroke> running_;
    bool runningReplayable_ = true;
    bool programModeNow_ = false;    // the mode the last keystroke left (the next one's mode as keyed)
    bool programModeBefore_ = false; // the mode the line being written began in
    std::function<void(const Change&)> observer_;
    std::function<std::int64_t()> clock_;
};

} // namespace vexor
