#include "persistence/StateWriter.h"

#include "persistence/DocumentFile.h"
#include "persistence/StateCodec.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace vexor {

StateWriter::StateWriter(std::string path, Report report, WriteFunction write)
    : path_(std::move(path)), report_(std::move(report)),
      write_(write ? std::move(write) : WriteFunction([](const std::string& p, std::string_view document) {
          writeDocumentFile(p, document);
      })),
      thread_([this] { run(); }) {}

StateWriter::~StateWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StateWriter::handOver(const Calculator& calculator) {
    {
        std::lock_guard lock(mutex_);
        pending_ = calculator;
        hasPending_ = true;
    }
    wake_.notify_one();
}

void StateWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !hasPending_ && !busy_; });
}

std::uint64_t StateWriter::documentsWritten() const {
    std::lock_guard lock(mutex_);
    return written_;
}

std::uint64_t StateWriter::statesTaken() const {
    std::lock_guard lock(mutex_);
    return taken_;
}

void StateWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return hasPending_ || stopping_; });
        if (!hasPending_) return; // stopping, and everything is written
        // The swap leaves the old state's storage in the slot, for the next
        // handover to fill without allocating.
        std::swap(pending_, takenState_);
        hasPending_ = false;
        busy_ = true;
        ++taken_;
        lock.unlock();
        writeTaken();
        lock.lock();
        busy_ = false;
        if (!hasPending_) idle_.notify_all();
    }
}

void StateWriter::writeTaken() {
    std::optional<std::string> failure;
    try {
        std::string document = encodeState(takenState_);
        if (document == lastWritten_) return;
        write_(path_, document);
        lastWritten_ = std::move(document);
        std::lock_guard lock(mutex_);
        ++written_;
    } catch (const DocumentFileError& e) {
        failure = e.what();
    } catch (...) {
        // Anything else (memory, a fault in the encoder) is a failed save
        // too: the thread goes on, and the next state is tried afresh. The
        // library's words go to the log, not to the person.
        failure = "an unexpected fault stopped the save";
        logUnexpected();
    }
    const bool failing = failure.has_value();
    if (failing != failing_) {
        failing_ = failing;
        if (report_) {
            try {
                report_(failure);
            } catch (...) {
                logUnexpected(); // the report is lost, the writer keeps running
            }
        }
    }
}

void StateWriter::logUnexpected() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexor: saving the calculator failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "vexor: saving the calculator failed: an unknown exception\n");
    }
}

} // namespace vexor
