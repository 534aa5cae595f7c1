/*
 * Checks where the parts of a legend stand, what shape its glyphs have and how a label aligns and
 * paints it. A layout puts text and glyphs one after another on a shared baseline, with glyph
 * sizes and margins given as fractions of the type size. Text widths depend on the fonts at hand,
 * so they are taken from the layout or measured, and only the glyph fractions are written as
 * numbers.
 */
#include "ui/legends/LegendText.h"
#include "ui/legends/LegendGlyphs.h"
#include "ui/legends/LegendLabel.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

namespace vexor {
namespace {

QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// The type size that the layout tests multiply their fractions by: at 20, an arrow 0.5 wide and
// 0.72 high measures 10 × 14.4.
constexpr double s = 20;

void expectRect(const QRectF& actual, const QRectF& expected) {
    EXPECT_NEAR(actual.left(), expected.left(), 1e-9);
    EXPECT_NEAR(actual.top(), expected.top(), 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

TEST(LegendLayout, ArrowStandsOnTheBaselineAfterItsMargin) {
    const LegendText legend(q("R↓"), s, Legend::Weight::medium, 0);
    const LegendText::Layout row = legend.layout();
    ASSERT_EQ(row.items.size(), 2u);
    const double textWidth = legend.layout().items[0].frame.width();
    const LegendText::Item& arrow = row.items[1];
    // The frame includes the margin on the left, 0.08 + 0.5 = 0.58 of the size, while the glyph's
    // own box starts after that margin. The bottom of both is the baseline.
    expectRect(arrow.frame, QRectF(textWidth, row.baseline - 0.72 * s, 0.58 * s, 0.72 * s));
    expectRect(arrow.glyph.boundingRect(), QRectF(textWidth + 0.08 * s, row.baseline - 0.72 * s, 0.5 * s, 0.72 * s));
    EXPECT_FALSE(arrow.strokeGlyph);
    // Nothing follows the arrow, so the row ends exactly where its frame does, with no margin on
    // the right.
    EXPECT_NEAR(row.size.width(), textWidth + 0.58 * s, 1e-9);
    // Pointing down: the tip is at the bottom centre.
    EXPECT_TRUE(arrow.glyph.contains(QPointF(textWidth + 0.33 * s, row.baseline - 0.05 * s)));
}

TEST(LegendLayout, ExchangeReachesBelowTheBaseline) {
    const LegendText legend(q("{x}≷{y}"), s, Legend::Weight::medium, 0);
    const LegendText::Layout row = legend.layout();
    ASSERT_EQ(row.items.size(), 3u);
    const LegendText::Item& exchange = row.items[1];
    const double x = row.items[0].frame.right();
    // The top is 0.76 of the size above the baseline and the height is 0.8, so the glyph reaches
    // 0.04 below it, 0.8 units at size 20. Across, 0.1 + 0.46 + 0.1 makes up the 0.66 of the
    // frame, and the next text starts right after that.
    expectRect(exchange.frame, QRectF(x, row.baseline - 0.76 * s, 0.66 * s, 0.8 * s));
    expectRect(exchange.glyph.boundingRect(), QRectF(x + 0.1 * s, row.baseline - 0.76 * s, 0.46 * s, 0.8 * s));
    EXPECT_TRUE(exchange.strokeGlyph);
    EXPECT_DOUBLE_EQ(exchange.strokeWidth, 0.085 * s);
    EXPECT_NEAR(row.items[2].frame.left(), x + 0.66 * s, 1e-9);
    EXPECT_NEAR(row.items[2].textOrigin.y(), row.baseline, 1e-9);
}

TEST(LegendLayout, RadicalCoversItsRadicandWithMargins) {
    const LegendText legend(q("√{x}"), s, Legend::Weight::medium, 0);
    const LegendText::Layout row = legend.layout();
    ASSERT_EQ(row.items.size(), 1u);
    const LegendText::Item& radical = row.items[0];
    // Measures the radicand alone, with the same weight, size and tracking. The radical then adds
    // 0.5 of the size in front for the hook and 0.04 behind, but no height.
    const TextMetrics m = legendAttributedText(q("{x}"), Legend::Weight::medium, s, 0).measure();
    expectRect(radical.frame, QRectF(0, 0, 0.5 * s + m.width + 0.04 * s, m.height()));
    EXPECT_NEAR(radical.textOrigin.x(), 0.5 * s, 1e-9);
    EXPECT_NEAR(row.baseline, m.ascent, 1e-9);
    EXPECT_TRUE(radical.strokeGlyph);
    EXPECT_DOUBLE_EQ(radical.strokeWidth, 0.075 * s);
    // The bar runs to the right edge at 0.27 of the height.
    const QRectF bar = radical.glyph.boundingRect();
    EXPECT_NEAR(bar.right(), radical.frame.right(), 1e-9);
    EXPECT_NEAR(bar.top(), 0.27 * m.height(), 1e-9);
    // The radicand isn't an item of its own: the one item carries the stroked glyph together with
    // the text under its bar.
    EXPECT_EQ(radical.text.runs.size(), 1u);
}

TEST(LegendLayout, EmptyMarkupIsNothingAndTrackingWidens) {
    const LegendText::Layout none = LegendText(QString(), s, Legend::Weight::medium, 0).layout();
    EXPECT_TRUE(none.items.empty());
    EXPECT_EQ(none.size, QSizeF(0, 0));
    const double tight = LegendText(q("MATRIX"), s, Legend::Weight::medium, 0).layout().size.width();
    const double tracked = LegendText(q("MATRIX"), s, Legend::Weight::medium, 0.5).layout().size.width();
    // Tracking is added after each of the six letters, the last included, so the row grows by 3.
    // The tolerance is wider than elsewhere because font metrics may be rounded.
    EXPECT_NEAR(tracked - tight, 6 * 0.5, 0.02);
}

TEST(LegendLayout, SuperscriptRaisesTheRow) {
    const LegendText::Layout plain = LegendText(q("10x"), s, Legend::Weight::medium, 0).layout();
    const LegendText::Layout power = LegendText(q("10<x>"), s, Legend::Weight::medium, 0).layout();
    // The baseline is measured from the top of the row, so the raised x pushes it down.
    EXPECT_GT(power.baseline, plain.baseline);
}

TEST(LegendGlyphs, ShapesFillTheirRectangle) {
    // Left 10, top 20, width 30, height 40, so the right edge is 40 and the bottom 60; the numbers
    // below follow from these.
    const QRectF r(10, 20, 30, 40);
    // Radical: tick at 0.58 H on the left edge, bottom of the hook at 0.80 H.
    const QPainterPath radical = radicalGlyph(r);
    ASSERT_EQ(radical.elementCount(), 5);
    EXPECT_EQ(QPointF(radical.elementAt(0)), QPointF(10, 20 + 0.58 * 40));
    // The hook's horizontal position scales with the height, not the width: 0.19 × 40 = 7.6, which
    // gives the point (17.6, 52).
    EXPECT_EQ(QPointF(radical.elementAt(2)), QPointF(10 + 0.19 * 40, 20 + 0.80 * 40));
    EXPECT_EQ(QPointF(radical.elementAt(4)), QPointF(40, 20 + 0.27 * 40));
    // Arrow: seven corners, the tip at the bottom centre (top when up).
    const QPainterPath down = arrowGlyph(r, false);
    // The eighth element is the line that closes the outline. The tip is element 4 in both
    // directions, so the up arrow lists its corners in the same order as the down arrow.
    ASSERT_EQ(down.elementCount(), 8);
    EXPECT_EQ(QPointF(down.elementAt(4)), QPointF(25, 60));
    EXPECT_EQ(down.boundingRect(), r);
    const QPainterPath up = arrowGlyph(r, true);
    EXPECT_EQ(QPointF(up.elementAt(4)), QPointF(25, 20));
    // Half the shaft is 0.17 of the width, 5.1 here, so this corner is at x = 19.9.
    EXPECT_EQ(QPointF(up.elementAt(0)), QPointF(25 - 0.17 * 30, 60));
    // Exchange: two three-point polylines.
    const QPainterPath exchange = exchangeGlyph(r);
    ASSERT_EQ(exchange.elementCount(), 6);
    // Comes to 16.8. Elements 1 and 4 are the middle points of the two polylines, the tips: one
    // touches the right edge at y = 28.4, the other the left edge at y = 51.6.
    const double k = 0.42 * 40;
    EXPECT_EQ(QPointF(exchange.elementAt(1)), QPointF(40, 20 + k / 2));
    EXPECT_EQ(QPointF(exchange.elementAt(4)), QPointF(10, 60 - k / 2));
    EXPECT_EQ(exchange.boundingRect(), r);
}

TEST(LegendLabelWidget, NaturalSizeAndAlignment) {
    const LegendText legend(q("RAN #"), 11.5, Legend::Weight::medium, 0.5);
    LegendLabel label(legend, Colour{0.91, 0.66, 0.22, 1}, Qt::AlignHCenter | Qt::AlignBottom);
    const QSizeF natural = legend.layout(&label).size;
    // Rounded up, because a widget has whole pixels and rounding down would cut off the edge of
    // the legend.
    EXPECT_EQ(label.sizeHint(),
              QSize(static_cast<int>(std::ceil(natural.width())), static_cast<int>(std::ceil(natural.height()))));
    // In the 56 × 22 box of a gold legend: centred across, on the bottom.
    const QPointF origin = label.legendOrigin(QSizeF(56, 22));
    EXPECT_NEAR(origin.x(), (56 - natural.width()) / 2, 1e-9);
    EXPECT_NEAR(origin.y(), 22 - natural.height(), 1e-9);
    LegendLabel topLeft(legend, Colour{}, Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(topLeft.legendOrigin(QSizeF(56, 22)), QPointF(0, 0));

    // It paints the legend in its colour and nothing outside it.
    label.resize(56, 22);
    QImage image(56, 22, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without the flag for the window background only the legend itself is painted, so a pixel
    // with any alpha is ink.
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only well-covered pixels are tested for colour: at low alpha the premultiplied
            // format keeps too few levels to recover it. The label's red is 0.91 and its blue
            // 0.22.
            if (qAlpha(p) > 128) {
                ++inked;
                EXPECT_GT(qRed(p), qBlue(p)) << "gold, not another colour";
            }
            if (qAlpha(p) > 0) {
                // Rounded down, since a legend that starts partway through a pixel row may tint
                // that row.
                EXPECT_GE(y, static_cast<int>(std::floor(origin.y()))) << "above the legend";
            }
        }
    }
    // On an empty image the checks in the loop would all pass, so a minimum of ink is required as
    // well.
    EXPECT_GT(inked, 20);
}

} // namespace
} // namespace vexor
