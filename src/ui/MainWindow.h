#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

namespace vexor {

class CalculatorView;

// The calculator's window, titled "Vexor": frameless and translucent, so
// that only the face and the shadow drawn around it show; exactly as large
// as the face plus the shadow's margin, and not resizable. The face is the
// window's only child and takes the keyboard focus.
class MainWindow : public QWidget {
public:
    // The margin around the face that holds the drawn shadow.
    static constexpr int kShadowMargin = 24;

    MainWindow();

    // Puts the face in the window (the window takes ownership).
    void setFace(CalculatorView* face);
    CalculatorView* face() const { return face_; }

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

private:
    CalculatorView* face_ = nullptr;
    QTimer* shadowTimer_ = nullptr;
    QElapsedTimer clock_;
    qint64 deadline_ = 0;
    int refreshes_ = 0;
};

} // namespace vexor
