#pragma once

#include "ui/drawing/AttributedText.h"
#include "ui/legends/LegendMarkup.h"

#include <QBrush>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;

namespace vexor {

// One legend as the keyboard prints it: the markup split into pieces, laid
// out in one row on the first text baseline with no spacing between pieces,
// text set by the legend text builder and glyphs drawn as vectors:
//   arrow    – filled, 0.5 × 0.72 size, 0.08 size of margin before it,
//              standing on the baseline;
//   radical  – the radicand with 0.5 size of margin before and 0.04 size
//              after, under a radical stroked 0.075 size wide over the same
//              frame (an empty radicand is as tall as a plain line);
//   exchange – stroked 0.085 size wide in a 0.46 × 0.8 size frame with 0.1
//              size of margin on each side, reaching 0.04 size below the
//              baseline.
class LegendText {
public:
    // A laid-out piece: where its text baseline starts (for text and
    // radicands), its glyph (empty for plain text) and how the glyph is
    // painted, and the piece's frame, all relative to the top left of the
    // legend.
    struct Item {
        AttributedText text;
        QPointF textOrigin;
        QPainterPath glyph;
        bool strokeGlyph = false;
        double strokeWidth = 0;
        QRectF frame;
    };
    struct Layout {
        std::vector<Item> items;
        QSizeF size;     // natural size of the row
        double baseline; // distance of the text baseline from the top
    };

    LegendText(QString markup, double size, Legend::Weight weight, double tracking);

    const QString& markup() const { return markup_; }
    double size() const { return size_; }
    Legend::Weight weight() const { return weight_; }
    double tracking() const { return tracking_; }

    // The row laid out for `device` (nullptr: pointDevice()). An empty
    // markup lays out to nothing, zero by zero.
    Layout layout(const QPaintDevice* device = nullptr) const;

    // Paints the legend with its top left corner at `topLeft`, text and
    // glyphs in `brush` (the foreground set by whoever places it).
    void paint(QPainter& painter, QPointF topLeft, const QBrush& brush) const;
    // The same with the row already laid out for the painter's device, for
    // a caller that placed the legend by its size: laying it out again
    // would shape every run a second time for the same result.
    static void paint(QPainter& painter, QPointF topLeft, const QBrush& brush, const Layout& row);

private:
    QString markup_;
    double size_;
    Legend::Weight weight_;
    double tracking_;
};

} // namespace vexor
