#include "UiTestSupport.h"

#include "ui/display/DisplayText.h"
#include "ui/display/LCDGeometry.h"
#include "ui/display/LCDPainter.h"
#include "ui/display/LCDView.h"
#include "ui/face/Rendering.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vexor {
namespace {

using test::matchesReference;

constexpr Colour kPanel{0.115, 0.115, 0.12, 1};
constexpr Colour kLegendWhite = Colour::white(0.91);

struct DisplayScene {
    const char* name;
    const char* cells; // DisplayText notation: sign cell first
    const char* annunciators;
};

LCD sceneRecord(const DisplayScene& scene) {
    LCD lcd = displayFromText(scene.cells);
    const std::string lit = scene.annunciators;
    const auto has = [&](const char* word) {
        return (" " + lit + " ").find(std::string(" ") + word + " ") != std::string::npos;
    };
    lcd.user = has("user");
    lcd.f = has("f");
    lcd.g = has("g");
    lcd.rad = has("rad");
    lcd.grad = has("grad");
    lcd.complex = has("complex");
    lcd.prgm = has("prgm");
    return lcd;
}

class DisplayRender : public ::testing::TestWithParam<DisplayScene> {};

// The display at its size on the face (400 points) on a screen of device
// pixel ratio 2.
TEST_P(DisplayRender, MatchesTheReviewedReference) {
    const DisplayScene& scene = GetParam();
    const QImage image = renderLCD(sceneRecord(scene), 400, 2);
    ASSERT_EQ(image.size(), QSize(800, 176));
    EXPECT_TRUE(matchesReference(image, QStringLiteral("lcd-") + QString::fromLatin1(scene.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, DisplayRender,
    ::testing::Values(DisplayScene{"newCalculator", " 0.0000", ""},
                      DisplayScene{"negativeSciWithExponent", "-1.234567-89", ""},
                      DisplayScene{"error", "  Error  2", ""}, DisplayScene{"running", "  Running", ""},
                      DisplayScene{"programLineWithCommas", " 001-42,21,11", "prgm"},
                      DisplayScene{"everyAnnunciator", "-8,8,8,8,8,8,8,8,8,8.", "user f g rad grad complex prgm"},
                      DisplayScene{"radiansWithUserAndG", " 3.1416", "user g rad"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LegendScene {
    const char* name;
    const char* markup;
};

class LegendRender : public ::testing::TestWithParam<LegendScene> {};

// Legends at 32 points, ratio 2: large enough that a wrong glyph, style or
// offset is plain to see in the image. The canvas is fixed and the baseline
// placed at a fixed height, so that fonts whose files declare different line
// metrics (the same design in another format) still compare.
QImage legendImage(const char* markup) {
    const LegendText legend(QString::fromUtf8(markup), 32, Legend::Weight::medium, 0);
    return renderLegendOnBaseline(legend, 2, kLegendWhite, kPanel, QSizeF(110, 64), QPointF(6, 46));
}

TEST_P(LegendRender, MatchesTheReviewedReference) {
    const LegendScene& scene = GetParam();
    const QImage image = legendImage(scene.markup);
    EXPECT_TRUE(matchesReference(image, QStringLiteral("legend-") + QString::fromLatin1(scene.name)));
}

INSTANTIATE_TEST_SUITE_P(Legends, LegendRender,
                         ::testing::Values(LegendScene{"squareRoot", "√{x}"}, LegendScene{"yToTheX", "{y}<x>"},
                                           LegendScene{"exchange", "{x}≷{y}"}, LegendScene{"rollDown", "R↓"},
                                           LegendScene{"integral", "∫[xy]"}, LegendScene{"registerI", "|I|"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The comparison must be able to fail: a display with one decimal point
// missing, one annunciator missing or one segment missing, and a legend in
// the wrong style, are each rejected against the references.
TEST(ReferenceComparison, RejectsRealFaults) {
    if (qEnvironmentVariable("VEXOR_UPDATE_REFERENCE") == QStringLiteral("1"))
        GTEST_SKIP() << "references being rewritten";
    const auto reference = [](const char* name) { return QImage(test::referencePath(QString::fromLatin1(name))); };

    const QImage newCalculator = reference("lcd-newCalculator");
    ASSERT_FALSE(newCalculator.isNull());
    EXPECT_TRUE(test::compareImages(renderLCD(displayFromText(" 0.0000"), 400, 2), newCalculator).withinTolerance());
    EXPECT_FALSE(test::compareImages(renderLCD(displayFromText(" 00000"), 400, 2), newCalculator).withinTolerance())
        << "missing decimal point";
    EXPECT_FALSE(test::compareImages(renderLCD(displayFromText(" 0.0008"), 400, 2), newCalculator).withinTolerance())
        << "one extra segment";

    const QImage annunciators = reference("lcd-everyAnnunciator");
    ASSERT_FALSE(annunciators.isNull());
    LCD withoutG = sceneRecord({"", "-8,8,8,8,8,8,8,8,8,8.", "user f g rad complex prgm"});
    EXPECT_FALSE(test::compareImages(renderLCD(withoutG, 400, 2), annunciators).withinTolerance()) << "GRAD without G";

    const QImage integral = reference("legend-integral");
    ASSERT_FALSE(integral.isNull());
    const QImage wrong = legendImage("∫xy");
    EXPECT_FALSE(test::compareImages(wrong, integral).withinTolerance()) << "subscript drawn as plain text";
}

TEST(ReferenceComparison, ToleratesSubpixelShiftsOfEdges) {
    // The same display drawn a third of a pixel to the right differs only
    // along edges.
    const LCD lcd = displayFromText("-1.234567-89");
    const QImage a = renderLCD(lcd, 400, 2);
    QImage b(a.size(), QImage::Format_ARGB32_Premultiplied);
    b.setDevicePixelRatio(2);
    b.fill(Qt::transparent);
    {
        QPainter painter(&b);
        lcd::paintLCD(painter, lcd, QRectF(1.0 / 6, 0, 400, 400 / lcd::kAspectRatio));
    }
    const test::ImageDifference difference = test::compareImages(b, a);
    EXPECT_TRUE(difference.withinTolerance()) << difference.describe();
}

// The display is painted piece by piece with the shadow's opacity folded
// into an opaque gradient; that must give the pixels of the plain drawing:
// the glass, then the cells' one path filled with the translucent shadow
// colour at the shadow offset, then filled with the ink.
TEST(LCDPaint, EqualsTheOnePathShadowAndInkPasses) {
    for (const char* cells : {"-8,8,8,8,8,8,8,8,8,8.", " 001-42,21,11", "  Running", "-1.234567-89"}) {
        SCOPED_TRACE(cells);
        const LCD lcd = displayFromText(cells);
        const QImage fast = renderLCD(lcd, 400, 2);
        QImage plain(fast.size(), QImage::Format_ARGB32_Premultiplied);
        plain.setDevicePixelRatio(2);
        plain.fill(Qt::transparent);
        {
            QPainter painter(&plain);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF rect(0, 0, 400, 400 / lcd::kAspectRatio);
            painter.fillRect(rect,
                             linearGradient(rect.topLeft(), rect.bottomLeft(),
                                            {{0, lcd::kGlassTop}, {0.5, lcd::kGlassMiddle}, {1, lcd::kGlassBottom}}));
            const double u = 400 / lcd::kDisplayWidth;
            const QPainterPath path = QTransform::fromScale(u, u).map(lcd::cellsPath(lcd));
            painter.fillPath(path.translated(0.16 * u, 0.16 * u), lcd::kInkShadow.toQColor());
            painter.fillPath(path, lcd::kInk.toQColor());
        }
        int worst = 0;
        for (int y = 0; y < fast.height(); ++y) {
            for (int x = 0; x < fast.width(); ++x) {
                const QRgb a = fast.pixel(x, y), b = plain.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        EXPECT_LE(worst, 3) << "largest channel difference";
    }
}

TEST(LCDViewWidget, FitsTheDisplayAndKeepsItsRecord) {
    LCDView view(displayFromText(" 0.0000"));
    EXPECT_TRUE(view.hasHeightForWidth());
    EXPECT_EQ(view.heightForWidth(400), 88);
    EXPECT_EQ(view.sizeHint(), QSize(400, 88));
    EXPECT_EQ(view.lcd(), displayFromText(" 0.0000"));
    view.setLCD(displayFromText(" 1"));
    EXPECT_EQ(view.lcd(), displayFromText(" 1"));

    // In a space taller than the display the glass fills a centred band and
    // the rest is left clear.
    view.resize(400, 200);
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(qAlpha(image.pixel(200, 5)), 0);
    EXPECT_EQ(qAlpha(image.pixel(200, 195)), 0);
    EXPECT_EQ(qAlpha(image.pixel(200, 100)), 255);
    EXPECT_EQ(qAlpha(image.pixel(2, 60)), 255);
}

TEST(LCDViewWidget, DrawsTheSameAsThePaintRoutineAtAnyRatio) {
    const LCD lcd = sceneRecord({"", " 001-42,21,11", "prgm"});
    LCDView view(lcd);
    view.resize(400, 88);
    for (double dpr : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(dpr);
        QImage widget(QSize(400, 88) * dpr, QImage::Format_ARGB32_Premultiplied);
        widget.setDevicePixelRatio(dpr);
        widget.fill(Qt::transparent);
        view.render(&widget, QPoint(), QRegion(), QWidget::DrawChildren);
        QImage direct(widget.size(), QImage::Format_ARGB32_Premultiplied);
        direct.setDevicePixelRatio(dpr);
        direct.fill(Qt::transparent);
        {
            QPainter painter(&direct);
            lcd::paintLCD(painter, lcd, lcd::fittedRect(QRectF(0, 0, 400, 88)));
        }
        const test::ImageDifference difference = test::compareImages(widget, direct);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_EQ(difference.differingShare, 0) << difference.describe();
    }
}

} // namespace
} // namespace vexor
