#pragma once

#include <QBrush>
#include <QPointF>
#include <QString>

#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;

namespace vexor {

// One run of styled text: its font (by PostScript name, see Fonts.h), size
// in points, baseline offset in points (positive raises the run) and
// kerning, the extra space in points after every character of the run.
struct TextRun {
    QString text;
    std::string_view fontName;
    double size = 0;
    double baselineOffset = 0;
    double kerning = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The measured extent of laid-out text on one line: its advance width, and
// how far it reaches above (ascent) and below (descent) its baseline, with
// the runs' baseline offsets applied. Empty text measures zero.
struct TextMetrics {
    double width = 0;
    double ascent = 0;
    double descent = 0;

    double height() const { return ascent + descent; }
};

// A line of runs set one after the other on a common baseline.
struct AttributedText {
    std::vector<TextRun> runs;

    bool empty() const;
    // Measured for drawing on `device` (nullptr: pointDevice()). The
    // line's ascent and descent are those of its fonts, not of the inked
    // glyphs, so a line of "x" is as tall as a line of "Å".
    TextMetrics measure(const QPaintDevice* device = nullptr) const;
    // Draws the line with its baseline starting at `baselineOrigin`, every
    // run filled with `brush` (runs of an emboldened face are filled and
    // stroked as outlines).
    void draw(QPainter& painter, QPointF baselineOrigin, const QBrush& brush) const;

    friend bool operator==(const AttributedText&, const AttributedText&) = default;
};

} // namespace vexor
