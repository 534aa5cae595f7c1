// What undo costs per keystroke: the state before the key copied aside and
// recorded in the history (once the history is full, its slots are reused),
// for a new calculator and for one holding a long program and a filled
// matrix. Items per second are keystrokes recorded per second.

#include "engine/Engine.h"
#include "engine/History.h"

#include <benchmark/benchmark.h>

namespace {

using vexor::Calculator;
using vexor::History;
using vexor::Key;

Calculator busyCalculator() {
    Calculator c;
    // 6 x 6 matrix A, then a program of 120 lines in program mode.
    for (Key key : {Key::d6, Key::enter, Key::shiftF, Key::sin, Key::sqrt}) vexor::press(c, key);
    vexor::press(c, Key::shiftG);
    vexor::press(c, Key::rs);
    for (int line = 0; line < 120; ++line) vexor::press(c, line % 2 ? Key::sin : Key::d7);
    vexor::press(c, Key::shiftG);
    vexor::press(c, Key::rs);
    return c;
}

void recordKeystrokes(benchmark::State& state, const Calculator& live) {
    History history;
    Calculator before;
    const vexor::Keystroke keystroke = vexor::keystrokeOf(live, Key::d5);
    for (auto _ : state) {
        before = live;
        history.record(before, keystroke);
        benchmark::DoNotOptimize(history.undoCount());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_HistoryRecordNewCalculator(benchmark::State& state) { recordKeystrokes(state, Calculator{}); }
void BM_HistoryRecordWithProgramAndMatrix(benchmark::State& state) { recordKeystrokes(state, busyCalculator()); }

BENCHMARK(BM_HistoryRecordNewCalculator);
BENCHMARK(BM_HistoryRecordWithProgramAndMatrix);

} // namespace
