// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/registers/RegisterTable.h"

#include <QCoreApplication>
#include <QFont>

namespace vexor {

namespace {

// Serves the register facts to a view as two read-only columns. New facts enter through setFacts,
// which compares names and groups with the rows it holds: a difference resets the table, otherwise
// one range of changed values is announced. The other methods read the stored facts directly, so
// the signals must match each replacement.
bool sameRows(const std::vector<RegisterFact>& a, const std::vector<RegisterFact>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].group != b[i].group) return false;
    }
    return true;
}

} // namespace

void RegisterTable::setFacts(std::vector<RegisterFact> facts) {
    if (!sameRows(facts_, facts)) {
        // The number of rows may change, so the replacement has to lie between the begin and end
        // calls; views drop their indexes and selection here.
        beginResetModel();
        facts_ = std::move(facts);
        endResetModel();
        return;
    }
    // The range starts inverted, so it stays empty when no value differs. Changes in rows 2 and 5
    // widen it to 2 through 5, the unchanged rows between included.
    std::size_t first = facts.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < facts.size(); ++i) {
        if (facts[i].value == facts_[i].value) continue;
        first = std::min(first, i);
        last = i;
    }
    // Replaced before the signal, because views answer dataChanged by reading data().
    facts_ = std::move(facts);
    // With no rows at all first and last are both 0 and pass the first test; the second one stops
    // that case.
    if (first <= last && first < facts_.size()) {
        emit dataChanged(index(static_cast<int>(first), 1), index(static_cast<int>(last), 1));
    }
}

int RegisterTable::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(facts_.size());
}

int RegisterTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant RegisterTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= static_cast<int>(facts_.size())) return {};
    const RegisterFact& fact = facts_[static_cast<std::size_t>(index.row())];
    const QString name = QString::fromStdString(fact.name);
    const QString value = QString::fromStdString(fact.value);
    switch (role) {
    case Qt::DisplayRole: return index.column() == 0 ? name : value;
    // A screen reader moving along the values hears which register each is.
    case Qt::AccessibleTextRole:
        // A blank cell would be silent, so an empty value is spoken as "none": a row named "R1"
        // without a value reads "R1: none".
        return index.column() == 0 ? name
                                   : name + QStringLiteral(": ") + (value.isEmpty() ? QStringLiteral("none") : value);
    case Qt::FontRole:
        // Names outside the element group are bold, which sets the listed matrix elements apart
        // from them.
        if (index.column() == 0 && fact.group != RegisterFact::Group::element) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(index.column() == 1 ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant RegisterTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QCoreApplication::translate("RegistersWindow", "Register")
                        : QCoreApplication::translate("RegistersWindow", "Value");
}

Qt::ItemFlags RegisterTable::flags(const QModelIndex& index) const {
    // Selectable for copying, never editable: values change on the calculator.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace vexor
