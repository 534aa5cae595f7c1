// Program execution speed: the engine's step on a tight loop of ISG,
// arithmetic and GTO, as the headless runner drives it (no pacing).

#include "engine/Calculator.h"
#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using vexor::Calculator;
using vexor::DecimalFloat;
using vexor::Fn;
using vexor::Op;
using vexor::Register;
using vexor::Value;

// -99999: the counter climbs by 1 toward the final value 0, so the loop runs
// a hundred thousand times before ISG skips to the RTN.
const DecimalFloat kCounterStart{true, 9'999'900'000ULL, 4};

// 001 LBL 1  002 ISG 0  003 GTO 2  004 RTN  005 LBL 2  006 +  007 GTO 1
Calculator loopCalculator() {
    Calculator c;
    const std::vector<Op> ops = {
        Op::Label{1}, Op::Isg{Register::Direct{0}}, Op::Gto{2}, Op::Fn{Fn::rtn}, Op::Label{2}, Op::Fn{Fn::add},
        Op::Gto{1},
    };
    for (const Op& op : ops) c.program.push_back({op, false});
    c.x = Value(DecimalFloat::one());
    c.y = Value(DecimalFloat::one());
    c.z = Value(DecimalFloat::one());
    c.t = Value(DecimalFloat::one());
    return c;
}

void restart(Calculator& c) {
    c.registers[0] = Value(kCounterStart);
    c.x = Value(DecimalFloat::one());
    c.pc = 0;
    c.running = true;
}

void BM_StepTightLoop(benchmark::State& state) {
    Calculator c = loopCalculator();
    restart(c);
    for (auto _ : state) {
        vexor::step(c);
        if (!c.running) {
            if (c.error) state.SkipWithError("the loop stopped with an error");
            restart(c);
        }
    }
    benchmark::DoNotOptimize(c.x);
    state.SetItemsProcessed(state.iterations());
    state.counters["steps/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepTightLoop);

} // namespace
