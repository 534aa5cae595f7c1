#pragma once

#include <QSet>

#include <optional>

class QKeyEvent;

namespace vexor {

// Makes a computer key held down one stroke, whatever the system's
// auto-repeat does. Repeats come in three forms: presses flagged as
// repeats; presses of a key already down, with no release between; and,
// on some X setups, release-and-press pairs that carry the same timestamp
// and no flag. The first two are dropped outright. For the third, the first
// release goes through (the calculator sees the key released there, as the
// pair cannot be told from a real release until its press arrives); the
// press that follows with the same timestamp and all later pairs are
// dropped, until a release with no press at its time ends the hold.
class HeldKeys {
public:
    // Whether the event is a stroke's press or release to forward.
    bool forward(const QKeyEvent& event, bool release);
    // Forgets every held key: the face lost the keyboard, so releases of
    // keys held now will not reach it.
    void clear();

private:
    struct Release {
        quint64 id;
        quint64 timestamp;
    };
    static quint64 idOf(const QKeyEvent& event);

    QSet<quint64> down_;
    QSet<quint64> repeating_; // held, their release already forwarded
    std::optional<Release> lastRelease_;
};

} // namespace vexor
