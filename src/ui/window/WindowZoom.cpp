/*
 * Turns one number, zoom_, into the size of the face and window, and keeps it and the window's
 * place in the settings. Menu steps, shortcuts and the application's own drags go through
 * applyZoom(), which limits the zoom; a drag run by the compositor sets sizes in
 * followSystemResize() and reaches applyZoom() at its end. dragEdges_ and systemResizing_ tell
 * eventFilter() which drag is on. Writing is a separate step, keepZoom() or savePosition(), so
 * restore() can fit a zoom without keeping it.
 */
#include "ui/window/WindowZoom.h"

#include "ui/face/FaceStyle.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace vexor {

namespace {

constexpr auto kZoomKey = "windowZoom";
constexpr auto kPositionKey = "windowPosition";
// Counted from the last move, as each Move event starts the wait again: one unbroken move is
// written once, after it ends.
constexpr int kSaveDelayMilliseconds = 500;
constexpr int kSystemResizeSettleMilliseconds = 250;

// Rounded to whole pixels: 802 points at 0.75 are 601.5, so the face is 602 wide. Dividing back
// gives 602 / 802 = 0.7506, so a zoom read from a size can differ slightly from the one that made
// it.
QSize faceSize(double zoom) {
    return {static_cast<int>(std::lround(face::kWidth * zoom)), static_cast<int>(std::lround(face::kHeight * zoom))};
}

// The zoom at which the face's size follows the dragged edges: the width
// for a side, the height for the top or bottom, the larger for a corner.
double zoomFor(Qt::Edges edges, QSize face) {
    const double byWidth = face.width() / face::kWidth;
    const double byHeight = face.height() / face::kHeight;
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    // For a corner, 1.2 by the width and 1.1 by the height give 1.2, so the face is not smaller
    // than either edge asks.
    return horizontal && !vertical ? byWidth : !horizontal && vertical ? byHeight : std::max(byWidth, byHeight);
}

Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top left and bottom right lie on the falling diagonal. Without LeftEdge the side is the
        // right one, so there the bottom edge decides.
        const bool falling = (edges & Qt::LeftEdge) ? bool(edges & Qt::TopEdge) : bool(edges & Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

// The settings must outlive this object, since the destructor may still write a pending position.
// Both window and face are filtered, because a mouse event goes to the widget under the pointer.
WindowZoom::WindowZoom(MainWindow& window, QSettings& settings, std::function<QRect()> available, QString platform)
    : QObject(&window), window_(window), settings_(settings), available_(std::move(available)) {
    if (platform.isEmpty()) platform = QGuiApplication::platformName();
    positions_ = platform != QLatin1String("wayland");
    // X11 keeps the name earlier versions used, so its saved place stays.
    positionKey_ = platform == QLatin1String("xcb") ? QString::fromLatin1(kPositionKey)
                                                    : QString::fromLatin1(kPositionKey) + u'-' + platform;
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMilliseconds);
    QObject::connect(saveTimer_, &QTimer::timeout, this, [this] { savePosition(); });
    // The compositor tells no end of its resize: a pause in its sizes is one.
    systemResizeEnd_ = new QTimer(this);
    systemResizeEnd_->setSingleShot(true);
    systemResizeEnd_->setInterval(kSystemResizeSettleMilliseconds);
    QObject::connect(systemResizeEnd_, &QTimer::timeout, this, [this] { endSystemResize(); });
    window_.installEventFilter(this);
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // over an edge.
    window_.setMouseTracking(true);
    if (window_.face() != nullptr) {
        window_.face()->installEventFilter(this);
        window_.face()->setMouseTracking(true);
    }
}

WindowZoom::~WindowZoom() { keepPendingPosition(); }

// Empty when no screen is known: largestZoom() then limits by kMaximum alone, and setZoom() does
// not push the window back.
QRect WindowZoom::availableArea() const {
    if (available_) return available_();
    QScreen* screen = window_.screen() != nullptr ? window_.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

double WindowZoom::largestZoom() const {
    const QRect area = availableArea();
    if (area.isEmpty()) return kMaximum;
    const int m = 2 * window_.margin();
    // The margin does not scale with the face. With a margin of 20, an area 1000 wide allows (1000
    // - 40) / 802, about 1.197; the tighter direction wins.
    const double fit = std::min((area.width() - m) / face::kWidth, (area.height() - m) / face::kHeight);
    // Never beyond the screen, even where that means less than the minimum.
    return std::min(kMaximum, fit);
}

void WindowZoom::applyZoom(double zoom) {
    // The screen's limit comes last, so it beats the minimum: with room for only 0.4, a wish of
    // 0.3 is raised to 0.5 and then cut to 0.4.
    zoom = std::min(std::max(zoom, kMinimum), largestZoom());
    zoom_ = zoom;
    window_.setFaceSize(faceSize(zoom_));
    if (menu_ != nullptr) {
        for (QAction* action : menu_->actions()) {
            // Marks the zoom reached, not the one asked for: choosing 200 % where only 1.2 fits
            // leaves no step marked. setChecked() emits no triggered(), so setZoom() is not called
            // again.
            action->setChecked(std::abs(action->data().toInt() / 100.0 - zoom_) < 1e-9);
        }
    }
}

void WindowZoom::keepZoom() {
    // Keeps the zoom after limiting. With none kept yet the value reads as 0, which differs, so
    // the first call writes.
    if (settings_.value(kZoomKey).toDouble() != zoom_) settings_.setValue(kZoomKey, zoom_);
}

void WindowZoom::setZoom(double zoom) {
    const QRect before(window_.pos(), window_.size());
    applyZoom(zoom);
    keepZoom();
    if (!positions_) return;
    // About the centre, then back inside the available area.
    QRect after(QPoint(), window_.size());
    after.moveCenter(before.center());
    const QRect area = availableArea();
    if (!area.isEmpty()) {
        // right() is the last column inside, hence the + 1: in an area 1000 wide from 0, a window
        // 600 wide gets a left of at most 999 + 1 - 600 = 400. The outer max() lets the left edge
        // win if the window is wider.
        after.moveLeft(std::max(area.left(), std::min(after.left(), area.right() + 1 - after.width())));
        after.moveTop(std::max(area.top(), std::min(after.top(), area.bottom() + 1 - after.height())));
    }
    if (after.topLeft() != window_.pos()) window_.move(after.topLeft());
}

// A drag can leave the zoom between steps: 1.1 goes to 1.25, the first step above. At 2.0 or more
// nothing happens. The tolerance absorbs rounding errors around a step.
void WindowZoom::zoomIn() {
    for (const int percent : kStepPercents) {
        if (percent / 100.0 > zoom_ + 1e-9) {
            setZoom(percent / 100.0);
            return;
        }
    }
}

void WindowZoom::zoomOut() {
    for (auto it = kStepPercents.rbegin(); it != kStepPercents.rend(); ++it) {
        if (*it / 100.0 < zoom_ - 1e-9) {
            setZoom(*it / 100.0);
            return;
        }
    }
}

void WindowZoom::resetZoom() { setZoom(1.0); }

void WindowZoom::restore() {
    // Fitted to this screen, but the zoom kept is the user's.
    applyZoom(settings_.value(kZoomKey, 1.0).toDouble());
    if (!positions_) return;
    const QRect area = availableArea();
    const QVariant saved = settings_.value(positionKey_);
    QRect placed(saved.toPoint(), window_.size());
    // A saved place counts while the face's centre is on a screen.
    const QPoint centre = placed.center();
    bool onScreen = false;
    for (QScreen* screen : QGuiApplication::screens()) {
        onScreen = onScreen || screen->availableGeometry().contains(centre);
    }
    if (available_) onScreen = area.contains(centre);
    if (!saved.isValid() || !onScreen) {
        placed.moveCenter(area.center());
        // Centred, a window larger than the area would begin outside it; its top left corner is
        // brought back.
        placed.moveTop(std::max(placed.top(), area.top()));
        placed.moveLeft(std::max(placed.left(), area.left()));
    }
    // Noted before the move, whose Move event leads to savePosition(), which compares with it.
    placed_ = placed.topLeft();
    window_.move(placed_);
}

void WindowZoom::keepPendingPosition() {
    if (!saveTimer_->isActive()) return;
    saveTimer_->stop();
    savePosition();
}

void WindowZoom::savePosition() {
    if (!positions_) return;
    const QPoint position = window_.pos();
    // Only a place where the face's centre is on a screen.
    const QPoint centre = QRect(position, window_.size()).center();
    bool onScreen = available_ ? availableArea().contains(centre) : false;
    for (QScreen* screen : QGuiApplication::screens()) {
        onScreen = onScreen || (!available_ && screen->geometry().contains(centre));
    }
    if (!onScreen) return;
    // Where restore() put the window is no change, kept or not.
    const bool kept = settings_.contains(positionKey_);
    // With a place kept, only a different one is written; with none, the window must have left
    // placed_, so a first launch without a move writes nothing.
    if (kept ? settings_.value(positionKey_).toPoint() != position : position != placed_) {
        settings_.setValue(positionKey_, position);
    }
}

void WindowZoom::addTo(CalculatorView& face) {
    menu_ = new QMenu(QCoreApplication::translate("WindowZoom", "Zoom"), face.contextMenu());
    // The keys' actions head the Zoom menu, which shows their shortcuts.
    const auto shortcut = [this, &face](const QString& name, const QList<QKeySequence>& keys,
                                        std::function<void()> run) {
        auto* action = new QAction(name, &face);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, &face, std::move(run));
        face.addAction(action);
        menu_->addAction(action);
    };
    shortcut(QCoreApplication::translate("WindowZoom", "Zoom In"),
             {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoomIn(); });
    shortcut(QCoreApplication::translate("WindowZoom", "Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
             [this] { zoomOut(); });
    shortcut(QCoreApplication::translate("WindowZoom", "Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
             [this] { resetZoom(); });
    menu_->addSeparator();
    auto* group = new QActionGroup(menu_);
    for (const int percent : kStepPercents) {
        QAction* action = menu_->addAction(QStringLiteral("%1 %").arg(percent));
        action->setCheckable(true);
        action->setData(percent);
        action->setActionGroup(group);
        action->setChecked(std::abs(percent / 100.0 - zoom_) < 1e-9);
        QObject::connect(action, &QAction::triggered, this, [this, percent] { setZoom(percent / 100.0); });
    }
    face.contextMenu()->insertMenu(face.keyClickAction(), menu_);
    face.contextMenu()->insertSeparator(face.keyClickAction());
    face.installEventFilter(this);
    face.setMouseTracking(true);
}

Qt::Edges WindowZoom::edgesAt(QPoint p) const {
    // With a margin of 20 the grip is 26: in a window 842 wide, x below 26 is left and x from 816
    // right. Near two borders both edges are set, which makes a corner.
    const int grip = window_.margin() + kEdgeGrip;
    Qt::Edges edges;
    if (p.x() < grip) edges |= Qt::LeftEdge;
    if (p.x() >= window_.width() - grip) edges |= Qt::RightEdge;
    if (p.y() < grip) edges |= Qt::TopEdge;
    if (p.y() >= window_.height() - grip) edges |= Qt::BottomEdge;
    return edges;
}

// Works from the state at the press, not from the last move, so rounding does not add up along the
// drag.
void WindowZoom::resizeTo(QPoint global) {
    const QPoint delta = global - dragStart_;
    const int dx = dragEdges_ & Qt::LeftEdge ? -delta.x() : dragEdges_ & Qt::RightEdge ? delta.x() : 0;
    const int dy = dragEdges_ & Qt::TopEdge ? -delta.y() : dragEdges_ & Qt::BottomEdge ? delta.y() : 0;
    applyZoom(zoomFor(dragEdges_, QSize(dragStartFace_.width() + dx, dragStartFace_.height() + dy)));
    // The edges opposite the dragged ones stay where they were.
    QPoint topLeft = dragStartGeometry_.topLeft();
    // Needs the size applyZoom() arrived at, after ratio and limits: a window at 100 and 842 wide
    // that becomes 882 wide moves to 942 - 882 = 60.
    if (dragEdges_ & Qt::LeftEdge) topLeft.setX(dragStartGeometry_.right() + 1 - window_.width());
    if (dragEdges_ & Qt::TopEdge) topLeft.setY(dragStartGeometry_.bottom() + 1 - window_.height());
    window_.move(topLeft);
}

void WindowZoom::relaxSizeLimits() {
    // The compositor may offer any size between the limits while it drags.
    const QSize margins(2 * window_.margin(), 2 * window_.margin());
    // The max() keeps the largest size from falling under the smallest on a screen too small for
    // kMinimum.
    const QSize largest = faceSize(std::max(kMinimum, largestZoom())) + margins;
    window_.setMinimumSize(faceSize(kMinimum).boundedTo(largest) + margins);
    window_.setMaximumSize(largest);
}

void WindowZoom::startSystemResize(Qt::Edges edges) {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr) return;
    relaxSizeLimits();
    systemResizing_ = handle->startSystemResize(edges);
    if (!systemResizing_) {
        window_.setFaceSize(faceSize(zoom_));
        return;
    }
    dragEdges_ = edges;
    // Waits 1000 ms; each size offered starts the wait again with 250. If none comes, the timeout
    // still ends the resize.
    systemResizeEnd_->start(kSystemResizeSettleMilliseconds * 4); // the first size may be slow to come
}

void WindowZoom::followSystemResize(Qt::Edges edges, QSize windowSize) {
    if (!systemResizing_) relaxSizeLimits();
    systemResizing_ = true;
    dragEdges_ = edges;
    const QSize offered = windowSize - QSize(2 * window_.margin(), 2 * window_.margin());
    // The same limits as applyZoom(). With a margin of 20 and the right edge dragged, a window 922
    // wide holds a face of 882, a zoom of about 1.1.
    const double zoom = std::min(std::max(zoomFor(dragEdges_, offered), kMinimum), largestZoom());
    zoom_ = zoom;
    // The face keeps its ratio; the window takes the face's size, so the
    // compositor, which holds the opposite edges, keeps the dragged one
    // under the pointer.
    if (window_.face() != nullptr) window_.face()->setFixedSize(faceSize(zoom_));
    const QSize wanted = faceSize(zoom_) + QSize(2 * window_.margin(), 2 * window_.margin());
    // The new size comes back here as a Resize event through eventFilter(); a window that already
    // fits is left alone.
    if (windowSize != wanted) window_.resize(wanted);
    systemResizeEnd_->start(kSystemResizeSettleMilliseconds);
}

void WindowZoom::endSystemResize() {
    if (!systemResizing_) return;
    // Cleared first, so that Resize events from applyZoom() are not taken for sizes the compositor
    // offers.
    systemResizing_ = false;
    dragEdges_ = {};
    applyZoom(zoom_); // fixed again at the zoom reached
    keepZoom();
}

// Returning true keeps an event from the widget, so a press that starts a resize does not also
// reach the face.
bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Move:
        if (watched == &window_ && positions_) saveTimer_->start();
        return false;
    case QEvent::Resize:
        if (watched == &window_ && systemResizing_)
            followSystemResize(dragEdges_, static_cast<QResizeEvent*>(event)->size());
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || widget == nullptr) return false;
        const Qt::Edges edges = edgesAt(widget->mapTo(&window_, mouse->position().toPoint()));
        if (!edges) return false;
        if (!positions_) {
            startSystemResize(edges);
            return true;
        }
        dragEdges_ = edges;
        dragStart_ = mouse->globalPosition().toPoint();
        dragStartGeometry_ = QRect(window_.pos(), window_.size());
        dragStartFace_ = faceSize(zoom_);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragEdges_ && !systemResizing_) {
            resizeTo(mouse->globalPosition().toPoint());
            return true;
        }
        if (widget != nullptr && mouse->buttons() == Qt::NoButton) {
            const Qt::Edges edges = edgesAt(widget->mapTo(&window_, mouse->position().toPoint()));
            if (edges) widget->setCursor(cursorFor(edges));
            else widget->unsetCursor();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (dragEdges_ && !systemResizing_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragEdges_ = {};
            keepZoom();
            // The drag's moves have started the wait, but its end is known here, so the place is
            // written at once.
            saveTimer_->stop();
            savePosition();
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace vexor
