#include "ui/accessibility/FaceAccessibility.h"

#include "engine/Engine.h"
#include "ui/accessibility/DisplayReading.h"
#include "ui/accessibility/KeyWords.h"
#include "ui/face/FaceStyle.h"
#include "ui/input/KeyMap.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/MainWindow.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

namespace vexor {

namespace {

constexpr int kDisplayIndex = 0;
constexpr int kTurnOverIndex = kKeyCount + 1;
constexpr int kMessageIndex = kKeyCount + 2;
constexpr int kPartCount = kKeyCount + 3;
constexpr auto kReadingProperty = "vexorDisplayReading";
constexpr auto kMessageProperty = "vexorSpokenMessage";

// What the display child says: the calculator's own display, not the dark
// phases of blinking or of the running indicator, which would make a
// screen reader speak three times a second; "off" while it is off.
QString readingOf(const CalculatorView& view) {
    const Calculator& calculator = view.model().calculator();
    if (!calculator.isOn) return QStringLiteral("off");
    return QString::fromStdString(displayReading(lcd(calculator)));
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
        case QAccessible::Name: return readingOf(*view_);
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
        case QAccessible::Description:
            return description(words, view_ ? view_->keyMapChoice() : KeyMapChoice::shortMap);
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
    // The shifted functions, then the computer key that types the key in
    // the map in use, if it has one.
    static QString description(const KeyWords& words, KeyMapChoice map) {
        const auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
        QStringList parts;
        if (!words.gold.empty()) parts << QStringLiteral("gold: %1; blue: %2").arg(q(words.gold), q(words.blue));
        QStringList typed;
        for (const ComputerKey* row : computerKeysOf(words.key, map)) {
            if (!row->name.empty()) typed << q(row->name);
        }
        if (!typed.isEmpty()) parts << QStringLiteral("keyboard: ") + typed.join(QStringLiteral(" or "));
        return parts.join(QStringLiteral("; "));
    }

    Key key_;
};

// The badge on the front and the whole back: either way the one button
// that turns the calculator over, so the back is never a dead end.
class TurnOverPart : public FacePart, public QAccessibleActionInterface {
public:
    using FacePart::FacePart;

    QString text(QAccessible::Text t) const override {
        if (!view_) return {};
        switch (t) {
        case QAccessible::Name: return QCoreApplication::translate("FaceAccessibility", "Turn over");
        case QAccessible::Description:
            return view_->showingBack()
                       ? QCoreApplication::translate("FaceAccessibility", "Turn the calculator back to its keys")
                       : QCoreApplication::translate("FaceAccessibility", "Turn the calculator over to its back");
        default: return {};
        }
    }
    QRect rect() const override {
        if (!view_) return {};
        return view_->showingBack() ? onScreen(*view_, QRectF(0, 0, face::kWidth, face::kHeight))
                                    : onScreen(*view_, face::kBadge);
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !view_ || !view_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && view_) view_->turnOver();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// What the face says of itself beyond the display ("undid SIN", an error):
// a notification, shown for each message, which screen readers speak when
// it appears.
class MessagePart : public FacePart {
public:
    using FacePart::FacePart;

    QString text(QAccessible::Text t) const override {
        if (!view_ || t != QAccessible::Name) return {};
        return view_->property(kMessageProperty).toString();
    }
    QRect rect() const override { return view_ ? onScreen(*view_, face::kLCD) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !view_ || view_->property(kMessageProperty).toString().isEmpty();
        return s;
    }
};

class FaceInterface : public QAccessibleWidget {
public:
    explicit FaceInterface(CalculatorView* view)
        : QAccessibleWidget(view, QAccessible::Grouping,
                            QCoreApplication::translate("FaceAccessibility", "Vexor calculator")),
          view_(view) {}

    ~FaceInterface() override {
        for (QAccessibleInterface* part : parts_) {
            if (part != nullptr) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
        }
    }

    // The focused face carries the display, so that asking where one is
    // speaks the number.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description || t == QAccessible::Value) return readingOf(*view_);
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return kPartCount; }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kPartCount) return nullptr;
        QAccessibleInterface*& part = parts_[static_cast<std::size_t>(index)];
        if (part == nullptr) {
            if (index == kDisplayIndex) part = new DisplayPart(view_);
            else if (index == kTurnOverIndex) part = new TurnOverPart(view_);
            else if (index == kMessageIndex) part = new MessagePart(view_);
            else part = new KeyPart(view_, static_cast<Key>(index - 1));
            QAccessible::registerAccessibleInterface(part);
        }
        return part;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        for (int i = 0; i < kPartCount; ++i) {
            if (parts_[static_cast<std::size_t>(i)] == child) return i;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < kPartCount; ++i) {
            QAccessibleInterface* part = child(i);
            if (!part->state().invisible && part->rect().contains(x, y)) return part;
        }
        return nullptr;
    }

private:
    CalculatorView* view_;
    mutable std::array<QAccessibleInterface*, kPartCount> parts_{};
};

// The application: its windows, and the popup menus open on them. The
// toolkit's own application object leaves popups out of its children,
// while a popup menu names the application as its parent, so a screen
// reader could not find the open menu's place (its index was -1). A popup
// counts here when its own parent is the application; submenus stay the
// children of their menus.
class ApplicationInterface : public QAccessibleObject {
public:
    ApplicationInterface() : QAccessibleObject(qApp) {}

    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    int childCount() const override { return static_cast<int>(windows().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QAccessibleInterface*> all = windows();
        if (index < 0 || index >= static_cast<int>(all.size())) return nullptr;
        return all[static_cast<std::size_t>(index)];
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const std::vector<QAccessibleInterface*> all = windows();
        const auto found = std::find(all.begin(), all.end(), child);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    QAccessibleInterface* focusChild() const override {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus != nullptr ? focus->accessibleRoot() : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return QGuiApplication::applicationName();
        case QAccessible::Description: return QGuiApplication::applicationFilePath();
        default: return {};
        }
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    std::vector<QAccessibleInterface*> windows() const {
        std::vector<QAccessibleInterface*> all;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (w->type() == Qt::Desktop || (w->type() == Qt::Popup && !w->isVisible())) continue;
            QAccessibleInterface* root = w->accessibleRoot();
            if (root == nullptr || root->object() == nullptr) continue;
            if (w->type() == Qt::Popup) {
                QAccessibleInterface* parent = root->parent();
                if (parent == nullptr || parent->object() != qApp) continue;
            }
            all.push_back(root);
        }
        return all;
    }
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
    if (object == qApp) return new ApplicationInterface;
    if (auto* view = dynamic_cast<CalculatorView*>(object)) return new FaceInterface(view);
    // The window is a frame named by its title ("Vexor"), not a filler.
    if (auto* window = dynamic_cast<MainWindow*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

bool listened() { return QAccessible::isActive() || listening().on; }

void showMessage(CalculatorView& view, const QString& message) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
    if (face == nullptr) return;
    QAccessibleInterface* part = face->child(kMessageIndex);
    // Hidden first, so that a message repeated is shown, and spoken, again.
    if (!view.property(kMessageProperty).toString().isEmpty()) {
        view.setProperty(kMessageProperty, QString());
        QAccessibleEvent hidden(part, QAccessible::ObjectHide);
        announce(&hidden);
    }
    view.setProperty(kMessageProperty, message);
    QAccessibleEvent named(part, QAccessible::NameChanged);
    announce(&named);
    QAccessibleEvent shown(part, QAccessible::ObjectShow);
    announce(&shown);
}

} // namespace

void installFaceAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(faceFactory);
        QAccessible::installActivationObserver(&listening());
        // An application object made before the factory was there gives way
        // to the one that lists open menus.
        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        if (application != nullptr && dynamic_cast<ApplicationInterface*>(application) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(application));
        }
        return true;
    }();
    (void)installed;
}

void setAnnouncementSink(AnnouncementSink announcementSink) { sink() = announcementSink; }

void announceDisplayChange(CalculatorView& view) {
    if (!listened()) return;
    const QString reading = readingOf(view);
    if (view.property(kReadingProperty).toString() == reading) return;
    view.setProperty(kReadingProperty, reading);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
    if (face == nullptr) return;
    QAccessibleEvent nameChanged(face->child(kDisplayIndex), QAccessible::NameChanged);
    announce(&nameChanged);
    // The digits being keyed are echoed by the screen reader as they are
    // typed; what a key computes, an error or a program line is news. The
    // focused face's description changes, so that a reader that asks again
    // finds it; and it is shown as the face's message, which readers speak
    // without being asked (this toolkit's bridge sends a description change
    // without its new text, so a reader cannot speak that change alone).
    if (view.model().calculator().entering) return;
    QAccessibleEvent described(face, QAccessible::DescriptionChanged);
    announce(&described);
    showMessage(view, reading);
}

QString spokenDisplay(const CalculatorView& view) { return readingOf(view); }

void speak(CalculatorView& view, const QString& message) {
    if (listened()) showMessage(view, message);
}

} // namespace vexor
