/*
 * Shows one legend as a widget, measuring it anew for each size hint and each paint, so no stored
 * size can go stale.
 */
#include "ui/legends/LegendLabel.h"

#include <QPainter>

#include <cmath>
#include <utility>

namespace vexor {

LegendLabel::LegendLabel(LegendText legend, Colour colour, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent), legend_(std::move(legend)), colour_(colour), alignment_(alignment) {}

void LegendLabel::setLegend(LegendText legend) {
    legend_ = std::move(legend);
    // The new legend may have another natural size, so the parent layout must ask sizeHint again;
    // a colour change needs only the repaint.
    updateGeometry();
    update();
}

void LegendLabel::setColour(Colour colour) {
    colour_ = colour;
    update();
}

QPointF LegendLabel::legendOrigin(QSizeF size) const {
    const QSizeF natural = legend_.layout(this).size;
    // Centred unless a flag below overrides it; a legend 50 wide in a widget 40 wide starts at -5
    // and is cut equally on both sides.
    double x = (size.width() - natural.width()) / 2;
    if (alignment_ & Qt::AlignLeft) x = 0;
    if (alignment_ & Qt::AlignRight) x = size.width() - natural.width();
    double y = (size.height() - natural.height()) / 2;
    if (alignment_ & Qt::AlignTop) y = 0;
    if (alignment_ & Qt::AlignBottom) y = size.height() - natural.height();
    return {x, y};
}

QSize LegendLabel::sizeHint() const {
    const QSizeF natural = legend_.layout(this).size;
    return {static_cast<int>(std::ceil(natural.width())), static_cast<int>(std::ceil(natural.height()))};
}

void LegendLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    legend_.paint(painter, legendOrigin(QSizeF(size())), QBrush(colour_.toQColor()));
}

} // namespace vexor
