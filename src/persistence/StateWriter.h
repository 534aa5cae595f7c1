#pragma once

#include "engine/Calculator.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace vexor {

// Writes the calculator's state to its document file on a thread of its own,
// so that the thread that hands the states over never waits for encoding or
// for the disk.
//
// Handing over copies the calculator into one slot (reusing its storage, so
// a handover after the first allocates nothing); the writer takes the newest
// state, encodes it and, unless the document is the one it last wrote, writes
// it atomically (writeDocumentFile). A state superseded before the writer
// took it is skipped.
//
// Gathering. The writer does not wake for every handover: the first one after
// a quiet spell wakes it, and from then on it takes the newest state once per
// `gather` (kGather, 30 ms) on its own timer, for as long as states keep
// coming; a quiet spell (kStayAwake, a second with none) sends it back to
// sleep. Typing, even slow typing, thus costs the handing thread a copy and
// no wake-up, and the file is at most one period plus one write behind the
// newest state: a kill at any moment leaves a
// complete document, the newest or one at most that much older. flush() and
// the destructor write the newest state at once, without waiting for the
// timer.
//
// Outcome. `report` is called on the writer's thread when an episode of
// failed saves begins (with the reason) and when a save succeeds again
// after one (with nothing): once per episode, never once per failed write.
// A failed document is not remembered as written, so the next handover
// retries it even when unchanged.
//
// Nothing thrown on the writer's thread ends the process: a fault other than
// the file's (memory, a fault in the encoder) is reported like a failed save,
// with its details on stderr, and the writer goes on with the next state.
class StateWriter {
public:
    using Report = std::function<void(const std::optional<std::string>& failure)>;
    // How a document reaches the disk; writeDocumentFile unless a test
    // injects another. Throws DocumentFileError on failure.
    using WriteFunction = std::function<void(const std::string& path, std::string_view document)>;

    // How long states are gathered before the newest is written.
    static constexpr std::chrono::milliseconds kGather{30};
    // How long the writer keeps ticking with nothing handed over before it
    // sleeps until the next handover.
    static constexpr std::chrono::milliseconds kStayAwake{1000};

    explicit StateWriter(std::string path, Report report = {}, WriteFunction write = {},
                         std::chrono::milliseconds gather = kGather);
    // Writes the newest state handed over, then ends the thread.
    ~StateWriter();
    StateWriter(const StateWriter&) = delete;
    StateWriter& operator=(const StateWriter&) = delete;

    // Hands over the newest state. Never blocks on the disk: it waits at most
    // for the writer to finish taking the previous state out of the slot.
    // Wakes the writer only when it sleeps.
    void handOver(const Calculator& calculator);

    // Writes the newest state now, without waiting for the timer, and waits
    // until every state handed over so far has been written (or has failed
    // to be).
    void flush();

    const std::string& path() const noexcept { return path_; }

    // Counts, for tests and benchmarks: documents written to disk, and
    // states the writer took (written, unchanged or failed).
    std::uint64_t documentsWritten() const;
    std::uint64_t statesTaken() const;
    // Handovers that had to wake the writer.
    std::uint64_t wakeUps() const;

private:
    void run();
    // Takes the newest state once a period while states keep coming; returns
    // after a quiet spell, or when stopping with nothing left. Called and
    // returns with mutex_ held.
    void gather(std::unique_lock<std::mutex>& lock);
    void writeTaken();
    // Logs the exception being handled.
    static void logUnexpected() noexcept;

    const std::string path_;
    const Report report_;
    const WriteFunction write_;
    const std::chrono::milliseconds gather_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Calculator pending_;      // guarded by mutex_
    bool hasPending_ = false; // guarded by mutex_
    bool busy_ = false;       // guarded by mutex_
    bool stopping_ = false;   // guarded by mutex_
    bool asleep_ = true;      // guarded by mutex_: waiting for a handover, no timer
    bool flushing_ = false;   // guarded by mutex_: a flush() waits for the writer
    std::uint64_t written_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t wakeUps_ = 0;

    // The writer thread's own.
    Calculator takenState_;
    std::string lastWritten_;
    bool failing_ = false;

    std::thread thread_; // last: starts once everything above exists
};

} // namespace vexor
