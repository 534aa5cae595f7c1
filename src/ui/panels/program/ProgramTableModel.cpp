// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/program/ProgramTableModel.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace vexor::program {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Pads to three digits, so 7 reads 007 as in the listing; a longer number is not cut.
QString lineNumber(int line) { return QStringLiteral("%1").arg(line, 3, 10, QLatin1Char('0')); }

} // namespace

ProgramTableModel::ProgramTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int ProgramTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size()) + 1;
}

int ProgramTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columnCount_; }

QVariant ProgramTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case markColumn: return QCoreApplication::translate("ProgramPanel", "Stop");
    case numberColumn: return QCoreApplication::translate("ProgramPanel", "Line");
    case codesColumn: return QCoreApplication::translate("ProgramPanel", "Keys");
    case mnemonicColumn: return QCoreApplication::translate("ProgramPanel", "Instruction");
    default: return {};
    }
}

Qt::ItemFlags ProgramTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == markColumn && index.row() > 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ProgramTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() > static_cast<int>(lines_.size())) return {};
    const int row = index.row();
    // Row n shows lines_[n - 1]. Row 0 has no entry, so line is null there and must be tested
    // before each use.
    const ProgramLine* line = row > 0 ? &lines_[static_cast<std::size_t>(row - 1)] : nullptr;
    const bool current = row == current_;
    const bool marked = breakpoints_.contains(row);
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case numberColumn: return line != nullptr ? fromUtf8(line->number) : QStringLiteral("000");
        case codesColumn: return line != nullptr ? fromUtf8(line->codes) : QString();
        case mnemonicColumn: return line != nullptr ? fromUtf8(line->mnemonic) : QStringLiteral("(top of memory)");
        default: return {};
        }
    case Qt::CheckStateRole:
        if (index.column() != markColumn || row == 0) return {};
        return marked ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole: {
        QFont font = QGuiApplication::font();
        if (line != nullptr && line->label) font.setBold(true);
        if (line != nullptr && line->target && index.column() == mnemonicColumn) font.setUnderline(true);
        if (index.column() == codesColumn || index.column() == numberColumn)
            font.setFamily(QStringLiteral("monospace"));
        return font;
    }
    case Qt::ForegroundRole:
        // The current row comes before the link colour, since its text is drawn on the highlight
        // background.
        if (current) return QGuiApplication::palette().brush(QPalette::HighlightedText);
        if (line != nullptr && line->target && index.column() == mnemonicColumn) {
            return QGuiApplication::palette().brush(QPalette::Link);
        }
        return {};
    case Qt::BackgroundRole:
        if (current) return QGuiApplication::palette().brush(QPalette::Highlight);
        if (line != nullptr && line->label) return QBrush(QColor(0xf2, 0xe8, 0xc8));
        return {};
    case Qt::ToolTipRole:
        if (line != nullptr && line->target && index.column() == mnemonicColumn) {
            return QCoreApplication::translate("ProgramPanel", "Goes to line %1").arg(lineNumber(*line->target));
        }
        return {};
    // Puts into words what the table shows by colour, font and check box, for example "current
    // line, stops here". A plain line gives an empty text.
    case Qt::AccessibleDescriptionRole: {
        QStringList parts;
        if (current) parts << QCoreApplication::translate("ProgramPanel", "current line");
        if (marked) parts << QCoreApplication::translate("ProgramPanel", "stops here");
        if (line != nullptr && line->label)
            parts << QCoreApplication::translate("ProgramPanel", "label, a subroutine starts here");
        if (line != nullptr && line->target)
            parts << QCoreApplication::translate("ProgramPanel", "goes to line %1").arg(lineNumber(*line->target));
        return parts.join(QStringLiteral(", "));
    }
    case TargetRole:
        // ProgramPanel follows any valid value as a link, so a line without a target must give an
        // invalid one.
        if (line != nullptr && line->target) return *line->target;
        return {};
    default: return {};
    }
}

bool ProgramTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != markColumn || role != Qt::CheckStateRole || index.row() == 0) {
        return false;
    }
    const bool on = value.toInt() == Qt::Checked;
    if (on) {
        breakpoints_.insert(index.row());
    } else {
        breakpoints_.erase(index.row());
    }
    // The whole row is announced because the accessible description of each of its cells mentions
    // the mark.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount_ - 1));
    // Called after the set has changed, as the panel's handler reads it back through
    // breakpoints().
    if (breakpointsChanged_) breakpointsChanged_();
    return true;
}

// Does not call the hook; only setData and update do. Marks past the end of the program are kept,
// though no row shows them.
void ProgramTableModel::setBreakpoints(std::set<int> lines) {
    beginResetModel();
    breakpoints_ = std::move(lines);
    endResetModel();
}

// Compares the new program with the old one in program_, so update must call it before storing the
// new one. True means that the marks changed and must be passed on; false leaves them at their
// line numbers.
bool ProgramTableModel::followEdit(const std::vector<Calculator::Instruction>& program) {
    // One line keyed in or deleted: the marks stay with their instructions.
    const std::size_t before = program_.size();
    const std::size_t after = program.size();
    // The sizes must differ by exactly one. Adding on either side avoids before - 1, which would
    // wrap round for an empty program.
    if (breakpoints_.empty() || (after != before + 1 && after + 1 != before)) return false;
    const std::size_t shorter = std::min(before, after);
    // Counts the equal instructions at the start, which makes it the index of the line added or
    // removed.
    std::size_t first = 0;
    while (first < shorter && program[first] == program_[first]) ++first;
    const bool inserted = after > before;
    const auto tail = [&](const std::vector<Calculator::Instruction>& longer,
                          const std::vector<Calculator::Instruction>& other) {
        // With that one instruction left out, the rest must match in content and length; otherwise
        // more than one line changed and the marks stay put.
        return std::equal(longer.begin() + static_cast<std::ptrdiff_t>(first) + 1, longer.end(),
                          other.begin() + static_cast<std::ptrdiff_t>(first), other.end());
    };
    if (!(inserted ? tail(program, program_) : tail(program_, program))) return false;
    const int line = static_cast<int>(first) + 1; // the line keyed in or deleted
    std::set<int> moved;
    for (int mark : breakpoints_) {
        if (mark < line) moved.insert(mark);
        else if (inserted) moved.insert(mark + 1);
        else if (mark > line) moved.insert(mark - 1);
    }
    if (moved == breakpoints_) return false;
    breakpoints_ = std::move(moved);
    return true;
}

// Returns whether the program or the current line changed, which ProgramPanel uses to decide on
// scrolling. A changed program resets the whole model, since one edit can shift the numbers and
// targets of other lines. A mere step of the program counter announces two rows, which keeps a
// running program cheap to follow.
bool ProgramTableModel::update(const Calculator& calculator) {
    // Keeps the current row inside the table whatever pc holds: in a program of 5 lines, 7 becomes
    // 5 and -1 becomes 0.
    const int current = std::clamp(calculator.pc, 0, static_cast<int>(calculator.program.size()));
    if (calculator.program != program_) {
        const bool marksMoved = followEdit(calculator.program);
        beginResetModel();
        program_ = calculator.program;
        lines_ = programLines(program_);
        current_ = current;
        endResetModel();
        // The hook waits until the reset is over, when program, lines and marks agree again.
        if (marksMoved && breakpointsChanged_) breakpointsChanged_();
        return true;
    }
    if (current == current_) return false;
    const int before = current_;
    current_ = current;
    // Both rows are announced: the old one loses its highlight and the new one gains it.
    emit dataChanged(index(before, 0), index(before, columnCount_ - 1));
    emit dataChanged(index(current, 0), index(current, columnCount_ - 1));
    return true;
}

} // namespace vexor::program
