#include "ui/window/WindowZoom.h"

#include "ui/face/FaceStyle.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vexor {

namespace {

constexpr auto kZoomKey = "windowZoom";
constexpr auto kPositionKey = "windowPosition";
constexpr int kSaveDelayMilliseconds = 500;

QSize faceSize(double zoom) {
    return {static_cast<int>(std::lround(face::kWidth * zoom)), static_cast<int>(std::lround(face::kHeight * zoom))};
}

Qt::CursorShape cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling = (edges & Qt::LeftEdge) ? bool(edges & Qt::TopEdge) : bool(edges & Qt::BottomEdge);
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

} // namespace

WindowZoom::WindowZoom(MainWindow& window, QSettings& settings, std::function<QRect()> available)
    : QObject(&window), window_(window), settings_(settings), available_(std::move(available)) {
    saveTimer_ = new QTimer(this);
    saveTimer_->setSingleShot(true);
    saveTimer_->setInterval(kSaveDelayMilliseconds);
    QObject::connect(saveTimer_, &QTimer::timeout, this, [this] { savePosition(); });
    window_.installEventFilter(this);
    window_.setMouseTracking(true);
    if (window_.face() != nullptr) {
        window_.face()->installEventFilter(this);
        window_.face()->setMouseTracking(true);
    }
}

QRect WindowZoom::availableArea() const {
    if (available_) return available_();
    QScreen* screen = window_.screen() != nullptr ? window_.screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

double WindowZoom::largestZoom() const {
    const QRect area = availableArea();
    if (area.isEmpty()) return kMaximum;
    const int m = 2 * window_.margin();
    const double fit = std::min((area.width() - m) / face::kWidth, (area.height() - m) / face::kHeight);
    // Never beyond the screen, even where that means less than the minimum.
    return std::min(kMaximum, fit);
}

void WindowZoom::setZoom(double zoom) {
    zoom = std::min(std::max(zoom, kMinimum), largestZoom());
    zoom_ = zoom;
    window_.setFaceSize(faceSize(zoom_));
    if (menu_ != nullptr) {
        for (QAction* action : menu_->actions()) {
            action->setChecked(std::abs(action->data().toInt() / 100.0 - zoom_) < 1e-9);
        }
    }
    settings_.setValue(kZoomKey, zoom_);
}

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
    setZoom(settings_.value(kZoomKey, 1.0).toDouble());
    const QRect area = availableArea();
    const QVariant saved = settings_.value(kPositionKey);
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
        placed.moveTop(std::max(placed.top(), area.top()));
        placed.moveLeft(std::max(placed.left(), area.left()));
    }
    window_.move(placed.topLeft());
}

void WindowZoom::savePosition() { settings_.setValue(kPositionKey, window_.pos()); }

void WindowZoom::addTo(CalculatorView& face) {
    menu_ = new QMenu(QStringLiteral("Zoom"), face.contextMenu());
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
    shortcut(QStringLiteral("Zoom In"), {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             [this] { zoomIn(); });
    shortcut(QStringLiteral("Zoom Out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomOut(); });
    shortcut(QStringLiteral("Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { resetZoom(); });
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
    const int grip = window_.margin() + kEdgeGrip;
    Qt::Edges edges;
    if (p.x() < grip) edges |= Qt::LeftEdge;
    if (p.x() >= window_.width() - grip) edges |= Qt::RightEdge;
    if (p.y() < grip) edges |= Qt::TopEdge;
    if (p.y() >= window_.height() - grip) edges |= Qt::BottomEdge;
    return edges;
}

void WindowZoom::resizeTo(QPoint global) {
    const QPoint delta = global - dragStart_;
    const int dx = dragEdges_ & Qt::LeftEdge ? -delta.x() : dragEdges_ & Qt::RightEdge ? delta.x() : 0;
    const int dy = dragEdges_ & Qt::TopEdge ? -delta.y() : dragEdges_ & Qt::BottomEdge ? delta.y() : 0;
    const double byWidth = (dragStartFace_.width() + dx) / face::kWidth;
    const double byHeight = (dragStartFace_.height() + dy) / face::kHeight;
    const bool horizontal = dragEdges_ & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = dragEdges_ & (Qt::TopEdge | Qt::BottomEdge);
    double zoom = horizontal && !vertical ? byWidth : !horizontal && vertical ? byHeight : std::max(byWidth, byHeight);
    setZoom(zoom);
    // The edges opposite the dragged ones stay where they were.
    QPoint topLeft = dragStartGeometry_.topLeft();
    if (dragEdges_ & Qt::LeftEdge) topLeft.setX(dragStartGeometry_.right() + 1 - window_.width());
    if (dragEdges_ & Qt::TopEdge) topLeft.setY(dragStartGeometry_.bottom() + 1 - window_.height());
    window_.move(topLeft);
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Move:
        if (watched == &window_) saveTimer_->start();
        return false;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || widget == nullptr) return false;
        const Qt::Edges edges = edgesAt(widget->mapTo(&window_, mouse->position().toPoint()));
        if (!edges) return false;
        dragEdges_ = edges;
        dragStart_ = mouse->globalPosition().toPoint();
        dragStartGeometry_ = QRect(window_.pos(), window_.size());
        dragStartFace_ = faceSize(zoom_);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (dragEdges_) {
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
        if (dragEdges_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragEdges_ = {};
            savePosition();
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace vexor
