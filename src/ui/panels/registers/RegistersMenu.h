// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalculatorModel.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace vexor {

class AppSettings;
class RegistersWindow;

// The menu entry "Show Registers" (checkable) and the registers window it
// shows and hides. Whether the window is shown is kept in the settings
// ("registersShown"): a launch after one that showed it shows it again once
// the event loop runs. Closing the window unchecks the entry, except when
// the application quits, which closes every window and keeps it shown for
// the next launch. The window is made when first shown, a child of `owner`
// (the face).
class RegistersMenu : public QObject {
public:
    RegistersMenu(QMenu& menu, const CalculatorModel& model, AppSettings& settings, QWidget* owner);

    // From the model's observer.
    void modelChanged();

    // Notes the application's quit (installed on the application object).
    bool eventFilter(QObject* watched, QEvent* event) override;

    QAction* action() const { return action_; }
    // Null until first shown.
    RegistersWindow* window() const { return window_; }

private:
    void setShown(bool shown);

    const CalculatorModel& model_;
    AppSettings& settings_;
    QWidget* owner_;
    QAction* action_;
    RegistersWindow* window_ = nullptr;
    bool quitting_ = false;
};

} // namespace vexor
