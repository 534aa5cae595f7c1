// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Tape.h"

#include "engine/ComplexMode.h"
#include "engine/Engine.h"
#include "engine/KeyNames.h"
#include "engine/NumberText.h"
#include "numbers/DisplayFormat.h"

#include <utility>

namespace vexor {

namespace {

// Records completed calculator operations as lines of text and can rebuild the whole calculator as
// it stood after one of them. Tape::keystroke gathers number keys in number_ and numberKeys_ until
// another key ends the entry, and parks a keystroke that started a program in running_ until
// runEnded writes its line. Finished lines go through append, which stores their keys and, where
// needed, a full copy of the calculator. stateAfter walks back to the nearest copy and replays
// keys forward from it. Entries of lines_ before first_ are replay material, so an outside index
// is offset by first_.
std::string cellsText(const DisplayCells& cells) {
    std::string text;
    for (const LCDCell& cell : cells) {
        text += cell.character;
        if (cell.comma) text += ',';
        else if (cell.dot) text += '.';
    }
    const std::size_t begin = text.find_first_not_of(' ');
    // A display of blanks alone gives npos here, and substr would throw on that position.
    if (begin == std::string::npos) return {};
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

// The key alone does not decide: keystroke also asks whether the entry is still open afterwards.
bool isEntryKey(Key key) {
    return digitValue(key) || key == Key::dot || key == Key::eex || key == Key::chs || key == Key::bsp;
}

// The number as keyed, one entry key more.
void extendNumber(std::string& number, Key key) {
    if (const std::optional<int> digit = digitValue(key)) {
        number += static_cast<char>('0' + *digit);
        return;
    }
    switch (key) {
    case Key::dot: number += '.'; break;
    case Key::eex: number += 'e'; break;
    case Key::chs: {
        // The sign of the exponent once there is one, of the number before.
        const std::size_t e = number.find('e');
        const std::size_t at = e == std::string::npos ? 0 : e + 1;
        // Right after EEX, `at` equals the length, so the bound is tested before the character is
        // read. "12" becomes "-12" and back again; "12e" has its e at 2, so the sign goes in at 3,
        // giving "12e-".
        if (at < number.size() && number[at] == '-') number.erase(at, 1);
        else number.insert(at, 1, '-');
        break;
    }
    case Key::bsp:
        if (!number.empty()) number.pop_back();
        // Deleting the 5 of "-5" would leave a lone sign, which is no number to lead a line with.
        if (number == "-") number.clear();
        break;
    default: break;
    }
}

// Presses and releases each key, then lets a started program run to its end.
void replay(Calculator& c, const std::vector<Key>& keys) {
    // The run loop has no step bound of its own. Runs beyond kReplayStepLimit are stored with a
    // copy, so stateAfter does not replay them.
    for (const Key key : keys) {
        press(c, key);
        releaseHeldKey(c);
        while (c.running) step(c);
    }
}

} // namespace

std::string displayedX(const Calculator& calculator) {
    std::string shown;
    if (calculator.transient) {
        // A temporary display (a program line, a memory report) is not X.
        Calculator steady = calculator;
        steady.transient.reset();
        shown = cellsText(lcd(steady).cells);
    } else {
        shown = cellsText(lcd(calculator).cells);
    }
    // The imaginary part is added just when the display holds a number; an error, program memory,
    // a matrix descriptor or a switched-off calculator is shown as it is.
    const bool showsNumber = calculator.isOn && !calculator.error && !calculator.powerError &&
                             !calculator.programMode && std::holds_alternative<valuecase::Number>(calculator.x);
    if (showsNumber && isComplexMode(calculator)) {
        shown += " i ";
        shown += cellsText(numberCells(calculator.format, calculator.places, calculator.xi, calculator.marksSwapped));
    }
    return shown;
}

std::string stepText(const Step& step) {
    switch (step.command) {
    case Command::keystroke: return instructionText(step.keystroke.sequence());
    case Command::paste: return "Paste";
    case Command::openCalculator: return "Open Calculator";
    case Command::importProgram: return "Import Program";
    case Command::goBack: return "Go Back Here";
    case Command::makeProgram: return "Make Program";
    }
    return {};
}

std::string instructionWithSteps(const TapeLine& line) {
    if (line.kind == TapeLine::Kind::marker) return "# " + line.instruction;
    if (line.programSteps == 0) return line.instruction;
    return line.instruction + " (" + std::to_string(line.programSteps) +
           (line.programSteps == 1 ? " step)" : " steps)");
}

std::string tapeText(const TapeLine& line) {
    if (line.kind == TapeLine::Kind::marker) return instructionWithSteps(line);
    return instructionWithSteps(line) + '\t' + line.x;
}

void Tape::keystroke(const Keystroke& keystroke, const Calculator& after, bool replayable, std::uint64_t programSteps) {
    if (private_) return;
    const auto keys = keystroke.sequence();
    // A keystroke of the record's full length may have lost its first keys.
    if (keystroke.count == Keystroke::kMaxKeys) replayable = false;
    for (const Key key : keys) {
        if (key == Key::on) replayable = false;
    }
    // With no number pending, this keystroke begins the line, so the line takes the mode the
    // previous keystroke left. With one pending, the line began at its first key and the mode
    // stays. This must come before programModeNow_ is overwritten.
    if (number_.empty()) programModeBefore_ = programModeNow_;
    programModeNow_ = after.programMode;
    // An entry key that leaves no open entry, such as a back-arrow that clears X, fails this test
    // and completes a line like any other key. So does a digit keyed in program mode.
    if (keys.size() == 1 && isEntryKey(keys[0]) && after.entering && !after.programMode && !after.running) {
        extendNumber(number_, keys[0]);
        numberKeys_.push_back(keys[0]);
        return;
    }
    // number_ and numberKeys_ are left filled here, because runEnded puts them at the head of the
    // line.
    if (after.running) {
        running_ = keystroke;
        runningReplayable_ = replayable;
        return;
    }
    running_.reset();
    TapeLine line;
    line.instruction = instructionText(keys);
    if (!number_.empty()) line.instruction = number_ + ' ' + line.instruction;
    line.x = displayedX(after);
    // fullX stays empty on an error, and also when textOfX has no text to give.
    if (!after.error) line.fullX = textOfX(after).value_or(std::string());
    line.time = now();
    line.programSteps = programSteps;
    line.programMode = programModeBefore_;
    if (programSteps > kReplayStepLimit) replayable = false;
    std::vector<Key> replayKeys = std::move(numberKeys_);
    replayKeys.insert(replayKeys.end(), keys.begin(), keys.end());
    number_.clear();
    // A moved-from vector has an unspecified content, so it is cleared before the next number is
    // gathered in it.
    numberKeys_.clear();
    append(std::move(line), std::move(replayKeys), after, !replayable);
}

void Tape::runEnded(const Calculator& after, std::uint64_t steps, bool own) {
    if (private_ || !running_) return;
    const Keystroke keystroke = *running_;
    // Replay lets a program run to its end, so a run cut short by a key cannot be reproduced that
    // way. A run of exactly 2,000 steps is still replayed; 2,001 needs a copy.
    const bool replayable = runningReplayable_ && own && steps <= kReplayStepLimit;
    running_.reset();
    TapeLine line;
    line.instruction = instructionText(keystroke.sequence());
    if (!number_.empty()) line.instruction = number_ + ' ' + line.instruction;
    line.x = displayedX(after);
    if (!after.error) line.fullX = textOfX(after).value_or(std::string());
    line.time = now();
    line.programSteps = steps;
    line.programMode = programModeBefore_;
    programModeNow_ = after.programMode;
    std::vector<Key> replayKeys = std::move(numberKeys_);
    const auto keys = keystroke.sequence();
    replayKeys.insert(replayKeys.end(), keys.begin(), keys.end());
    number_.clear();
    numberKeys_.clear();
    append(std::move(line), std::move(replayKeys), after, !replayable);
}

void Tape::command(std::string_view name, const Calculator& after) {
    if (private_) return;
    // What was keyed of a number went into the state the command started from.
    number_.clear();
    numberKeys_.clear();
    running_.reset();
    programModeNow_ = after.programMode;
    TapeLine line;
    line.instruction = std::string(name);
    line.x = displayedX(after);
    if (!after.error) line.fullX = textOfX(after).value_or(std::string());
    line.time = now();
    // There are no keys to replay, so the line must carry its own copy.
    append(std::move(line), {}, after, true);
}

void Tape::marker(std::string_view text) {
    Entry entry;
    entry.line.kind = TapeLine::Kind::marker;
    entry.line.instruction = std::string(text);
    entry.line.time = now();
    // stateAfter passes over an entry without a state to the operation before it. The pending
    // number is not touched, so an entry in progress continues across a marker.
    entry.hasState = false;
    lines_.push_back(std::move(entry));
    const std::uint64_t droppedBefore = dropped_;
    dropOldest();
    Change change;
    change.added = 1;
    // dropOldest reports nothing itself; the growth of dropped_ tells how many lines left the
    // front.
    change.droppedFront = static_cast<std::size_t>(dropped_ - droppedBefore);
    notify(change);
}

void Tape::append(TapeLine line, std::vector<Key> keys, const Calculator& after, bool needsCopy) {
    Entry entry;
    entry.line = std::move(line);
    // Without a state before it to replay from, a line keeps its own copy.
    bool base = false;
    // Looks back past markers for an entry with a state, and usually stops at the first one it
    // meets.
    for (auto it = lines_.rbegin(); it != lines_.rend() && !base; ++it) base = it->hasState;
    // The counter goes up only when neither earlier condition holds. After a copy, fifteen lines
    // are stored with keys alone and the sixteenth gets the next copy.
    if (needsCopy || !base || ++sinceCopy_ >= kSnapshotEvery) {
        entry.copy = std::make_shared<const Calculator>(after);
        sinceCopy_ = 0;
    }
    entry.keys = std::move(keys);
    lines_.push_back(std::move(entry));
    const std::uint64_t droppedBefore = dropped_;
    dropOldest();
    Change change;
    change.added = 1;
    change.droppedFront = static_cast<std::size_t>(dropped_ - droppedBefore);
    notify(change);
}

void Tape::dropOldest() {
    // size() excludes entries before first_, so raising first_ shortens the tape without erasing
    // anything yet.
    while (size() > kMaxLines) {
        ++first_;
        ++dropped_;
    }
    // Lines before the tape stay while a line on it replays from them.
    while (first_ > 0) {
        // Finds a later copy at or before first_, which makes everything ahead of it needless.
        // With first_ at 20 and copies at 0, 16 and 32, entries 0 to 15 go and first_ becomes 4;
        // the next pass finds no copy in 1 to 4 and stops.
        std::size_t copyAt = 1;
        while (copyAt <= first_ && !lines_[copyAt].copy) ++copyAt;
        if (copyAt > first_) break;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(copyAt));
        first_ -= copyAt;
    }
}

void Tape::setPrivate(bool on) {
    private_ = on;
    // A parked run is forgotten along with the number, so a later runEnded writes no line for it.
    number_.clear();
    numberKeys_.clear();
    running_.reset();
    // The first line after private mode cannot be replayed from the last one before it.
    if (!on) sinceCopy_ = kSnapshotEvery;
}

void Tape::clear() {
    lines_.clear();
    first_ = 0;
    // Zero is enough here: with no entry left to replay from, append gives the next line a copy
    // anyway.
    sinceCopy_ = 0;
    number_.clear();
    numberKeys_.clear();
    running_.reset();
    Change change;
    change.reset = true;
    notify(change);
}

std::optional<Calculator> Tape::stateAfter(std::size_t index) const {
    // The index is not checked; it must be below size().
    std::size_t at = first_ + index;
    while (!lines_[at].hasState) {
        // The search for an operation ends at the first visible line, whereas the search for a
        // copy below may go on into the entries before it.
        if (at == first_) return std::nullopt;
        --at;
    }
    std::size_t from = at;
    while (!lines_[from].copy) {
        if (from == 0) return std::nullopt;
        --from;
    }
    Calculator c = *lines_[from].copy;
    // With the copy at 16 and the wanted line at 19, the keys of 17, 18 and 19 are replayed. A
    // line with its own copy needs no pass.
    for (std::size_t i = from + 1; i <= at; ++i) {
        const Entry& entry = lines_[i];
        if (!entry.hasState) continue;
        if (entry.copy) {
            c = *entry.copy;
            continue;
        }
        replay(c, entry.keys);
        // The engine is deterministic; a replay that shows another X than
        // the line is a state that must not be handed back as that moment.
        if (displayedX(c) != entry.line.x) return std::nullopt;
    }
    return c;
}

Tape::Saved Tape::saved() const {
    Saved kept;
    kept.first = first_;
    kept.records.reserve(lines_.size());
    for (const Entry& entry : lines_) kept.records.push_back({entry.line, entry.keys, entry.copy, entry.hasState});
    return kept;
}

bool Tape::restore(Saved kept) {
    // Zero records with `first` 0 is a valid empty tape; records that all lie before the tape are
    // refused.
    if (kept.first > kept.records.size() || (kept.first == kept.records.size() && kept.first > 0)) return false;
    bool base = false;
    for (const Record& record : kept.records) {
        // A record's own copy counts as its base, so this comes before the test. The whole check
        // runs before lines_ is cleared, which keeps a refused restore free of effects.
        base = base || record.copy != nullptr;
        if (record.hasState && !base) return false;
    }
    lines_.clear();
    for (Record& record : kept.records) {
        Entry entry;
        entry.line = std::move(record.line);
        entry.keys = std::move(record.keys);
        entry.copy = std::move(record.copy);
        entry.hasState = record.hasState;
        lines_.push_back(std::move(entry));
    }
    first_ = kept.first;
    // The next line replays from the last one kept, unless that is far from its copy.
    sinceCopy_ = kSnapshotEvery;
    number_.clear();
    numberKeys_.clear();
    running_.reset();
    // Needs first_ and the entries in place, since it measures the tape by both.
    dropOldest();
    Change change;
    change.reset = true;
    notify(change);
    return true;
}

std::size_t Tape::approximateBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const Entry& entry : lines_) {
        bytes += sizeof(Entry) + entry.line.instruction.capacity() + entry.line.x.capacity() +
                 entry.line.fullX.capacity() + entry.keys.capacity() * sizeof(Key);
        if (entry.copy) {
            const Calculator& c = *entry.copy;
            bytes += sizeof(Calculator) + c.program.capacity() * sizeof(Calculator::Instruction) +
                     c.returnStack.capacity() * sizeof(int) + c.entryKeys.capacity() * sizeof(Key);
            for (const Matrix& m : c.matrices) bytes += m.elements.capacity() * sizeof(DecimalFloat);
        }
    }
    return bytes;
}

void Tape::notify(const Change& change) {
    // Raised before the observer is called, so an observer that reads revision() gets the new
    // value.
    ++revision_;
    // Calling an empty std::function would throw, so a tape without an observer skips the call.
    if (observer_) observer_(change);
}

} // namespace vexor
