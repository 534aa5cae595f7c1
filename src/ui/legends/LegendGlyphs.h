#pragma once

#include <QPainterPath>
#include <QRectF>

namespace vexor {

// Vector glyphs of the legends, each filling the rectangle it is given.

// The radical sign: an open polyline (to be stroked) from a short tick on
// the left, down into the hook and up to the overbar, which runs to the
// right edge over the radicand. The hook's horizontal offsets scale with the
// height, so a wide rectangle only lengthens the bar.
QPainterPath radicalGlyph(const QRectF& rect);

// A closed arrow (to be filled): a shaft 0.34 of the width wide and a head
// starting at 0.46 of the height, pointing down, or up when `up` (the same
// shape mirrored about the horizontal centre line).
QPainterPath arrowGlyph(const QRectF& rect, bool up);

// The exchange sign: two open polylines (to be stroked), a greater-than in
// the upper part and a less-than in the lower part, each 0.42 of the height.
QPainterPath exchangeGlyph(const QRectF& rect);

} // namespace vexor
