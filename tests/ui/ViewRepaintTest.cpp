// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints only what a key changed (the display's changed cells
// and words, the key a mouse holds down), yet what it shows after each key
// is the whole front drawn afresh: read from the window's own backing store
// on the off-screen platform, after real key and mouse events and the
// paints they caused.
#include "FaceFixture.h"

#include "ui/face/FacePainter.h"
#include "ui/face/FaceStyle.h"

#include <QBackingStore>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace vexor::test {
namespace {

// The area the window's paints covered.
class PaintedArea : public QObject {
public:
    QRegion area;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The largest channel difference between the window's pixels and the
// drawing's, where the drawing is opaque (the window's background shows
// through its rounded corners).
int largestDifference(const QImage& shown, const QImage& drawing) {
    int largest = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            const QRgb q = drawing.pixel(x, y);
            if (qAlpha(q) != 255) continue;
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The window's pixels as the off-screen platform's backing store holds them.
QImage shownPixels(const QWidget& view) {
    const auto* store = dynamic_cast<const QImage*>(view.backingStore()->paintDevice());
    return store == nullptr ? QImage() : store->copy(QRect(QPoint(0, 0), view.size()));
}

// The front drawn whole, as the view would draw it from nothing.
QImage wholeDrawing(const QWidget& view, const LCD& lcd, std::optional<Key> pressed) {
    QImage whole(view.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.scale(view.width() / face::kWidth, view.height() / face::kHeight);
    face::paintFront(painter, lcd, pressed);
    return whole;
}

struct RepaintCase {
    const char* name;
    const char* keys; // computer keys, "\n" is Return
};

class ViewRepaint : public FaceFixture, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(ViewRepaint, ShowsTheWholeDrawingAfterEveryKey) {
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QCoreApplication::processEvents();
    PaintedArea painted;
    view->installEventFilter(&painted);
    const QRect display = QRectF(face::kLCD).toAlignedRect();
    for (const char* k = GetParam().keys; *k != '\0'; ++k) {
        painted.area = QRegion();
        type(QString(QChar::fromLatin1(*k)));
        QCoreApplication::processEvents();
        // Only the display was repainted, and less than all of it.
        EXPECT_TRUE(display.contains(painted.area.boundingRect())) << "key " << *k;
        EXPECT_LT(painted.area.boundingRect().width() * painted.area.boundingRect().height(),
                  display.width() * display.height())
            << "key " << *k;

        const QImage shown = shownPixels(*view);
        const QImage whole = wholeDrawing(*view, model->lcd(), std::nullopt);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_LE(largestDifference(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), whole), 2)
            << "after key " << *k;
    }
}

INSTANTIATE_TEST_SUITE_P(Face, ViewRepaint,
                         ::testing::Values(RepaintCase{"digitsAndArithmetic", "12.5\n3+"},
                                           RepaintCase{"signAndExponent", "7n"},
                                           RepaintCase{"shiftAnnunciators", "fgf"}),
                         [](const auto& info) { return std::string(info.param.name); });

using ViewMouseRepaint = FaceFixture;

TEST_F(ViewMouseRepaint, OnlyTheHeldKeyAndTheDisplay) {
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QCoreApplication::processEvents();
    PaintedArea painted;
    view->installEventFilter(&painted);
    const QRect key = QRectF(face::keyPressArea(Key::d7)).toAlignedRect().adjusted(-2, -2, 2, 2);
    const QRect display = QRectF(face::kLCD).toAlignedRect();
    for (const bool down : {true, false}) {
        painted.area = QRegion();
        if (down) QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, keyCentre(Key::d7));
        else QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, keyCentre(Key::d7));
        QCoreApplication::processEvents();
        EXPECT_TRUE((painted.area - QRegion(key) - QRegion(display)).isEmpty()) << (down ? "press" : "release");
        EXPECT_FALSE(painted.area.intersected(key).isEmpty()) << (down ? "press" : "release");
        const QImage shown = shownPixels(*view);
        const QImage whole = wholeDrawing(*view, model->lcd(), down ? std::optional<Key>(Key::d7) : std::nullopt);
        ASSERT_EQ(shown.size(), whole.size());
        EXPECT_LE(largestDifference(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), whole), 2)
            << (down ? "press" : "release");
    }
}

} // namespace
} // namespace vexor::test
