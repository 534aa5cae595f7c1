#include "ui/input/HeldKeys.h"

#include <QKeyEvent>

namespace vexor {

quint64 HeldKeys::idOf(const QKeyEvent& event) {
    // The scan code tells the keypad's keys from the main ones; synthetic
    // events carry none and are told apart by their key code.
    if (event.nativeScanCode() != 0) return (quint64{1} << 32) | event.nativeScanCode();
    return static_cast<quint64>(static_cast<quint32>(event.key()));
}

void HeldKeys::clear() {
    down_.clear();
    repeating_.clear();
    lastRelease_.reset();
}

bool HeldKeys::forward(const QKeyEvent& event, bool release) {
    if (event.isAutoRepeat()) return false;
    const quint64 id = idOf(event);
    if (release) {
        lastRelease_ = Release{id, event.timestamp()};
        down_.remove(id);
        return !repeating_.remove(id);
    }
    if (down_.contains(id)) return false;
    down_.insert(id);
    const bool pairedWithRelease = lastRelease_ && lastRelease_->id == id && event.timestamp() != 0 &&
                                   lastRelease_->timestamp == event.timestamp();
    if (pairedWithRelease) {
        repeating_.insert(id);
        return false;
    }
    return true;
}

} // namespace vexor
