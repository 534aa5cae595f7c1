#pragma once

#include <QSizeF>
#include <QTransform>

namespace vexor::face {

// The turn of the calculator. The angle runs from 0 (front) to 180 (back);
// the front shows while the angle is below 90 and the back from 90 on. Each
// side turns about the vertical axis through its centre, the front by the
// angle and the back by the angle − 180, seen with a perspective of 0.25
// (the eye 1/0.25 of the longer side away), and the whole shrinks to 0.78
// at the half turn so that it never leaves the window.
inline constexpr double kPerspective = 0.25;
inline constexpr int kTurnMilliseconds = 550;
// After a turn the window's shadow follows the face for this long.
inline constexpr double kShadowRefreshSeconds = 0.65;

// Whether the side (`isBack`) is visible at `angle`.
bool sideVisible(double angle, bool isBack);

// The scale at `angle`: 1 + 0.22 · sin(−π · angle / 180).
double turnScale(double angle);

// Maps the side's own coordinates (a view of `size`, origin top left) to
// where they are drawn at `angle`.
QTransform turnTransform(double angle, bool isBack, QSizeF size);

} // namespace vexor::face
