/*
 * Measures a legend as one row on a common baseline and paints it. layout measures each piece from
 * legendPieces with the baseline at zero, then moves all of them into coordinates from the row's
 * top left corner. The static paint does the drawing; the member paint first lays the row out for
 * the painter's device. No layout is cached, so each call to layout measures the text again, and a
 * row should be painted on the device it was measured for.
 */
#include "ui/legends/LegendText.h"

#include "ui/drawing/Fonts.h"
#include "ui/legends/LegendGlyphs.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vexor {

namespace {

// The glyphs are stroked with a miter limit of 10 measured as miter length
// over line width; Qt measures the extension from the join point instead,
// which is half of that.
constexpr double kMiterLimit = 5;

} // namespace

LegendText::LegendText(QString markup, double size, Legend::Weight weight, double tracking)
    : markup_(std::move(markup)), size_(size), weight_(weight), tracking_(tracking) {}

LegendText::Layout LegendText::layout(const QPaintDevice* device) const {
    if (device == nullptr) device = pointDevice();
    const double s = size_;
    struct Pending {
        Item item;
        double width;
        double ascent;
        double descent;
        // Where things sit relative to the piece's left edge and the baseline
        // (y = 0 on the baseline, negative upwards).
        double textX = 0;
        QRectF glyphFrame;
        int glyphKind = 0; // 0 none, 1 radical, 2 arrow down, 3 arrow up, 4 exchange
    };
    // Two passes are needed: a piece's top depends on the largest ascent in the row, which is
    // known only once every piece is measured.
    std::vector<Pending> pending;
    for (const LegendPiece::Piece& piece : legendPieces(markup_)) {
        Pending p{};
        if (const auto* text = std::get_if<LegendPiece::Text>(&piece)) {
            p.item.text = legendAttributedText(text->markup, weight_, s, tracking_);
            const TextMetrics m = p.item.text.measure(device);
            p.width = m.width;
            p.ascent = m.ascent;
            p.descent = m.descent;
        } else if (const auto* arrow = std::get_if<LegendPiece::Arrow>(&piece)) {
            // Margin plus arrow: at size 20 the piece is 11.6 wide, with the arrow 10 wide and
            // 14.4 tall, starting 1.6 from the left.
            p.width = 0.08 * s + 0.5 * s;
            p.ascent = 0.72 * s; // a shape aligns on the baseline with its bottom edge
            p.descent = 0;
            p.glyphFrame = QRectF(0.08 * s, -0.72 * s, 0.5 * s, 0.72 * s);
            p.glyphKind = arrow->up ? 3 : 2;
        } else if (const auto* radical = std::get_if<LegendPiece::Radical>(&piece)) {
            p.item.text = legendAttributedText(radical->radicand, weight_, s, tracking_);
            TextMetrics m = p.item.text.measure(device);
            // With no runs there is no font to take a height from, so the sans-serif font of the
            // weight supplies it. The width stays 0, which leaves a piece 0.54 × size wide.
            if (p.item.text.empty()) {
                const QFontMetricsF fm(platformFont(legendSansFont(weight_), s, device), device);
                m = {0, fm.ascent(), fm.descent()};
            }
            p.textX = 0.5 * s;
            p.width = 0.5 * s + m.width + 0.04 * s;
            p.ascent = m.ascent;
            p.descent = m.descent;
            p.glyphFrame = QRectF(0, -m.ascent, p.width, m.ascent + m.descent);
            p.glyphKind = 1;
        } else {
            p.width = 0.1 * s + 0.46 * s + 0.1 * s;
            // The frame is 0.8 × size tall but hangs 0.04 × size below the baseline, so at size 20
            // it reaches 15.2 up and 0.8 down.
            p.ascent = 0.8 * s - 0.04 * s;
            p.descent = 0.04 * s;
            p.glyphFrame = QRectF(0.1 * s, -p.ascent, 0.46 * s, 0.8 * s);
            p.glyphKind = 4;
        }
        pending.push_back(std::move(p));
    }

    Layout result{{}, QSizeF(0, 0), 0};
    if (pending.empty()) return result;
    // Ascent and descent are maximised separately, since the tallest and the deepest piece may
    // differ: ascents 15 and 12 with descents 2 and 4 give a row 19 tall, more than either piece.
    double ascent = 0, descent = 0, width = 0;
    for (const Pending& p : pending) {
        ascent = std::max(ascent, p.ascent);
        descent = std::max(descent, p.descent);
    }
    for (Pending& p : pending) {
        Item& item = p.item;
        // Until it is advanced at the end of the loop, width is the left edge of this piece. In a
        // row of ascent 15, a piece of ascent 12 gets its top at 3 and its baseline at 15.
        item.frame = QRectF(width, ascent - p.ascent, p.width, p.ascent + p.descent);
        item.textOrigin = QPointF(width + p.textX, ascent);
        const QRectF glyph = p.glyphFrame.translated(width, ascent);
        switch (p.glyphKind) {
        case 1:
            item.glyph = radicalGlyph(glyph);
            item.strokeGlyph = true;
            item.strokeWidth = 0.075 * s;
            break;
        case 2: item.glyph = arrowGlyph(glyph, false); break;
        case 3: item.glyph = arrowGlyph(glyph, true); break;
        case 4:
            item.glyph = exchangeGlyph(glyph);
            item.strokeGlyph = true;
            item.strokeWidth = 0.085 * s;
            break;
        default: break;
        }
        width += p.width;
        // The item is moved out of pending, so nothing may read it after this.
        result.items.push_back(std::move(item));
    }
    result.size = QSizeF(width, ascent + descent);
    result.baseline = ascent;
    return result;
}

void LegendText::paint(QPainter& painter, QPointF topLeft, const QBrush& brush) const {
    paint(painter, topLeft, brush, layout(painter.device()));
}

void LegendText::paint(QPainter& painter, QPointF topLeft, const QBrush& brush, const Layout& row) {
    // Saved and restored so that the render hints and the translation do not leak into the
    // caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(topLeft);
    for (const Item& item : row.items) {
        // A radical has both text and glyph, so this does not skip the glyph step: the radicand is
        // drawn first and the radical over it.
        if (!item.text.empty()) item.text.draw(painter, item.textOrigin, brush);
        if (item.glyph.isEmpty()) continue;
        if (item.strokeGlyph) {
            // The pen is made from the same brush as the text, so stroked glyphs, filled glyphs
            // and letters match. Flat caps keep the strokes from running past the ends of the
            // path.
            QPen pen(brush, item.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
            pen.setMiterLimit(kMiterLimit);
            painter.strokePath(item.glyph, pen);
        } else {
            painter.fillPath(item.glyph, brush);
        }
    }
    painter.restore();
}

} // namespace vexor
