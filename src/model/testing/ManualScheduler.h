#pragma once

#include "model/Scheduler.h"

#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>

namespace vexor {

// A scheduler on virtual time: nothing happens until the owner advances the
// clock, and then every callback falls due at exactly its instant, in order
// of due time and, at the same instant, in order of scheduling. Callbacks
// scheduled by a callback run in the same advance when they fall due within
// it. Used by tests (a 1 s pause takes no real time and is observed at its
// exact instant) and by tools that replay a timed session.
class ManualScheduler final : public Scheduler {
public:
    Duration now() const override { return now_; }
    Id schedule(Duration delay, Callback callback) override;
    void cancel(Id id) noexcept override;

    // Moves the clock forward by `step` (a negative step counts as zero),
    // running each callback that falls due on the way at its own instant; the
    // clock then stands at the end of the step.
    void advance(Duration step);

    // Runs the callbacks due at the current instant (zero-delay ones) without
    // moving the clock.
    void runDue() { advance(Duration::zero()); }

    // The number of callbacks waiting to run.
    std::size_t pending() const noexcept { return queue_.size(); }

    // The delay until the earliest pending callback, or a negative duration
    // when nothing is pending.
    Duration nextDue() const noexcept;

private:
    using Slot = std::pair<Duration, Id>; // due time, then scheduling order
    Duration now_{};
    Id lastId_ = 0;
    std::map<Slot, Callback> queue_;
    std::unordered_map<Id, Duration> dueOf_;
};

} // namespace vexor
