#pragma once

#include "ui/window/WindowShadow.h"

#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <vector>

class QTimer;

namespace vexor {

class CalculatorView;

// The calculator's window, titled "Vexor": frameless. Where the window
// system composites, it is translucent, so that only the face and the
// shadow drawn around it show, and exactly as large as the face plus the
// shadow's margin. Without compositing (a margin would show as a black
// frame) it is opaque, as large as the face alone and shaped to its rounded
// body; what a turn uncovers shows in the body's darkest grey. The size
// follows the face's size (WindowZoom.h); the user does not resize it
// through the window system. The face is the window's only child and takes
// the keyboard focus.
class MainWindow : public QWidget {
public:
    // The margin around the face that holds the drawn shadow.
    static constexpr int kShadowMargin = 24;

    // `shadow`: whether the translucent window draws the shadow in a margin
    // around the face. On Wayland it does not: Qt gives a frameless window
    // no way to tell the compositor its visible part (the xdg window
    // geometry is the whole surface there), and compositors place, snap and
    // tile by that geometry, so the window is the face alone, with its
    // rounded corners see-through.
    explicit MainWindow(bool translucent = true, bool shadow = true);

    bool translucent() const { return translucent_; }
    // The margin around the face: kShadowMargin when it draws the shadow, else 0.
    int margin() const { return translucent_ && shadow_ ? kShadowMargin : 0; }

    // Puts the face in the window (the window takes ownership).
    void setFace(CalculatorView* face);
    CalculatorView* face() const { return face_; }
    // Gives the face a new size and the window the size around it.
    void setFaceSize(QSize size);

    // What closing the window (from the window manager) does; without one,
    // it only hides.
    void setCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }

    // Redraws the shadow 60 times a second for `seconds`, so that it follows
    // the face while it turns; a later call extends the deadline.
    void refreshShadow(double seconds);
    // Shadow redraws so far, and whether they still go on (for tests).
    int shadowRefreshes() const { return refreshes_; }
    bool shadowRefreshing() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The margin around the face drags the window too.
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool translucent_;
    bool shadow_;
    CalculatorView* face_ = nullptr;
    QTimer* shadowTimer_ = nullptr;
    QElapsedTimer clock_;
    qint64 deadline_ = 0;
    int refreshes_ = 0;
    std::function<void()> closeAction_;
    // The face's corner radius at its present size.
    double faceRadius() const;

    // The shadow under the face at rest, around it (WindowShadow.h).
    std::vector<ShadowPiece> restingShadow_;
    QSize restingShadowPixels_;
};

} // namespace vexor
