#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <span>

namespace vexor {

// A closed polygon through the points in order (fewer than two points give
// an empty path).
QPainterPath polygonPath(std::span<const QPointF> points);

// An open polyline through the points in order, for stroking.
QPainterPath polylinePath(std::span<const QPointF> points);

// Rounded rectangle with circular corners of `radius` (clamped to half the
// shorter side; zero or less gives a plain rectangle).
QPainterPath roundedRectPath(const QRectF& rect, double radius);

// Rounded rectangle with continuous corners: each corner begins further
// along the edge than a circular one (1.528 × radius) and bends in gradually,
// so the edge flows into the curve without the visible kink of a circular
// arc, while the corner's midpoint sits where a circular corner's would. When
// the rectangle is too small for that, the corner shrinks to fit (the
// corners of a side never overlap). Zero or less gives a plain rectangle.
QPainterPath continuousRoundedRectPath(const QRectF& rect, double radius);

// How far along each edge a continuous corner of `radius` reaches.
inline constexpr double kContinuousCornerExtent = 1.528;

} // namespace vexor
