// What the benchmarks that set the calculator beside peer decimal libraries
// share: the operand text the peers parse, the ten-digit decNumber context,
// the per-operation timings with their ratio to the fastest peer, and the
// measuring loop that charges each implementation only its own CPU time.
#pragma once

#include "numbers/DecimalFloat.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <time.h>

#ifdef VEXOR_BENCH_DECNUMBER
#define DECNUMDIGITS 10
#include <decNumber.h>
#endif

namespace vexor::bench {

// "-1234567891e-5" style text: mantissa digits and the exponent of the last digit.
inline std::string scientificText(const DecimalFloat& v) {
    return (v.negative ? "-" : "") + std::to_string(v.mantissa) + "e" + std::to_string(v.exponent - 9);
}

#ifdef VEXOR_BENCH_DECNUMBER
// decNumber with a ten-digit context, half-up rounding and the exponent range
// of the calculator.
inline decContext& decNumberContext() {
    static decContext context = [] {
        decContext c;
        decContextDefault(&c, DEC_INIT_BASE);
        c.digits = 10;
        c.emax = 99;
        c.emin = -99;
        c.round = DEC_ROUND_HALF_UP;
        c.traps = 0;
        return c;
    }();
    return context;
}
#endif

// Nanoseconds per call of each implementation, by operation, kept for the
// ratio counter and the closing summary. `own` names the calculator's
// implementation; every other name is a peer. The summary is printed once,
// when the timings go away at the end of the run, and only if something was
// measured.
class Timings {
public:
    using Table = std::map<std::string, std::map<std::string, double>>;
    using Summary = std::function<void(const Timings&)>;

    Timings(std::string own, Summary summary) : own_(std::move(own)), summary_(std::move(summary)) {}
    Timings(const Timings&) = delete;
    Timings& operator=(const Timings&) = delete;

    ~Timings() {
        if (!ns_.empty() && summary_) summary_(*this);
    }

    const std::string& own() const { return own_; }
    const Table& table() const { return ns_; }

    void record(const std::string& op, const std::string& impl, double ns) { ns_[op][impl] = ns; }

    // Fastest peer measured so far for op; an empty name when there is none.
    std::pair<std::string, double> fastestPeer(const std::string& op) const {
        std::pair<std::string, double> best{"", 0.0};
        const auto found = ns_.find(op);
        if (found == ns_.end()) return best;
        for (const auto& [impl, ns] : found->second) {
            if (impl == own_) continue;
            if (best.first.empty() || ns < best.second) best = {impl, ns};
        }
        return best;
    }

private:
    std::string own_;
    Summary summary_;
    Table ns_;
};

// CPU time of this thread: on a machine shared with other work the ratios
// compare the processor time each implementation needs, not the wall clock,
// which would charge other processes' time to whichever implementation ran.
inline double threadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Runs op over the operand pairs, one pair per iteration, and records the
// CPU time per call in timings. x and y have the same length, a power of
// two; values are converted to the implementation's type beforehand. The
// calculator's own run also gets the counter `vs_fastest_peer`: its time over
// the fastest peer's measured before it.
template <class T, class Op>
void measure(benchmark::State& state, Timings& timings, const std::string& opName, const std::string& impl,
             const std::vector<T>& x, const std::vector<T>& y, Op op) {
    const std::size_t mask = x.size() - 1;
    std::size_t i = 0;
    const double start = threadCpuNanoseconds();
    for (auto _ : state) {
        auto r = op(x[i], y[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) & mask;
    }
    const double elapsed = threadCpuNanoseconds() - start;
    if (state.iterations() == 0) return;
    const double ns = elapsed / static_cast<double>(state.iterations());
    timings.record(opName, impl, ns);
    if (impl == timings.own()) {
        const auto [peer, peerNs] = timings.fastestPeer(opName);
        if (!peer.empty()) state.counters["vs_fastest_peer"] = ns / peerNs;
    }
}

} // namespace vexor::bench
