#pragma once

#include "engine/Key.h"
#include "ui/drawing/Colour.h"

#include <QRectF>

namespace vexor::face {

// The colours of the front.
inline constexpr Colour kPanel{0.115, 0.115, 0.12, 1};
inline constexpr Colour kGold{0.91, 0.66, 0.22, 1};
inline constexpr Colour kBlue{0.22, 0.62, 0.90, 1};
inline constexpr Colour kCapLegend = Colour::white(0.91);
inline constexpr Colour kSilver{0.74, 0.74, 0.77, 1};

// A key cap's six colours: the highlight along the top of its face, the
// face, the bottom of the face, the top and bottom of its front, and its
// label.
struct CapPalette {
    Colour topHighlight;
    Colour face;
    Colour faceBottom;
    Colour frontTop;
    Colour frontBottom;
    Colour legend;
};

// The gold f key, the blue g key, and the dark grey of every other key.
const CapPalette& capPalette(Key key);

// The layout of the front, in points, origin at its top left.
inline constexpr double kWidth = 802;
inline constexpr double kHeight = 561.63;
inline constexpr double kBodyRadius = 12;
inline constexpr QRectF kBand{16, 0, 770, 159.63};
inline constexpr QRectF kBezel{186.5, 37, 436, 96.63};
inline constexpr QRectF kLCD{204.5, 41, 400, 87.63};
inline constexpr double kLCDRadius = 3; // the display window's corners
inline constexpr QRectF kBadge{622.5, 31, 66, 67};
inline constexpr QRectF kKeyboardPanel{16, 173.63, 770, 380};
// The keyboard area (the key grid's origin) inside the panel.
inline constexpr double kKeysLeft = 16 + 24;
inline constexpr double kKeysTop = 173.63 + 12;
// The bezel drawn around a cap reaches this far beyond it, and belongs to
// the key's hit area.
inline constexpr double kCapBezel = 3.5;
inline constexpr double kFrontFaceHeight = 19;

// The cap of a key in face coordinates, bezel included: where a press
// reaches the key.
QRectF keyHitRect(Key key);

} // namespace vexor::face
