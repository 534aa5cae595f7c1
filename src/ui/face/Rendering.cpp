/*
 * Draws the display or one legend into a new image, taking the canvas from blankImage and painting
 * in points, since QPainter scales by the ratio the image carries.
 */
#include "ui/face/Rendering.h"

#include "ui/display/LCDGeometry.h"
#include "ui/display/LCDPainter.h"

#include <QPainter>

#include <cmath>

namespace vexor {

namespace {

QImage blankImage(QSizeF logical, double dpr) {
    // Rounded up so that no edge is lost: 10.5 points at ratio 1.5 make 15.75, hence 16 pixels.
    const QSize pixels(static_cast<int>(std::ceil(logical.width() * dpr)),
                       static_cast<int>(std::ceil(logical.height() * dpr)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage renderLCD(const LCD& lcd, double width, double dpr) {
    // The negated comparisons also turn away NaN, which a test for <= 0 would let through.
    if (!(width > 0) || !(dpr > 0)) return {};
    const QSizeF size(width, width / lcd::kAspectRatio);
    QImage image = blankImage(size, dpr);
    QPainter painter(&image);
    lcd::paintLCD(painter, lcd, QRectF(QPointF(0, 0), size));
    return image;
}

QImage renderLegend(const LegendText& legend, double dpr, Colour foreground, Colour background, double padding) {
    if (!(dpr > 0)) return {};
    // The size needs a layout and the layout a device, so a probe with the same ratio is measured
    // first.
    QImage probe = blankImage(QSizeF(1, 1), dpr);
    const LegendText::Layout row = legend.layout(&probe);
    const QSizeF size(row.size.width() + 2 * padding, row.size.height() + 2 * padding);
    QImage image = blankImage(size, dpr);
    image.fill(background.toQColor());
    QPainter painter(&image);
    legend.paint(painter, QPointF(padding, padding), QBrush(foreground.toQColor()));
    return image;
}

QImage renderLegendOnBaseline(const LegendText& legend, double dpr, Colour foreground, Colour background, QSizeF canvas,
                              QPointF baselineOrigin) {
    if (!(dpr > 0) || canvas.isEmpty()) return {};
    QImage image = blankImage(canvas, dpr);
    image.fill(background.toQColor());
    const LegendText::Layout row = legend.layout(&image);
    QPainter painter(&image);
    // paint takes the row's top left: an origin y of 20 with a baseline of 14 puts the top at 6.
    legend.paint(painter, baselineOrigin - QPointF(0, row.baseline), QBrush(foreground.toQColor()));
    return image;
}

} // namespace vexor
