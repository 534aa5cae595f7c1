// The window's manners: a turn never shows its target side flat, a held
// computer key strokes once whatever the auto-repeat does, an opaque window
// shaped like the face where nothing composites, and closing the window
// runs its close action (the application quits).
#include "FaceFixture.h"

#include "ui/face/FaceStyle.h"
#include "ui/window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>

namespace vexor::test {
namespace {

using WindowBehaviour = FaceFixture;

// The mean difference of two images of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// The first frame after the badge is clicked is the side being left, at
// the start of its turn, never the side turned to.
TEST_F(WindowBehaviour, ATurnStartsFromTheSideItLeaves) {
    view->show();
    const QImage front = view->grab().toImage();
    view->turnOver();
    ASSERT_TRUE(view->showingBack());
    const QImage firstFrame = view->grab().toImage();
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->angle() == 180; }));
    const QImage back = view->grab().toImage();
    ASSERT_GT(meanDifference(front, back), 20.0);
    EXPECT_LT(meanDifference(firstFrame, front), 2.0);

    view->turnOver();
    const QImage firstFrameBack = view->grab().toImage();
    EXPECT_LT(meanDifference(firstFrameBack, back), 2.0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->angle() == 0; }));
}

// An unflagged event of the 5 key at `timestamp` (milliseconds).
void send(QWidget* view, QEvent::Type type, quint64 timestamp) {
    QKeyEvent event(type, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), false);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(view, &event);
}

// What a key held 1.5 s sends under the three kinds of auto-repeat; each
// is one stroke of 5.
struct RepeatRow {
    std::string name;
    std::vector<std::pair<QEvent::Type, quint64>> events;
};

class HeldKey : public FaceFixture, public testing::WithParamInterface<RepeatRow> {};

TEST_P(HeldKey, StrokesOnce) {
    view->show();
    for (const auto& [type, time] : GetParam().events) send(view.get(), type, time);
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 5000000000, 0}));
    EXPECT_EQ(model->calculator().entry.mantissa, "5");
    // Another stroke of 5 afterwards is a stroke again.
    send(view.get(), QEvent::KeyPress, 9000);
    send(view.get(), QEvent::KeyRelease, 9100);
    EXPECT_EQ(model->calculator().entry.mantissa, "55");
}

INSTANTIATE_TEST_SUITE_P(AutoRepeat, HeldKey,
                         testing::Values(RepeatRow{"PressesWithoutReleases",
                                                   {{QEvent::KeyPress, 1000},
                                                    {QEvent::KeyPress, 1500},
                                                    {QEvent::KeyPress, 1533},
                                                    {QEvent::KeyPress, 1566},
                                                    {QEvent::KeyRelease, 2500}}},
                                         RepeatRow{"UnflaggedReleasePressPairs",
                                                   {{QEvent::KeyPress, 1000},
                                                    {QEvent::KeyRelease, 1500},
                                                    {QEvent::KeyPress, 1500},
                                                    {QEvent::KeyRelease, 1533},
                                                    {QEvent::KeyPress, 1533},
                                                    {QEvent::KeyRelease, 1566},
                                                    {QEvent::KeyPress, 1566},
                                                    {QEvent::KeyRelease, 2500}}}),
                         [](const testing::TestParamInfo<RepeatRow>& info) { return info.param.name; });

TEST_F(WindowBehaviour, AKeyHeldWhenTheFaceLosesTheKeyboardStrokesAgainLater) {
    view->show();
    send(view.get(), QEvent::KeyPress, 1000);
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(view.get(), &out);
    // Its release went elsewhere; the next press is a new stroke.
    send(view.get(), QEvent::KeyPress, 5000);
    EXPECT_EQ(model->calculator().entry.mantissa, "55");
}

TEST_F(WindowBehaviour, WithoutCompositingTheWindowIsTheFaceAlone) {
    MainWindow window(false);
    window.setFace(view.release());
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.size(), window.face()->size());
    EXPECT_EQ(window.face()->pos(), QPoint(0, 0));
    window.show();
    // Shaped to the rounded body: the corners are outside, the edges' middles inside.
    const QRegion shape = window.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(window.width() - 1, window.height() - 1)));
    EXPECT_TRUE(shape.contains(QPoint(window.width() / 2, 0)));
    EXPECT_TRUE(shape.contains(QPoint(0, window.height() / 2)));
    // The face still works in it.
    QTest::mouseClick(window.face(), Qt::LeftButton, Qt::NoModifier, face::keyHitRect(Key::d4).center().toPoint());
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 4000000000, 0}));
    delete window.face(); // before the model goes
}

TEST_F(WindowBehaviour, ClosingTheWindowRunsItsCloseActionAndHidingDoesNot) {
    MainWindow window(true);
    window.setFace(view.release());
    int closes = 0;
    window.setCloseAction([&closes] { ++closes; });
    window.show();
    window.hide();
    EXPECT_EQ(closes, 0);
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(closes, 1);
    delete window.face(); // before the model goes
}

} // namespace
} // namespace vexor::test
