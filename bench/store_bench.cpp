// A keystroke as the window's thread pays for it: key-down and key-up through
// CalculatorModel with the real store (StateWriter writing the document file
// into a temporary folder, atomically and synced), beside the model with no
// store and the engine keystroke alone. The calculator is full (every
// register, a program, two matrices), so each document is the largest one.
//
// Time is wall-clock time on the benchmark's (window) thread per key-down
// plus key-up; the counters give the median and the 99th percentile of the
// single keystrokes, and how many documents the writer wrote meanwhile.

#include "FullCalculator.h"
#include "engine/Engine.h"
#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "persistence/StateCodec.h"
#include "persistence/StateWriter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using vexor::Calculator;
using vexor::Key;
using Clock = std::chrono::steady_clock;

// Keys that change the state at every stroke and keep the stack bounded.
constexpr std::array<Key, 4> kKeys{Key::d1, Key::enter, Key::d2, Key::add};

// A fresh folder for the store, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexor-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void reportTimes(benchmark::State& state, std::vector<double>& nanoseconds) {
    if (nanoseconds.empty()) return;
    std::sort(nanoseconds.begin(), nanoseconds.end());
    state.counters["median_us"] = nanoseconds[nanoseconds.size() / 2] / 1000.0;
    state.counters["p99_us"] = nanoseconds[nanoseconds.size() * 99 / 100] / 1000.0;
}

template <class Stroke>
void timeStrokes(benchmark::State& state, Stroke stroke) {
    std::vector<double> times;
    times.reserve(1 << 20);
    std::size_t next = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        stroke(kKeys[next]);
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        state.SetIterationTime(ns / 1e9);
        if (times.size() < times.capacity()) times.push_back(ns);
        next = (next + 1) % kKeys.size();
    }
    reportTimes(state, times);
    state.SetItemsProcessed(state.iterations());
}

void BM_KeystrokeModelWithStore(benchmark::State& state) {
    TemporaryFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string saved = vexor::encodeState(vexor::bench::fullCalculator());
    auto writer = std::make_unique<vexor::StateWriter>(folder.path() + "/calculator.json");
    vexor::CalculatorModel model(std::make_shared<vexor::ManualScheduler>(), saved,
                                 [&writer](const Calculator& c) { writer->handOver(c); });
    timeStrokes(state, [&model](Key key) {
        model.keyDown(key);
        model.keyUp();
    });
    writer->flush();
    state.counters["documents_written"] = static_cast<double>(writer->documentsWritten());
    state.counters["states_taken"] = static_cast<double>(writer->statesTaken());
}
BENCHMARK(BM_KeystrokeModelWithStore)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeystrokeModelWithoutStore(benchmark::State& state) {
    const std::string saved = vexor::encodeState(vexor::bench::fullCalculator());
    vexor::CalculatorModel model(std::make_shared<vexor::ManualScheduler>(), saved, {});
    timeStrokes(state, [&model](Key key) {
        model.keyDown(key);
        model.keyUp();
    });
}
BENCHMARK(BM_KeystrokeModelWithoutStore)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeystrokeEngineAlone(benchmark::State& state) {
    Calculator calculator = vexor::bench::fullCalculator();
    timeStrokes(state, [&calculator](Key key) {
        vexor::press(calculator, key);
        vexor::releaseHeldKey(calculator);
    });
}
BENCHMARK(BM_KeystrokeEngineAlone)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
