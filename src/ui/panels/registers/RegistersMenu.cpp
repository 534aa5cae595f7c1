// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/registers/RegistersMenu.h"

#include "ui/panels/registers/RegistersWindow.h"
#include "ui/stores/AppSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>

namespace vexor {

// Keeps the registers window, a checkable menu entry and the saved setting in step. A toggle of
// the entry shows or hides the window and saves the new state, and closing the window leads back
// to the entry. An event filter on the application notes a quit, so that the closing it causes
// changes neither entry nor setting.
RegistersMenu::RegistersMenu(QMenu& menu, const CalculatorModel& model, AppSettings& settings, QWidget* owner)
    : QObject(&menu), model_(model), settings_(settings), owner_(owner),
      action_(menu.addAction(QCoreApplication::translate("RegistersWindow", "Show Registers"))) {
    setObjectName(QStringLiteral("registersMenu"));
    action_->setCheckable(true);
    // Done before toggled is connected, so it cannot overwrite the saved state that is read
    // further down.
    action_->setChecked(false);
    QObject::connect(action_, &QAction::toggled, this, [this](bool on) {
        setShown(on);
        settings_.setRegistersShown(on);
    });
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
    // After the face has been shown, so that the window system stacks the
    // registers window as it would when the user opens it.
    if (settings_.registersShown()) QTimer::singleShot(0, this, [this] { action_->setChecked(true); });
}

bool RegistersMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit) quitting_ = true;
    // The filter only watches: the base class returns false, so the event still reaches its
    // receiver.
    return QObject::eventFilter(watched, event);
}

void RegistersMenu::modelChanged() {
    if (window_ != nullptr) window_->modelChanged();
}

void RegistersMenu::setShown(bool shown) {
    if (!shown) {
        if (window_ != nullptr) window_->hide();
        return;
    }
    if (window_ == nullptr) {
        window_ = new RegistersWindow(model_, owner_);
        window_->setOnClosed([this] {
            // Unchecking runs the toggled handler, which saves the window as hidden; during a quit
            // that would lose the state for the next launch.
            if (!quitting_) action_->setChecked(false);
        });
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vexor
