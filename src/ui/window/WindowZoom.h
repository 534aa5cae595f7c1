#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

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
//   with its aspect ratio kept and the opposite edges fixed.
// - The window never grows beyond the available area of its screen, and
//   the zoom stays within kMinimum ... kMaximum.
// - Zoom and window position are kept in the settings ("windowZoom",
//   "windowPosition"); restore() brings them back, fitted to the screen and
//   centred when the saved place is on no screen now.
class WindowZoom : public QObject {
public:
    static constexpr std::array<int, 6> kStepPercents{75, 100, 125, 150, 175, 200};
    static constexpr double kMinimum = 0.5;
    static constexpr double kMaximum = 3.0;
    // How close to the window's border a press starts a resize, beyond the
    // shadow margin.
    static constexpr int kEdgeGrip = 6;

    // `available` gives the usable area of the screen the window is on (the
    // default asks the window's screen).
    WindowZoom(MainWindow& window, QSettings& settings, std::function<QRect()> available = {});

    double zoom() const { return zoom_; }
    // Sets the zoom, limited as above; the window keeps its top left corner.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect availableArea() const;
    double largestZoom() const;
    Qt::Edges edgesAt(QPoint windowPoint) const;
    void resizeTo(QPoint globalPoint);
    void savePosition();

    MainWindow& window_;
    QSettings& settings_;
    std::function<QRect()> available_;
    double zoom_ = 1.0;
    QMenu* menu_ = nullptr;
    QTimer* saveTimer_ = nullptr;
    // The drag of an edge in progress.
    Qt::Edges dragEdges_;
    QPoint dragStart_;
    QRect dragStartGeometry_;
    QSize dragStartFace_;
};

} // namespace vexor
