// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/program/ProgramViewAction.h"

#include "ui/panels/program/ProgramPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace vexor::program {

// Ties a checkable menu entry to the program panel, with the checked state of the entry as the one
// switch. A click, the shortcut, the state restored at start and the panel's closed callback all
// end in toggled, which calls setShown. That makes the panel when first needed, shows or hides it
// and stores the choice.
ProgramViewAction::ProgramViewAction(QWidget& face, QMenu& menu, CalculatorModel& model, QString settingsFile)
    : QObject(&face), face_(face), model_(model), settingsFile_(std::move(settingsFile)) {
    action_ = menu.addAction(QCoreApplication::translate("ProgramPanel", "Show Program"));
    action_->setCheckable(true);
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    action_->setShortcutContext(Qt::WindowShortcut);
    face.addAction(action_);
    QObject::connect(action_, &QAction::toggled, this, [this](bool on) { setShown(on); });
    // Shown again after the face itself, where it was left last time.
    if (ProgramPanel::wasShown(settingsFile_)) {
        // The zero timer fires once control is back in the event loop; setChecked then emits
        // toggled, so the panel is made on the same path as for a click.
        QTimer::singleShot(0, this, [this] { action_->setChecked(true); });
    }
}

void ProgramViewAction::modelChanged() {
    // A hidden panel is not told of changes, which is why setShown refreshes it before showing it.
    if (panel_ != nullptr && panel_->isVisible()) panel_->modelChanged();
}

void ProgramViewAction::setShown(bool shown) {
    if (shown && panel_ == nullptr) {
        panel_ = new ProgramPanel(model_, settingsFile_, &face_);
        // Unchecking emits toggled, so a close also runs setShown(false) and is stored as hidden.
        panel_->setClosed([this] { action_->setChecked(false); });
        panel_->addAction(action_); // Ctrl+P hides it from its own window too
    }
    if (panel_ != nullptr) {
        if (shown) {
            panel_->refresh();
            panel_->show();
        } else {
            panel_->hide();
        }
    }
    ProgramPanel::rememberShown(settingsFile_, shown);
}

} // namespace vexor::program
