// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalculatorModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace vexor {

class TapeListModel;

// The tape in a window of its own (never placed by the application): the
// lines in a list a screen reader moves through, the stack at the moment of
// the line chosen (X, Y, Z, T, LAST X), and the commands Go Back Here,
// Make Program…, Add Marker…, Copy (Ctrl+C), Find (Ctrl+F), Export… (text or CSV), Clear
// and Private. Double-click or Enter enters the line's X into the
// calculator as if pasted.
class TapeWindow : public QWidget {
public:
    explicit TapeWindow(CalculatorModel& model, QWidget* parent = nullptr);

    QListView* list() const { return list_; }
    // The rows chosen, in tape order.
    std::vector<std::size_t> selectedRows() const;

    void goBackHere();
    void enterX(const QModelIndex& index);
    void copySelection();
    // Make Program… from the chosen lines; the message for the user when
    // nothing was changed, empty when the program was made.
    QString makeProgram();
    void addMarker(const QString& text);
    // Selects the next line after the current one (or from it, when
    // `fromCurrent`: the search text grew) whose text holds `text` (any
    // case), wrapping round; false when none does.
    bool findNext(const QString& text, bool fromCurrent = false);
    // Writes the tape to `path` off the window's thread: CSV when `csv`,
    // plain text otherwise; a failure is shown in the window.
    void exportTo(const QString& path, bool csv);
    void clear();
    void setPrivate(bool on);

    // What the window last said (a refusal, an export failure), for tests.
    QString note() const;

private:
    void showMoment();
    void lineAdded();
    void say(const QString& text);

    CalculatorModel& model_;
    TapeListModel* lines_;
    QListView* list_;
    QLabel* moment_;
    QLabel* note_;
    QLineEdit* find_;
    QPushButton* private_;
    bool following_ = false; // the newest line made current by lineAdded
};

} // namespace vexor
