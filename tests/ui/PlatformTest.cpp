/*
 * Checks the drawing layer against the real Qt font database, QImage and QPainterPath, so the
 * outcome depends on the fonts installed on the machine. A font name goes through fontFace() to a
 * table entry and through platformFont() to a QFont, and the text tests build on that by measuring
 * runs or drawing them into an image. Colours and shapes are checked as plain values, without a
 * window. The tests share no state of their own, and most tolerances are there to absorb rounding
 * in font metrics and colour components.
 */
#include "ui/drawing/AttributedText.h"
#include "ui/drawing/Colour.h"
#include "ui/drawing/Fonts.h"
#include "ui/drawing/Shapes.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <string>

namespace vexor {
namespace {

// One expectation: the requested font name, the family it must map to, and the style the resolved
// font must report.
struct FontRow {
    const char* name;
    const char* family;
    bool bold;
    bool italic;
};

class FontTable : public ::testing::TestWithParam<FontRow> {};

TEST_P(FontTable, MapsToAnInstalledFaceOfTheRightStyle) {
    const FontRow& row = GetParam();
    const FontFace& face = fontFace(row.name);
    EXPECT_EQ(face.family, QString::fromLatin1(row.family));
    // The database lists a family once per foundry when several font files
    // carry its name ("Nimbus Sans [urw]"): any of them is the family.
    const auto isFamily = [&](const QString& name) {
        // The space and bracket keep longer family names out: "Nimbus Sans [urw]" matches "Nimbus
        // Sans", but "Nimbus Sans Narrow" does not.
        return name == face.family || name.startsWith(face.family + QStringLiteral(" ["));
    };
    const QStringList families = QFontDatabase::families();
    // Ends the test here when the family is absent, so a missing font is reported as such and not
    // as a wrong style further down.
    ASSERT_TRUE(std::any_of(families.begin(), families.end(), isFamily)) << row.family << " is not installed";
    const QFont font = platformFont(face, 12, nullptr);
    // QFontInfo describes the font Qt resolved, while QFont only repeats the request. Without it a
    // substituted family or style would go unnoticed.
    const QFontInfo info(font);
    EXPECT_TRUE(isFamily(info.family())) << "the font database substituted " << info.family().toStdString();
    EXPECT_EQ(info.bold(), row.bold);
    EXPECT_EQ(info.italic(), row.italic);
}

INSTANTIATE_TEST_SUITE_P(EveryName, FontTable,
                         ::testing::Values(FontRow{"Helvetica", "Nimbus Sans", false, false},
                                           FontRow{"Helvetica-Bold", "Nimbus Sans", true, false},
                                           FontRow{"Helvetica-BoldOblique", "Nimbus Sans", true, true},
                                           FontRow{"HelveticaNeue", "Nimbus Sans", false, false},
                                           FontRow{"HelveticaNeue-Medium", "Nimbus Sans", false, false},
                                           FontRow{"HelveticaNeue-BoldItalic", "Nimbus Sans", true, true},
                                           FontRow{"TimesNewRomanPS-BoldItalicMT", "Liberation Serif", true, true},
                                           FontRow{"TimesNewRomanPSMT", "Liberation Serif", false, false},
                                           FontRow{"Times-Bold", "Nimbus Roman", true, false},
                                           FontRow{"system", "Nimbus Sans", false, false}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "Helvetica-Bold" becomes "Helvetica_Bold". Names must
                             // also stay distinct after the replacement.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

TEST(Fonts, MissingCharactersComeFromAMatchingDesign) {
    EXPECT_EQ(fallbackFontFamily(fontFace("TimesNewRomanPS-BoldItalicMT")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(fallbackFontFamily(fontFace("Times-Bold")), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(fallbackFontFamily(fontFace("Helvetica-Bold")), QStringLiteral("DejaVu Sans"));
    const QFont font = platformFont("TimesNewRomanPSMT", 12, nullptr);
    // Qt tries the families in order, so the mapped family has to come first and the fallback
    // supplies only the characters it lacks.
    EXPECT_EQ(font.families(), (QStringList{QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}));
}

TEST(Fonts, UnknownNameGetsTheSystemFont) {
    // Compares addresses: an unknown name must yield the table's own last entry, not an equal
    // copy. The system font therefore has to stay last in the table.
    EXPECT_EQ(&fontFace("NoSuchFont-Regular"), &fontTable().back());
    EXPECT_EQ(fontTable().back().postScriptName, kSystemFontName);
}

TEST(Fonts, SizeIsInPointsOfTheInterfaceOnAnyDevice) {
    // The same interface size gives the same pixel size on devices of
    // different resolution.
    for (int dotsPerMeter : {2835, 3780, 5669}) {
        SCOPED_TRACE(dotsPerMeter);
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        device.setDotsPerMeterX(dotsPerMeter);
        device.setDotsPerMeterY(dotsPerMeter);
        const QFont font = platformFont("Helvetica", 20, &device);
        // Converts points back to pixels. At 3780 dots per metre, about 96 dpi, the font must be
        // 15 points, since 15 * 96 / 72 = 20; at about 144 dpi it must be 10 points.
        EXPECT_NEAR(font.pointSizeF() * device.logicalDpiY() / 72.0, 20, 1e-6);
        const QFontMetricsF fm(font, &device);
        const QFontMetricsF reference(platformFont("Helvetica", 20, nullptr), pointDevice());
        // The point size alone does not prove equal text width, so ten digits are measured too.
        // Half a unit over the whole string leaves room for hinting and rounding.
        EXPECT_NEAR(fm.horizontalAdvance(QStringLiteral("0123456789")),
                    reference.horizontalAdvance(QStringLiteral("0123456789")), 0.5);
    }
}

TEST(AttributedText, MeasuresRunsWithKerningAndBaselineOffsets) {
    const TextRun plain{QStringLiteral("AB"), "Helvetica", 20, 0, 0};
    TextRun kerned = plain;
    // With two characters the expected gain is 2 * 2 = 4, not 2: the last character gets its
    // kerning as well.
    kerned.kerning = 2;
    TextRun raised = plain;
    raised.baselineOffset = 5;
    TextRun lowered = plain;
    lowered.baselineOffset = -4;

    const TextMetrics p = AttributedText{{plain}}.measure();
    EXPECT_GT(p.width, 20);
    EXPECT_GT(p.ascent, 10);
    EXPECT_GT(p.descent, 0);
    // Kerning is added after every character.
    EXPECT_NEAR(AttributedText{{kerned}}.measure().width, p.width + 4, 0.01);
    // A raised run lifts the line's top; a lowered one deepens its bottom.
    const TextMetrics r = AttributedText{{plain, raised}}.measure();
    EXPECT_NEAR(r.ascent, p.ascent + 5, 1e-9);
    // The raised run's own bottom moves up by 5, but the plain run still reaches down as before.
    // The line takes the deepest run, so the descent stays.
    EXPECT_NEAR(r.descent, p.descent, 1e-9);
    EXPECT_NEAR(r.width, 2 * p.width, 1e-6);
    const TextMetrics l = AttributedText{{plain, lowered}}.measure();
    EXPECT_NEAR(l.ascent, p.ascent, 1e-9);
    // A negative offset moves the run down, so -4 adds 4 to the descent while the plain run keeps
    // the ascent.
    EXPECT_NEAR(l.descent, p.descent + 4, 1e-9);
    // Size scales the run.
    TextRun larger = plain;
    larger.size = 40;
    EXPECT_NEAR(AttributedText{{larger}}.measure().width, 2 * p.width, 0.05);

    EXPECT_TRUE(AttributedText{}.empty());
    const TextMetrics none = AttributedText{}.measure();
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height(), 0);
}

// The medium weight is the regular face with stroked outlines: the same
// advance, visibly heavier ink.
TEST(AttributedText, MediumIsEmboldenedRegular) {
    // Draws the text on a transparent image and sums the alpha of its pixels. A fully covered
    // pixel counts 1 and an antialiased edge a fraction, so the result is the inked area in
    // pixels.
    const auto ink = [](std::string_view fontName) {
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        AttributedText{{{QStringLiteral("HHHH"), fontName, 30, 0, 0}}}.draw(painter, QPointF(5, 45), QBrush(Qt::black));
        // Painting has to be finished before the pixels are read.
        painter.end();
        double coverage = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) coverage += qAlpha(image.pixel(x, y)) / 255.0;
        }
        return coverage;
    };
    const double regular = ink("Helvetica");
    const double medium = ink("HelveticaNeue-Medium");
    const double bold = ink("Helvetica-Bold");
    // The 10% margin makes sure that the added stroke is visible and not just a rounding
    // difference; the real bold face sets the upper limit.
    EXPECT_GT(medium, regular * 1.1);
    EXPECT_LT(medium, bold);
    EXPECT_EQ(fontFace("HelveticaNeue-Medium").emboldening, 0.02);
    const AttributedText mediumText{{{QStringLiteral("HHHH"), "HelveticaNeue-Medium", 30, 0, 0}}};
    const AttributedText regularText{{{QStringLiteral("HHHH"), "Helvetica", 30, 0, 0}}};
    // Stroking must not change the advances, or text laid out for one weight would shift in the
    // other.
    EXPECT_DOUBLE_EQ(mediumText.measure().width, regularText.measure().width);
}

TEST(Colours, ComponentsAndGreys) {
    const QColor c = Colour{0.91, 0.66, 0.22, 0.5}.toQColor();
    // QColor keeps 16 bits per component.
    EXPECT_NEAR(c.redF(), 0.91, 1e-4);
    EXPECT_NEAR(c.greenF(), 0.66, 1e-4);
    EXPECT_NEAR(c.blueF(), 0.22, 1e-4);
    EXPECT_NEAR(c.alphaF(), 0.5, 1e-4);
    EXPECT_EQ(Colour::white(0.19), (Colour{0.19, 0.19, 0.19, 1}));
    // Components outside 0 to 1 are clamped one by one: 1.5 becomes 1, -1 becomes 0 and alpha 2
    // becomes 1, while 0.5 is in range.
    const QColor clamped = Colour{1.5, -1, 0.5, 2}.toQColor();
    EXPECT_EQ(clamped.redF(), 1.0f);
    EXPECT_EQ(clamped.greenF(), 0.0f);
    EXPECT_EQ(clamped.alphaF(), 1.0f);

    const QLinearGradient g =
        evenGradient({0, 0}, {0, 10}, {Colour::white(0.62), Colour::white(0.88), Colour::white(0.70)});
    // Three colours spread evenly land at 0, 0.5 and 1. The count is asserted first because the
    // next lines index into the stops.
    ASSERT_EQ(g.stops().size(), 3);
    EXPECT_DOUBLE_EQ(g.stops()[1].first, 0.5);
    EXPECT_NEAR(g.stops()[1].second.redF(), 0.88, 1e-4);
    const QLinearGradient s = linearGradient({0, 0}, {0, 1}, {{0, Colour::white(0)}, {0.35, Colour::white(1)}});
    // Explicit stops are kept as given: the last one stays at 0.35 and none is added at 1.
    ASSERT_EQ(s.stops().size(), 2);
    EXPECT_DOUBLE_EQ(s.stops()[1].first, 0.35);
}

TEST(Shapes, ContinuousCornersSitLikeCircularOnesAtTheMiddle) {
    const QRectF rect(0, 0, 100, 60);
    const double r = 10;
    const QPainterPath path = continuousRoundedRectPath(rect, r);
    // The rounded path still touches all four sides, so rounding must not shrink the shape.
    EXPECT_EQ(path.boundingRect(), rect);
    EXPECT_TRUE(path.contains(rect.center()));
    EXPECT_FALSE(path.contains(QPointF(0.5, 0.5)));
    // The corner curve starts 1.528 r along each edge.
    EXPECT_TRUE(path.contains(QPointF(kContinuousCornerExtent * r + 0.5, 0.2)));
    // This point tells the two kinds of corner apart. At x = 7.64 a circular corner of radius 10
    // has its edge at about y = 0.28, so y = 0.5 would be inside it; the continuous curve leaves
    // it outside.
    EXPECT_FALSE(path.contains(QPointF(0.5 * kContinuousCornerExtent * r, 0.5)));
    // The corner's midpoint lies 0.2929 r in from both edges, as on a circle.
    const double m = (1 - std::sqrt(0.5)) * r;
    // With r = 10, m is about 2.93. The points 0.15 to either side, at 3.08 and 2.78, pin the
    // curve between them.
    EXPECT_TRUE(path.contains(QPointF(m + 0.15, m + 0.15)));
    EXPECT_FALSE(path.contains(QPointF(m - 0.15, m - 0.15)));
    // Too small a rectangle gets smaller corners that still meet the edges.
    const QPainterPath small = continuousRoundedRectPath(QRectF(0, 0, 10, 10), 8);
    // Radius 8 would need about 12.2 along an edge for each corner, more than the whole side of
    // 10, so the corners have to shrink.
    EXPECT_EQ(small.boundingRect(), QRectF(0, 0, 10, 10));
    EXPECT_TRUE(small.contains(QPointF(5, 5)));
    // Zero radius is a plain rectangle.
    EXPECT_TRUE(continuousRoundedRectPath(rect, 0).contains(QPointF(0.1, 0.1)));
    EXPECT_TRUE(roundedRectPath(rect, 0).contains(QPointF(0.1, 0.1)));
    // A radius larger than the rectangle must still give a usable shape with its corners cut off.
    EXPECT_FALSE(roundedRectPath(rect, 100).contains(QPointF(1, 1)));
}

TEST(Shapes, PolygonsAndPolylines) {
    const std::array<QPointF, 3> triangle{{{0, 0}, {10, 0}, {0, 10}}};
    const QPainterPath closed = polygonPath(triangle);
    EXPECT_TRUE(closed.contains(QPointF(2, 2)));
    // Qt stores one move and two lines for the points, plus the line that closes the path back to
    // the first point.
    EXPECT_EQ(closed.elementCount(), 4);
    const QPainterPath open = polylinePath(triangle);
    // One move and two lines: a polyline must not return to its start.
    EXPECT_EQ(open.elementCount(), 3);
    EXPECT_TRUE(polygonPath(std::span<const QPointF>()).isEmpty());
}

} // namespace
} // namespace vexor
