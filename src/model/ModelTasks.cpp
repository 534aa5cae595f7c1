// The model's four background tasks: the release after a tap, SST/BST
// auto-repeat, the run task and the blink task. Each is a chain of sleeps on
// the scheduler; a sleep's callback holds the model weakly and carries the
// generation of its task, so that a cancelled task or a model that is gone
// never sees a late callback act.

#include "model/CalculatorModel.h"

#include "engine/Engine.h"

#include <algorithm>

namespace vexor {

void CalculatorModel::cancel(Task& task) noexcept {
    if (task.pending) scheduler_->cancel(*task.pending);
    task.pending.reset();
    task.live = false;
    ++task.generation;
}

void CalculatorModel::start(Task& task) noexcept {
    cancel(task);
    task.live = true;
}

void CalculatorModel::end(Task& task) noexcept { cancel(task); }

void CalculatorModel::sleep(TaskSlot slot, Duration delay, TaskBody then) {
    Task& task = this->*slot;
    const std::uint64_t generation = task.generation;
    std::weak_ptr<CalculatorModel*> weak = self_;
    task.pending = scheduler_->schedule(delay, [weak = std::move(weak), slot, generation, then] {
        const std::shared_ptr<CalculatorModel*> anchor = weak.lock();
        if (!anchor) return;
        CalculatorModel& model = **anchor;
        Task& woken = model.*slot;
        if (!woken.live || woken.generation != generation) return;
        woken.pending.reset();
        (model.*then)();
    });
}

// --- the release after a tap -----------------------------------------------

void CalculatorModel::tapRelease() {
    end(releaseTask_);
    keyUp();
}

// --- SST and BST held in program mode ---------------------------------------

void CalculatorModel::startRepeat(bool gPending) {
    repeatWithG_ = gPending;
    start(repeatTask_);
    sleep(&CalculatorModel::repeatTask_, kRepeatDelay, &CalculatorModel::repeatStroke);
}

void CalculatorModel::repeatStroke() {
    // Leaving program mode by any means ends the repeat.
    if (!calculator_.programMode) {
        end(repeatTask_);
        return;
    }
    if (repeatWithG_) {
        press(calculator_, Key::shiftG);
        releaseHeldKey(calculator_);
    }
    press(calculator_, Key::sst);
    releaseHeldKey(calculator_);
    // The repeat neither saves nor touches the other tasks: the final key-up
    // does.
    notify();
    sleep(&CalculatorModel::repeatTask_, kRepeatInterval, &CalculatorModel::repeatStroke);
}

// --- the run task -------------------------------------------------------------

void CalculatorModel::updateRunTask() {
    // Only a key going down ends a PSE pause (the press clears `pausing`);
    // the release of a key held since before the run leaves the pause to
    // run its second, or it would stop the program without a key press.
    if (calculator_.pausing && runTask_.live) return;
    // Every other key event restarts the task while a program keeps running,
    // and the flashing of the indicator starts its phases afresh.
    cancel(runTask_);
    if (!calculator_.running) return;
    runningShown_ = true;
    runStart_ = scheduler_->now();
    sliceDue_ = runStart_;
    runJustStarted_ = true;
    start(runTask_);
    sleep(&CalculatorModel::runTask_, Duration::zero(), &CalculatorModel::runSlice);
}

void CalculatorModel::runSlice() {
    if (!calculator_.running) {
        endRun();
        return;
    }
    // The running indicator shows for 0.3 s and hides for 0.3 s, in phase
    // with the start of the run.
    const auto phase = (scheduler_->now() - runStart_) / kFlashPhase;
    runningShown_ = phase % 2 == 0;

    runSliceSteps();
    if (calculator_.pausing) {
        // The pause shows the normal display rather than the running
        // indicator; a key pressed meanwhile finds the program stopped.
        calculator_.running = false;
        notify();
        sleep(&CalculatorModel::runTask_, kPausePause, &CalculatorModel::resumeAfterPause);
        return;
    }
    if (!calculator_.running) {
        endRun();
        return;
    }
    notify();
    sleep(&CalculatorModel::runTask_, untilNextSlice(), &CalculatorModel::runSlice);
}

CalculatorModel::Duration CalculatorModel::untilNextSlice() {
    const Duration now = scheduler_->now();
    if (fullSpeed_) {
        sliceDue_ = now + kFullSpeedPause;
        return kFullSpeedPause;
    }
    // By the clock, not by the previous sleep: timer slack, a slow repaint
    // or a busy window only shorten the next pause.
    if (now - sliceDue_ > kCatchUpLimit) sliceDue_ = now;
    sliceDue_ += kSlicePause;
    return std::max(Duration::zero(), sliceDue_ - now);
}

void CalculatorModel::runSliceSteps() {
    if (stopBefore_) {
        runSliceStepsWatched();
        return;
    }
    // A step that stops the program or starts a PSE leaves the rest of the
    // slice idle.
    const auto goesOn = [this] { return calculator_.running && !calculator_.pausing; };
    if (!fullSpeed_) {
        for (int round = 0; round < kSliceSteps; ++round) {
            if (!goesOn()) break;
            step(calculator_);
            ++runSteps_;
        }
        return;
    }
    // At full speed the slice is bounded by time; the clock is read only
    // every few dozen steps, which costs next to nothing beside them.
    const Duration deadline = scheduler_->now() + kFullSpeedSlice;
    do {
        for (int round = 0; round < kFullSpeedCheckSteps && goesOn(); ++round) {
            step(calculator_);
            ++runSteps_;
        }
    } while (goesOn() && scheduler_->now() < deadline);
}

bool CalculatorModel::stopsBeforeNextLine() {
    if (runJustStarted_) {
        runJustStarted_ = false;
        return false;
    }
    // The line the step would execute (line 000 runs from line 1); past the
    // last line a step only returns, and there is no line to stop before.
    const int line = std::max(calculator_.pc, 1);
    if (line > static_cast<int>(calculator_.program.size()) || !stopBefore_(line)) return false;
    // What a key does to a running program (press): it stops, ending the
    // number it was keying in.
    calculator_.pc = line;
    calculator_.running = false;
    calculator_.entering = false;
    return true;
}

void CalculatorModel::runSliceStepsWatched() {
    // The same slices as runSliceSteps, each step asked about first.
    const auto goesOn = [this] { return calculator_.running && !calculator_.pausing && !stopsBeforeNextLine(); };
    if (!fullSpeed_) {
        for (int round = 0; round < kSliceSteps && goesOn(); ++round) step(calculator_);
        return;
    }
    const Duration deadline = scheduler_->now() + kFullSpeedSlice;
    bool on = true;
    do {
        for (int round = 0; round < kFullSpeedCheckSteps && (on = goesOn()); ++round) step(calculator_);
    } while (on && calculator_.running && !calculator_.pausing && scheduler_->now() < deadline);
}

void CalculatorModel::resumeAfterPause() {
    calculator_.pausing = false;
    calculator_.running = true;
    sliceDue_ = scheduler_->now();
    runSlice();
}

void CalculatorModel::endRun() {
    end(runTask_);
    tapeRunEnd();
    runningShown_ = true;
    save();
    refreshBlinkTask();
    notify();
}

// --- the blink task -------------------------------------------------------------

bool CalculatorModel::blinkHolds() const noexcept {
    return calculator_.isOn && isOverflowFlagSet(calculator_) && !calculator_.running;
}

void CalculatorModel::updateBlinkTask() {
    if (refreshBlinkTask()) notify();
}

bool CalculatorModel::refreshBlinkTask() {
    if (blinkHolds()) {
        if (blinkTask_.live) return false;
        start(blinkTask_);
        sleep(&CalculatorModel::blinkTask_, kBlinkPhase, &CalculatorModel::blinkPhase);
        return false;
    }
    cancel(blinkTask_);
    const bool changed = !blinkShown_;
    blinkShown_ = true;
    return changed;
}

void CalculatorModel::blinkPhase() {
    if (!blinkHolds()) {
        end(blinkTask_);
        blinkShown_ = true;
        notify();
        return;
    }
    blinkShown_ = !blinkShown_;
    notify();
    sleep(&CalculatorModel::blinkTask_, kBlinkPhase, &CalculatorModel::blinkPhase);
}

} // namespace vexor
