#pragma once

#include <QSizeF>

class QPainter;

namespace vexor {

// Paints the back of the calculator into a view of `size`: the dark moulded
// case with its rubber feet and battery compartment, and the printed
// reference label (ISG/DSE counter format, unit conversions, the ERROR, TEST
// and MATRIX tables, the statistics registers, the stack diagrams of the
// two-register functions and a credit line). The drawing is made in a
// design space of 802 × 562 points stretched to the view, x and y
// independently. It has no state. Leaves the painter's state as it found it.
void paintBack(QPainter& painter, QSizeF size);

// The design space of the back.
inline constexpr double kBackWidth = 802;
inline constexpr double kBackHeight = 562;

} // namespace vexor
