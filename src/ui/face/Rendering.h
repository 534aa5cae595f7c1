#pragma once

#include "engine/LCD.h"
#include "ui/drawing/Colour.h"
#include "ui/legends/LegendText.h"

#include <QImage>

namespace vexor {

// Off-screen renders for tools and tests. Images are premultiplied ARGB at
// the default resolution with the given device pixel ratio; one point of
// the interface is `dpr` pixels.

// The display `width` points wide (height by the display's aspect ratio).
// A width or ratio of zero or less gives a null image.
QImage renderLCD(const LCD& lcd, double width, double dpr);

// One legend at its natural size plus `padding` points on every side, in
// `foreground` on a `background` fill. A ratio of zero or less gives a null
// image.
QImage renderLegend(const LegendText& legend, double dpr, Colour foreground, Colour background, double padding);

// One legend on a canvas of fixed size (points) with its text baseline
// starting at `baselineOrigin`, so that the image does not depend on the
// fonts' line metrics, only on where the glyphs fall. Parts outside the
// canvas are cut off. An empty canvas or a ratio of zero or less gives a
// null image.
QImage renderLegendOnBaseline(const LegendText& legend, double dpr, Colour foreground, Colour background, QSizeF canvas,
                              QPointF baselineOrigin);

} // namespace vexor
