// A keystroke as the window's thread pays for it: key-down and key-up through
// CalculatorModel with the real store (StateWriter writing the document file
// into a temporary folder, atomically and synced), beside the model with no
// store and the engine keystroke alone. The calculator is full (every
// register, a program, two matrices), so each document is the largest one.
//
// Each runs hot (one keystroke straight after the other) and paced (one key
// every 40 ms, a fast typist: the writer thread has gone to sleep before
// each key). Time is wall-clock time on the benchmark's (window) thread per
// key-down plus key-up; the counters give the median and the 99th
// percentile of the single keystrokes' wall-clock time, the median of their
// thread CPU time, and how many documents the writer wrote meanwhile. With
// the store, `handover_*` is the part of each keystroke spent handing the
// states to the writer (both of them: after key-down and after key-up), and
// `wake_ups` how many handovers had to wake the writer thread.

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
#include <thread>
#include <vector>

#include <time.h>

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

// The pace of a fast typist, and how many keys a paced run types.
constexpr std::chrono::milliseconds kPace(40);
constexpr int kPacedKeys = 200;

double threadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

double median(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void reportTimes(benchmark::State& state, std::vector<double>& wall, std::vector<double>& cpu) {
    if (wall.empty()) return;
    state.counters["median_us"] = median(wall) / 1000.0;
    state.counters["p99_us"] = wall[wall.size() * 99 / 100] / 1000.0;
    state.counters["cpu_median_us"] = median(cpu) / 1000.0;
}

template <class Stroke>
void timeStrokes(benchmark::State& state, bool paced, Stroke stroke) {
    std::vector<double> wall, cpu;
    wall.reserve(1 << 20);
    cpu.reserve(1 << 20);
    std::size_t next = 0;
    Clock::time_point due = Clock::now();
    for (auto _ : state) {
        if (paced) {
            due += kPace;
            std::this_thread::sleep_until(due);
        }
        const double cpuStart = threadCpuNanoseconds();
        const Clock::time_point start = Clock::now();
        stroke(kKeys[next]);
        const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        const double cpuNs = threadCpuNanoseconds() - cpuStart;
        state.SetIterationTime(ns / 1e9);
        if (wall.size() < wall.capacity()) {
            wall.push_back(ns);
            cpu.push_back(cpuNs);
        }
        next = (next + 1) % kKeys.size();
    }
    reportTimes(state, wall, cpu);
    state.SetItemsProcessed(state.iterations());
}

// Registers the hot run and the paced one of a keystroke benchmark.
void hotAndPaced(const char* name, void (*run)(benchmark::State&, bool)) {
    benchmark::RegisterBenchmark((std::string(name) + "/hot").c_str(), run, false)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string(name) + "/paced40ms").c_str(), run, true)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(kPacedKeys);
}

void BM_KeystrokeModelWithStore(benchmark::State& state, bool paced) {
    TemporaryFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string saved = vexor::encodeState(vexor::bench::fullCalculator());
    auto writer = std::make_unique<vexor::StateWriter>(folder.path() + "/calculator.json");
    double handOverNs = 0;
    vexor::CalculatorModel model(
        std::make_shared<vexor::ManualScheduler>(), saved, [&writer, &handOverNs](const Calculator& c) {
            const Clock::time_point start = Clock::now();
            writer->handOver(c);
            handOverNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        });
    std::vector<double> handOvers;
    handOvers.reserve(1 << 20);
    timeStrokes(state, paced, [&](Key key) {
        handOverNs = 0;
        model.keyDown(key);
        model.keyUp();
        if (handOvers.size() < handOvers.capacity()) handOvers.push_back(handOverNs);
    });
    writer->flush();
    state.counters["documents_written"] = static_cast<double>(writer->documentsWritten());
    state.counters["states_taken"] = static_cast<double>(writer->statesTaken());
    state.counters["wake_ups"] = static_cast<double>(writer->wakeUps());
    if (!handOvers.empty()) {
        state.counters["handover_median_us"] = median(handOvers) / 1000.0;
        state.counters["handover_p99_us"] = handOvers[handOvers.size() * 99 / 100] / 1000.0;
    }
}

void BM_KeystrokeModelWithoutStore(benchmark::State& state, bool paced) {
    const std::string saved = vexor::encodeState(vexor::bench::fullCalculator());
    vexor::CalculatorModel model(std::make_shared<vexor::ManualScheduler>(), saved, {});
    timeStrokes(state, paced, [&model](Key key) {
        model.keyDown(key);
        model.keyUp();
    });
}

void BM_KeystrokeEngineAlone(benchmark::State& state, bool paced) {
    Calculator calculator = vexor::bench::fullCalculator();
    timeStrokes(state, paced, [&calculator](Key key) {
        vexor::press(calculator, key);
        vexor::releaseHeldKey(calculator);
    });
}

const bool registered = [] {
    hotAndPaced("BM_KeystrokeModelWithStore", BM_KeystrokeModelWithStore);
    hotAndPaced("BM_KeystrokeModelWithoutStore", BM_KeystrokeModelWithoutStore);
    hotAndPaced("BM_KeystrokeEngineAlone", BM_KeystrokeEngineAlone);
    return true;
}();

} // namespace
