#pragma once

#include "engine/Key.h"
#include "engine/LCD.h"
#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexor::test {

// Keys by their names, separated by spaces: "shiftG rs d1".
std::vector<Key> keys(std::string_view names);

// The display as text: each cell's character followed by "," or "." for a lit
// mark, with trailing blanks removed (a blank display is "").
std::string shownText(const LCD& display);

// Virtual time in the style of an event loop. When `honoursCancel` is false,
// a cancelled callback still runs, as one that an event loop had already
// queued might: the model must then find it stale and ignore it.
class TestScheduler final : public Scheduler {
public:
    explicit TestScheduler(bool honoursCancel) : honoursCancel_(honoursCancel) {}
    Duration now() const override { return inner_.now(); }
    Id schedule(Duration delay, Callback callback) override { return inner_.schedule(delay, std::move(callback)); }
    void cancel(Id id) noexcept override {
        if (honoursCancel_) inner_.cancel(id);
    }
    void advance(Duration step) { inner_.advance(step); }
    void runDue() { inner_.runDue(); }
    std::size_t pending() const noexcept { return inner_.pending(); }

private:
    ManualScheduler inner_;
    bool honoursCancel_;
};

// A model on virtual time with its hooks recorded: every stored document,
// the number of change notifications and of beeps.
class ModelRig {
public:
    explicit ModelRig(bool honoursCancel = true, std::optional<std::string> saved = std::nullopt);
    ModelRig(const ModelRig&) = delete;
    ModelRig& operator=(const ModelRig&) = delete;

    CalculatorModel& model() { return *model_; }
    const Calculator& calculator() const { return model_->calculator(); }
    TestScheduler& scheduler() { return *scheduler_; }

    // Key down and key up of each named key in turn, with no time between.
    void strokes(std::string_view names);
    // Keys a program in program mode (P/R, the keys, P/R) and goes to line 000.
    void program(std::string_view names);
    // Moves virtual time forward by the given milliseconds.
    void wait(long milliseconds) { scheduler_->advance(std::chrono::milliseconds(milliseconds)); }
    // Milliseconds of virtual time since the rig was made.
    long elapsed() const;

    std::string display() const { return shownText(model_->lcd()); }

    // Carries out a script of space-separated actions: "down:KEY", "up",
    // "tap:KEY", "KEY" (down and up), "wait:MS", "held:dot", "held:minus",
    // "held:both", "held:none" (the computer keys held), "destroy" (the model
    // goes away).
    void perform(std::string_view script);

    bool destroyed() const { return model_ == nullptr; }

    std::vector<std::string> stored;
    int notifications = 0;
    int beeps = 0;

private:
    std::shared_ptr<TestScheduler> scheduler_;
    std::unique_ptr<CalculatorModel> model_;
};

} // namespace vexor::test
