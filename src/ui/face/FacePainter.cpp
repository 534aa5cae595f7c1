/*
 * Draws the calculator's front with QPainter in face points, back to front, so that later parts
 * cover earlier ones. paintFront runs the whole sequence, while FrontCache also calls the display
 * window and single key cells on their own to refresh a finished picture. Fixed positions come
 * from FaceStyle; key positions come from the keyboard grid, shifted by kKeysLeft and kKeysTop. No
 * state is kept between calls: the look follows from the LCD, the pressed key and the painter.
 * Text is measured against the painter's device before it is placed, since its metrics depend on
 * that device.
 */
#include "ui/face/FacePainter.h"

#include "ui/display/LCDPainter.h"
#include "ui/drawing/AttributedText.h"
#include "ui/drawing/Fonts.h"
#include "ui/drawing/Shapes.h"
#include "ui/face/FaceStyle.h"
#include "ui/legends/Keyboard.h"
#include "ui/legends/LegendMarkup.h"
#include "ui/legends/LegendText.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <array>
#include <utility>
#include <vector>

namespace vexor::face {

namespace {

// Qt's default bevel join would cut the bracket's right-angled corners; the miter join keeps them
// sharp.
QPen pen(const QBrush& brush, double width) {
    QPen p(brush, width);
    p.setJoinStyle(Qt::MiterJoin);
    p.setMiterLimit(10);
    return p;
}

QBrush solid(Colour c) { return QBrush(c.toQColor()); }

// Strokes `path` just inside its outline, `width` wide: the border a view
// draws on its own shape.
void strokeInside(QPainter& painter, const QRectF& rect, double radius, bool continuous, const QBrush& brush,
                  double width) {
    // A stroke straddles its path, so the path moves in by half the width. The panel's 3 point
    // border at radius 8 follows a path 1.5 inside with radius 6.5, and its ink ends exactly at
    // the edge of the rect.
    const QRectF inset = rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    // The clamp keeps the radius from going negative when the stroke is more than twice as wide as
    // the corner radius.
    const double r = std::max(0.0, radius - width / 2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(brush, width));
    painter.drawPath(continuous ? continuousRoundedRectPath(inset, r) : roundedRectPath(inset, r));
}

// Gradient points are absolute coordinates, so the rect's top and height must match the area being
// filled. Its width has no effect, which is why some callers pass one a single point wide.
QLinearGradient vertical(const QRectF& rect, std::initializer_list<Colour> colours) {
    return evenGradient(rect.topLeft(), rect.bottomLeft(), colours);
}

QLinearGradient metalFrame(const QRectF& rect) {
    return evenGradient(
        rect.topLeft(), rect.topRight(),
        {Colour::white(0.62), Colour::white(0.88), Colour::white(0.70), Colour::white(0.92), Colour::white(0.66)});
}

// Draws one line of text centred on `centre` (by its line box), given its
// metrics `m` on the painter's device.
void drawCentred(QPainter& painter, const AttributedText& text, const TextMetrics& m, QPointF centre,
                 const QBrush& brush) {
    // Turns a centre into the start of a baseline. With centre (100, 50), width 40, height 20 and
    // ascent 15, the text starts at (80, 55).
    const QPointF baseline(centre.x() - m.width / 2, centre.y() - m.height() / 2 + m.ascent);
    text.draw(painter, baseline, brush);
}

void drawCentred(QPainter& painter, const AttributedText& text, QPointF centre, const QBrush& brush) {
    drawCentred(painter, text, text.measure(painter.device()), centre, brush);
}

// Unlike drawCentred, this hands over the top left corner of the laid-out row, not a baseline.
void drawLegendCentred(QPainter& painter, const LegendText& legend, QPointF centre, const QBrush& brush) {
    const LegendText::Layout row = legend.layout(painter.device());
    LegendText::paint(painter, centre - QPointF(row.size.width() / 2, row.size.height() / 2), brush, row);
}

// The pushed-in cap is a little darker.
Colour shade(Colour c, bool pressed) {
    // Each channel stops at 0, so black labels stay black when pressed, while a face grey of 0.19
    // drops to 0.13. Opacity is kept.
    if (!pressed) return c;
    return {std::max(0.0, c.red - 0.06), std::max(0.0, c.green - 0.06), std::max(0.0, c.blue - 0.06), c.opacity};
}

void paintBody(QPainter& painter) {
    const QRectF body(0, 0, kWidth, kHeight);
    const QPainterPath shape = continuousRoundedRectPath(body, kBodyRadius);
    painter.fillPath(shape, vertical(body, {Colour::white(0.13), Colour::white(0.075), Colour::white(0.05)}));
    painter.save();
    // The sheen is a plain rectangle 11 points high, less than the corner radius of 12, so without
    // the clip its ends would show outside the rounded corners.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, kWidth, 11), Colour::white(1, 0.07).toQColor());
    painter.restore();
    strokeInside(painter, body, kBodyRadius, true, vertical(body, {Colour::white(1, 0.30), Colour::white(1, 0.04)}), 1);
}

} // namespace

// The metal fills the whole band and so must come first. The window goes on after the bezel
// because kLCD lies inside kBezel, and the badge starts at x = 622.5, just where the bezel ends
// (186.5 + 436).
void paintDisplayBand(QPainter& painter, const LCD& lcd) {
    paintBrushedMetal(painter, kBand);
    const double top = kBand.top();
    painter.fillRect(QRectF(kBand.left(), top, kBand.width(), 10),
                     vertical(QRectF(0, top, 1, 10), {Colour::white(0, 0.16), Colour::white(0, 0.07)}));
    painter.fillRect(QRectF(kBand.left(), top + 10, kBand.width(), 0.5), Colour::white(0, 0.22).toQColor());
    painter.fillRect(QRectF(kBand.left(), top + 10.5, kBand.width(), 1), Colour::white(1, 0.55).toQColor());
    painter.fillRect(QRectF(kBand.left(), kBand.bottom() - 1.5, kBand.width(), 1.5), Colour::white(0, 0.45).toQColor());

    // The bezel around the display window.
    painter.fillPath(roundedRectPath(kBezel, 7),
                     vertical(kBezel, {Colour::white(0.52), Colour::white(0.78), Colour::white(0.95)}));
    strokeInside(painter, kBezel, 7, false, vertical(kBezel, {Colour::white(0.36), Colour::white(1.0)}), 1);
    paintDisplayWindow(painter, lcd);
    paintBadge(painter);
}

namespace {

// The line runs up the left side, across the top and down the right, leaving the bottom open. The
// frame sits 5 points lower than the rect the keyboard gives.
void paintBracket(QPainter& painter, const KeyGroup& group) {
    const QRectF frame = keyboard::bracketRect(group).translated(kKeysLeft, kKeysTop + 5);
    const std::array<QPointF, 4> corners{frame.bottomLeft(), frame.topLeft(), frame.topRight(), frame.bottomRight()};
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(solid(kGold), 1));
    painter.drawPath(polylinePath(corners));

    // The title interrupts the line, on a patch of the panel colour.
    const AttributedText title =
        legendAttributedText(QString::fromUtf8(group.title.data(), static_cast<qsizetype>(group.title.size())),
                             Legend::Weight::medium, 10, 0.5);
    const TextMetrics m = title.measure(painter.device());
    // The -5 takes back the lowering of the frame, so the title is centred on the unshifted rect.
    // For a rect 10 points high that is exactly the height of the lowered line.
    const QPointF centre(frame.center().x(), frame.top() - 5 + frame.height() / 2);
    // Must come after the line and before the title. It uses the title's own metrics, with 5
    // points to spare on either side.
    painter.fillRect(QRectF(centre.x() - m.width / 2 - 5, centre.y() - m.height() / 2, m.width + 10, m.height()),
                     kPanel.toQColor());
    drawCentred(painter, title, m, centre, solid(kGold));
}

// A string_view need not end in a null character, so its length is passed along.
QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The plate's width follows from the measured text: for text 100 wide the middle is 14 + 100 + 8 =
// 122 and the whole 26 + 122 + 26 = 174, centred on the panel and resting on its bottom edge.
void paintNameplate(QPainter& painter) {
    const AttributedText text{{{QStringLiteral("T I N K E R • W R I G H T"), "HelveticaNeue", 12.5, 0, 7}}};
    const TextMetrics m = text.measure(painter.device());
    const double height = 13;
    const double textWidth = 14 + m.width + 8;
    const double width = 26 + textWidth + 26;
    const double left = kKeyboardPanel.center().x() - width / 2;
    const double top = kKeyboardPanel.bottom() - height;
    const QRectF leftBar(left, top, 26, height);
    const QRectF rightBar(left + 26 + textWidth, top, 26, height);
    painter.fillRect(leftBar, metalFrame(leftBar));
    painter.fillRect(rightBar, metalFrame(rightBar));
    const QRectF ground(left + 26, top, textWidth, height);
    painter.fillRect(ground, kPanel.toQColor());
    text.draw(painter, QPointF(ground.left() + 14, top + height / 2 - m.height() / 2 + m.ascent), solid(kSilver));
}

void paintKeyboardPanel(QPainter& painter, std::optional<Key> pressed) {
    const QPainterPath shape = roundedRectPath(kKeyboardPanel, 8);
    painter.save();
    // Intersecting, not replacing, keeps a clip the caller has set, so a partial repaint stays
    // partial.
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillRect(kKeyboardPanel, kPanel.toQColor());
    for (const KeyGroup& group : keyGroups()) paintBracket(painter, group);
    // An empty optional equals no key, so with nothing pressed every cap is drawn up.
    for (const KeyFace& keyCap : keyFaces()) paintKeyCell(painter, keyCap.key, pressed == keyCap.key);
    strokeInside(painter, kKeyboardPanel, 8, false, metalFrame(kKeyboardPanel), 3);
    // Comes after the metal frame because it covers the middle of the frame's lower edge.
    paintNameplate(painter);
    painter.restore();
    // Drawn once the clip is gone, over the outermost half point of the metal frame and the
    // nameplate's bottom edge.
    strokeInside(painter, kKeyboardPanel, 8, false, solid(Colour::white(0, 0.60)), 0.5);
}

} // namespace

void paintBrushedMetal(QPainter& painter, const QRectF& rect) {
    painter.save();
    // With the origin moved to the rect's corner, the gradient and the streaks depend on the
    // rect's size and not on its position.
    painter.translate(rect.topLeft());
    const double w = rect.width();
    const double h = rect.height();
    painter.fillRect(QRectF(0, 0, w, h), linearGradient({0, 0}, {0, h},
                                                        {{0, Colour::white(0.86)},
                                                         {0.35, Colour::white(0.74)},
                                                         {0.6, Colour::white(0.80)},
                                                         {1, Colour::white(0.66)}}));
    // One streak per half-point row from a fixed seed, so the grain is the
    // same on every redraw.
    std::uint64_t s = 348;
    // A linear congruential generator that relies on unsigned 64-bit wraparound. Its low bits are
    // the least random, so the top 31 are kept and divided by 2^31, giving a value from 0 up to
    // but not including 1.
    const auto draw = [&s] {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(s >> 33) / 2147483648.0;
    };
    // Each row takes four to six draws, and every row continues the same sequence, so adding,
    // removing or reordering a draw changes the grain. About half the streaks (0.7 * 0.7) start at
    // the left edge at full width; opacity runs from 0.03 to just under 0.10.
    for (double y = 0; y < h; y += 0.5) {
        const double x = draw() < 0.7 ? 0 : draw() * w;
        const double length = draw() < 0.7 ? w : draw() * w;
        const bool white = draw() < 0.5;
        const double opacity = draw() * 0.07 + 0.03;
        painter.fillRect(QRectF(x, y, length, 0.5), Colour::white(white ? 1 : 0, opacity).toQColor());
    }
    painter.restore();
}

void paintDisplayWindow(QPainter& painter, const LCD& lcd) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath clip = roundedRectPath(kLCD, kLCDRadius);
    // FrontCache clips to whole pixels before calling this for the live window; replacing that
    // clip would let this paint the window's outline a second time.
    painter.setClipPath(clip, Qt::IntersectClip);
    lcd::paintLCD(painter, lcd, kLCD);
    // The shadows along the top and left edges go over the finished display and fade to nothing,
    // and the border then goes over both.
    painter.fillRect(QRectF(kLCD.left(), kLCD.top(), kLCD.width(), 7),
                     vertical(QRectF(0, kLCD.top(), 1, 7), {Colour::white(0, 0.30), Colour::white(0, 0)}));
    painter.fillRect(
        QRectF(kLCD.left(), kLCD.top(), 5, kLCD.height()),
        evenGradient(kLCD.topLeft(), kLCD.topLeft() + QPointF(5, 0), {Colour::white(0, 0.18), Colour::white(0, 0)}));
    strokeInside(painter, kLCD, kLCDRadius, false, solid(Colour::white(0, 0.45)), 1);
    painter.restore();
}

void paintBadge(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath plate = roundedRectPath(kBadge, 7);
    painter.fillPath(plate.translated(0, 1), Colour::white(0, 0.35).toQColor()); // its shadow
    // The plate is only 5% white, so the shadow beneath it and the metal behind show through.
    painter.fillPath(plate, Colour::white(1, 0.05).toQColor());
    painter.setPen(pen(solid(Colour::white(1, 0.35)), 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(plate);

    const auto tile = [&painter](const QRectF& rect) {
        painter.fillPath(roundedRectPath(rect, 4), evenGradient(rect.topLeft(), rect.bottomRight(),
                                                                {Colour::white(0.6), Colour::white(0.9),
                                                                 Colour::white(0.72), Colour::white(0.86)}));
    };
    // The two tiles fill the plate with a margin of 4 all round: 4 + 58 + 4 = 66 across and 4 + 34
    // + 3 + 22 + 4 = 67 down.
    const QRectF upper(kBadge.left() + 4, kBadge.top() + 4, 58, 34);
    const QRectF lower(kBadge.left() + 4, upper.bottom() + 3, 58, 22);
    tile(upper);
    // Leaves 2 points of the tile's metal showing as a frame around the dark panel.
    const QRectF panel = upper.adjusted(2, 2, -2, -2);
    painter.fillRect(panel, Colour::white(0.07).toQColor());
    const AttributedText ve{{{QStringLiteral("ve"), "HelveticaNeue-BoldItalic", 21, 0, 0}}};
    drawCentred(painter, ve, upper.center(), vertical(panel, {Colour::white(0.98), Colour::white(0.70)}));

    tile(lower);
    QFont font = platformFont(kSystemFontName, 17, painter.device());
    font.setWeight(QFont::Black);
    font.setStretch(QFont::Expanded);
    painter.setFont(font);
    // drawText takes its colour from the pen, unlike the other texts here, which are given a
    // brush.
    painter.setPen(Colour::white(0.07).toQColor());
    painter.drawText(lower, Qt::AlignCenter, QStringLiteral("XOR"));
    painter.restore();
}

void paintKeyCap(QPainter& painter, Key key, bool pressed) {
    const KeyFace& keyCap = keyFace(key);
    const CapPalette& palette = capPalette(key);
    const QRectF cap = keyboard::capRect(keyCap).translated(kKeysLeft, kKeysTop);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF bezel = cap.adjusted(-kCapBezel, -kCapBezel, kCapBezel, kCapBezel);
    const QPainterPath bezelPath = continuousRoundedRectPath(bezel, 8);
    painter.fillPath(bezelPath, Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(vertical(bezel, {Colour::white(0), Colour::white(1, 0.24)}), 1));
    painter.drawPath(bezelPath);

    // Only the cap moves; the bezel stays. Pressed, the cap uncovers 1.5 more points of black
    // above it and leaves 2 of the 3.5 below.
    const QRectF moved = cap.translated(0, pressed ? 1.5 : 0);
    // Set after the bezel is drawn, since the bezel lies outside it. It rounds the corners of the
    // square-cornered fills for the face and front.
    painter.setClipPath(roundedRectPath(moved, 4.5), Qt::IntersectClip);
    const bool hasFront = key != Key::on;
    const double faceHeight = moved.height() - (hasFront ? kFrontFaceHeight : 0);
    const QRectF top(moved.topLeft(), QSizeF(moved.width(), faceHeight));
    const auto c = [pressed](Colour colour) { return shade(colour, pressed); };
    const double h = faceHeight;
    // Stops are fractions of the height, so distances in points are divided by h: in a face 49
    // high, 4.9 becomes 0.1 and 9.8 from the bottom becomes 0.8. The face must be taller than 14.7
    // points for the stops to stay in order.
    painter.fillRect(top, linearGradient(top.topLeft(), top.bottomLeft(),
                                         {{0, c(palette.topHighlight)},
                                          {3.15 / h, c(palette.topHighlight)},
                                          {4.9 / h, c(palette.face)},
                                          {1 - 9.8 / h, c(palette.face)},
                                          {1, c(hasFront ? palette.faceBottom : palette.face)}}));

    const QBrush legendBrush = solid(c(palette.legend));
    const QString label = qstr(keyCap.label);
    const QPointF centre = top.center();
    switch (key) {
    case Key::divide:
    case Key::multiply:
    case Key::subtract:
    case Key::add:
        drawCentred(painter, legendAttributedText(label, Legend::Weight::bold, 21, 0), centre + QPointF(0, 1),
                    legendBrush);
        break;
    case Key::shiftF:
    case Key::shiftG:
        // Centring goes by the line box and not by the ink, so the two letters get different
        // vertical offsets.
        drawCentred(painter, legendAttributedText(label, Legend::Weight::medium, 17.5, 0),
                    centre + QPointF(0, key == Key::shiftF ? 1.3 : -2.1), solid(c(Colour::white(0))));
        break;
    case Key::enter: {
        // The letters are measured first because the stack's total height decides where it starts.
        // Five letters 18 high make 90, so their centres run from 36 above the middle to 36 below
        // it.
        std::vector<std::pair<AttributedText, TextMetrics>> letters;
        double total = 0;
        for (const QChar letter : QStringLiteral("ENTER")) {
            AttributedText text = legendAttributedText(QString(letter), Legend::Weight::medium, 16, 0);
            const TextMetrics m = text.measure(painter.device());
            letters.emplace_back(std::move(text), m);
            total += m.height();
        }
        double y = centre.y() - total / 2;
        for (const auto& [letter, m] : letters) {
            drawCentred(painter, letter, m, QPointF(centre.x(), y + m.height() / 2), legendBrush);
            y += m.height();
        }
        break;
    }
    default: {
        const qsizetype length = label.size();
        // Markup is tested first because its braces count towards the length too. A label of three
        // plain letters gets 17.5 and some tracking, a single digit 20.5 and none.
        const double size = label.contains(u'{') ? 15.5 : length >= 2 ? 17.5 : 20.5;
        const double tracking = length >= 2 ? 0.5 : 0;
        drawLegendCentred(painter, LegendText(label, size, Legend::Weight::medium, tracking), centre + QPointF(0, 1.3),
                          legendBrush);
        break;
    }
    }

    if (hasFront) {
        // Built from the moved face, so the front travels with the cap when pressed.
        const QRectF front(top.left(), top.bottom(), top.width(), kFrontFaceHeight);
        painter.fillRect(front, vertical(front, {c(palette.frontTop), c(palette.frontBottom)}));
        if (keyCap.gLabel) {
            drawLegendCentred(painter, LegendText(qstr(*keyCap.gLabel), 10.5, Legend::Weight::bold, 0.7),
                              front.center() + QPointF(0, 1.5), solid(c(kBlue)));
        }
    }
    painter.restore();
}

// The f legend ignores the pressed state and a missing one is laid out as a space. Antialiasing
// for the legend is left to the caller; only the cap sets its own.
void paintKeyCell(QPainter& painter, Key key, bool pressed) {
    const KeyFace& keyCap = keyFace(key);
    const QRectF box = keyboard::legendBoxRect(keyCap).translated(kKeysLeft, kKeysTop);
    const LegendText legend(keyCap.fLabel ? qstr(*keyCap.fLabel) : QStringLiteral(" "), 11.5, Legend::Weight::medium,
                            0.5);
    const LegendText::Layout row = legend.layout(painter.device());
    LegendText::paint(painter, QPointF(box.center().x() - row.size.width() / 2, box.bottom() - row.size.height()),
                      solid(kGold), row);
    paintKeyCap(painter, key, pressed);
}

QRectF keyPressArea(Key key) {
    const QRectF cap = keyboard::capRect(keyFace(key)).translated(kKeysLeft, kKeysTop);
    // The extra 1.5 below matches the cap's travel in paintKeyCap, so change them together.
    // FrontCache adds a device pixel around this area, which also leaves room for the bezel's
    // outline.
    return cap.adjusted(-kCapBezel, -kCapBezel, kCapBezel, kCapBezel + 1.5);
}

// FrontCache draws its stored picture through here with no key pressed, then lays a pressed cell
// over it with the same paintKeyCell, so both routes share one drawing of a key.
void paintFront(QPainter& painter, const LCD& lcd, std::optional<Key> pressed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    paintBody(painter);
    paintDisplayBand(painter, lcd);
    paintKeyboardPanel(painter, pressed);
    painter.restore();
}

} // namespace vexor::face
