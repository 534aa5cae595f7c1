// Programs run through the application model, at the described pace (25
// steps a slice, 15 ms apart) and at full speed (10 ms slices), on a clock
// that is real time plus the pauses skipped: the pauses cost no real time
// but count on the clock, so the figures are what a user would see.
//
//   BM_ModelRun/pace, BM_ModelRun/fullSpeed  steps per second of the clock
//   BM_ModelIntegral/...  FIX 6 integral of 1/sqrt(x) from 0 to 1 (1,048,575
//                         evaluations), seconds on the clock until it ends

#include "engine/Engine.h"
#include "engine/Key.h"
#include "model/CalculatorModel.h"
#include "model/Scheduler.h"
#include "numbers/DD.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace {

using vexor::CalculatorModel;
using vexor::Key;
using vexor::Scheduler;

// Real time plus skipped time. Callbacks run only from runNext, which jumps
// the clock to the earliest due callback when it lies ahead.
class SkippingScheduler final : public Scheduler {
public:
    Duration now() const override { return std::chrono::steady_clock::now() - origin_ + skipped_; }
    Id schedule(Duration delay, Callback callback) override {
        const Id id = ++lastId_;
        queue_.emplace(std::pair{now() + std::max(delay, Duration::zero()), id}, std::move(callback));
        return id;
    }
    void cancel(Id id) noexcept override {
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (it->first.second == id) {
                queue_.erase(it);
                return;
            }
        }
    }
    // Runs the earliest callback; false when none is pending.
    bool runNext() {
        if (queue_.empty()) return false;
        auto first = queue_.begin();
        const Duration ahead = first->first.first - now();
        if (ahead > Duration::zero()) skipped_ += ahead;
        Callback callback = std::move(first->second);
        queue_.erase(first);
        callback();
        return true;
    }

private:
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
    Duration skipped_{};
    Id lastId_ = 0;
    std::map<std::pair<Duration, Id>, Callback> queue_;
};

void strokes(CalculatorModel& model, std::initializer_list<Key> keys) {
    for (Key key : keys) {
        model.keyDown(key);
        model.keyUp();
    }
}

// Keys a program in program mode and returns to line 000.
void program(CalculatorModel& model, std::initializer_list<Key> keys) {
    strokes(model, {Key::shiftG, Key::rs});
    strokes(model, keys);
    strokes(model, {Key::shiftG, Key::rs, Key::shiftG, Key::gsb});
}

double xOf(const CalculatorModel& model) {
    const vexor::DecimalFloat* x = model.calculator().x.number();
    return x == nullptr ? 0.0 : vexor::DecimalFloat::toDD(*x).hi;
}

// LBL A, 1, +, GTO A: four steps a round, X counts the rounds.
void BM_ModelRun(benchmark::State& state, bool fullSpeed) {
    auto scheduler = std::make_shared<SkippingScheduler>();
    CalculatorModel model(scheduler, std::nullopt, {});
    model.setFullSpeed(fullSpeed);
    program(model, {Key::shiftF, Key::sst, Key::sqrt, Key::d1, Key::add, Key::gto, Key::sqrt});
    strokes(model, {Key::rs});
    const auto span = fullSpeed ? std::chrono::milliseconds(200) : std::chrono::milliseconds(2000);
    double steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double before = xOf(model);
        const auto start = scheduler->now();
        while (scheduler->now() - start < span && scheduler->runNext()) {}
        const std::chrono::duration<double> elapsed = scheduler->now() - start;
        state.SetIterationTime(elapsed.count());
        steps += 4 * (xOf(model) - before);
        seconds += elapsed.count();
    }
    if (!model.calculator().running) state.SkipWithError("the loop stopped");
    state.counters["steps/s"] = steps / seconds;
}
BENCHMARK_CAPTURE(BM_ModelRun, pace, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ModelRun, fullSpeed, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// LBL A, SQRT, 1/x, RTN; f FIX 6, 0 ENTER 1, f INTEGRATE A.
void BM_ModelIntegral(benchmark::State& state, bool fullSpeed) {
    for (auto _ : state) {
        auto scheduler = std::make_shared<SkippingScheduler>();
        CalculatorModel model(scheduler, std::nullopt, {});
        model.setFullSpeed(fullSpeed);
        program(model, {Key::shiftF, Key::sst, Key::sqrt, Key::sqrt, Key::inv, Key::shiftG, Key::gsb});
        strokes(model,
                {Key::shiftF, Key::d7, Key::d6, Key::d0, Key::enter, Key::d1, Key::shiftF, Key::multiply, Key::sqrt});
        const auto start = scheduler->now();
        while (scheduler->runNext()) {}
        const std::chrono::duration<double> elapsed = scheduler->now() - start;
        state.SetIterationTime(elapsed.count());
        state.counters["integral"] = xOf(model);
        state.counters["seconds"] = elapsed.count();
        // The same run stepped by the engine alone gives its step count, and
        // with it the time the described pace would take.
        vexor::Calculator c;
        for (Key key :
             {Key::shiftG, Key::rs,     Key::shiftF, Key::sst,    Key::sqrt,     Key::sqrt,   Key::inv, Key::shiftG,
              Key::gsb,    Key::shiftG, Key::rs,     Key::shiftG, Key::gsb,      Key::shiftF, Key::d7,  Key::d6,
              Key::d0,     Key::enter,  Key::d1,     Key::shiftF, Key::multiply, Key::sqrt}) {
            vexor::press(c, key);
            vexor::releaseHeldKey(c);
        }
        double steps = 0;
        while (c.running) {
            vexor::step(c);
            ++steps;
        }
        state.counters["steps"] = steps;
        state.counters["paceSeconds"] =
            steps / CalculatorModel::kSliceSteps * std::chrono::duration<double>(CalculatorModel::kSlicePause).count();
        if (model.calculator().running || model.calculator().error) state.SkipWithError("the integration did not end");
    }
}
BENCHMARK_CAPTURE(BM_ModelIntegral, fullSpeed, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
