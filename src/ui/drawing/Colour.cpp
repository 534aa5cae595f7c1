/*
 * Converts the face's colours and gradient descriptions into Qt's types, clamping components and
 * given stop locations on the way.
 */
#include "ui/drawing/Colour.h"

#include <algorithm>

namespace vexor {

namespace {
// Shared by colour components and stop locations; 1.2 becomes 1 and -0.1 becomes 0.
double unit(double v) { return std::clamp(v, 0.0, 1.0); }
} // namespace

QColor Colour::toQColor() const {
    // QColor::fromRgbF stores sRGB components; drawing surfaces are sRGB.
    return QColor::fromRgbF(static_cast<float>(unit(red)), static_cast<float>(unit(green)),
                            static_cast<float>(unit(blue)), static_cast<float>(unit(opacity)));
}

QLinearGradient linearGradient(QPointF start, QPointF end, std::initializer_list<GradientStop> stops) {
    QLinearGradient gradient(start, end);
    QGradientStops qstops;
    qstops.reserve(static_cast<qsizetype>(stops.size()));
    for (const GradientStop& stop : stops) qstops.append({unit(stop.location), stop.colour.toQColor()});
    gradient.setStops(qstops);
    return gradient;
}

QLinearGradient evenGradient(QPointF start, QPointF end, std::initializer_list<Colour> colours) {
    QLinearGradient gradient(start, end);
    QGradientStops qstops;
    const auto n = static_cast<qsizetype>(colours.size());
    if (n == 0) {
        // An explicit stop is needed, because Qt paints a gradient without stops from black to
        // white.
        qstops.append({0.0, Qt::transparent});
    } else if (n == 1) {
        // Handled apart because the spacing below would divide by n - 1 = 0.
        qstops.append({0.0, colours.begin()->toQColor()});
        qstops.append({1.0, colours.begin()->toQColor()});
    } else {
        // Three colours land at 0/2, 1/2 and 2/2, so the first and last sit exactly on the ends.
        qsizetype i = 0;
        for (const Colour& c : colours)
            qstops.append({static_cast<double>(i++) / static_cast<double>(n - 1), c.toQColor()});
    }
    gradient.setStops(qstops);
    return gradient;
}

} // namespace vexor
