#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QAudioSink;
class QBuffer;

namespace vexor {

// Plays the key click (KeyClick.h) on a small pool of audio outputs, each in
// turn, so that fast typing never cuts a click short: up to four clicks
// overlap, and a fifth rewinds the output of the first. Whether a click
// sounds is asked of `enabled` (the user's "keyClick" setting) on every
// play, so a change takes effect at the next key.
//
// Nothing here ever fails towards the user: an output that cannot be opened
// is left out of the pool, and with no audio device at all (a headless
// session, a machine without sound) the pool is empty and clicks are
// silently dropped. A click never affects the key press that caused it.
class KeySound : public QObject {
public:
    explicit KeySound(std::function<bool()> enabled, QObject* parent = nullptr);
    ~KeySound() override;

    // Called for every key-down. Returns at once: when clicks are on, the
    // click is queued to the event loop and started from there.
    void play();

    // The number of outputs in the pool (0 to 4; 0 until the first click).
    int playerCount() const { return static_cast<int>(players_.size()); }
    // Whether the audio outputs were asked for yet (at the first click).
    bool outputsOpened() const { return opened_; }
    // How many clicks have been queued since construction (for tests).
    int queuedClicks() const { return queued_; }

private:
    struct Player {
        QAudioSink* sink;
        QBuffer* buffer;
    };
    void sound();
    void openOutputs();

    std::function<bool()> enabled_;
    std::vector<Player> players_;
    std::size_t next_ = 0;
    int queued_ = 0;
    bool opened_ = false;
};

} // namespace vexor
