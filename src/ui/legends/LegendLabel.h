#pragma once

#include "ui/drawing/Colour.h"
#include "ui/legends/LegendText.h"

#include <QWidget>

namespace vexor {

// A legend as a widget: LegendText drawn in one colour at its natural size,
// placed in the widget's rectangle by `alignment` (the gold legends stand
// at the bottom of their box, centred). Its size hint is the legend's
// natural size rounded up to whole points.
class LegendLabel : public QWidget {
public:
    LegendLabel(LegendText legend, Colour colour, Qt::Alignment alignment = Qt::AlignCenter, QWidget* parent = nullptr);

    const LegendText& legend() const { return legend_; }
    void setLegend(LegendText legend);
    void setColour(Colour colour);

    // Top left corner of the legend inside a rectangle of `size`.
    QPointF legendOrigin(QSizeF size) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LegendText legend_;
    Colour colour_;
    Qt::Alignment alignment_;
};

} // namespace vexor
