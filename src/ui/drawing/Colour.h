#pragma once

#include <QColor>
#include <QGradient>
#include <QLinearGradient>
#include <QPointF>

#include <initializer_list>

namespace vexor {

// A colour as the face describes it: sRGB components and opacity, each in
// [0, 1]. Values outside [0, 1] are clamped when converted.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double opacity = 1;

    // The grey whose three components all equal w.
    static constexpr Colour white(double w, double opacity = 1) { return {w, w, w, opacity}; }

    QColor toQColor() const;

    friend bool operator==(const Colour&, const Colour&) = default;
};

// One stop of a linear gradient: a colour at a location in [0, 1].
struct GradientStop {
    double location = 0;
    Colour colour;
};

// A linear gradient from `start` to `end` (in the coordinates it is filled
// in) with its stops in the given order. Stops given out of order are kept in
// the order given; locations outside [0, 1] are clamped.
QLinearGradient linearGradient(QPointF start, QPointF end, std::initializer_list<GradientStop> stops);

// The same, with the colours spread evenly from 0 to 1 (one colour fills
// the whole gradient; no colours give a transparent gradient).
QLinearGradient evenGradient(QPointF start, QPointF end, std::initializer_list<Colour> colours);

} // namespace vexor
