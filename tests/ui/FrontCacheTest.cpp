// The front drawn from its cached picture against the front drawn whole, at
// rest and with each kind of key held, at one and two device pixels per
// point; and when the picture is made again.
#include "UiTestSupport.h"

#include "ui/display/DisplayText.h"
#include "ui/face/FacePainter.h"
#include "ui/face/FaceStyle.h"
#include "ui/face/FrontCache.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace vexor::test {
namespace {

// The face's size in points. Multiplied by the pixel ratio it gives the image's size in device
// pixels: at 1.5 that is 1203 by 843.
const QSizeF kSize(802, 562);

// With the ratio set on the image, painters work in points at any density. The fill is needed
// because a new QImage holds uninitialised memory, and pixels that neither drawing touches would
// otherwise differ at random.
QImage canvas(double dpr) {
    QImage image((kSize * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// The standard to compare with: paintFront() works in the face's own units, so the painter is
// scaled from those to kSize. The render hint has to be the one drawnCached() uses, or edges would
// differ for reasons unrelated to the cache.
QImage drawnWhole(double dpr, const LCD& lcd, std::optional<Key> pressed) {
    QImage image = canvas(dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(kSize.width() / face::kWidth, kSize.height() / face::kHeight);
    face::paintFront(painter, lcd, pressed);
    return image;
}

// The cache comes from the caller and outlives the call, so consecutive drawings can share one
// picture and drawings() keeps counting across them.
QImage drawnCached(face::FrontCache& cache, double dpr, const LCD& lcd, std::optional<Key> pressed) {
    QImage image = canvas(dpr);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    cache.paint(painter, kSize, lcd, pressed);
    return image;
}

// The largest difference of any channel of any pixel, and the pixels
// where it exceeds `tolerance`.
struct PixelDifference {
    int largest = 0;
    QRect region;
};

// Expects images of equal size, as `b` is read at the coordinates of `a`. With a tolerance of 2, a
// channel off by 2 raises `largest` but leaves `region` alone, while one off by 3 changes both.
// `region` is the bounding rectangle of such pixels, so it can include matching ones.
PixelDifference difference(const QImage& a, const QImage& b, int tolerance) {
    PixelDifference d;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int channel = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            d.largest = std::max(d.largest, channel);
            if (channel > tolerance) d.region |= QRect(x, y, 1, 1);
        }
    }
    return d;
}

struct CacheCase {
    const char* name;
    double dpr;
    std::optional<Key> pressed;
};

class FrontCacheMatch : public ::testing::TestWithParam<CacheCase> {};

TEST_P(FrontCacheMatch, LooksLikeTheWholeDrawing) {
    const CacheCase& c = GetParam();
    // The picture is made with one display and painted with another, every
    // annunciator lit: the live display window must cover the cached one.
    face::FrontCache cache;
    drawnCached(cache, c.dpr, displayFromText(" 0.0000"), std::nullopt);
    LCD lcd = displayFromText("-1.234567-89");
    lcd.user = lcd.f = lcd.g = lcd.rad = lcd.grad = lcd.complex = lcd.prgm = true;
    const QImage cached = drawnCached(cache, c.dpr, lcd, c.pressed);
    const QImage whole = drawnWhole(c.dpr, lcd, c.pressed);
    ASSERT_EQ(cached.size(), whole.size());
    const PixelDifference d = difference(cached, whole, 2);
    EXPECT_LE(d.largest, 2) << "differing pixels in " << d.region.x() << "," << d.region.y() << " " << d.region.width()
                            << "x" << d.region.height();
    // One drawing for two paints: neither the new display nor the held key may cause the picture
    // to be made again.
    EXPECT_EQ(cache.drawings(), 1);
}

INSTANTIATE_TEST_SUITE_P(FrontCache, FrontCacheMatch,
                         ::testing::Values(CacheCase{"atRest", 1, std::nullopt},
                                           CacheCase{"atRestDoubleDensity", 2, std::nullopt},
                                           CacheCase{"digitHeld", 1, Key::d5}, CacheCase{"enterHeld", 1, Key::enter},
                                           CacheCase{"onHeld", 1, Key::on}, CacheCase{"shiftFHeld", 1, Key::shiftF},
                                           CacheCase{"enterHeldDoubleDensity", 2, Key::enter},
                                           CacheCase{"addHeldOneAndAHalf", 1.5, Key::add}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count goes 1 for the first paint, still 1 with a key held, 2 when the density doubles to
// 1604 by 1124 pixels for the same size in points, and 3 after invalidate(), although nothing else
// changed.
TEST(FrontCache, DrawnAgainOnlyForANewSizeOrWhenInvalidated) {
    face::FrontCache cache;
    const LCD lcd = displayFromText(" 0.0000");
    drawnCached(cache, 1, lcd, std::nullopt);
    drawnCached(cache, 1, lcd, Key::d7);
    EXPECT_EQ(cache.drawings(), 1);
    drawnCached(cache, 2, lcd, std::nullopt);
    EXPECT_EQ(cache.drawings(), 2);
    cache.invalidate();
    drawnCached(cache, 2, lcd, std::nullopt);
    EXPECT_EQ(cache.drawings(), 3);
}

} // namespace
} // namespace vexor::test
