// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Calculator.h"
#include "ui/panels/program/ProgramLines.h"

#include <QAbstractTableModel>

#include <functional>
#include <set>
#include <vector>

namespace vexor::program {

// Program memory as a table: row 0 is line 000 (the top of memory), row n
// line n. Columns: the breakpoint (a check box), the line number, the key
// codes and the mnemonic, as the listing writes them. The current line is
// highlighted, LBL lines set apart in bold, and the mnemonic of a GTO or GSB
// with a label in memory shown as a link (its target in TargetRole).
// Checking a line's breakpoint changes only this table's set of marks; a
// line keyed in or deleted before a mark moves it with its instruction (a
// deleted marked line takes its mark along).
class ProgramTableModel : public QAbstractTableModel {
public:
    enum Column { markColumn, numberColumn, codesColumn, mnemonicColumn, columnCount_ };
    static constexpr int TargetRole = Qt::UserRole + 1; // the row a link goes to

    explicit ProgramTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Brings the table up to date with the calculator: the lines when the
    // program changed, otherwise only the rows of the old and new current
    // line. True when anything changed.
    bool update(const Calculator& calculator);

    int currentRow() const { return current_; }
    const std::vector<ProgramLine>& lines() const { return lines_; }

    const std::set<int>& breakpoints() const { return breakpoints_; }
    void setBreakpoints(std::set<int> lines);
    // Called after the user marks or unmarks a line.
    void setBreakpointsChanged(std::function<void()> changed) { breakpointsChanged_ = std::move(changed); }

private:
    // Moves the marks after a single line keyed in or deleted; true when
    // they moved.
    bool followEdit(const std::vector<Calculator::Instruction>& program);

    std::vector<Calculator::Instruction> program_;
    std::vector<ProgramLine> lines_;
    std::set<int> breakpoints_;
    std::function<void()> breakpointsChanged_;
    int current_ = 0;
};

} // namespace vexor::program
