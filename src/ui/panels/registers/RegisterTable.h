// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RegisterFacts.h"

#include <QAbstractTableModel>

#include <vector>

namespace vexor {

// The register facts (engine/RegisterFacts.h, matrix elements listed) as a
// read-only table of two columns, "Register" and "Value", one row per fact.
class RegisterTable : public QAbstractTableModel {
public:
    explicit RegisterTable(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Takes the facts of a newer state. Rows whose names stay the same only
    // announce the values that changed, so that a view keeps its selection
    // and scroll position; a different set of rows resets the table.
    void setFacts(std::vector<RegisterFact> facts);
    const std::vector<RegisterFact>& facts() const noexcept { return facts_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<RegisterFact> facts_;
};

} // namespace vexor
