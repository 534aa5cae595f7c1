#include "engine/History.h"

#include <utility>

namespace vexor {

Keystroke keystrokeOf(const Calculator& before, Key key) noexcept {
    Keystroke keystroke;
    const std::vector<Key>& pending = before.entryKeys;
    // Keep the last keys when the sequence is longer than the record.
    const std::size_t room = Keystroke::kMaxKeys - 1;
    const std::size_t first = pending.size() > room ? pending.size() - room : 0;
    for (std::size_t i = first; i < pending.size(); ++i) keystroke.keys[keystroke.count++] = pending[i];
    keystroke.keys[keystroke.count++] = key;
    return keystroke;
}

History::History(std::size_t levels) : levels_(levels < 1 ? 1 : levels) {}

void History::record(Calculator& before, const Step& step) {
    redoCount_ = 0;
    push(before, step);
}

void History::push(Calculator& state, const Step& step) {
    std::size_t slot;
    if (undoCount_ < levels_) {
        // Until the ring first fills, `oldest_` is 0 and the slot is the next
        // one to grow.
        slot = (oldest_ + undoCount_) % levels_;
        if (slot == undo_.size()) undo_.emplace_back();
        ++undoCount_;
    } else {
        slot = oldest_;
        oldest_ = (oldest_ + 1) % levels_;
    }
    Entry& entry = undo_[slot];
    std::swap(entry.state, state);
    entry.step = step;
}

bool History::undo(Calculator& current) {
    if (undoCount_ == 0) return false;
    Entry& entry = undo_[undoTop()];
    --undoCount_;
    std::swap(entry.state, current);
    if (redoCount_ == redo_.size()) redo_.emplace_back();
    Entry& kept = redo_[redoCount_++];
    std::swap(kept.state, entry.state);
    kept.step = entry.step;
    return true;
}

bool History::redo(Calculator& current) {
    if (redoCount_ == 0) return false;
    Entry& entry = redo_[--redoCount_];
    std::swap(entry.state, current);
    push(entry.state, entry.step);
    return true;
}

void History::clear() noexcept {
    undoCount_ = 0;
    oldest_ = 0;
    redoCount_ = 0;
}

const Step& History::undoStep() const noexcept { return undo_[undoTop()].step; }

const Step& History::redoStep() const noexcept { return redo_[redoCount_ - 1].step; }

void KeystrokeRecorder::begin(const Calculator& calculator, Key key) {
    // A key that completes or extends a pending prefix joins its keystroke,
    // which keeps the state from before the prefix.
    if (keystroke_ && prefixOpen_ && !calculator.entryKeys.empty()) {
        keystroke_ = keystrokeOf(calculator, key);
        prefixOpen_ = false;
        return;
    }
    // A tapped key still waiting for its release is complete now.
    complete();
    before_ = calculator;
    keystroke_ = keystrokeOf(calculator, key);
}

void KeystrokeRecorder::release(const Calculator& calculator) {
    if (keystroke_ && !calculator.entryKeys.empty() && !calculator.running) {
        prefixOpen_ = true;
        return;
    }
    complete();
}

void KeystrokeRecorder::complete() {
    prefixOpen_ = false;
    if (!keystroke_) return;
    history_.record(before_, *keystroke_);
    const Keystroke done = *keystroke_;
    keystroke_.reset();
    if (completed_) completed_(done);
}

void KeystrokeRecorder::command(Calculator& before, Command what) {
    complete();
    history_.record(before, Step(what));
}

} // namespace vexor
