#include "ui/accessibility/FaceAccessibility.h"

#include "engine/Engine.h"
#include "ui/window/CalculatorView.h"
#include "ui/accessibility/DisplayReading.h"
#include "ui/face/FaceStyle.h"
#include "ui/accessibility/KeyWords.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <array>

namespace vexor {

namespace {

constexpr int kDisplayIndex = 0;
constexpr int kChildCount = kKeyCount + 1;
constexpr auto kReadingProperty = "vexorDisplayReading";

// What the display child says: the calculator's own display, not the dark
// phases of blinking or of the running indicator, which would make a
// screen reader speak three times a second.
QString readingOf(const CalculatorView& view) {
    return QString::fromStdString(displayReading(lcd(view.model().calculator())));
}

// A part of the face (its rectangle in face points) in screen coordinates.
QRect onScreen(const CalculatorView& view, const QRectF& facePart) {
    const double sx = view.width() / face::kWidth;
    const double sy = view.height() / face::kHeight;
    const QRect local = QRectF(facePart.left() * sx, facePart.top() * sy, facePart.width() * sx, facePart.height() * sy)
                            .toAlignedRect();
    return QRect(view.mapToGlobal(local.topLeft()), local.size());
}

// The common ground of the face's children: no object of their own, no
// children, the face as their parent.
class FacePart : public QAccessibleInterface {
public:
    explicit FacePart(CalculatorView* view) : view_(view) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<CalculatorView> view_;
};

class DisplayPart : public FacePart {
public:
    using FacePart::FacePart;

    QString text(QAccessible::Text t) const override {
        if (!view_) return {};
        switch (t) {
        case QAccessible::Name:
        case QAccessible::Value: return readingOf(*view_);
        case QAccessible::Description: return QStringLiteral("display");
        default: return {};
        }
    }
    QRect rect() const override { return view_ ? onScreen(*view_, face::kLCD) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !view_ || view_->showingBack() || !view_->isVisible();
        return s;
    }
};

class KeyPart : public FacePart, public QAccessibleActionInterface {
public:
    KeyPart(CalculatorView* view, Key key) : FacePart(view), key_(key) {}

    QString text(QAccessible::Text t) const override {
        const KeyWords& words = keyWords(key_);
        switch (t) {
        case QAccessible::Name: return QString::fromUtf8(words.name.data(), static_cast<qsizetype>(words.name.size()));
        case QAccessible::Description: return description(words);
        default: return {};
        }
    }
    QRect rect() const override { return view_ ? onScreen(*view_, face::keyHitRect(key_)) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !view_ || view_->showingBack() || !view_->isVisible();
        s.pressed = view_ && view_->pressedKey() == key_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name != pressAction() || !view_ || view_->showingBack() || view_->pressedKey()) return;
        view_->model().tap(key_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    static QString description(const KeyWords& words) {
        if (words.gold.empty()) return {};
        const auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
        return QStringLiteral("gold: %1; blue: %2").arg(q(words.gold), q(words.blue));
    }

    Key key_;
};

class FaceInterface : public QAccessibleWidget {
public:
    explicit FaceInterface(CalculatorView* view)
        : QAccessibleWidget(view, QAccessible::Grouping, QStringLiteral("Vexor calculator")), view_(view) {}

    ~FaceInterface() override {
        for (QAccessibleInterface* part : parts_) {
            if (part != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
        }
    }

    int childCount() const override { return kChildCount; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kChildCount) return nullptr;
        QAccessibleInterface*& part = parts_[static_cast<std::size_t>(index)];
        if (part == nullptr) {
            if (index == kDisplayIndex) part = new DisplayPart(view_);
            else part = new KeyPart(view_, static_cast<Key>(index - 1));
            QAccessible::registerAccessibleInterface(part);
        }
        return part;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kChildCount; ++i) {
            if (parts_[static_cast<std::size_t>(i)] == child && child != nullptr) return i;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < kChildCount; ++i) {
            QAccessibleInterface* part = child(i);
            if (!part->state().invisible && part->rect().contains(x, y)) return part;
        }
        return nullptr;
    }

private:
    CalculatorView* view_;
    mutable std::array<QAccessibleInterface*, kChildCount> parts_{};
};

// Whether assistive technology listens: Qt's bridge reports it, and it
// tells its activation observers when that changes.
struct Listening : QAccessible::ActivationObserver {
    void accessibilityActiveChanged(bool active) override { on = active; }
    bool on = false;
};

Listening& listening() {
    static Listening observer;
    return observer;
}

AnnouncementSink& sink() {
    static AnnouncementSink current = nullptr;
    return current;
}

void announce(QAccessibleEvent* event) {
    if (sink() != nullptr) sink()(event);
    else QAccessible::updateAccessibility(event);
}

QAccessibleInterface* faceFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<CalculatorView*>(object)) return new FaceInterface(view);
    return nullptr;
}

} // namespace

void installFaceAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(faceFactory);
        QAccessible::installActivationObserver(&listening());
        return true;
    }();
    (void)installed;
}

void setAnnouncementSink(AnnouncementSink announcementSink) { sink() = announcementSink; }

void announceDisplayChange(CalculatorView& view) {
    if (!QAccessible::isActive() && !listening().on) return;
    const QString reading = readingOf(view);
    if (view.property(kReadingProperty).toString() == reading) return;
    view.setProperty(kReadingProperty, reading);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
    if (face == nullptr) return;
    QAccessibleInterface* display = face->child(kDisplayIndex);
    QAccessibleEvent nameChanged(display, QAccessible::NameChanged);
    announce(&nameChanged);
    QAccessibleValueChangeEvent valueChanged(display, reading);
    announce(&valueChanged);
}

} // namespace vexor
