#pragma once

#include <QFont>
#include <QString>

#include <array>
#include <string_view>

class QPaintDevice;

namespace vexor {

// The faces are named by the PostScript names of the fonts they were drawn
// with. Those fonts are not on a Linux desktop; this table maps each name to
// an installed metric-compatible family (URW base-35 and Liberation), with
// the weight and slant to ask for. Glyphs a family lacks (the superscript
// minus, ≷, the combining macron) come from the fallback family. A weight
// the clones do not have is made from the next lighter face by stroking
// the glyph outlines: `emboldening` is the width of that stroke as a share
// of the font size (zero: the face is drawn as it is).
struct FontFace {
    std::string_view postScriptName;
    QString family;
    QFont::Weight weight;
    bool italic;
    double emboldening = 0;
};

// The name that stands for the desktop's own interface font.
inline constexpr std::string_view kSystemFontName = "system";

// Every name the interface uses, the system font last.
const std::array<FontFace, 10>& fontTable();

// The entry for a PostScript name; an unknown name gets the system font's
// entry (so a misspelt name still draws, in the plain sans-serif face).
const FontFace& fontFace(std::string_view postScriptName);

// Family used for characters missing from the face's family: the serif or
// sans-serif design that covers them, matching the face.
QString fallbackFontFamily(const FontFace& face);

// A drawing surface of the default resolution, for measuring text when no
// real device is at hand. (Qt 6.4 ignores letter spacing on devices whose
// resolution differs from the default, so off-screen images keep it too.)
const QPaintDevice* pointDevice();

// A font of the face at `size` points of the interface, for drawing on
// `device`. Interface points are the device's logical pixels, so the point
// size given to Qt is corrected by the device's logical resolution; with no
// device, pointDevice() is assumed. Hinting is off
// so that text scales exactly with the geometry around it. `tracking` is the
// extra space after every character, in points. A size of zero or less gives
// a font of the smallest size Qt accepts.
QFont platformFont(const FontFace& face, double size, const QPaintDevice* device, double tracking = 0);
QFont platformFont(std::string_view postScriptName, double size, const QPaintDevice* device, double tracking = 0);

} // namespace vexor
