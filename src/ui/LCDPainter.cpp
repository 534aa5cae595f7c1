/*
 * Draws the calculator display into a given rectangle. cellsPath() builds the lit segments in
 * display units; paintLCD() scales that outline to the target and then writes the lit annunciators
 * as text on the same background. fittedRect() finds a centred rectangle of the display's
 * proportions, which matters because paintLCD() takes its scale from the width alone.
 */
#include "ui/LCDPainter.h"

#include "ui/Fonts.h"
#include "ui/LCDGeometry.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vexor::lcd {

const std::array<Annunciator, 7>& annunciators() {
    // With grad set, G lights just left of RAD, which the same flag lights, so together they read
    // GRAD.
    static const std::array<Annunciator, 7> table{{
        {"USER", 0.2, [](const LCD& d) { return d.user; }},
        {"f", 11.5, [](const LCD& d) { return d.f; }},
        {"g", 15.2, [](const LCD& d) { return d.g; }},
        {"G", 28.6, [](const LCD& d) { return d.grad; }},
        {"RAD", 30.3, [](const LCD& d) { return d.rad || d.grad; }},
        {"C", 43.8, [](const LCD& d) { return d.complex; }},
        {"PRGM", 46.2, [](const LCD& d) { return d.prgm; }},
    }};
    return table;
}

QPainterPath cellsPath(const LCD& lcd) {
    QPainterPath path;
    // Winding fill keeps ink where pieces drawn in the same direction overlap; the default
    // odd-even rule would leave holes there.
    path.setFillRule(Qt::WindingFill);
    for (std::size_t i = 0; i < lcd.cells.size(); ++i) {
        const LCD::Cell& cell = lcd.cells[i];
        if (i == 0) {
            // The sign position only ever shows the minus bar.
            if (cell.character == '-') path.addPath(minusPath());
            continue;
        }
        const QPointF origin = cellOrigin(static_cast<int>(i));
        for (char segment : segmentsFor(cell.character)) path.addPath(segmentPath(segment).translated(origin));
        // A comma is the point with a tail; both marks together still show one comma.
        if (cell.dot || cell.comma) path.addPath(decimalPointPath().translated(origin));
        if (cell.comma) path.addPath(commaTailPath().translated(origin));
    }
    return path;
}

// Fits the width first and falls back to the height when the result is too tall. If the ratio were
// 2, bounds of 100 by 40 would give 100 by 50, then 80 by 40, starting 10 in from the left.
QRectF fittedRect(const QRectF& bounds) {
    if (!bounds.isValid() || bounds.isEmpty()) return {};
    double width = bounds.width();
    double height = width / kAspectRatio;
    if (height > bounds.height()) {
        height = bounds.height();
        width = height * kAspectRatio;
    }
    return {bounds.center().x() - width / 2, bounds.center().y() - height / 2, width, height};
}

void paintLCD(QPainter& painter, const LCD& lcd, const QRectF& rect) {
    if (!rect.isValid() || rect.isEmpty()) return;
    const double u = rect.width() / kDisplayWidth;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, linearGradient(rect.topLeft(), rect.bottomLeft(),
                                          {{0, kGlassTop}, {0.5, kGlassMiddle}, {1, kGlassBottom}}));

    const QPainterPath path = cellsPath(lcd);
    if (!path.isEmpty()) {
        // The scaling is for the outline only and is undone before the text, whose font size and
        // positions already include u.
        painter.save();
        painter.translate(rect.topLeft());
        painter.scale(u, u);
        // The shadow goes first so that the ink covers it.
        painter.fillPath(path.translated(kShadowOffset, kShadowOffset), kInkShadow.toQColor());
        painter.fillPath(path, kInk.toQColor());
        painter.restore();
    }

    const QFont font = platformFont("Helvetica-Bold", kAnnunciatorSize * u, painter.device());
    painter.setFont(font);
    painter.setPen(kInk.toQColor());
    // Anchoring the top of the laid-out word at baseline − ascent puts its
    // baseline on the annunciator line.
    const double baseline = rect.top() + kAnnunciatorBaseline * u;
    for (const Annunciator& a : annunciators()) {
        if (!a.lit(lcd)) continue;
        painter.drawText(QPointF(rect.left() + (a.left + kFirstCellX) * u, baseline),
                         QString::fromLatin1(a.word.data(), static_cast<qsizetype>(a.word.size())));
    }
    painter.restore();
}

} // namespace vexor::lcd
