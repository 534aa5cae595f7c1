/*
 * Lays out a line of styled runs from left to right, for measuring or drawing. Both methods skip
 * empty runs and advance by the same font metrics, so a measured width matches the drawn one only
 * when both use the same device.
 */
#include "ui/drawing/AttributedText.h"

#include "ui/drawing/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vexor {

bool AttributedText::empty() const {
    return std::all_of(runs.begin(), runs.end(), [](const TextRun& run) { return run.text.isEmpty(); });
}

TextMetrics AttributedText::measure(const QPaintDevice* device) const {
    if (device == nullptr) device = pointDevice();
    TextMetrics metrics;
    bool any = false;
    for (const TextRun& run : runs) {
        if (run.text.isEmpty()) continue;
        const QFont font = platformFont(run.fontName, run.size, device, run.kerning);
        const QFontMetricsF fm(font, device);
        metrics.width += fm.horizontalAdvance(run.text);
        const double ascent = fm.ascent() + run.baselineOffset;
        const double descent = fm.descent() - run.baselineOffset;
        // The first run sets the value instead of competing with the initial zero, since an offset
        // can make an extent negative: a descent of 2 raised by 5 gives -3.
        metrics.ascent = any ? std::max(metrics.ascent, ascent) : ascent;
        metrics.descent = any ? std::max(metrics.descent, descent) : descent;
        any = true;
    }
    return metrics;
}

void AttributedText::draw(QPainter& painter, QPointF baselineOrigin, const QBrush& brush) const {
    const QPaintDevice* device = painter.device();
    painter.save();
    // drawText colours glyphs with the pen, so the brush has to travel inside it.
    painter.setPen(QPen(brush, 0));
    double x = baselineOrigin.x();
    // The advance after the last run places nothing, and measuring it would
    // shape that run once more.
    const auto last = std::find_if(runs.rbegin(), runs.rend(), [](const TextRun& run) { return !run.text.isEmpty(); });
    for (const TextRun& run : runs) {
        if (run.text.isEmpty()) continue;
        const FontFace& face = fontFace(run.fontName);
        const QFont font = platformFont(face, run.size, device, run.kerning);
        // Device y grows downwards, so a positive offset is subtracted to raise the run.
        const QPointF origin(x, baselineOrigin.y() - run.baselineOffset);
        if (face.emboldening > 0) {
            // Outlines are laid out in logical units at the default
            // resolution, which is what pointDevice() sizes fonts for.
            QPainterPath outline;
            outline.addText(origin, platformFont(face, run.size, nullptr, run.kerning), run.text);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.fillPath(outline, brush);
            // Half the stroke falls outside the outline: at size 10 an emboldening of 0.02 strokes
            // 0.2 wide and adds 0.1 per side.
            painter.strokePath(outline,
                               QPen(brush, face.emboldening * run.size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            painter.setFont(font);
            painter.drawText(origin, run.text);
        }
        // Dereferencing `last` is sound here: reaching this line means a run with text exists.
        if (&run == &*last) break;
        x += QFontMetricsF(font, device).horizontalAdvance(run.text);
    }
    painter.restore();
}

} // namespace vexor
