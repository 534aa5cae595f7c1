// The calculator's size: zoom by keys and menu, resizing by the window's
// edge with the aspect ratio kept, never larger than the screen, and zoom
// and position remembered.
#include "FaceFixture.h"

#include "ui/face/FaceStyle.h"
#include "ui/window/MainWindow.h"
#include "ui/window/WindowZoom.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include <cmath>

namespace vexor::test {
namespace {

class Zoom : public FaceFixture {
protected:
    void SetUp() override {
        FaceFixture::SetUp();
        placement = std::make_unique<QSettings>(dir_.filePath(QStringLiteral("placement.ini")), QSettings::IniFormat);
        open(QRect(0, 0, 3840, 2100));
    }
    void TearDown() override {
        zoom.reset();
        if (window) {
            view.release(); // the window owns the face
            window.reset();
        }
        FaceFixture::TearDown();
    }
    // A window around the face on a screen whose available area is `area`,
    // on the window system `platform` (the default, the tests' own).
    void open(QRect area, const QString& platform = {}) {
        screen = area;
        zoom.reset();
        if (window) {
            view.release(); // the window owns the face
            window.reset();
            FaceFixture::relaunch();
        }
        window = std::make_unique<MainWindow>(true, platform != QLatin1String("wayland"));
        window->setFace(view.get());
        zoom = std::make_unique<WindowZoom>(
            *window, *placement, [this] { return screen; }, platform);
        zoom->addTo(*view);
        zoom->restore();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void expectFaceAt(double z) {
        EXPECT_NEAR(zoom->zoom(), z, 1e-9);
        EXPECT_EQ(view->size(),
                  QSize(static_cast<int>(std::lround(802 * z)), static_cast<int>(std::lround(561.63 * z))));
        EXPECT_EQ(window->size(), view->size() + QSize(2 * window->margin(), 2 * window->margin()));
    }
    QByteArray placementFile() {
        placement->sync();
        QFile file(placement->fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    std::unique_ptr<QSettings> placement;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowZoom> zoom;
    QRect screen;
};

TEST_F(Zoom, ControlPlusMinusAndZeroStepTheZoom) {
    expectFaceAt(1.0);
    QTest::keyClick(view.get(), Qt::Key_Plus, Qt::ControlModifier);
    expectFaceAt(1.25);
    QTest::keyClick(view.get(), Qt::Key_Equal, Qt::ControlModifier);
    expectFaceAt(1.5);
    QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier);
    expectFaceAt(0.75);
    QTest::keyClick(view.get(), Qt::Key_Minus, Qt::ControlModifier); // the smallest step stays
    expectFaceAt(0.75);
    QTest::keyClick(view.get(), Qt::Key_0, Qt::ControlModifier);
    expectFaceAt(1.0);
    // None of these reached the calculator.
    EXPECT_EQ(stores, 0);
}

TEST_F(Zoom, TheZoomMenuOffersTheStepsAndChecksTheCurrentOne) {
    QMenu* menu = zoom->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(view->contextMenu()->actions().contains(menu->menuAction()));
    // The keys head the menu with their shortcuts shown, then the steps.
    QStringList keys;
    QList<QAction*> steps;
    for (QAction* action : menu->actions()) {
        if (action->isCheckable()) steps << action;
        else if (!action->isSeparator()) keys << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    EXPECT_EQ(keys, (QStringList{"Zoom In Ctrl++", "Zoom Out Ctrl+-", "Actual Size Ctrl+0"}));
    QStringList labels;
    for (QAction* action : steps) labels << action->text();
    EXPECT_EQ(labels, (QStringList{"75 %", "100 %", "125 %", "150 %", "175 %", "200 %"}));
    steps.at(3)->trigger();
    expectFaceAt(1.5);
    EXPECT_TRUE(steps.at(3)->isChecked());
    EXPECT_FALSE(steps.at(1)->isChecked());
}

TEST_F(Zoom, ZoomedFaceIsTheSameDrawingScaled) {
    zoom->setZoom(2.0);
    // A key is found where the scaled drawing puts it.
    const QPointF centre = face::keyHitRect(Key::d7).center() * 2.0;
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 7000000000, 0}));
}

TEST_F(Zoom, DraggingTheCornerResizesWithTheAspectRatioKept) {
    const QPoint topLeft = window->pos();
    const QPoint corner(window->width() - 3, window->height() - 3);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, corner);
    QTest::mouseMove(window.get(), corner + QPoint(401, 30));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, corner + QPoint(401, 30));
    EXPECT_NEAR(zoom->zoom(), (802 + 401) / 802.0, 1e-9);
    EXPECT_NEAR(double(view->width()) / view->height(), 802 / 561.63, 0.003);
    EXPECT_EQ(window->pos(), topLeft);
    EXPECT_EQ(stores, 0);
}

TEST_F(Zoom, DraggingTheLeftEdgeKeepsTheRightEdge) {
    window->move(1000, 300);
    const int right = window->x() + window->width();
    const QPoint edge(2, window->height() / 2);
    QTest::mousePress(window.get(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(window.get(), edge + QPoint(-200, 0));
    QTest::mouseRelease(window.get(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(-200, 0));
    EXPECT_NEAR(zoom->zoom(), 1002 / 802.0, 1e-9);
    EXPECT_EQ(window->x() + window->width(), right);
}

// A scale factor of 2 on a 1600 by 1200 screen leaves 800 by 600 (less a
// panel) for the window: the first window fits, and no zoom goes beyond.
TEST_F(Zoom, TheWindowNeverOpensLargerThanTheScreen) {
    open(QRect(0, 28, 800, 572));
    EXPECT_LE(window->width(), 800);
    EXPECT_LE(window->height(), 572);
    EXPECT_LT(zoom->zoom(), 1.0);
    EXPECT_TRUE(QRect(0, 28, 800, 572).contains(QRect(window->pos(), window->size())));
    zoom->setZoom(2.0);
    EXPECT_LE(window->height(), 572);
}

TEST_F(Zoom, ZoomAndPositionAreRemembered) {
    zoom->setZoom(1.5);
    window->move(321, 123);
    zoom->keepPendingPosition(); // the pause after a move, without a clock
    EXPECT_EQ(placement->value("windowPosition-offscreen").toPoint(), QPoint(321, 123));
    open(QRect(0, 0, 3840, 2100)); // a new launch
    expectFaceAt(1.5);
    EXPECT_EQ(window->pos(), QPoint(321, 123));
    // A place on no screen is never kept, and one kept from a screen that
    // is gone is not used.
    window->move(5000, 4000);
    zoom->keepPendingPosition();
    EXPECT_EQ(placement->value("windowPosition-offscreen").toPoint(), QPoint(321, 123));
    placement->setValue("windowPosition-offscreen", QPoint(3000, 1500));
    open(QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(window->geometry().center()));
}

// Each step grows the window about its centre; near an edge it is pushed
// back inside, so it never leaves the available area.
TEST_F(Zoom, ZoomGrowsAboutTheCentreAndKeepsTheWindowInside) {
    const QRect area(0, 0, 1600, 1200);
    open(area);
    window->move(400, 250);
    const QPoint centre = window->geometry().center();
    zoom->zoomIn();
    EXPECT_LE((window->geometry().center() - centre).manhattanLength(), 2);
    for (int i = 0; i < 6; ++i) {
        zoom->zoomIn();
        EXPECT_TRUE(area.contains(window->geometry())) << "step " << i;
    }
    EXPECT_LT(zoom->zoom(), 2.0); // the screen, not the steps, set the limit
    window->move(1200, 900);      // mostly off the lower right
    zoom->zoomOut();
    EXPECT_TRUE(area.contains(window->geometry()));
}

// Restoring writes nothing, and a screen too small for the kept zoom (or a
// scale factor from the environment, which makes it so) fits the window
// without changing the zoom kept; only the user's change is kept.
TEST_F(Zoom, OnlyTheUsersChangeIsKept) {
    zoom->setZoom(2.0);
    window->move(100, 100);
    zoom->keepPendingPosition();
    const QByteArray before = placementFile();
    ASSERT_TRUE(before.contains("windowZoom=2"));
    open(QRect(0, 28, 800, 572)); // what QT_SCALE_FACTOR=2 leaves of 1600 by 1200
    EXPECT_LT(zoom->zoom(), 1.0);
    zoom->keepPendingPosition();
    EXPECT_EQ(placementFile(), before);
    open(QRect(0, 0, 3840, 2100));
    expectFaceAt(2.0);
    zoom->keepPendingPosition();
    EXPECT_EQ(placementFile(), before);
    zoom->zoomOut();
    EXPECT_NEAR(placement->value("windowZoom").toDouble(), 1.75, 1e-9);
}

// On Wayland the compositor runs an edge drag and offers sizes: the face
// keeps its ratio and follows the dragged edge (the width for a side, the
// height for the top, the larger for a corner); the end keeps the zoom.
TEST_F(Zoom, OnWaylandTheCompositorsSizesBecomeTheZoom) {
    open(QRect(0, 0, 3840, 2100), QStringLiteral("wayland"));
    struct Offer {
        Qt::Edges edges;
        QSize window;
        double zoom;
    };
    for (const Offer& offer :
         {Offer{Qt::LeftEdge, QSize(1002, 562), 1002 / 802.0}, Offer{Qt::TopEdge, QSize(1002, 700), 700 / 561.63},
          Offer{Qt::BottomEdge | Qt::RightEdge, QSize(1600, 900), 1600 / 802.0}}) {
        zoom->followSystemResize(offer.edges, offer.window);
        EXPECT_NEAR(zoom->zoom(), offer.zoom, 1e-9);
        EXPECT_NEAR(double(view->width()) / view->height(), 802 / 561.63, 0.003);
        EXPECT_EQ(window->size(), view->size()) << "the window is the face alone";
    }
    EXPECT_EQ(stores, 0);
    zoom->endSystemResize();
    expectFaceAt(1600 / 802.0);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()); // fixed again
    EXPECT_NEAR(placement->value("windowZoom").toDouble(), 1600 / 802.0, 1e-9);
}

// On Wayland the compositor places the window: no position is restored or
// kept (an X11 one stays as it was), and the window is the face alone.
TEST_F(Zoom, OnWaylandNoPositionIsRestoredOrKept) {
    placement->clear();
    placement->setValue("windowPosition", QPoint(321, 123));
    open(QRect(0, 0, 1920, 1080), QStringLiteral("wayland"));
    EXPECT_FALSE(zoom->positions());
    EXPECT_EQ(window->margin(), 0);
    EXPECT_NE(window->pos(), QPoint(321, 123));
    window->move(-40, -30); // what a left-edge drag once left behind
    zoom->zoomIn();
    zoom->keepPendingPosition();
    EXPECT_EQ(placement->value("windowPosition").toPoint(), QPoint(321, 123));
    QStringList keys = placement->allKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"windowPosition", "windowZoom"}));
}

} // namespace
} // namespace vexor::test
