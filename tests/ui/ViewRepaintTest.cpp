// SPDX-License-Identifier: GPL-3.0-or-later
// The window repaints only what a key changed (the display's changed cells
// and words), yet what it shows after each key is the whole front drawn
// afresh: read from the window's own backing store on the off-screen
// platform, after real key events and the paints they caused.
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

        // The off-screen platform's backing store paints into an image.
        const auto* store = dynamic_cast<const QImage*>(view->backingStore()->paintDevice());
        ASSERT_NE(store, nullptr);
        const QImage shown = store->copy(QRect(QPoint(0, 0), view->size()));
        QImage whole(view->size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        {
            QPainter painter(&whole);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.scale(view->width() / face::kWidth, view->height() / face::kHeight);
            face::paintFront(painter, model->lcd(), std::nullopt);
        }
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

} // namespace
} // namespace vexor::test
