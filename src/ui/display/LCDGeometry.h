#pragma once

#include <QPainterPath>
#include <QPointF>

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace vexor {

// The drawing of the seven-segment display, in display units: the display
// is 57.06 units wide and 12.5 high, x to the right and y downwards. A
// character cell has its own upright coordinates, 2.838125 wide and 5.05
// high, and is placed by a translation.
namespace lcd {

inline constexpr double kDisplayWidth = 57.06;
inline constexpr double kDisplayHeight = 12.5;
inline constexpr double kAspectRatio = 4.5648; // width over height, kept when resized
inline constexpr double kCellWidth = 2.838125;
inline constexpr double kCellHeight = 5.05;
inline constexpr double kCellPitch = 5.4;
inline constexpr double kFirstCellX = 3.82;
inline constexpr double kCellY = 3.31;
inline constexpr double kSegmentInset = 0.065;
inline constexpr double kSlant = 0.0875;      // x grows by this per unit above the cell bottom
inline constexpr double kShadowOffset = 0.16; // right and down
inline constexpr double kAnnunciatorSize = 1.95;
inline constexpr double kAnnunciatorBaseline = 11.63;

// Segments a (top), b (upper right), c (lower right), d (bottom),
// e (lower left), f (upper left), g (middle).
inline constexpr std::string_view kSegmentLetters = "abcdefg";

// The upright outline of a segment before inset and slant; empty for a
// letter that is not a segment.
std::span<const QPointF> segmentOutline(char segment);

// The polygon moved inwards by `distance`: every edge is shifted along its
// normal towards the inside (the inside is found from the sign of the
// polygon's area, so either winding works), and each vertex becomes the
// intersection of its two shifted edges. Where two neighbouring edges are
// parallel (|cross product| ≤ 1e-9) the vertex is the shifted start of the
// second edge. Fewer than three points are returned unchanged.
std::vector<QPointF> insetPolygon(std::span<const QPointF> polygon, double distance);

// The italic lean of the display: x grows by (5.05 − y) × 0.0875, so the
// bottom of a cell stays put and its top leans 0.441875 units right.
QPointF slant(QPointF point);

// The outline of a segment after inset and slant, as drawn; empty for a
// letter that is not a segment. Computed once, on first use.
std::span<const QPointF> preparedSegmentVertices(char segment);

// The same as a closed path; an empty path for a letter that is not a segment.
const QPainterPath& segmentPath(char segment);

// The lit segments of a character, as a string of segment letters; empty
// for a character outside the segment alphabet (the space included). Upper
// and lower case are different characters.
std::string_view segmentsFor(char character);

// The 29 characters of the segment alphabet, in a fixed order.
std::string_view alphabet();

// The marks, which are neither inset nor slanted: the decimal point and the
// comma tail in cell coordinates (a comma is the point plus the tail), the
// minus bar of the sign position in display coordinates.
const QPainterPath& decimalPointPath();
const QPainterPath& commaTailPath();
const QPainterPath& minusPath();

// Translation of digit cell i (1, 2, …) from cell to display coordinates.
QPointF cellOrigin(int digitCell);

} // namespace lcd
} // namespace vexor
