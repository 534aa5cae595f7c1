// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Tape.h"

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <cstdint>

namespace vexor {

// Where the tape is kept: "tape.json" beside the calculator's file. Read
// once when made; a tape file that cannot be read is set aside (as the
// calculator's refused documents are) and a new tape starts, with one
// notice saying so. Afterwards the tape is written, when it has changed, at
// most every kSaveInterval and when the store goes: the lines are taken on
// the window's thread (the whole states are shared, not copied), encoded
// and written on a worker of its own, atomically. The lines get their time
// from the system clock.
class TapeStore : public QObject {
public:
    static constexpr int kSaveIntervalMs = 2000;

    TapeStore(const QString& folder, Tape& tape);
    // Writes what changed since the last save and waits for it.
    ~TapeStore() override;

    static QString pathIn(const QString& folder);
    // What the user should be told about the kept tape; empty when all went well.
    const QString& notice() const { return notice_; }
    // Hands the tape to the worker now when it changed since the last time.
    void saveNow();
    // Waits for the worker (tests).
    void flush() { pool_.waitForDone(); }

private:
    Tape& tape_;
    QString path_;
    QString notice_;
    QThreadPool pool_;
    QTimer timer_;
    std::uint64_t savedRevision_ = 0;
};

} // namespace vexor
