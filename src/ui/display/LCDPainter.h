#pragma once

#include "engine/LCD.h"
#include "ui/drawing/Colour.h"

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <string_view>

class QPainter;

namespace vexor::lcd {

inline constexpr Colour kInk{0.11, 0.12, 0.11, 1};
inline constexpr Colour kInkShadow{0.36, 0.40, 0.34, 0.8};
inline constexpr Colour kGlassTop{0.50, 0.54, 0.48, 1};
inline constexpr Colour kGlassMiddle{0.54, 0.58, 0.52, 1};
inline constexpr Colour kGlassBottom{0.55, 0.59, 0.53, 1};

// One annunciator word: its left position (the word's left edge is drawn at
// left + 3.82 units) and whether the display record lights it.
struct Annunciator {
    std::string_view word;
    double left;
    bool (*lit)(const LCD&);
};

// The seven words in drawing order. GRAD is "G" and "RAD" side by side, so
// that RAD alone shows radians and G before it makes GRAD.
const std::array<Annunciator, 7>& annunciators();

// The segments and marks of the record's cells as one path in display units
// (non-zero winding): the sign cell adds only its minus bar, a digit cell
// its lit segments and, with a dot or comma mark, the decimal point, plus
// the tail for a comma. Cells beyond the eleventh are ignored.
QPainterPath cellsPath(const LCD& lcd);

// The largest rectangle of the display's aspect ratio inside `bounds`,
// centred in it. An empty or invalid bounds gives an empty rectangle.
QRectF fittedRect(const QRectF& bounds);

// Paints the display filling `rect` (which should have the display's aspect
// ratio; one unit is rect.width() / 57.06): the glass gradient to all edges,
// the shadow pass and the ink pass of the cells' path, then the lit
// annunciator words, which cast no shadow. Leaves the painter's state as it
// found it. Does nothing for an empty rectangle.
void paintLCD(QPainter& painter, const LCD& lcd, const QRectF& rect);

} // namespace vexor::lcd
