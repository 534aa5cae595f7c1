// SPDX-License-Identifier: GPL-3.0-or-later
// What the tape costs: writing one line on a full tape of 10,000 lines (the
// oldest going, a copy of the whole state every few lines), and the whole
// state just after the oldest line of a full tape (the copy before it and
// the keys after it replayed). Counters give the tape's memory.

#include "engine/Engine.h"
#include "engine/History.h"
#include "engine/Tape.h"

#include <benchmark/benchmark.h>

namespace {

using vexor::Calculator;
using vexor::Key;
using vexor::Keystroke;
using vexor::Tape;

// The keystroke `key` on `c`, pressed and released, and written on the tape.
void keyLine(Tape& tape, Calculator& c, Key key) {
    const Keystroke keystroke = vexor::keystrokeOf(c, key);
    vexor::press(c, key);
    vexor::releaseHeldKey(c);
    tape.keystroke(keystroke, c);
}

// A calculator with a 120-line program, and a tape of `lines` lines of
// arithmetic on it.
void fill(Tape& tape, Calculator& c, std::size_t lines) {
    vexor::press(c, Key::shiftG);
    vexor::press(c, Key::rs);
    for (int line = 0; line < 120; ++line) vexor::press(c, line % 2 ? Key::sin : Key::d7);
    vexor::press(c, Key::shiftG);
    vexor::press(c, Key::rs);
    vexor::press(c, Key::d1);
    vexor::press(c, Key::enter);
    for (std::size_t i = 0; i < lines; ++i) keyLine(tape, c, i % 2 ? Key::add : Key::sqrt);
}

void BM_TapeRecordLineOnAFullTape(benchmark::State& state) {
    Tape tape;
    Calculator c;
    fill(tape, c, Tape::kMaxLines);
    const Keystroke keystroke = vexor::keystrokeOf(c, Key::add);
    for (auto _ : state) {
        tape.keystroke(keystroke, c);
        benchmark::DoNotOptimize(tape.size());
    }
    state.counters["tapeMiB"] = static_cast<double>(tape.approximateBytes()) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations());
}

void BM_TapeStateAfterEachOfTheOldestLines(benchmark::State& state) {
    Tape tape;
    Calculator c;
    fill(tape, c, Tape::kMaxLines + Tape::kSnapshotEvery / 2);
    // Each of the oldest lines in turn, one of them the line before the
    // next copy (the longest replay): an iteration is all of them, an upper
    // bound for going back to any one.
    for (auto _ : state) {
        for (std::size_t line = 0; line < Tape::kSnapshotEvery; ++line) {
            std::optional<Calculator> moment = tape.stateAfter(line);
            benchmark::DoNotOptimize(moment);
        }
    }
    state.counters["tapeMiB"] = static_cast<double>(tape.approximateBytes()) / (1024.0 * 1024.0);
}

BENCHMARK(BM_TapeRecordLineOnAFullTape)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TapeStateAfterEachOfTheOldestLines)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
