// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/tape/TapeStore.h"

#include "persistence/DocumentFile.h"
#include "persistence/RefusedDocument.h"
#include "persistence/TapeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdio>

namespace vexor {

// Loads the tape from its file at the start, then saves it from a timer whenever its revision has
// moved. A file refused for its size, its decoding or its lines is set aside and explained through
// notice_. saveNow() takes a snapshot on the calling thread and hands it to a one-thread pool, so
// writes land in the order they were taken. An empty path_ means that saving is off for this
// session.
TapeStore::TapeStore(const QString& folder, Tape& tape) : tape_(tape), path_(pathIn(folder)) {
    tape_.setClock([] { return QDateTime::currentMSecsSinceEpoch(); });
    pool_.setMaxThreadCount(1); // one write at a time, in order
    QFile file(path_);
    if (file.exists()) {
        QString why;
        if (!file.open(QIODevice::ReadOnly)) {
            why = QCoreApplication::translate("TapeStore", "it could not be opened");
        } else if (file.size() > static_cast<qint64>(kTapeDocumentLimit)) {
            why = QCoreApplication::translate("TapeStore", "it is larger than any tape");
        } else {
            // Reached only once the size is within the limit, so an oversized file is not read
            // into memory.
            const QByteArray bytes = file.readAll();
            file.close();
            try {
                if (!tape_.restore(decodeTape(std::string_view(bytes.constData(), bytes.size())))) {
                    why = QCoreApplication::translate("TapeStore", "its lines do not hold together");
                }
            } catch (const TapeDecodingError& e) {
                why = QString::fromStdString(e.what());
            }
        }
        if (!why.isEmpty()) {
            try {
                const std::string aside =
                    setAsideRefusedDocument(path_.toStdString(), std::chrono::system_clock::now());
                notice_ = QCoreApplication::translate(
                              "TapeStore", "The tape from the last session could not be read (%1). It was kept as %2, "
                                           "and a new tape was started.")
                              .arg(why, QFileInfo(QString::fromStdString(aside)).fileName());
            } catch (const DocumentFileError& e) {
                std::fprintf(stderr, "vexor: the tape file could not be set aside: %s\n", e.what());
                notice_ = QCoreApplication::translate(
                              "TapeStore", "The tape from the last session could not be read (%1), nor moved aside; a "
                                           "new tape was started, and it will not be kept.")
                              .arg(why);
                // With no path saveNow() returns at once, so the file that could not be moved is
                // not overwritten.
                path_.clear();
            }
        }
    }
    // Read after the restore, so a tape just loaded does not count as changed and is not written
    // back.
    savedRevision_ = tape_.revision();
    timer_.setInterval(kSaveIntervalMs);
    QObject::connect(&timer_, &QTimer::timeout, this, &TapeStore::saveNow);
    timer_.start();
}

TapeStore::~TapeStore() {
    timer_.stop();
    // The last job must be queued before the wait, or the wait would not cover the final changes.
    saveNow();
    pool_.waitForDone();
}

QString TapeStore::pathIn(const QString& folder) { return QDir(folder).filePath(QStringLiteral("tape.json")); }

void TapeStore::saveNow() {
    if (path_.isEmpty() || tape_.revision() == savedRevision_) return;
    savedRevision_ = tape_.revision();
    Tape::Saved kept = tape_.saved();
    const std::string path = path_.toStdString();
    // The job holds its own path and snapshot and no pointer to the store or the tape, which may
    // go on changing while it writes.
    pool_.start([kept = std::move(kept), path] {
        try {
            QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
            writeDocumentFile(path, encodeTape(kept));
        } catch (const std::exception& e) {
            // The calculator's own saves report a full disk; the tape says so in the log.
            std::fprintf(stderr, "vexor: the tape was not saved: %s\n", e.what());
        }
    });
}

} // namespace vexor
