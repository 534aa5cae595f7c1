// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CalculatorModel.h"

#include <QWidget>

#include <chrono>
#include <functional>

class QTableView;
class QTimer;

namespace vexor {

class RegisterTable;

// The registers window: a top-level window of its own (placed by the window
// system, never by the application) with the table of every register fact
// of the live calculator. Read-only; Ctrl+C and the table's "Copy" entry
// copy the selected rows as lines of name, tab and value, as
// vexor-cli --registers prints them.
//
// modelChanged() is called from the model's observer. The table follows at
// most once a frame (kFrame): a running program notifies after every slice,
// and the facts are read only when the frame's timer falls due, and only
// while the window is shown. Showing the window reads them at once.
class RegistersWindow : public QWidget {
public:
    static constexpr std::chrono::milliseconds kFrame{16};

    // `parent` owns the window; the window does not take its position from it.
    RegistersWindow(const CalculatorModel& model, QWidget* parent);

    void modelChanged();
    // Reads the facts now (also done by the frame's timer).
    void refresh();

    // The user closed the window (its close button, the window system).
    void setOnClosed(std::function<void()> closed) { closed_ = std::move(closed); }

    // Copies the selected rows to the clipboard (nothing when none is).
    void copySelection() const;
    QString selectionText() const;

    QTableView* table() const { return view_; }
    const RegisterTable& facts() const { return *table_; }
    bool refreshPending() const;
    int refreshCount() const { return refreshes_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const CalculatorModel& model_;
    RegisterTable* table_;
    QTableView* view_;
    QTimer* frame_;
    int refreshes_ = 0;
    std::function<void()> closed_;
};

} // namespace vexor
