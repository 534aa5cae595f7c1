// What the benchmarks that set the calculator beside peer decimal libraries
// share: the operand text the peers parse, the ten-digit decNumber context,
// the per-operation timings with their ratio to the fastest correct peer,
// and the measuring loop that first checks each implementation's results
// against the true ones (PeerCases.h), then charges it only its own CPU time.
#pragma once

#include "numbers/DecimalFloat.h"

#include "PeerCases.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <set>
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

// The value of a decNumber result, for the check.
inline long double decNumberValue(const decNumber& d) {
    char text[DECNUMDIGITS + 14];
    decNumberToString(&d, text);
    return std::strtold(text, nullptr);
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

    // A wrong implementation (more than 1 % of its results wrong) is kept
    // in the table but never counted as the fastest peer.
    void record(const std::string& op, const std::string& impl, double ns, bool wrong) {
        ns_[op][impl] = ns;
        if (wrong) wrong_[op].insert(impl);
        else if (wrong_.count(op)) wrong_[op].erase(impl);
    }
    bool wrong(const std::string& op, const std::string& impl) const {
        const auto found = wrong_.find(op);
        return found != wrong_.end() && found->second.count(impl) != 0;
    }

    // Fastest correct peer measured so far for op; an empty name when there
    // is none.
    std::pair<std::string, double> fastestPeer(const std::string& op) const {
        std::pair<std::string, double> best{"", 0.0};
        const auto found = ns_.find(op);
        if (found == ns_.end()) return best;
        for (const auto& [impl, ns] : found->second) {
            if (impl == own_ || wrong(op, impl)) continue;
            if (best.first.empty() || ns < best.second) best = {impl, ns};
        }
        return best;
    }

private:
    std::string own_;
    Summary summary_;
    Table ns_;
    std::map<std::string, std::set<std::string>> wrong_;
};

// CPU time of this thread: on a machine shared with other work the ratios
// compare the processor time each implementation needs, not the wall clock,
// which would charge other processes' time to whichever implementation ran.
inline double threadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Checks op on every case, then runs it over the cases, one per iteration,
// and records the CPU time per call in timings. x and y hold the cases'
// arguments converted to the implementation's type beforehand, in the order
// of cases; their length is a power of two. `value` gives the long double
// value of a result for the check. The counter `wrong` counts the results
// farther than two units in the tenth digit from the truth; past 1 % of the
// cases the row's label says so and it is never the fastest peer. The
// calculator's own run also gets the counter `vs_fastest_peer`: its time
// over the fastest correct peer's measured before it.
template <class T, class Op, class Value>
void measure(benchmark::State& state, Timings& timings, const std::string& opName, const std::string& impl,
             const std::vector<T>& x, const std::vector<T>& y, const Cases& cases, Op op, Value value) {
    std::size_t wrong = 0;
    for (std::size_t k = 0; k < x.size(); ++k) {
        if (!closeEnough(value(op(x[k], y[k])), cases.expected[k])) ++wrong;
    }
    const bool untrusted = wrong * 100 > x.size();
    state.counters["wrong"] = static_cast<double>(wrong);
    if (untrusted) {
        state.SetLabel("WRONG in " + std::to_string(wrong) + " of " + std::to_string(x.size()) +
                       " cases: not counted as fastest");
    }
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
    timings.record(opName, impl, ns, untrusted);
    if (impl == timings.own()) {
        const auto [peer, peerNs] = timings.fastestPeer(opName);
        if (!peer.empty()) state.counters["vs_fastest_peer"] = ns / peerNs;
    }
}

} // namespace vexor::bench
