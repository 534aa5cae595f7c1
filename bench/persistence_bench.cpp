// The saved state of a full calculator, written after every key event and
// read once at launch: encoding and decoding of the whole document.

#include "FullCalculator.h"
#include "engine/Calculator.h"
#include "persistence/StateCodec.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using vexor::Calculator;

void BM_EncodeFullState(benchmark::State& state) {
    const Calculator& c = vexor::bench::fullCalculator();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string document = vexor::encodeState(c);
        size = document.size();
        benchmark::DoNotOptimize(document);
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodeFullState)->Unit(benchmark::kMicrosecond);

void BM_DecodeFullState(benchmark::State& state) {
    const std::string document = vexor::encodeState(vexor::bench::fullCalculator());
    for (auto _ : state) benchmark::DoNotOptimize(vexor::decodeState(document));
    state.counters["bytes"] = static_cast<double>(document.size());
}
BENCHMARK(BM_DecodeFullState)->Unit(benchmark::kMicrosecond);

} // namespace
