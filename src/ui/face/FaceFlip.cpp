#include "ui/face/FaceFlip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vexor::face {

bool sideVisible(double angle, bool isBack) { return (angle < 90) != isBack; }

double turnScale(double angle) { return 1 + 0.22 * std::sin(-std::numbers::pi * angle / 180); }

QTransform turnTransform(double angle, bool isBack, QSizeF size) {
    const double rotation = (isBack ? angle - 180 : angle) * std::numbers::pi / 180;
    const double distance = std::max(size.width(), size.height()) / kPerspective;
    const double c = std::cos(rotation);
    const double s = std::sin(rotation);
    // Rotation about the vertical axis projected onto the screen plane from
    // an eye `distance` in front of it.
    const QTransform turn(c, 0, -s / distance, 0, 1, 0, 0, 0, 1);
    const double scale = turnScale(angle);
    const double cx = size.width() / 2;
    const double cy = size.height() / 2;
    return QTransform::fromTranslate(-cx, -cy) * QTransform::fromScale(scale, scale) * turn *
           QTransform::fromTranslate(cx, cy);
}

} // namespace vexor::face
