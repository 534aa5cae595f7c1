// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/tape/TapeMenu.h"

#include "ui/panels/tape/TapeWindow.h"
#include "ui/stores/AppSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QSettings>
#include <QTimer>

namespace vexor {

namespace {
// Ties a checkable menu action to a tape window that is created on demand and keeps its state in
// an ini file. The action and the launch timer both go through setShown(), which keeps window,
// check mark and stored flag in step. Closing the window itself bypasses that path, so
// eventFilter() catches the close and updates the flag afterwards.
constexpr auto kShown = "tapeShown";
constexpr auto kSize = "tapeSize";
} // namespace

TapeMenu::TapeMenu(QMenu& menu, QAction* before, QWidget& face, CalculatorModel& model, AppSettings& settings)
    : QObject(&menu), model_(model), action_(new QAction(QCoreApplication::translate("TapeMenu", "Show Tape"), &menu)),
      settings_(std::make_unique<QSettings>(settings.fileName(), QSettings::IniFormat)) {
    setObjectName(QStringLiteral("tapeMenu"));
    action_->setCheckable(true);
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    action_->setShortcutContext(Qt::WindowShortcut);
    menu.insertAction(before, action_);
    // Also put on the face because a window shortcut works only in windows holding the action, and
    // a context menu is not part of the face's window.
    face.addAction(action_);
    QObject::connect(action_, &QAction::triggered, this, [this](bool on) { setShown(on); });
    // The window comes back with the face, once the event loop runs.
    if (settings_->value(kShown, false).toBool()) {
        QTimer::singleShot(0, this, [this] { setShown(true); });
    }
}

// The window is made without a parent, so it is deleted here.
TapeMenu::~TapeMenu() { delete window_; }

void TapeMenu::setShown(bool shown) {
    if (shown && !window_) {
        window_ = new TapeWindow(model_);
        const QSize size = settings_->value(kSize).toSize();
        if (size.isValid()) window_->resize(size);
        window_->installEventFilter(this);
    }
    if (window_) window_->setVisible(shown);
    if (shown) window_->raise();
    // setChecked() emits toggled but not triggered, so this does not call setShown() again.
    action_->setChecked(shown);
    settings_->setValue(kShown, shown);
    settings_->sync();
}

bool TapeMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Close) {
            settings_->setValue(kSize, window_->size());
            // Quitting closes every window too, and leaves the event loop
            // before this runs: the tape then opens again at the next launch.
            QTimer::singleShot(0, this, [this] {
                // A window shown again before this timer ran keeps its flag.
                if (window_ && window_->isVisible()) return;
                action_->setChecked(false);
                settings_->setValue(kShown, false);
                settings_->sync();
            });
        } else if (event->type() == QEvent::Resize && window_->isVisible()) {
            settings_->setValue(kSize, window_->size());
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vexor
