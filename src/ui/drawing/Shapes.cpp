#include "ui/drawing/Shapes.h"

#include <algorithm>

namespace vexor {

QPainterPath polygonPath(std::span<const QPointF> points) {
    QPainterPath path;
    if (points.size() < 2) return path;
    path.moveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

QPainterPath polylinePath(std::span<const QPointF> points) {
    QPainterPath path;
    if (points.size() < 2) return path;
    path.moveTo(points[0]);
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    return path;
}

QPainterPath roundedRectPath(const QRectF& rect, double radius) {
    QPainterPath path;
    const QRectF r = rect.normalized();
    const double limit = std::min(r.width(), r.height()) / 2;
    const double radiusUsed = std::min(radius, limit);
    if (radiusUsed <= 0) {
        path.addRect(r);
        return path;
    }
    path.addRoundedRect(r, radiusUsed, radiusUsed);
    return path;
}

QPainterPath continuousRoundedRectPath(const QRectF& rect, double radius) {
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (radius <= 0 || r.isEmpty()) {
        path.addRect(r);
        return path;
    }
    // The corner runs from `e` before the corner point along one edge to `e`
    // after it along the other, one cubic per corner, with its control points
    // at `c` from the corner. With e = 1.528 r and c = 0.2717 r the midpoint
    // of the curve lies 0.2929 r from each edge through the corner, as on a
    // circle of radius r, and the curvature at the ends is about a tenth of
    // the circle's, so the straight edge runs into the bend smoothly.
    const double wanted = kContinuousCornerExtent * radius;
    const double e = std::min(wanted, std::min(r.width(), r.height()) / 2);
    const double c = 0.2717 * radius * (e / wanted);
    const double l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
    path.moveTo(l + e, t);
    path.lineTo(rr - e, t);
    path.cubicTo(rr - c, t, rr, t + c, rr, t + e);
    path.lineTo(rr, b - e);
    path.cubicTo(rr, b - c, rr - c, b, rr - e, b);
    path.lineTo(l + e, b);
    path.cubicTo(l + c, b, l, b - c, l, b - e);
    path.lineTo(l, t + e);
    path.cubicTo(l, t + c, l + c, t, l + e, t);
    path.closeSubpath();
    return path;
}

} // namespace vexor
