#include "ui/window/QtScheduler.h"

#include <QTimer>

#include <algorithm>

namespace vexor {

QtScheduler::QtScheduler() = default;

QtScheduler::~QtScheduler() {
    for (auto& [id, timer] : timers_) timer->stop();
    timers_.clear(); // the timers themselves go with context_
}

Scheduler::Duration QtScheduler::now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

Scheduler::Id QtScheduler::schedule(Duration delay, Callback callback) {
    const Id id = ++lastId_;
    // Qt timers count whole milliseconds; rounding up keeps "no earlier
    // than the delay".
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(std::max(delay, Duration::zero()));
    auto* timer = new QTimer(&context_);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timers_.emplace(id, timer);
    QObject::connect(timer, &QTimer::timeout, &context_, [this, id, callback = std::move(callback)] {
        fire(id);
        callback();
    });
    timer->start(ms);
    return id;
}

void QtScheduler::fire(Id id) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    found->second->deleteLater(); // the running slot still belongs to it
    timers_.erase(found);
}

void QtScheduler::cancel(Id id) noexcept {
    const auto found = timers_.find(id);
    if (found == timers_.end()) return;
    found->second->stop();
    found->second->deleteLater();
    timers_.erase(found);
}

} // namespace vexor
