// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalculatorModel.h"

#include <QObject>

class QAction;
class QMenu;
class QSettings;
class QWidget;

namespace vexor {

class AppSettings;
class TapeWindow;

// The context menu's "Show Tape" (Ctrl+T): shows or hides the tape's
// window, whose being shown ("tapeShown") and size ("tapeSize") are kept in
// the settings; shown again at launch when it was open. The window is made
// at its first showing.
class TapeMenu : public QObject {
public:
    // Puts the entry in `menu` before `before` (at the end when null) and
    // the key on `face`.
    TapeMenu(QMenu& menu, QAction* before, QWidget& face, CalculatorModel& model, AppSettings& settings);
    ~TapeMenu() override;

    QAction* action() const { return action_; }
    TapeWindow* window() const { return window_; }
    void setShown(bool shown);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    CalculatorModel& model_;
    QAction* action_;
    std::unique_ptr<QSettings> settings_;
    TapeWindow* window_ = nullptr;
};

} // namespace vexor
