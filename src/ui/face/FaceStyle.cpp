/*
 * Chooses a key cap's colours and works out where a press reaches it, shifting the key grid's
 * rectangle into face coordinates.
 */
#include "ui/face/FaceStyle.h"

#include "ui/legends/Keyboard.h"

namespace vexor::face {

const CapPalette& capPalette(Key key) {
    // Static, so each palette is built once, on the first call, and the returned reference stays
    // valid after the function returns.
    static const CapPalette ordinary{Colour::white(0.34),  Colour::white(0.19), Colour::white(0.25),
                                     Colour::white(0.085), Colour::white(0.12), Colour::white(0.91)};
    static const CapPalette gold{{0.98, 0.76, 0.36, 1}, {0.92, 0.64, 0.15, 1}, {0.95, 0.69, 0.22, 1},
                                 {0.80, 0.54, 0.10, 1}, {0.84, 0.58, 0.13, 1}, Colour::white(0)};
    static const CapPalette blue{{0.52, 0.78, 0.97, 1}, {0.22, 0.60, 0.90, 1}, {0.30, 0.66, 0.93, 1},
                                 {0.11, 0.47, 0.78, 1}, {0.14, 0.51, 0.82, 1}, Colour::white(0)};
    if (key == Key::shiftF) return gold;
    if (key == Key::shiftG) return blue;
    return ordinary;
}

QRectF keyHitRect(Key key) {
    return keyboard::capRect(keyFace(key))
        .translated(kKeysLeft, kKeysTop)
        .adjusted(-kCapBezel, -kCapBezel, kCapBezel, kCapBezel);
}

} // namespace vexor::face
