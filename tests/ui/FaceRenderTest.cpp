// The front and back rendered off-screen against reviewed images, and the
// geometry of the turn.
#include "UiTestSupport.h"

#include "ui/display/DisplayText.h"
#include "ui/face/BackPainter.h"
#include "ui/face/FaceFlip.h"
#include "ui/face/FacePainter.h"
#include "ui/face/FaceStyle.h"

#include <QPainter>

#include <cmath>

namespace vexor::test {
namespace {

QImage renderFront(const LCD& lcd, std::optional<Key> pressed) {
    QImage image(802, 562, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    face::paintFront(painter, lcd, pressed);
    return image;
}

QImage renderBackImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBack(painter, QSizeF(size));
    return image;
}

TEST(FaceRender, FrontOfANewCalculator) {
    EXPECT_TRUE(matchesReference(renderFront(displayFromText(" 0.0000"), std::nullopt), QStringLiteral("face-front")));
}

TEST(FaceRender, FrontWithAPressedKey) {
    LCD lcd = displayFromText("-1.234567-89");
    lcd.f = true;
    EXPECT_TRUE(matchesReference(renderFront(lcd, Key::d5), QStringLiteral("face-front-pressed")));
}

TEST(FaceRender, PressedCapDiffersOnlyAroundItsKey) {
    const LCD lcd = displayFromText(" 0.0000");
    // The first drawing in a process can place a legend a fraction of a
    // pixel differently while the font caches fill; compare warm drawings.
    (void)renderFront(lcd, std::nullopt);
    const QImage rest = renderFront(lcd, std::nullopt);
    const QImage pressed = renderFront(lcd, Key::enter);
    const QRect around = face::keyHitRect(Key::enter).toAlignedRect().adjusted(-1, -1, 1, 1);
    int changedInside = 0;
    for (int y = 0; y < rest.height(); ++y) {
        for (int x = 0; x < rest.width(); ++x) {
            if (rest.pixel(x, y) == pressed.pixel(x, y)) continue;
            ASSERT_TRUE(around.contains(x, y)) << "changed at " << x << "," << y;
            ++changedInside;
        }
    }
    EXPECT_GT(changedInside, 1000);
}

TEST(FaceRender, Back) { EXPECT_TRUE(matchesReference(renderBackImage(QSize(802, 562)), QStringLiteral("face-back"))); }

TEST(FaceRender, TheBackStretchesWithTheView) {
    // Drawn at half width, every column of the half-size image matches the
    // full drawing scaled down horizontally.
    const QImage full =
        renderBackImage(QSize(802, 562)).scaled(401, 562, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage half = renderBackImage(QSize(401, 562));
    const ImageDifference difference = compareImages(half, full);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_LT(difference.differingShare, 0.08) << difference.describe();
}

// A third of the way through the turn: the front, turned and shrunk.
TEST(FaceRender, FrontTurning) {
    const QImage front = renderFront(displayFromText(" 0.0000"), std::nullopt);
    QImage image(802, 562, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setTransform(face::turnTransform(60, false, QSizeF(802, 562)));
    painter.drawImage(QPointF(0, 0), front);
    painter.end();
    EXPECT_TRUE(matchesReference(image, QStringLiteral("face-front-turning")));
}

struct TurnCase {
    const char* name;
    double angle;
    bool frontVisible;
    double scale;
};

class FaceTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(FaceTurn, VisibilityAndScale) {
    const TurnCase& c = GetParam();
    EXPECT_EQ(face::sideVisible(c.angle, false), c.frontVisible);
    EXPECT_EQ(face::sideVisible(c.angle, true), !c.frontVisible);
    EXPECT_NEAR(face::turnScale(c.angle), c.scale, 1e-12);
    // The vertical centre line stays put, scaled about the centre.
    const QSizeF size(802, 562);
    const QTransform t = face::turnTransform(c.angle, !c.frontVisible, size);
    const QPointF top = t.map(QPointF(401, 0));
    EXPECT_NEAR(top.x(), 401, 1e-9);
    EXPECT_NEAR(top.y(), 281 - 281 * c.scale, 1e-9);
}

// scale = 1 + 0.22 sin(-pi a / 180)
INSTANTIATE_TEST_SUITE_P(Face, FaceTurn,
                         ::testing::Values(TurnCase{"rest", 0, true, 1.0}, TurnCase{"thirty", 30, true, 0.89},
                                           TurnCase{"almostHalf", 89.9, true, 1 - 0.22 * std::sin(M_PI * 89.9 / 180)},
                                           TurnCase{"half", 90, false, 0.78}, TurnCase{"oneFifty", 150, false, 0.89},
                                           TurnCase{"back", 180, false, 1 - 0.22 * std::sin(M_PI)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FaceTurn, AtRestTheSidesAreDrawnUnchanged) {
    const QSizeF size(802, 562);
    const QTransform front = face::turnTransform(0, false, size);
    const QTransform back = face::turnTransform(180, true, size);
    for (const QPointF p : {QPointF(0, 0), QPointF(802, 562), QPointF(100, 400)}) {
        EXPECT_NEAR(front.map(p).x(), p.x(), 1e-9);
        EXPECT_NEAR(back.map(p).x(), p.x(), 1e-6);
        EXPECT_NEAR(back.map(p).y(), p.y(), 1e-6);
    }
    // Half-way through, the side is seen edge on: its width collapses.
    const QTransform edge = face::turnTransform(90, true, size);
    EXPECT_NEAR(edge.map(QPointF(0, 281)).x(), 401, 1e-6);
    EXPECT_NEAR(edge.map(QPointF(802, 281)).x(), 401, 1e-6);
}

} // namespace
} // namespace vexor::test
