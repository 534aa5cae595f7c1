#include "persistence/StateWriter.h"

#include "persistence/DocumentFile.h"
#include "persistence/StateCodec.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace vexor {

StateWriter::StateWriter(std::string path, Report report, WriteFunction write, std::chrono::milliseconds gather)
    : path_(std::move(path)), report_(std::move(report)),
      write_(write ? std::move(write) : WriteFunction([](const std::string& p, std::string_view document) {
          writeDocumentFile(p, document);
      })),
      gather_(std::max(gather, std::chrono::milliseconds(1))), thread_([this] { run(); }) {}

StateWriter::~StateWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StateWriter::handOver(const Calculator& calculator) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = calculator;
        hasPending_ = true;
        // A gathering writer takes the state at its next tick: waking it
        // would cost this thread a system call for nothing.
        if (asleep_) {
            asleep_ = false;
            wake = true;
            ++wakeUps_;
        }
    }
    if (wake) wake_.notify_one();
}

void StateWriter::flush() {
    std::unique_lock lock(mutex_);
    if (!hasPending_ && !busy_) return;
    flushing_ = true; // the writer takes it with the state
    wake_.notify_one();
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

std::uint64_t StateWriter::wakeUps() const {
    std::lock_guard lock(mutex_);
    return wakeUps_;
}

void StateWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        asleep_ = true;
        wake_.wait(lock, [this] { return hasPending_ || stopping_; });
        asleep_ = false;
        if (!hasPending_) return; // stopping, and everything is written
        gather(lock);
    }
}

void StateWriter::gather(std::unique_lock<std::mutex>& lock) {
    // Ticks on a fixed grid from the handover that woke the writer, so that
    // a slow write does not push the next one further back.
    const auto now = [] { return std::chrono::steady_clock::now(); };
    auto due = now() + gather_;
    auto lastTaken = now();
    for (;;) {
        wake_.wait_until(lock, due, [this] { return stopping_ || flushing_; });
        flushing_ = false;
        if (hasPending_) {
            // The swap leaves the old state's storage in the slot, for the
            // next handover to fill without allocating.
            std::swap(pending_, takenState_);
            hasPending_ = false;
            busy_ = true;
            ++taken_;
            lock.unlock();
            writeTaken();
            lock.lock();
            busy_ = false;
            if (!hasPending_) idle_.notify_all();
            lastTaken = now();
        } else if (stopping_ || now() - lastTaken >= kStayAwake) {
            return; // a quiet spell: back to sleep, and the next handover wakes the writer
        }
        due = std::max(due + gather_, now());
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
