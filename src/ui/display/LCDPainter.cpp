#include "ui/display/LCDPainter.h"

#include "ui/display/LCDGeometry.h"
#include "ui/drawing/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vexor::lcd {

const std::array<Annunciator, 7>& annunciators() {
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

namespace {

// Calls visit(path, origin) for every piece the record lights: the minus
// bar of the sign cell (at the display origin), each lit segment of a digit
// cell and its point and comma tail (at the cell's origin).
template <typename Visit>
void forEachPiece(const LCD& lcd, Visit&& visit) {
    for (std::size_t i = 0; i < lcd.cells.size(); ++i) {
        const LCD::Cell& cell = lcd.cells[i];
        if (i == 0) {
            // The sign position only ever shows the minus bar.
            if (cell.character == '-') visit(minusPath(), QPointF(0, 0));
            continue;
        }
        const QPointF origin = cellOrigin(static_cast<int>(i));
        for (char segment : segmentsFor(cell.character)) visit(segmentPath(segment), origin);
        // A comma is the point with a tail; both marks together still show one comma.
        if (cell.dot || cell.comma) visit(decimalPointPath(), origin);
        if (cell.comma) visit(commaTailPath(), origin);
    }
}

// The glass runs from its top colour through the middle one to the bottom.
QLinearGradient glassGradient(const QRectF& rect, Colour top, Colour middle, Colour bottom) {
    return linearGradient(rect.topLeft(), rect.bottomLeft(), {{0, top}, {0.5, middle}, {1, bottom}});
}

// What the translucent shadow colour gives over a glass colour.
Colour shadowOverGlass(Colour glass) {
    const double a = kInkShadow.opacity;
    return {kInkShadow.red * a + glass.red * (1 - a), kInkShadow.green * a + glass.green * (1 - a),
            kInkShadow.blue * a + glass.blue * (1 - a), 1};
}

} // namespace

QPainterPath cellsPath(const LCD& lcd) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    forEachPiece(lcd, [&](const QPainterPath& piece, QPointF origin) { path.addPath(piece.translated(origin)); });
    return path;
}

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
    painter.fillRect(rect, glassGradient(rect, kGlassTop, kGlassMiddle, kGlassBottom));

    // The shadow pass, then the ink pass, of the cells' combined path. The
    // pieces of that path never overlap, so filling them one by one covers
    // exactly the same pixels; it is done that way because the antialiasing
    // rasteriser slows down badly on one path of a hundred subpaths (over
    // ten times slower than the pieces together). The shadow lies on the
    // glass alone, so its 80 % opacity is folded into an opaque gradient
    // (shadow × 0.8 + glass × 0.2 at each glass stop): the same colours,
    // edges included, without blending every pixel.
    const auto pass = [&](double shift, const QBrush& brush) {
        forEachPiece(lcd, [&](const QPainterPath& piece, QPointF origin) {
            const QTransform toRect(u, 0, 0, u, rect.left() + (origin.x() + shift) * u,
                                    rect.top() + (origin.y() + shift) * u);
            painter.fillPath(toRect.map(piece), brush);
        });
    };
    pass(kShadowOffset, QBrush(glassGradient(rect, shadowOverGlass(kGlassTop), shadowOverGlass(kGlassMiddle),
                                             shadowOverGlass(kGlassBottom))));
    pass(0, QBrush(kInk.toQColor()));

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
