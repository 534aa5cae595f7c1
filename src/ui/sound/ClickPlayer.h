#pragma once

class QObject;

namespace vexor {

// The audio side of the key click, built as a module of its own
// (vexor-audio) so that the audio libraries are loaded only when the first
// click sounds. KeySound (KeySound.h) loads the module and calls its
// factory; nothing else uses it.
class ClickPlayer {
public:
    virtual ~ClickPlayer() = default;
    // The number of audio outputs it opened (0 to 4; 0 without a device).
    virtual int outputCount() const = 0;
    // Starts the click on the next output in turn; nothing without one.
    virtual void play() = 0;
};

// The module's one exported symbol: a player on the default audio device.
// The caller owns the result.
using CreateClickPlayer = ClickPlayer* (*)();
inline constexpr const char* kCreateClickPlayerSymbol = "vexor_create_click_player";

} // namespace vexor
