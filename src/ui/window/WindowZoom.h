#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QMenu;
class QSettings;
class QTimer;

namespace vexor {

class CalculatorView;
class MainWindow;

// The size of the calculator on the screen. The face is one drawing scaled
// as a whole (the view paints its face points through one scale), so every
// size stays sharp and keeps the face's aspect ratio; the zoom is the face's
// width over its 802 points.
// - Ctrl+plus (also Ctrl+=), Ctrl+minus and Ctrl+0 step through the zoom
//   steps and back to 100 %; the face menu's "Zoom" submenu offers the steps.
// - Dragging within a few pixels of the window's border (the shadow margin
//   included) resizes: the face follows the pointer along the dragged edges
//   with its aspect ratio kept and the opposite edges fixed. On Wayland,
//   where a client cannot place its window, the compositor runs the drag
//   (startSystemResize) and each size it offers is turned into the zoom that
//   keeps the dragged edge under the pointer.
// - The window never grows beyond the available area of its screen, and
//   the zoom stays within kMinimum ... kMaximum. A zoom step grows or
//   shrinks the window about its centre, and a window that would then cross
//   an edge of the available area is pushed back inside (not on Wayland).
// - The zoom is kept in the settings ("windowZoom") when the user changes
//   it, and only then: restoring it writes nothing, and a smaller screen (or
//   a scale factor from the environment) fits the window without changing
//   the zoom kept. The position is kept per platform ("windowPosition" on
//   X11, "windowPosition-<platform>" elsewhere), written when it changes; on
//   Wayland it is neither restored nor kept, since the compositor places
//   windows and reports no position. restore() brings them back, fitted to
//   the screen and centred when the saved place is on no screen now.
class WindowZoom : public QObject {
public:
    static constexpr std::array<int, 6> kStepPercents{75, 100, 125, 150, 175, 200};
    static constexpr double kMinimum = 0.5;
    static constexpr double kMaximum = 3.0;
    // How close to the window's border a press starts a resize, beyond the
    // shadow margin.
    static constexpr int kEdgeGrip = 6;

    // `available` gives the usable area of the screen the window is on (the
    // default asks the window's screen); `platform` is the window system's
    // name (the default, QGuiApplication::platformName()).
    WindowZoom(MainWindow& window, QSettings& settings, std::function<QRect()> available = {}, QString platform = {});
    ~WindowZoom() override; // a move not yet kept is kept now

    double zoom() const { return zoom_; }
    // The user's zoom, limited as above and kept; the window keeps its
    // centre, inside the available area.
    void setZoom(double zoom);
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // The zoom and position from the settings: a first launch gets 100 %,
    // or less when that would not fit, centred on the screen.
    void restore();

    // The shortcuts on the face and the "Zoom" submenu in its menu.
    void addTo(CalculatorView& face);
    QMenu* menu() const { return menu_; }

    // Whether the application places the window (not on Wayland).
    bool positions() const { return positions_; }
    // Keeps a position that waits for the window to stop moving now, as the
    // end of the wait would (for tests, which need no clock for it).
    void keepPendingPosition();

    // The compositor's resize by `edges` (Wayland): each window size it
    // offers becomes the zoom that keeps the dragged edge under the pointer,
    // and its end (a pause in the offers) fixes the window at that zoom and
    // keeps it. Called from the window's resize events during the drag;
    // public so tests can play the compositor.
    void followSystemResize(Qt::Edges edges, QSize windowSize);
    void endSystemResize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect availableArea() const;
    double largestZoom() const;
    // Gives the face and window the size of `zoom`, limited; nothing is kept.
    void applyZoom(double zoom);
    void keepZoom();
    Qt::Edges edgesAt(QPoint windowPoint) const;
    void resizeTo(QPoint globalPoint);
    void startSystemResize(Qt::Edges edges);
    void relaxSizeLimits();
    void savePosition();

    MainWindow& window_;
    QSettings& settings_;
    std::function<QRect()> available_;
    QString positionKey_;
    QPoint placed_; // where restore() put the window
    bool positions_ = true;
    double zoom_ = 1.0;
    QTimer* systemResizeEnd_ = nullptr;
    bool systemResizing_ = false;
    QMenu* menu_ = nullptr;
    QTimer* saveTimer_ = nullptr;
    // The drag of an edge in progress.
    Qt::Edges dragEdges_;
    QPoint dragStart_;
    QRect dragStartGeometry_;
    QSize dragStartFace_;
};

} // namespace vexor
