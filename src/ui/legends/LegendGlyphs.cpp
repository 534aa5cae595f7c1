/*
 * Places the points of each sign as fractions of the given rectangle, y growing downwards, and has
 * the shape helpers join them into a path.
 */
#include "ui/legends/LegendGlyphs.h"

#include "ui/drawing/Shapes.h"

#include <array>

namespace vexor {

QPainterPath radicalGlyph(const QRectF& r) {
    const double h = r.height();
    // Only the last point depends on the width, so the rectangle must be wider than 0.34 of its
    // height (6.8 for a height of 20) or the bar runs backwards.
    const std::array<QPointF, 5> points{{
        {r.left(), r.top() + 0.58 * h},
        {r.left() + 0.09 * h, r.top() + 0.54 * h},
        {r.left() + 0.19 * h, r.top() + 0.80 * h},
        {r.left() + 0.34 * h, r.top() + 0.27 * h},
        {r.right(), r.top() + 0.27 * h},
    }};
    return polylinePath(points);
}

QPainterPath arrowGlyph(const QRectF& r, bool up) {
    const double w = r.width();
    const double h = r.height();
    const double mid = r.center().x();
    std::array<QPointF, 7> points{{
        {mid - 0.17 * w, r.top()},
        {mid + 0.17 * w, r.top()},
        {mid + 0.17 * w, r.top() + 0.46 * h},
        {r.right(), r.top() + 0.46 * h},
        {mid, r.bottom()},
        {r.left(), r.top() + 0.46 * h},
        {mid - 0.17 * w, r.top() + 0.46 * h},
    }};
    if (up) {
        // Mirrored within the rectangle: from top 10 to bottom 30, the shoulder at 19.2 moves to
        // 20.8.
        for (QPointF& p : points) p.setY(r.top() + r.bottom() - p.y());
    }
    QPainterPath path = polygonPath(points);
    path.setFillRule(Qt::WindingFill);
    return path;
}

QPainterPath exchangeGlyph(const QRectF& r) {
    // Two signs of 0.42 leave 0.16 between them: at height 50, 21 each and a gap of 8.
    const double k = 0.42 * r.height();
    const std::array<QPointF, 3> greater{{{r.left(), r.top()}, {r.right(), r.top() + k / 2}, {r.left(), r.top() + k}}};
    const std::array<QPointF, 3> less{
        {{r.right(), r.bottom() - k}, {r.left(), r.bottom() - k / 2}, {r.right(), r.bottom()}}};
    QPainterPath path = polylinePath(greater);
    path.addPath(polylinePath(less));
    return path;
}

} // namespace vexor
