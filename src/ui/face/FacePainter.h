#pragma once

#include "engine/Key.h"
#include "engine/LCD.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace vexor::face {

// Paints the front of the calculator in face points (802 × 561.63, origin at
// the top left; scale the painter for other sizes): the body, the
// brushed-metal band with the display window and the badge, and the keyboard
// panel with the CLEAR bracket and the 39 keys. The display shows `lcd`;
// the key `pressed`, if any, is drawn pushed in. Leaves the painter's state
// as it found it.
void paintFront(QPainter& painter, const LCD& lcd, std::optional<Key> pressed);

// The parts, each in face points, for partial repaints and tests.
void paintBrushedMetal(QPainter& painter, const QRectF& rect);
// The display band (kBand): metal, its edge shading, the bezel, the display
// window and the badge. Opaque over the whole band.
void paintDisplayBand(QPainter& painter, const LCD& lcd);
void paintDisplayWindow(QPainter& painter, const LCD& lcd);
void paintBadge(QPainter& painter);
void paintKeyCap(QPainter& painter, Key key, bool pressed);
// The key's cell on the keyboard panel: its gold f legend above, then its cap.
void paintKeyCell(QPainter& painter, Key key, bool pressed);
// The area a key's cell paints into when it is pressed or released (its cap
// with the bezel around it), in face points.
QRectF keyPressArea(Key key);

} // namespace vexor::face
