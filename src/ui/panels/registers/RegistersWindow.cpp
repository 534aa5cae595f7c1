// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/registers/RegistersWindow.h"

#include "ui/panels/registers/RegisterTable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vexor {

namespace {

// The table view with Ctrl+C copying whole rows: the item view's own copy
// takes only the current cell.
class FactsView : public QTableView {
public:
    // The view gets the copy action as a callback and so needs to know nothing of the window that
    // owns it.
    FactsView(QWidget* parent, std::function<void()> copy) : QTableView(parent), copy_(std::move(copy)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // matches() follows the platform's own copy keys, such as Cmd+C on macOS. The early return
        // matters, since the base class would then put just the current cell on the clipboard.
        if (event->matches(QKeySequence::Copy)) {
            copy_();
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    std::function<void()> copy_;
};

} // namespace

// Table, view and timer are children of the window and are deleted with it; Qt::Window keeps it a
// separate window although it has a parent. The model is held by reference and must outlive the
// window.
RegistersWindow::RegistersWindow(const CalculatorModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), table_(new RegisterTable(this)),
      view_(new FactsView(this, [this] { copySelection(); })), frame_(new QTimer(this)) {
    setObjectName(QStringLiteral("registersWindow"));
    setWindowTitle(
        QCoreApplication::translate("RegistersWindow", "Registers")); // the window system adds the application's name
    setAccessibleName(QCoreApplication::translate("RegistersWindow", "Registers"));
    resize(340, 560);

    view_->setObjectName(QStringLiteral("registersTable"));
    view_->setAccessibleName(QCoreApplication::translate("RegistersWindow", "Registers"));
    view_->setAccessibleDescription(QCoreApplication::translate(
        "RegistersWindow",
        "Every register of the calculator with its value; read-only, Ctrl+C copies the selected rows"));
    view_->setModel(table_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setAlternatingRowColors(true);
    view_->verticalHeader()->hide();
    // One line of text a row, so that a screenful holds the stack and most registers.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    view_->horizontalHeader()->setStretchLastSection(true);
    // Tab moves on to the next control instead of from cell to cell, so keyboard users are not
    // held in the table.
    view_->setTabKeyNavigation(false);

    auto* copy = new QAction(QCoreApplication::translate("RegistersWindow", "Copy"), view_);
    // Shown beside the entry; the view carries the keys out itself.
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, this, [this] { copySelection(); });
    view_->addAction(copy);
    // The context menu is made from the view's own actions, so adding the copy action above is
    // what fills it.
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    // The timer fires once for each start, so an idle calculator causes no refreshes.
    frame_->setSingleShot(true);
    frame_->setInterval(kFrame);
    QObject::connect(frame_, &QTimer::timeout, this, [this] { refresh(); });
}

void RegistersWindow::modelChanged() {
    // A running timer is left alone, since restarting it would put the refresh off for as long as
    // changes keep coming. Changes at 0, 5 and 10 ms thus share one refresh at about 16 ms.
    // Changes while hidden are dropped, as showEvent reads the facts again.
    if (!isVisible() || frame_->isActive()) return;
    frame_->start();
}

bool RegistersWindow::refreshPending() const { return frame_->isActive(); }

void RegistersWindow::refresh() {
    // A direct call, as from showEvent, also cancels a refresh still waiting, which would read the
    // facts a second time.
    frame_->stop();
    ++refreshes_;
    table_->setFacts(registerFacts(model_.calculator(), MatrixElements::listed));
}

QString RegistersWindow::selectionText() const {
    QModelIndexList rows = view_->selectionModel()->selectedRows();
    // The selection model does not promise table order. Sorted, row 2 is copied before row 7 even
    // if 7 was selected first.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex& row : rows) {
        text +=
            QString::fromStdString(factLine(table_->facts()[static_cast<std::size_t>(row.row())])) + QLatin1Char('\n');
    }
    return text;
}

void RegistersWindow::copySelection() const {
    const QString text = selectionText();
    // With nothing selected the clipboard keeps what it held.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void RegistersWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void RegistersWindow::closeEvent(QCloseEvent* event) {
    // In RegistersMenu this callback unchecks the entry and so hides the window before the base
    // class takes the event. Closing does not delete the window, as delete-on-close is not set
    // here, so the menu can show the same one again.
    if (closed_) closed_();
    QWidget::closeEvent(event);
}

} // namespace vexor
