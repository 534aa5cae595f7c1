#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace vexor {

// The model's only source of time: a monotonic clock and one-shot delayed
// callbacks on the thread that owns the model. Everything the calculator does
// over time (the release after a tap, SST/BST auto-repeat, running a program
// in slices, the PSE pause, the flashing running indicator, the blinking
// display) is written against this interface, so that the desktop application
// drives it from its event loop, tests advance virtual time exactly, and a
// headless runner can do without it.
//
// Contract of an implementation:
// - `now` never goes backwards. Its origin is arbitrary; only differences
//   between two readings mean anything.
// - `schedule` never calls the callback from inside itself. The callback runs
//   once, on the model's thread, no earlier than `delay` after the call (a
//   zero delay: as soon as the thread is free). Callbacks that fall due at the
//   same instant run in the order they were scheduled.
// - `cancel` of a pending callback keeps it from running. Cancelling an id
//   that has already run, was already cancelled, or was never handed out does
//   nothing. An implementation that cannot withdraw a callback already queued
//   may still run it: the model protects itself (every callback holds the
//   model weakly and carries the generation of its task), so such a late
//   callback finds its task gone and does nothing.
// - A callback may schedule and cancel other callbacks, and may cancel its
//   own id (which then does nothing).
// - Ids are never reused during the life of the scheduler.
//
// The desktop application's implementation keeps one single-shot precise
// QTimer per pending id and deletes it on cancel; `now` reads a steady
// clock. The model shares ownership of its scheduler and cancels its pending
// callbacks when it is destroyed.
class Scheduler {
public:
    using Duration = std::chrono::nanoseconds;
    using Id = std::uint64_t;
    using Callback = std::function<void()>;

    virtual ~Scheduler() = default;

    // The monotonic time.
    virtual Duration now() const = 0;

    // Runs `callback` once after `delay` (a negative delay counts as zero).
    virtual Id schedule(Duration delay, Callback callback) = 0;

    // Withdraws a pending callback; does nothing for any other id.
    virtual void cancel(Id id) noexcept = 0;
};

} // namespace vexor
