// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/tape/TapeListModel.h"

#include <QCoreApplication>
#include <QDateTime>

namespace vexor {

namespace {

// Presents the tape's lines as list rows, reading each line straight from the tape when a view
// asks for it. Tape changes arrive through the observer set in the constructor and pass to
// changed(), which turns them into Qt's reset, remove and insert announcements. rows_ is the count
// told to views; after construction it moves only between those begin and end calls.
QString text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

} // namespace

TapeListModel::TapeListModel(Tape& tape, QObject* parent)
    : QAbstractListModel(parent), tape_(tape), rows_(static_cast<int>(tape.size())) {
    tape_.setObserver([this](const Tape::Change& change) { changed(change); });
}

// The observer captures this, so it is taken off before the model goes.
TapeListModel::~TapeListModel() { tape_.setObserver(nullptr); }

int TapeListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QVariant TapeListModel::data(const QModelIndex& index, int role) const {
    // Bounded by rows_, the count views have been told, and not by the tape's own size.
    if (!index.isValid() || index.row() >= rows_) return {};
    const TapeLine& line = tape_.line(static_cast<std::size_t>(index.row()));
    const bool marker = line.kind == TapeLine::Kind::marker;
    switch (role) {
    case Qt::DisplayRole:
        if (marker) return QStringLiteral("# ") + text(line.instruction);
        return text(instructionWithSteps(line)) + QStringLiteral("   ") + text(line.x);
    case Qt::AccessibleTextRole:
        if (marker) return QCoreApplication::translate("TapeListModel", "Marker: %1").arg(text(line.instruction));
        return text(instructionWithSteps(line)) + QStringLiteral(", X ") + text(line.x);
    case Qt::ToolTipRole: return QDateTime::fromMSecsSinceEpoch(line.time).toString(Qt::ISODate);
    case instructionRole: return text(line.instruction);
    case xRole: return text(line.x);
    case fullXRole: return text(line.fullX);
    case timeRole: return QVariant::fromValue<qint64>(line.time);
    case markerRole: return marker;
    default: return {};
    }
}

void TapeListModel::changed(const Tape::Change& change) {
    if (change.reset) {
        beginResetModel();
        rows_ = static_cast<int>(tape_.size());
        endResetModel();
        return;
    }
    // Drops come first so that rows_ is the right insertion point: with 5 rows, 1 dropped and 2
    // added, row 0 goes, then rows 4 to 5 come in.
    if (change.droppedFront > 0) {
        beginRemoveRows({}, 0, static_cast<int>(change.droppedFront) - 1);
        rows_ -= static_cast<int>(change.droppedFront);
        endRemoveRows();
    }
    if (change.added > 0) {
        beginInsertRows({}, rows_, rows_ + static_cast<int>(change.added) - 1);
        rows_ += static_cast<int>(change.added);
        endInsertRows();
    }
}

} // namespace vexor
