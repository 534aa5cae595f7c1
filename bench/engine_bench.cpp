// One keystroke of the engine: press, then compose the display, as the
// application does for every key event.

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using vexor::Calculator;
using vexor::Key;

// Cycles through the keys, one press and one display per iteration.
template <std::size_t N>
void runKeys(benchmark::State& state, const std::array<Key, N>& keys) {
    Calculator calculator;
    std::size_t next = 0;
    for (auto _ : state) {
        vexor::press(calculator, keys[next]);
        benchmark::DoNotOptimize(vexor::lcd(calculator));
        next = next + 1 == N ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

// Digit entry and ENTER: the entry display and the number display.
void BM_KeystrokeDigitEntry(benchmark::State& state) {
    runKeys(state, std::array{Key::d1, Key::dot, Key::d2, Key::d3, Key::enter});
}
BENCHMARK(BM_KeystrokeDigitEntry);

// A stack operation on numbers in X, shown in FIX 4.
void BM_KeystrokeRollDown(benchmark::State& state) { runKeys(state, std::array{Key::rollDown}); }
BENCHMARK(BM_KeystrokeRollDown);

// A prefixed operation: f FIX 4, three keys, the shift annunciator lit in
// between.
void BM_KeystrokeFixPrefix(benchmark::State& state) { runKeys(state, std::array{Key::shiftF, Key::d7, Key::d4}); }
BENCHMARK(BM_KeystrokeFixPrefix);

} // namespace
