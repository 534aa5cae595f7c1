/*
 * Draws the calculator's back on a QPainter in fixed design coordinates. paintBack scales the
 * painter to the view, then calls one function per region, the case first because its gradient
 * fills the whole area and would cover whatever was there. Label text is built as Lines of Pieces,
 * which become AttributedText when measured or drawn, so centred text, outlined keys and
 * conversion arrows are placed by measured widths. The functions share only the painter: a pen or
 * brush set in one stays set in the next, and paintBack's save and restore keep those changes from
 * the caller.
 */
#include "ui/face/BackPainter.h"

#include "ui/drawing/AttributedText.h"
#include "ui/drawing/Colour.h"
#include "ui/drawing/Shapes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace vexor {

namespace {

constexpr std::string_view kBold = "Helvetica-Bold";
constexpr std::string_view kOblique = "Helvetica-BoldOblique";
constexpr std::string_view kTimes = "Times-Bold";
// Both the printed text and inkPen take this colour, so lettering and rulings match.
const QColor kInk = Colour::white(0.86).toQColor();

// One run of label text; `drop` moves its baseline down (negative: up).
struct Piece {
    QString text;
    std::string_view font = kBold;
    double size = 10;
    double drop = 0;
};
using Line = std::vector<Piece>;

// The sign of `drop` is reversed because a Piece counts downwards and a run's offset upwards: a
// drop of 3 becomes -3. All runs get the same `kerning`, and an empty line gives a text without
// runs.
AttributedText attributed(const Line& line, double kerning = 0) {
    AttributedText text;
    for (const Piece& p : line) text.runs.push_back({p.text, p.font, p.size, -p.drop, kerning});
    return text;
}

QPen inkPen(double width, double opacity = 1) {
    QColor c = kInk;
    // Replaces the ink's alpha instead of multiplying it. The sketches pass 0.42 for their faint
    // guide lines; the default of 1 gives full ink.
    c.setAlphaF(static_cast<float>(opacity));
    QPen pen(c, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Flat caps end a stroke exactly at its end point, so table rulings meet their frame without
    // running past it.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// Measures the same runs that drawAt draws, so positions derived from it follow the fonts in use.
// Raised and lowered pieces count towards the width too.
double widthOf(const Line& line) { return attributed(line).measure().width; }

// Draws a line of pieces with its baseline starting at `origin`.
void drawAt(QPainter& p, const Line& line, QPointF origin) { attributed(line).draw(p, origin, kInk); }

// The baseline that centres plain text of `size` on `centreY`: half the
// height of capitals below the centre.
double baselineFor(double centreY, double size) { return centreY + 0.36 * size; }

// Only the horizontal position is measured; vertically the first piece's size decides for the
// whole line. A line led by 15-point text and centred on 200 gets its baseline at 200 + 0.36 × 15
// = 205.4, whatever sizes follow. The fallback of 10 keeps front() from being called on an empty
// vector, which is undefined.
void drawCentred(QPainter& p, const Line& line, double centreX, double centreY) {
    const double size = line.empty() ? 10 : line.front().size;
    drawAt(p, line, QPointF(centreX - widthOf(line) / 2, baselineFor(centreY, size)));
}

// Uses the baseline rule of drawCentred, so calls with the same centre and the same leading size
// line up. The statistics table depends on this: register names and contents are drawn separately,
// both led by 11-point text.
void drawLeft(QPainter& p, const Line& line, double left, double centreY) {
    const double size = line.empty() ? 10 : line.front().size;
    drawAt(p, line, QPointF(left, baselineFor(centreY, size)));
}

// A key drawn as an outline around its label; returns its width.
double outlinedKey(QPainter& p, const QString& label, double size, double left, double centreY, double height = 14.5) {
    const Line line{{label, kBold, size, 0}};
    // The extra 7 leaves 3.5 on either side of the label. Callers use the returned width to place
    // whatever follows the key.
    const double width = widthOf(line) + 7;
    // This pen and the empty brush are not put back on return, so a caller that goes on with
    // another line width or opacity must set its pen again.
    p.setPen(inkPen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, centreY - height / 2, width, height));
    drawCentred(p, line, left + width / 2, centreY);
    return width;
}

// The stroke is centred on `rect`, so the default width of 1.8 reaches 0.9 beyond it. NoBrush
// stays set afterwards, which keeps the cells drawn later in paintLoopCounter unfilled.
void framedBox(QPainter& p, const QRectF& rect, double line = 1.8) {
    p.setPen(inkPen(line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect);
}

void paintCase(QPainter& p) {
    const QRectF whole(0, 0, kBackWidth, kBackHeight);
    const QPainterPath body = roundedRectPath(whole, 12);
    p.fillPath(body, evenGradient(whole.topLeft(), whole.bottomLeft(), {Colour::white(0.135), Colour::white(0.085)}));
    p.setPen(QPen(Colour::white(0.27).toQColor(), 1));
    // With a brush set, drawPath would fill as well as stroke. fillPath takes its own brush and
    // leaves this one in place, so the setting serves all the outlines down to the end of the
    // function.
    p.setBrush(Qt::NoBrush);
    // Inset by half the line width so that the 1-point rim falls wholly inside the case. The
    // radius shrinks by the same 0.5 to keep the rim parallel to the filled edge.
    p.drawPath(roundedRectPath(whole.adjusted(0.5, 0.5, -0.5, -0.5), 11.5));
    // Mouldings: a darker groove with a lighter lip just inside the edge.
    p.setPen(QPen(Colour::white(0.06).toQColor(), 1.2));
    // The groove, 1.2 wide about an inset of 6, covers 5.4 to 6.6 from the edge; the lip, 0.8 wide
    // about 7.2, covers 6.8 to 7.6. They lie side by side without overlapping, so a change to one
    // inset or width affects the other.
    p.drawPath(roundedRectPath(whole.adjusted(6, 6, -6, -6), 9));
    p.setPen(QPen(Colour::white(0.19).toQColor(), 0.8));
    p.drawPath(roundedRectPath(whole.adjusted(7.2, 7.2, -7.2, -7.2), 8));
    // The panel in the upper left, over the battery compartment.
    const QRectF panel(94, 30, 140, 212);
    p.fillPath(roundedRectPath(panel, 5), Colour::white(0.045).toQColor());
    p.setPen(QPen(Colour::white(0.17).toQColor(), 0.8));
    p.drawPath(roundedRectPath(panel, 5));
    // Rubber feet.
    for (const double x : {10.0, 718.0}) {
        for (const double y : {58.0, 452.0}) {
            // The two columns of feet span 10 to 84 and 718 to 792, each 10 from its side of the
            // 802-wide case. paintCredit repeats the 718 in its width limit, so the two must
            // change together.
            const QRectF foot(x, y, 74, 48);
            p.fillPath(roundedRectPath(foot, 4),
                       evenGradient(foot.topLeft(), foot.bottomLeft(), {{0.2, 0.21, 0.24, 1}, {0.15, 0.16, 0.18, 1}}));
            p.setPen(QPen(Colour::white(0.05).toQColor(), 1));
            p.drawPath(roundedRectPath(foot, 4));
        }
    }
}

void paintBattery(QPainter& p) {
    QPen pen(Colour::white(0.22).toQColor(), 2.2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Two button cells side by side, and the latch.
    p.drawRoundedRect(QRectF(104, 100, 50, 50), 25, 25);
    // A corner radius of 25 is half the side of 50, which turns each rounded square into a circle.
    p.drawRoundedRect(QRectF(160, 100, 50, 50), 25, 25);
    p.drawLine(QPointF(112, 168), QPointF(202, 168));
    p.drawEllipse(QPointF(128, 208), 9, 9);
    p.drawLine(QPointF(128, 201), QPointF(128, 215));
    const QColor imprint = Colour::white(0.26).toQColor();
    AttributedText{{{QStringLiteral("871B"), kBold, 7.5, 0, 0}}}.draw(p, QPointF(160, 212), imprint);
    AttributedText{{{QStringLiteral("#1"), kBold, 7.5, 0, 0}}}.draw(p, QPointF(190, 212), imprint);
}

// A small program-flow sketch: a key in a column of steps, with the path
// the counter takes when the test skips the next line.
void flowSketch(QPainter& p, const QString& label, double left, double top) {
    p.setPen(inkPen(1.1, 0.42));
    p.drawLine(QPointF(left + 16, top), QPointF(left + 16, top + 75));
    outlinedKey(p, label, 8.5, left + 3, top + 24, 12);
    p.setPen(inkPen(1.1));
    QPainterPath arc;
    // Starts exactly where the arc does, so arcTo adds no joining line. The arc's centre is (left
    // + 32, top + 38) with radius 14; from 90 degrees, the top, a sweep of -180 runs clockwise
    // round the right side and ends at (left + 32, top + 52), the arrow's tip.
    arc.moveTo(left + 32, top + 24);
    arc.arcTo(QRectF(left + 18, top + 24, 28, 28), 90, -180);
    p.drawPath(arc);
    // Arrow head where the skip lands.
    const QPointF tip(left + 32, top + 52);
    // Both barbs run to the right of the tip, so the arrow points left, back towards the column of
    // steps.
    p.drawLine(tip, tip + QPointF(4, -3));
    p.drawLine(tip, tip + QPointF(4, 3));
}

void paintLoopCounter(QPainter& p) {
    const QRectF box(245, 69, 213, 169);
    framedBox(p, box);
    drawCentred(p, {{QStringLiteral("R = nnnnn.xxxyy"), kBold, 10.5}}, box.center().x(), box.top() + 12);
    const std::array<std::pair<QString, QString>, 3> cases{{
        {QStringLiteral("nnnnn + yy"), QStringLiteral("≤ xxx")},
        {QStringLiteral("nnnnn ± yy"), QStringLiteral("> xxx")},
        {QStringLiteral("nnnnn − yy"), QStringLiteral("≤ xxx")},
    }};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Cells 66 wide at a pitch of 67.5 leave gaps of 1.5. The last one ends at 6 + 135 + 66 =
        // 207 of the box's 213, giving the same margin of 6 on both sides.
        const QRectF cell(box.left() + 6 + 67.5 * static_cast<double>(i), box.top() + 26, 66, 31);
        p.setPen(inkPen(1.1));
        p.drawRect(cell);
        drawCentred(p, {{cases[i].first, kBold, 9}}, cell.center().x(), cell.top() + 9);
        drawCentred(p, {{cases[i].second, kBold, 9}}, cell.center().x(), cell.top() + 22);
    }
    drawCentred(p, {{QStringLiteral("ISG"), kBold, 10.5}}, box.left() + 52, box.top() + 74);
    drawCentred(p, {{QStringLiteral("DSE"), kBold, 10.5}}, box.left() + 160, box.top() + 74);
    flowSketch(p, QStringLiteral("ISG"), box.left() + 64, box.top() + 86);
    // The ISG arc reaches 64 + 46 = 110 from the box's left, just where this sketch's area begins,
    // and its key starts 3 further on, so the two do not overlap. Both end at 86 + 75 = 161 of the
    // box's height of 169.
    flowSketch(p, QStringLiteral("DSE"), box.left() + 172 - 62, box.top() + 86);
}

void paintConversions(QPainter& p) {
    const QRectF box(471, 66, 163, 84);
    framedBox(p, box);
    const double row = box.height() / 4;
    p.setPen(inkPen(1.1));
    // Three rulings part the four rows, each 84 / 4 = 21 high; the frame already supplies the top
    // and bottom lines.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(box.left(), box.top() + row * i), QPointF(box.right(), box.top() + row * i));
    const std::array<std::pair<QString, QString>, 4> rows{{
        {QStringLiteral("cm ÷ 2.54"), QStringLiteral("in")},
        {QStringLiteral("kg × 2.204622622"), QStringLiteral("lbm")},
        {QStringLiteral("ℓ ÷ 3.785411784"), QStringLiteral("gal")},
        {QStringLiteral("°C × 1.8 + 32"), QStringLiteral("°F")},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double cy = box.top() + row * (static_cast<double>(i) + 0.5);
        const Line expression{{rows[i].first, kBold, 10}};
        drawLeft(p, expression, box.left() + 5, cy);
        const Line unit{{rows[i].second, kBold, 10}};
        // Units are right-aligned, 5 inside the frame, so their left edge depends on the measured
        // text.
        const double unitLeft = box.right() - 5 - widthOf(unit);
        drawLeft(p, unit, unitLeft, cy);
        // The arrow fills what is left between the two texts: it starts 3 after the expression (5
        // of margin plus 3) and stops 4 before the unit. A longer expression therefore shortens
        // the arrow.
        const double from = box.left() + 8 + widthOf(expression);
        const double to = unitLeft - 4;
        p.setPen(inkPen(1.4));
        p.drawLine(QPointF(from, cy), QPointF(to, cy));
        p.drawLine(QPointF(to, cy), QPointF(to - 4, cy - 3));
        p.drawLine(QPointF(to, cy), QPointF(to - 4, cy + 3));
    }
}

// Neither an index nor an exponent should open a line, since the first piece's size sets the
// baseline: 7 in place of 10.5 would raise the whole line by 0.36 × 3.5 = 1.26.
Piece index(const QString& text) { return {text, kBold, 7, 3}; }
Piece exponent(const QString& text) { return {text, kBold, 7, -3.5}; }

void paintTables(QPainter& p) {
    // The outline steps in at x = 662 because the error table has 12 rows and the other two have
    // 10. With rows of 23.6 below y = 180, ten rows end at 416 and twelve at 463.2.
    const std::array<QPointF, 7> outline{
        {{471, 157}, {780, 157}, {780, 416}, {662, 416}, {662, 463.2}, {471, 463.2}, {471, 157}}};
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygonPath(outline));
    p.setPen(inkPen(1.4));
    for (int k = 0; k <= 10; ++k) {
        const double y = 180 + 23.6 * k;
        p.drawLine(QPointF(471, y), QPointF(780, y));
    }
    // The ruling between rows 10 and 11, at 180 + 23.6 × 11. It stops at 662 because only the
    // error table goes that far down.
    p.drawLine(QPointF(471, 439.6), QPointF(662, 439.6));
    // The column rulings start at 180, below the header, so each title has an undivided band.
    p.drawLine(QPointF(493, 180), QPointF(493, 463.2));
    p.drawLine(QPointF(662, 180), QPointF(662, 416));
    p.drawLine(QPointF(697, 180), QPointF(697, 416));
    drawCentred(p, {{QStringLiteral("ERROR"), kBold, 13}}, 577.5, 169);
    drawCentred(p, {{QStringLiteral("TEST"), kBold, 13}}, 682, 169);
    drawCentred(p, {{QStringLiteral("MATRIX"), kBold, 13}}, 740, 169);

    // Gives the middle of row `i`, plus 0.5 to sit slightly lower: row 0 is at 180 + 11.8 + 0.5 =
    // 192.3 and row 11 at 451.9. All three tables use it, which keeps their rows level.
    const auto rowCentre = [](int i) { return 180 + 23.6 * (i + 0.5) + 0.5; };
    for (int i = 0; i < 12; ++i) drawCentred(p, {{QString::number(i), kBold, 12.5}}, 482, rowCentre(i));

    const Piece integral{QStringLiteral("∫"), kBold, 12, 0};
    // The x is raised and the y lowered after the sign, one behind the other, since the pieces of
    // a line follow each other and cannot be stacked.
    const Line integralSign{integral, {QStringLiteral("x"), kBold, 6.5, -3.5}, {QStringLiteral("y"), kBold, 6.5, 4}};
    std::array<Line, 12> errors{{
        {{QStringLiteral("y ÷ 0,  LN 0, …"), kBold, 10.5}},
        {{QStringLiteral("LN A, SIN A, …"), kBold, 10.5}},
        {{QStringLiteral("Σ Error"), kBold, 10.5}},
        {{QStringLiteral("R?, A"), kBold, 10.5}, index(QStringLiteral("i j")), {QStringLiteral("?"), kBold, 10.5}},
        {{QStringLiteral("LBL?,GTO>MEM,PRGM>MEM"), kBold, 10}},
        {{QStringLiteral("> 7 "), kBold, 10.5}},
        {{QStringLiteral("SF > 9, CF > 9, F? > 9"), kBold, 10.5}},
        {},
        {{QStringLiteral("SOLVE ?"), kBold, 10.5}},
        {},
        {{QStringLiteral("DIM > MEM"), kBold, 10.5}},
        {{QStringLiteral("DIM A ≠ DIM B"), kBold, 10.5}},
    }};
    // Row 7 needs the integral sign twice, so it is spliced together here and put into the empty
    // place kept for it in `errors`. Its first piece, of size 10, sets the baseline for the larger
    // signs too.
    Line solveInIntegral{{QStringLiteral("SOLVE(SOLVE), "), kBold, 10}};
    solveInIntegral.insert(solveInIntegral.end(), integralSign.begin(), integralSign.end());
    solveInIntegral.push_back({QStringLiteral(" ("), kBold, 10});
    solveInIntegral.insert(solveInIntegral.end(), integralSign.begin(), integralSign.end());
    solveInIntegral.push_back({QStringLiteral(")"), kBold, 10});
    errors[7] = solveInIntegral;
    for (int i = 0; i < 12; ++i) drawLeft(p, errors[static_cast<std::size_t>(i)], 498, rowCentre(i));
    // Entries with keys drawn as outlines.
    outlinedKey(p, QStringLiteral("RTN"), 9.5, 498 + widthOf(errors[5]), rowCentre(5));
    const double on = outlinedKey(p, QStringLiteral("ON"), 9.5, 498, rowCentre(9));
    outlinedKey(p, QStringLiteral("×"), 11, 498 + on + 4, rowCentre(9));

    const std::array<QString, 10> tests{
        QStringLiteral("≠0"), QStringLiteral(">0"), QStringLiteral("<0"), QStringLiteral("≥0"), QStringLiteral("≤0"),
        QStringLiteral("=y"), QStringLiteral("≠y"), QStringLiteral(">y"), QStringLiteral("<y"), QStringLiteral("≥y")};
    for (int i = 0; i < 10; ++i) {
        // The last character is the operand and what precedes it the relation, so "≥y" is drawn as
        // x, ≥, y and "≠0" as x, ≠, 0. The position in `tests` is the row, and so the number
        // printed at the far left.
        const QString& entry = tests[static_cast<std::size_t>(i)];
        const bool againstY = entry.endsWith(u'y');
        const Line line{{QStringLiteral("x"), kTimes, 15},
                        {entry.left(entry.size() - 1), kBold, 12},
                        againstY ? Piece{QStringLiteral("y"), kTimes, 15} : Piece{QStringLiteral("0"), kBold, 12.5}};
        drawCentred(p, line, 679.5, rowCentre(i));
    }

    const double m = 9.5;
    const std::array<Line, 10> matrix{{
        {{QStringLiteral("0 DIM"), kBold, m}},
        {{QStringLiteral("1→R"), kBold, m},
         index(QStringLiteral("0")),
         {QStringLiteral(",1→R"), kBold, m},
         index(QStringLiteral("1"))},
        {{QStringLiteral("A"), kBold, m}, exponent(QStringLiteral("P")), {QStringLiteral(" → Ã"), kBold, m}},
        {{QStringLiteral("Ã → A"), kBold, m}, exponent(QStringLiteral("P"))},
        {{QStringLiteral("A"), kBold, m}, exponent(QStringLiteral("T"))},
        {{QStringLiteral("A"), kBold, m}, exponent(QStringLiteral("T")), {QStringLiteral("B"), kBold, m}},
        {{QStringLiteral("B = B − AC"), kBold, m}},
        {{QStringLiteral("MAX Σ | a"), kBold, m}, index(QStringLiteral("i j")), {QStringLiteral(" |"), kBold, m}},
        {{QStringLiteral("(Σ | a"), kBold, m},
         index(QStringLiteral("i j")),
         {QStringLiteral(" |"), kBold, m},
         exponent(QStringLiteral("2")),
         {QStringLiteral(") "), kBold, m},
         {QStringLiteral("½"), kBold, 9, -3.5}},
        {{QStringLiteral("| A |"), kBold, m}},
    }};
    // Text starts 5 right of the ruling at 697, which leaves 78 up to the frame at 780. Longer
    // entries or a larger `m` have to fit in that.
    for (int i = 0; i < 10; ++i) drawLeft(p, matrix[static_cast<std::size_t>(i)], 702, rowCentre(i));
}

void paintStatisticsRegisters(QPainter& p) {
    const QRectF box(34, 250.8, 94, 158.6);
    framedBox(p, box);
    drawCentred(p, {{QStringLiteral("Σ"), kTimes, 16}}, box.center().x(), box.top() + 14);
    const Piece two{QStringLiteral("2"), kBold, 7, -3.5};
    const Piece sigma{QStringLiteral("Σ"), kBold, 11};
    const std::array<Line, 6> contents{{
        {{QStringLiteral("n"), kOblique, 11}},
        {sigma, {QStringLiteral("x"), kOblique, 11}},
        {sigma, {QStringLiteral("x"), kOblique, 11}, two},
        {sigma, {QStringLiteral("y"), kOblique, 11}},
        {sigma, {QStringLiteral("y"), kOblique, 11}, two},
        {sigma, {QStringLiteral("xy"), kOblique, 11}},
    }};
    for (int i = 0; i < 6; ++i) {
        // Six rows at a pitch of 21 put the last centre at 36 + 105 = 141 of the box's height of
        // 158.6.
        const double cy = box.top() + 36 + 21 * i;
        // Row `i` is register i + 2, so the list runs from R2 (n) to R7 (Σxy); the order of
        // `contents` must follow the register numbers.
        drawLeft(p, {{QStringLiteral("R"), kBold, 11}, {QString::number(i + 2), kBold, 7.5, 3}}, box.left() + 12, cy);
        drawLeft(p, contents[static_cast<std::size_t>(i)], box.left() + 44, cy);
    }
}

void paintFunctionDiagrams(QPainter& p) {
    const QRectF box(135, 250.8, 326, 236);
    const double keyColumn = box.left() + 60;
    const double xColumn = box.left() + 60 + 66;
    const double yColumn = xColumn + 66;
    const double tableBottom = box.top() + 150;
    // The table is only as wide as its three columns; the sketches below
    // take the whole width. The outline steps in above them, as the error
    // table's does beside the matrix column.
    const std::array<QPointF, 7> outline{{box.topLeft(),
                                          {yColumn, box.top()},
                                          {yColumn, tableBottom},
                                          {box.right(), tableBottom},
                                          box.bottomRight(),
                                          box.bottomLeft(),
                                          box.topLeft()}};
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(polygonPath(outline));
    p.setPen(inkPen(1.4));
    p.drawLine(QPointF(keyColumn, box.top()), QPointF(keyColumn, tableBottom));
    p.drawLine(QPointF(xColumn, box.top()), QPointF(xColumn, tableBottom));
    // The outline only follows the table's bottom edge from `yColumn` to the right, so the part
    // under the three columns needs a line of its own.
    p.drawLine(QPointF(box.left(), tableBottom), QPointF(yColumn, tableBottom));
    drawCentred(p, {{QStringLiteral("x"), kTimes, 17}}, (keyColumn + xColumn) / 2, box.top() + 11);
    drawCentred(p, {{QStringLiteral("y"), kTimes, 17}}, (xColumn + yColumn) / 2, box.top() + 11);

    const double v = 11.5;
    // The literals hold characters outside ASCII, such as ŷ and the minus sign, so they are
    // decoded as UTF-8.
    const auto var = [v](const char* text) { return Piece{QString::fromUtf8(text), kOblique, v}; };
    const auto sub = [](const char* text) { return Piece{QString::fromUtf8(text), kOblique, 8, 3}; };
    struct Row {
        QString key;
        Line x;
        Line y;
    };
    const std::array<Row, 8> rows{{
        {QStringLiteral("%"), {var("xy"), {QStringLiteral("/100"), kBold, 8.5}}, {var("y")}},
        {QStringLiteral("→P"), {var("r")}, {{QStringLiteral("θ"), kOblique, v}}},
        {QStringLiteral("ŷ,r"), {var("ŷ")}, {var("r")}},
        {QStringLiteral("s"), {var("s"), sub("x")}, {var("s"), sub("y")}},
        {QStringLiteral("→R"), {var("x")}, {var("y")}},
        {QStringLiteral("L.R."), {var("B")}, {var("A")}},
        {QStringLiteral("Σ+"),
         {{QStringLiteral("Σ"), kBold, v}, var("x")},
         {{QStringLiteral("Σ"), kBold, v}, var("y")}},
        {QStringLiteral("Δ%"),
         {var("x−y"), {QStringLiteral("/"), kBold, 8}, var("y"), {QStringLiteral(" × 100"), kBold, 8.5}},
         {var("y")}},
    }};
    for (int i = 0; i < 8; ++i) {
        const Row& row = rows[static_cast<std::size_t>(i)];
        // Keys 14 high at a pitch of 16 leave 2 between them. The last row's centre is at 29 + 112
        // = 141, so its key ends at 148, just inside the table's height of 150.
        const double cy = box.top() + 29 + 16 * i;
        double left = box.left() + 6;
        // Row 6, Σ+, is reached through a second key: RCL is drawn first and pushes the row's own
        // key right by its width plus 3. The test goes by position, so it must be changed if
        // `rows` is reordered.
        if (i == 6) left += outlinedKey(p, QStringLiteral("RCL"), 8.5, left, cy, 14) + 3;
        outlinedKey(p, row.key, 9, left, cy, 14);
        drawCentred(p, row.x, (keyColumn + xColumn) / 2, cy);
        drawCentred(p, row.y, (xColumn + yColumn) / 2, cy);
    }

    // The polar conversion: a right triangle with legs x and y, hypotenuse r
    // and the angle θ.
    const QPointF origin(box.left() + 20, box.bottom() - 14);
    const QPointF corner(origin.x() + 100, origin.y());
    const QPointF apex(corner.x(), origin.y() - 62);
    p.setPen(inkPen(1.2));
    const std::array<QPointF, 3> triangle{origin, corner, apex};
    p.drawPath(polygonPath(triangle));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. The legs of
    // 100 and 62 make an angle of atan(0.62), about 31.8 degrees, so 32 × 16 ends the arc on the
    // hypotenuse; other legs need another angle.
    p.drawArc(QRectF(origin.x() - 22, origin.y() - 22, 44, 44), 0, 32 * 16);
    drawCentred(p, {var("x")}, (origin.x() + corner.x()) / 2, origin.y() + 7);
    drawCentred(p, {var("y")}, corner.x() + 8, (corner.y() + apex.y()) / 2);
    drawCentred(p, {var("r")}, (origin.x() + apex.x()) / 2 - 6, (origin.y() + apex.y()) / 2 - 6);
    drawCentred(p, {{QStringLiteral("θ"), kOblique, 10.5}}, origin.x() + 30, origin.y() - 7);

    // The linear regression: a line over the axes, its intercept B and its
    // slope A. The axis names sit beside the axes' ends, clear of the
    // table's bottom line above.
    const QPointF axes(box.left() + 180, box.bottom() - 14);
    p.setPen(inkPen(1.2, 0.42));
    p.drawLine(axes, axes + QPointF(120, 0));
    p.drawLine(axes, axes - QPointF(0, 60));
    p.setPen(inkPen(1.2));
    // Screen y grows downwards, so the line starts 18 above the origin and rises to 56 above it
    // over a width of 110. The label B sits at the same height of 18, beside the intercept.
    p.drawLine(axes - QPointF(0, 18), axes + QPointF(110, -56));
    drawCentred(p, {var("x")}, axes.x() + 124, axes.y() + 5);
    drawCentred(p, {var("y")}, axes.x() - 9, axes.y() - 54);
    drawCentred(p, {var("B")}, axes.x() - 8, axes.y() - 18);
    drawLeft(p,
             {var("A"), {QStringLiteral(" = "), kBold, 10.5}, var("y"), {QStringLiteral("/"), kBold, 10.5}, var("x")},
             axes.x() + 46, axes.y() - 14);
}

void paintCredit(QPainter& p) {
    // Under the error table, and ending before the lower right foot (which
    // starts at 718) whatever the fonts measure.
    constexpr double kLeft = 471;
    // Room for the text: 718 less a gap of 8 less 471 is 239. The limit matters because the first
    // two baselines, 479.5 and 492, lie within the foot's height of 452 to 500.
    constexpr double kRoom = 718 - 8 - kLeft;
    const std::array<QString, 3> lines{QStringLiteral("VEXOR"), QStringLiteral("PROGRAMMABLE SCIENTIFIC CALCULATOR"),
                                       QStringLiteral("DESIGNED AND ASSEMBLED IN SOFTWARE")};
    double size = 9;
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, AttributedText{{{line, kBold, size, 0, 0.4}}}.measure().width);
    // Only ever shrinks the text, and all lines by the same factor: a widest line of 260 gives 9 ×
    // 239 / 260, about 8.3. The division is reached only when `widest` exceeds 239, so a measured
    // width of zero does no harm.
    if (widest > kRoom) size *= kRoom / widest;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const AttributedText text{{{lines[i], kBold, i == 0 ? size + 1.5 : size, 0, 0.4}}};
        text.draw(p, QPointF(kLeft, 479.5 + 12.5 * static_cast<double>(i)), kInk);
    }
}

} // namespace

void paintBack(QPainter& painter, QSizeF size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Scales pen widths and text along with the geometry. A view of 401 × 562 gives factors of 0.5
    // and 1, so upright lines come out half as thick as level ones.
    painter.scale(size.width() / kBackWidth, size.height() / kBackHeight);
    paintCase(painter);
    paintBattery(painter);
    paintLoopCounter(painter);
    paintConversions(painter);
    paintTables(painter);
    paintStatisticsRegisters(painter);
    paintFunctionDiagrams(painter);
    paintCredit(painter);
    painter.restore();
}

} // namespace vexor
