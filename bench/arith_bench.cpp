// Speed of the ten-digit decimal arithmetic beside peer decimal libraries.
//
// Every implementation works on the same 1024 operand pairs of
// bench/data/arithmetic_cases.txt: random ten-digit mantissas, random signs,
// exponents spread over -20..20 so that sums overlap, carry, cancel or leave
// the smaller operand behind. Each implementation's results are first
// checked against the table's (the counter `wrong`; past 1 % the row is
// labelled WRONG and never the fastest peer). For each operation the peers
// run first and DecimalFloat last; its counter `vs_fastest_peer` is its time
// over the fastest correct peer's (target: at most 1.0), and a summary table
// is printed when the run ends. numberCells is measured on the same numbers.

#include "numbers/DecimalFloat.h"
#include "numbers/DisplayFormat.h"

#include "PeerSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#ifdef VEXOR_BENCH_DECIMAL64
#include <decimal/decimal>
#endif
#ifdef VEXOR_BENCH_CPP_DEC_FLOAT
#include <boost/multiprecision/cpp_dec_float.hpp>
#endif

namespace {

using vexor::DecimalFloat;
#ifdef VEXOR_BENCH_DECNUMBER
using vexor::bench::decNumberContext;
#endif
using vexor::bench::scientificText;

// The operand pairs, the same for every operation, and their true results.
const vexor::bench::Cases& cases(const std::string& op) { return vexor::bench::arithmeticCases().at(op); }

// The closing table: DecimalFloat beside the fastest peer for each operation,
// then the display formatting times.
void printSummary(const vexor::bench::Timings& timings) {
    const auto& ns = timings.table();
    std::printf("\nDecimalFloat against the fastest peer (ratio <= 1.0 is the target)\n");
    std::printf("%-10s %14s %14s %-16s %8s\n", "operation", "DecimalFloat", "fastest peer", "(peer)", "ratio");
    for (const char* op : {"add", "subtract", "multiply", "divide", "compare"}) {
        const auto found = ns.find(op);
        if (found == ns.end() || !found->second.count("DecimalFloat")) continue;
        const double own = found->second.at("DecimalFloat");
        const auto [peer, peerNs] = timings.fastestPeer(op);
        for (const auto& [impl, implNs] : found->second) {
            if (timings.wrong(op, impl))
                std::printf("%-10s %s (%.2f ns) is wrong in over 1 %% of cases\n", op, impl.c_str(), implNs);
        }
        if (peer.empty()) {
            std::printf("%-10s %11.2f ns %14s %-16s %8s\n", op, own, "-", "(none correct)", "-");
        } else {
            std::printf("%-10s %11.2f ns %11.2f ns %-16s %8.2f\n", op, own, peerNs, ("(" + peer + ")").c_str(),
                        own / peerNs);
        }
    }
    for (const auto& [op, byImpl] : ns) {
        if (op.rfind("numberCells", 0) == 0) {
            std::printf("%-22s %8.2f ns (target < 100 ns)\n", op.c_str(), byImpl.at("DecimalFloat"));
        }
    }
}

// Created when the first measurement asks for it and destroyed at program exit, which is when the
// summary gets printed. The name given here must equal the one used by decimalFloatImplementation,
// or its runs would count as a peer's.
vexor::bench::Timings& timings() {
    static vexor::bench::Timings t("DecimalFloat", printSummary);
    return t;
}

template <class T, class Op, class Value>
void measure(benchmark::State& state, const std::string& opName, const std::string& impl, const std::vector<T>& x,
             const std::vector<T>& y, Op op, Value value) {
    vexor::bench::measure(state, timings(), opName, impl, x, y, cases(opName), op, value);
}

// A comparison's result is its sign.
long double signOf(int c) { return static_cast<long double>(c); }

// One implementation: its value type, the conversion of a DecimalFloat, the
// value of a result for the check and the five operations.
struct Implementation {
    std::string name;
    // Hides the value type, so that implementations with different number types fit in one vector.
    // The string selects the operation.
    std::function<void(benchmark::State&, const std::string&)> run;
};

template <class T, class Make, class Value, class Add, class Sub, class Mul, class Div, class Cmp>
Implementation implementation(std::string name, Make make, Value value, Add add, Sub sub, Mul mul, Div div, Cmp cmp) {
    auto values = std::make_shared<std::pair<std::vector<T>, std::vector<T>>>();
    const vexor::bench::Cases& pairs = cases("add");
    for (std::size_t i = 0; i < pairs.x.size(); ++i) {
        values->first.push_back(make(pairs.x[i]));
        values->second.push_back(make(pairs.y[i]));
    }
    return {name, [=](benchmark::State& state, const std::string& op) {
                const auto& [x, y] = *values;
                if (op == "add") measure(state, op, name, x, y, add, value);
                if (op == "subtract") measure(state, op, name, x, y, sub, value);
                if (op == "multiply") measure(state, op, name, x, y, mul, value);
                if (op == "divide") measure(state, op, name, x, y, div, value);
                if (op == "compare") measure(state, op, name, x, y, cmp, signOf);
            }};
}

#ifdef VEXOR_BENCH_DECIMAL64
// GCC's _Decimal64 (16 digits, libgcc's software decimal arithmetic),
// through the library's thin std::decimal::decimal64 wrapper.
Implementation decimal64Peer() {
    using D = std::decimal::decimal64;
    return implementation<D>(
        "decimal64",
        [](const DecimalFloat& v) {
            const auto m = static_cast<long long>(v.mantissa);
            return std::decimal::make_decimal64(v.negative ? -m : m, static_cast<int>(v.exponent - 9));
        },
        [](const D& r) { return std::decimal::decimal64_to_long_double(r); },
        [](const D& a, const D& b) { return a + b; }, [](const D& a, const D& b) { return a - b; },
        [](const D& a, const D& b) { return a * b; }, [](const D& a, const D& b) { return a / b; },
        [](const D& a, const D& b) { return a < b ? -1 : (b < a ? 1 : 0); });
}
#endif

#ifdef VEXOR_BENCH_CPP_DEC_FLOAT
// Boost.Multiprecision cpp_dec_float with ten digits, expression templates off
// so that each operation is evaluated where it stands.
Implementation cppDecFloatPeer() {
    using D = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<10>, boost::multiprecision::et_off>;
    return implementation<D>(
        "cpp_dec_float", [](const DecimalFloat& v) { return D(scientificText(v)); },
        [](const D& r) { return r.template convert_to<long double>(); }, [](const D& a, const D& b) { return a + b; },
        [](const D& a, const D& b) { return a - b; }, [](const D& a, const D& b) { return a * b; },
        [](const D& a, const D& b) { return a / b; }, [](const D& a, const D& b) { return a.compare(b); });
}
#endif

#ifdef VEXOR_BENCH_DECNUMBER
Implementation decNumberPeer() {
    using D = decNumber;
    return implementation<D>(
        "decNumber",
        [](const DecimalFloat& v) {
            D d;
            decNumberFromString(&d, scientificText(v).c_str(), &decNumberContext());
            return d;
        },
        vexor::bench::decNumberValue,
        [](const D& a, const D& b) {
            D r;
            decNumberAdd(&r, &a, &b, &decNumberContext());
            return r;
        },
        [](const D& a, const D& b) {
            D r;
            decNumberSubtract(&r, &a, &b, &decNumberContext());
            return r;
        },
        [](const D& a, const D& b) {
            D r;
            decNumberMultiply(&r, &a, &b, &decNumberContext());
            return r;
        },
        [](const D& a, const D& b) {
            D r;
            decNumberDivide(&r, &a, &b, &decNumberContext());
            return r;
        },
        [](const D& a, const D& b) {
            D r;
            decNumberCompare(&r, &a, &b, &decNumberContext());
            return decNumberIsZero(&r) ? 0 : (decNumberIsNegative(&r) ? -1 : 1);
        });
}
#endif

Implementation decimalFloatImplementation() {
    using D = DecimalFloat;
    return implementation<D>(
        "DecimalFloat", [](const DecimalFloat& v) { return v; },
        [](const DecimalFloat::Rounded& r) { return vexor::bench::valueOf(r.value); },
        [](const D& a, const D& b) { return DecimalFloat::add(a, b); },
        [](const D& a, const D& b) { return DecimalFloat::subtract(a, b); },
        [](const D& a, const D& b) { return DecimalFloat::multiply(a, b); },
        [](const D& a, const D& b) { return DecimalFloat::divide(a, b); },
        [](const D& a, const D& b) { return DecimalFloat::compare(a, b); });
}

void numberCellsBenchmark(benchmark::State& state, DecimalFloat::Format format, int places, const std::string& name) {
    const std::vector<DecimalFloat>& x = cases("add").x;
    std::size_t i = 0;
    const double start = vexor::bench::threadCpuNanoseconds();
    for (auto _ : state) {
        benchmark::DoNotOptimize(vexor::numberCells(format, places, x[i], false));
        i = (i + 1) & (x.size() - 1);
    }
    if (state.iterations() > 0) {
        timings().record(name, "DecimalFloat",
                         (vexor::bench::threadCpuNanoseconds() - start) / static_cast<double>(state.iterations()),
                         false);
    }
}

// Initialising this constant registers the benchmarks as a side effect, so they are known before
// the benchmark run starts. The tables it needs are function-local statics, built on first use, so
// no initialisation order has to be arranged.
const bool registered = [] {
    std::vector<Implementation> all;
#ifdef VEXOR_BENCH_DECIMAL64
    all.push_back(decimal64Peer());
#endif
#ifdef VEXOR_BENCH_CPP_DEC_FLOAT
    all.push_back(cppDecFloatPeer());
#endif
#ifdef VEXOR_BENCH_DECNUMBER
    all.push_back(decNumberPeer());
#endif
    all.push_back(decimalFloatImplementation()); // last, so that its ratio sees every peer
    // With the operation in the outer loop, all peers of one operation are registered before the
    // calculator's own version of it, and then the next operation follows.
    for (const char* op : {"add", "subtract", "multiply", "divide", "compare"}) {
        for (const Implementation& impl : all) {
            const std::string opName = op;
            // The closure copies the function and the name because the vector and the loop
            // variables are gone by the time the benchmark runs.
            benchmark::RegisterBenchmark((opName + "/" + impl.name).c_str(),
                                         [run = impl.run, opName](benchmark::State& state) { run(state, opName); });
        }
    }
    using Format = DecimalFloat::Format;
    // The names must keep their common prefix, since the summary selects its formatting rows by
    // it.
    for (const auto& [format, places, name] :
         std::vector<std::tuple<Format, int, std::string>>{{Format::fix, 4, "numberCells/fix4"},
                                                           {Format::sci, 6, "numberCells/sci6"},
                                                           {Format::eng, 3, "numberCells/eng3"}}) {
        benchmark::RegisterBenchmark(name.c_str(),
                                     [format = format, places = places, name = name](benchmark::State& state) {
                                         numberCellsBenchmark(state, format, places, name);
                                     });
    }
    return true;
}();

} // namespace
