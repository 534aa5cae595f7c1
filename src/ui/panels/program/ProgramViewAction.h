// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalculatorModel.h"

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace vexor::program {

class ProgramPanel;

// The menu entry "Show Program" (Ctrl+P while the face has the focus): shows
// or hides the program view, made at its first showing. Whether it is shown
// is kept in the settings file and brought back at the next start.
class ProgramViewAction : public QObject {
public:
    // The entry goes into `menu`; the shortcut works on `face`.
    ProgramViewAction(QWidget& face, QMenu& menu, CalculatorModel& model, QString settingsFile);

    // The model changed (the face's observer passes it on).
    void modelChanged();

    QAction* action() const { return action_; }
    // The view, once it was first shown.
    ProgramPanel* panel() const { return panel_; }

private:
    void setShown(bool shown);

    QWidget& face_;
    CalculatorModel& model_;
    QString settingsFile_;
    QAction* action_ = nullptr;
    ProgramPanel* panel_ = nullptr;
};

} // namespace vexor::program
