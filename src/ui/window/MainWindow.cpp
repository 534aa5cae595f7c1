/*
 * Holds the face and paints what surrounds it, in one of two ways fixed at construction: a
 * translucent window with an optional shadow margin, or an opaque one cut to shape by a mask. The
 * margin enters the face's position and the window's size alike, so setFace and setFaceSize both
 * add it on two sides. Painting takes a cached shadow image while the face is at rest and draws
 * the shadow's layers while it turns; refreshShadow keeps the repaints coming for the length of a
 * turn.
 */
#include "ui/window/MainWindow.h"

#include "ui/drawing/Shapes.h"
#include "ui/face/FaceStyle.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/WindowShadow.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace vexor {

MainWindow::MainWindow(bool translucent, bool shadow) : translucent_(translucent), shadow_(shadow) {
    setWindowTitle(QStringLiteral("Vexor"));
    setObjectName(QStringLiteral("main"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setAttribute(Qt::WA_TranslucentBackground, translucent_);
    shadowTimer_ = new QTimer(this);
    // Integer division makes this 16 ms.
    shadowTimer_->setInterval(1000 / 60);
    shadowTimer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(shadowTimer_, &QTimer::timeout, this, [this] {
        ++refreshes_;
        // The repaint is asked for before the deadline is checked, so the tick that stops the
        // timer still redraws the shadow once at or after the deadline.
        update();
        if (clock_.elapsed() >= deadline_) shadowTimer_->stop();
    });
    clock_.start();
}

void MainWindow::setFace(CalculatorView* face) {
    face_ = face;
    face->setParent(this);
    face->move(margin(), margin());
    // The margin counts on both sides: 24 points of it make the window 48 wider and higher than
    // the face.
    setFixedSize(face->sizeHint() + QSize(2 * margin(), 2 * margin()));
    setFocusProxy(face);
}

void MainWindow::setFaceSize(QSize size) {
    if (face_ == nullptr) return;
    face_->setFixedSize(size);
    setFixedSize(size + QSize(2 * margin(), 2 * margin()));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A translucent window needs no mask, and without a face there is no radius to compute.
    if (translucent_ || face_ == nullptr) return;
    // Shaped to the body's rounded outline, which the window system can do
    // without compositing.
    setMask(QRegion(roundedRectPath(QRectF(rect()), faceRadius()).toFillPolygon().toPolygon()));
}

void MainWindow::refreshShadow(double seconds) {
    // Counted from this call on the window's own clock: 0.5 seconds asked for at 2000 ms sets the
    // deadline to 2500. A running timer simply reads the new value at its next tick.
    deadline_ = clock_.elapsed() + static_cast<qint64>(std::lround(seconds * 1000));
    if (!shadowTimer_->isActive()) shadowTimer_->start();
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // The native window exists only once the widget has been created in the window system, so the
    // handle may still be null.
    if (event->button() == Qt::LeftButton && windowHandle() != nullptr) windowHandle()->startSystemMove();
    event->accept();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (closeAction_) closeAction_();
}

// Scales with the width: a face drawn at twice kWidth has twice the corner radius.
double MainWindow::faceRadius() const { return face::kBodyRadius * face_->width() / face::kWidth; }

bool MainWindow::shadowRefreshing() const { return shadowTimer_->isActive(); }

void MainWindow::paintEvent(QPaintEvent*) {
    if (face_ == nullptr) return;
    QPainter painter(this);
    if (!translucent_) {
        painter.fillRect(rect(), QColor::fromRgbF(0.05f, 0.05f, 0.05f));
        return;
    }
    if (margin() == 0) return; // no room for a shadow: the face is all there is
    const QTransform turn = face_->visibleTransform();
    if (turn.isIdentity()) {
        // At rest: the shadow's image, laid pixel for pixel.
        const QTransform toDevice = painter.deviceTransform();
        const double dpr = toDevice.m11();
        // Only a plain shift or scale lets the image fall on whole device pixels; any other
        // transform goes on to the layered drawing below.
        if (toDevice.type() <= QTransform::TxScale && dpr > 0) {
            const QSize pixels = (QSizeF(size()) * dpr).toSize();
            // The pixel size is the cache's key, so a zoom or a move to a screen of another ratio
            // remakes the image, and other repaints reuse it.
            if (restingShadowPixels_ != pixels) {
                restingShadowPixels_ = pixels;
                restingShadow_ =
                    restingShadowAround(size(), QRectF(face_->geometry()), face::kBodyRadius, faceRadius(), dpr);
            }
            // Cancels the painter's whole mapping to the device, so that the pieces' positions
            // count device pixels and nothing is resampled.
            painter.setWorldTransform(painter.worldTransform() * toDevice.inverted());
            for (const ShadowPiece& piece : restingShadow_) painter.drawImage(QPointF(piece.at), piece.image);
            return;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(face_->pos());
    // The shadow follows the visible side of the face, turned and shrunk.
    painter.setTransform(turn, true);
    paintShadowLayers(painter, QRectF(0, 0, face_->width(), face_->height()), face::kBodyRadius);
}

} // namespace vexor
