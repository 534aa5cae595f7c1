/*
 * Measures and paints a line of text runs set left to right on one baseline; both passes build
 * fonts and advances alike, so the measured width fits what is drawn on the same device.
 */
#include "ui/AttributedText.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace vexor {

// Also true when there are no runs.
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
        // A positive offset raises the run: ascent 10, descent 3 and offset 2 give 12 above the
        // baseline and 1 below.
        const double ascent = fm.ascent() + run.baselineOffset;
        const double descent = fm.descent() - run.baselineOffset;
        // The first non-empty run sets the value outright, because a raised run's descent can be
        // negative.
        metrics.ascent = any ? std::max(metrics.ascent, ascent) : ascent;
        metrics.descent = any ? std::max(metrics.descent, descent) : descent;
        any = true;
    }
    return metrics;
}

void AttributedText::draw(QPainter& painter, QPointF baselineOrigin, const QBrush& brush) const {
    const QPaintDevice* device = painter.device();
    painter.save();
    // Qt fills text with the pen, so the brush goes in through it.
    painter.setPen(QPen(brush, 0));
    double x = baselineOrigin.x();
    for (const TextRun& run : runs) {
        if (run.text.isEmpty()) continue;
        const QFont font = platformFont(run.fontName, run.size, device, run.kerning);
        painter.setFont(font);
        // Device y grows downwards, so raising subtracts.
        painter.drawText(QPointF(x, baselineOrigin.y() - run.baselineOffset), run.text);
        x += QFontMetricsF(font, device).horizontalAdvance(run.text);
    }
    painter.restore();
}

} // namespace vexor
