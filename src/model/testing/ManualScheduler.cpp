/*
 * Waiting callbacks sit in a map ordered by due time and id, while a second map gives the due time
 * for an id, so that a cancel can rebuild the key.
 */
#include "model/testing/ManualScheduler.h"

#include <algorithm>

namespace vexor {

Scheduler::Id ManualScheduler::schedule(Duration delay, Callback callback) {
    const Id id = ++lastId_;
    const Duration due = now_ + std::max(delay, Duration::zero());
    queue_.emplace(Slot{due, id}, std::move(callback));
    dueOf_.emplace(id, due);
    return id;
}

void ManualScheduler::cancel(Id id) noexcept {
    const auto found = dueOf_.find(id);
    if (found == dueOf_.end()) return;
    queue_.erase(Slot{found->second, id});
    dueOf_.erase(found);
}

void ManualScheduler::advance(Duration step) {
    const Duration end = now_ + std::max(step, Duration::zero());
    // Reads the queue afresh each round: in a step of 10, a callback at 4 scheduling a delay of 6
    // still gets it run at 10.
    while (!queue_.empty() && queue_.begin()->first.first <= end) {
        auto first = queue_.begin();
        now_ = first->first.first;
        // Moved out and erased from both maps before the call, so the callback may cancel its own
        // id harmlessly.
        Callback callback = std::move(first->second);
        dueOf_.erase(first->first.second);
        queue_.erase(first);
        callback();
    }
    now_ = end;
}

Scheduler::Duration ManualScheduler::nextDue() const noexcept {
    // Zero would mean a callback due now.
    if (queue_.empty()) return Duration{-1};
    return queue_.begin()->first.first - now_;
}

} // namespace vexor
