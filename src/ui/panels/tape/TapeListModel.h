// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Tape.h"

#include <QAbstractListModel>

namespace vexor {

// The tape's lines for a list view, kept in step through the tape's
// observer: one row per line, its text "instruction    X" (the display
// role), the instruction, the X and the full X in their own roles.
class TapeListModel : public QAbstractListModel {
public:
    enum Role { instructionRole = Qt::UserRole + 1, xRole, fullXRole, timeRole, markerRole };

    // Takes the tape's observer for as long as it lives.
    TapeListModel(Tape& tape, QObject* parent = nullptr);
    ~TapeListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Called by the tape: rows dropped at the top, added at the bottom.
    void changed(const Tape::Change& change);

private:
    Tape& tape_;
    int rows_ = 0; // the rows the view knows of
};

} // namespace vexor
