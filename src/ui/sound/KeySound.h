#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vexor {

class ClickPlayer;

// Plays the key click (KeyClick.h) on a small pool of audio outputs, each in
// turn, so that fast typing never cuts a click short: up to four clicks
// overlap, and a fifth rewinds the output of the first. Whether a click
// sounds is asked of `enabled` (the user's "keyClick" setting) on every
// play, so a change takes effect at the next key.
//
// Nothing here ever fails towards the user: without the audio module, or
// with no audio device at all (a headless session, a machine without
// sound), clicks are silently dropped. A click never affects the key press
// that caused it.
//
// The audio outputs live in the vexor-audio module (ClickPlayer.h), loaded
// at the first click that sounds, not before: with clicks off (the default)
// neither the audio libraries nor the audio system are ever started. The
// module is looked for in `moduleDirectory` when given (tests), otherwise
// where it is installed relative to the program and beside the program.
class KeySound : public QObject {
public:
    explicit KeySound(std::function<bool()> enabled, QObject* parent = nullptr, QString moduleDirectory = {});
    ~KeySound() override;

    // Called for every key-down. Returns at once: when clicks are on, the
    // click is queued to the event loop and started from there.
    void play();

    // The number of outputs in the pool (0 to 4; 0 until the first click).
    int playerCount() const;
    // Whether the audio module was looked for yet (at the first click), and
    // whether it was found.
    bool outputsOpened() const { return opened_; }
    bool moduleLoaded() const { return player_ != nullptr; }
    // How many clicks have been queued since construction (for tests).
    int queuedClicks() const { return queued_; }

private:
    void sound();
    void openOutputs();

    std::function<bool()> enabled_;
    QString moduleDirectory_;
    std::unique_ptr<ClickPlayer> player_;
    int queued_ = 0;
    bool opened_ = false;
};

} // namespace vexor
