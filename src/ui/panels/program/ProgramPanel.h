// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalculatorModel.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QSettings;
class QTableView;
class QTimer;

namespace vexor::program {

class ProgramTableModel;

// The program view: a window of its own beside the face (the window system
// places it) with program memory as a table (ProgramTableModel), live, and a
// line to type instructions into.
// - The model's changes reach it through modelChanged, which only starts a
//   frame timer: the table follows at most once a frame, however often a
//   running program notifies.
// - In program mode a click on a line goes to it (GTO CHS nnn), a click on
//   a link goes to its label's line, Delete removes the current line (the
//   back-arrow), and a typed line (TypedLine.h) is keyed after the current
//   line; each is one keystroke of the calculator's history. A line the
//   calculator cannot take is refused with the importer's reason, shown
//   under the table.
// - The "Stop" check boxes are breakpoints: a run stops before a marked line
//   (CalculatorModel::setStopBefore) while the view is shown. They are kept in the settings file
//   given (the "programView" group), never in the calculator.
class ProgramPanel : public QWidget {
public:
    static constexpr std::chrono::milliseconds kFrame{16};

    ProgramPanel(CalculatorModel& model, const QString& settingsFile, QWidget* parent = nullptr);
    ~ProgramPanel() override;

    // The model changed: the table follows at the next frame.
    void modelChanged();
    // Brings the table up to date now (the frame timer's work).
    void refresh();

    // Types `text` as the line edit's Enter would; the refusal, or empty.
    QString typeLine(const QString& text);
    void deleteCurrentLine();
    void goToRow(int row);

    ProgramTableModel& table() const { return *table_; }
    QTableView* view() const { return view_; }
    QLineEdit* entry() const { return entry_; }
    QString message() const;
    int refreshCount() const { return refreshes_; }

    // Called when the user closes the window (not when quitting closes it).
    void setClosed(std::function<void()> closed) { closed_ = std::move(closed); }

    // Whether the panel was shown when the application last ended.
    static bool wasShown(const QString& settingsFile);
    static void rememberShown(const QString& settingsFile, bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void breakpointsChanged();
    // Hands the marks to the model's run (only while the view is shown).
    void applyStops();
    void clicked(const QModelIndex& index);
    void tapKeys(const std::vector<Key>& keys);
    QString refusalNow() const;

    CalculatorModel& model_;
    QString settingsFile_;
    ProgramTableModel* table_ = nullptr;
    QTableView* view_ = nullptr;
    QLineEdit* entry_ = nullptr;
    QLabel* message_ = nullptr;
    QTimer* frame_ = nullptr;
    int refreshes_ = 0;
    std::function<void()> closed_;
};

} // namespace vexor::program
