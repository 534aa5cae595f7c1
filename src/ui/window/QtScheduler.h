#pragma once

#include "model/Scheduler.h"

#include <QObject>

#include <chrono>
#include <unordered_map>

class QTimer;

namespace vexor {

// The model's scheduler on the Qt event loop of the thread that creates it:
// one single-shot precise timer per pending callback, deleted when it fires
// or is cancelled, and a steady clock. A callback never runs from inside
// `schedule`; a zero delay runs it when the event loop is next free. Timers
// that fall due together fire in the order they were started. Destroying the
// scheduler drops every pending callback.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    QtScheduler(const QtScheduler&) = delete;
    QtScheduler& operator=(const QtScheduler&) = delete;

    Duration now() const override;
    Id schedule(Duration delay, Callback callback) override;
    void cancel(Id id) noexcept override;

    // The number of callbacks waiting to run.
    std::size_t pending() const noexcept { return timers_.size(); }

private:
    void fire(Id id);

    QObject context_; // parent of the timers; deletes what is left
    Id lastId_ = 0;
    std::unordered_map<Id, QTimer*> timers_;
};

} // namespace vexor
