// Speed of the calculator's functions beside peer decimal libraries.
//
// Each function runs over the same 1024 ten-digit arguments in every
// implementation, read from bench/data/function_cases.txt with their true
// values: the calculator's own routines, Boost.Multiprecision
// cpp_dec_float<16> (the smallest of its precisions that is accurate to ten
// digits), decNumber with a ten-digit context and libdfp's _Decimal64
// functions. Every implementation's results are first checked against the
// table (the counter `wrong`; past 1 % of the cases the row is labelled WRONG
// and never counted as the fastest peer). The calculator's x! is timed
// beside the peers' gamma function, called on x + 1 (worked out before
// timing). The peers run first; the calculator's counter `vs_fastest_peer`
// is its time over the fastest correct peer's (target: at most 0.5), and a
// summary is printed when the run ends.

#include "numbers/firmware/Real.h"

#include "PeerSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#ifdef VEXOR_BENCH_CPP_DEC_FLOAT
#include <boost/multiprecision/cpp_dec_float.hpp>
#endif
#ifdef VEXOR_BENCH_LIBDFP
#include <decimal/decimal>
#endif

namespace {

using vexor::DecimalFloat;
namespace fw = vexor::Firmware;
#ifdef VEXOR_BENCH_DECNUMBER
using vexor::bench::decNumberContext;
#endif
using vexor::bench::scientificText;

// The cases of one function: its arguments and true results.
const vexor::bench::Cases& cases(const std::string& function) { return vexor::bench::functionCases().at(function); }

// The name the calculator's own routines are measured under.
constexpr const char* kOwn = "calculator";

// The closing table: each function beside the fastest peer that has it.
void printSummary(const vexor::bench::Timings& timings) {
    std::printf("\nCalculator functions against the fastest peer (ratio <= 0.5 is the target)\n");
    std::printf("%-9s %12s %14s %-32s %8s\n", "function", "calculator", "fastest peer", "(peer)", "ratio");
    for (const auto& [fn, byImpl] : timings.table()) {
        if (!byImpl.count(kOwn)) continue;
        const double own = byImpl.at(kOwn);
        const auto [peer, peerNs] = timings.fastestPeer(fn);
        for (const auto& [impl, implNs] : byImpl) {
            if (timings.wrong(fn, impl)) {
                std::printf("%-9s %s (%.1f ns) is wrong in over 1 %% of cases\n", fn.c_str(), impl.c_str(), implNs);
            }
        }
        if (peer.empty()) {
            std::printf("%-9s %9.1f ns %14s %-32s %8s\n", fn.c_str(), own, "-", "(none correct)", "-");
        } else {
            std::printf("%-9s %9.1f ns %11.1f ns %-32s %8.3f\n", fn.c_str(), own, peerNs, ("(" + peer + ")").c_str(),
                        own / peerNs);
        }
    }
}

// Lives until program exit, when its destructor prints the summary. Measurements recorded under
// kOwn are set against all the others.
vexor::bench::Timings& timings() {
    static vexor::bench::Timings t(kOwn, printSummary);
    return t;
}

// Registers one implementation of one function; `make` converts the
// arguments to the implementation's type once, before timing, and `value`
// gives a result's value for the check.
template <class T, class Make, class Value, class Op>
void add(const std::string& fn, const std::string& impl, Make make, Value value, Op op) {
    auto values = std::make_shared<std::pair<std::vector<T>, std::vector<T>>>();
    for (std::size_t i = 0; i < cases(fn).x.size(); ++i) {
        values->first.push_back(make(cases(fn).x[i]));
        values->second.push_back(make(cases(fn).y[i]));
    }
    benchmark::RegisterBenchmark((fn + "/" + impl).c_str(), [=](benchmark::State& state) {
        vexor::bench::measure(state, timings(), fn, impl, values->first, values->second, cases(fn), op, value);
    });
}

#ifdef VEXOR_BENCH_CPP_DEC_FLOAT
void cppDecFloatPeers() {
    using D = boost::multiprecision::number<boost::multiprecision::cpp_dec_float<16>, boost::multiprecision::et_off>;
    const auto make = [](const DecimalFloat& v) { return D(scientificText(v)); };
    const auto plusOne = [](const DecimalFloat& v) { return D(D(scientificText(v)) + 1); };
    const auto value = [](const D& r) { return r.template convert_to<long double>(); };
    const std::string name = "cpp_dec_float<16>";
    add<D>("sqrt", name, make, value, [](const D& x, const D&) { return D(sqrt(x)); });
    add<D>("exp", name, make, value, [](const D& x, const D&) { return D(exp(x)); });
    add<D>("ln", name, make, value, [](const D& x, const D&) { return D(log(x)); });
    add<D>("log10", name, make, value, [](const D& x, const D&) { return D(log10(x)); });
    add<D>("sin", name, make, value, [](const D& x, const D&) { return D(sin(x)); });
    add<D>("cos", name, make, value, [](const D& x, const D&) { return D(cos(x)); });
    add<D>("tan", name, make, value, [](const D& x, const D&) { return D(tan(x)); });
    add<D>("atan", name, make, value, [](const D& x, const D&) { return D(atan(x)); });
    add<D>("asin", name, make, value, [](const D& x, const D&) { return D(asin(x)); });
    add<D>("pow", name, make, value, [](const D& x, const D& y) { return D(pow(y, x)); });
    add<D>("factorial", name + " tgamma(x+1)", plusOne, value, [](const D& x, const D&) { return D(tgamma(x)); });
}
#endif

#ifdef VEXOR_BENCH_DECNUMBER
void decNumberPeers() {
    using D = decNumber;
    const auto make = [](const DecimalFloat& v) {
        D d;
        decNumberFromString(&d, scientificText(v).c_str(), &decNumberContext());
        return d;
    };
    const std::string name = "decNumber";
    const auto value = vexor::bench::decNumberValue;
    add<D>("sqrt", name, make, value, [](const D& x, const D&) {
        D r;
        decNumberSquareRoot(&r, &x, &decNumberContext());
        return r;
    });
    add<D>("exp", name, make, value, [](const D& x, const D&) {
        D r;
        decNumberExp(&r, &x, &decNumberContext());
        return r;
    });
    add<D>("ln", name, make, value, [](const D& x, const D&) {
        D r;
        decNumberLn(&r, &x, &decNumberContext());
        return r;
    });
    add<D>("log10", name, make, value, [](const D& x, const D&) {
        D r;
        decNumberLog10(&r, &x, &decNumberContext());
        return r;
    });
    add<D>("pow", name, make, value, [](const D& x, const D& y) {
        D r;
        decNumberPower(&r, &y, &x, &decNumberContext());
        return r;
    });
}
#endif

#ifdef VEXOR_BENCH_LIBDFP
// libdfp's _Decimal64 functions, declared here on the compiler's decimal
// type so that the C library header need not precede <cmath>.
using Dec64 = std::decimal::decimal64::__decfloat64;
extern "C" {
Dec64 sqrtd64(Dec64);
Dec64 expd64(Dec64);
Dec64 logd64(Dec64);
Dec64 log10d64(Dec64);
Dec64 sind64(Dec64);
Dec64 cosd64(Dec64);
Dec64 tand64(Dec64);
Dec64 atand64(Dec64);
Dec64 asind64(Dec64);
Dec64 powd64(Dec64, Dec64);
Dec64 tgammad64(Dec64);
}

void libdfpPeers() {
    const auto decimal = [](const DecimalFloat& v) {
        const auto m = static_cast<long long>(v.mantissa);
        return std::decimal::make_decimal64(v.negative ? -m : m, static_cast<int>(v.exponent - 9));
    };
    const auto make = [decimal](const DecimalFloat& v) { return decimal(v).__getval(); };
    const auto plusOne = [decimal](const DecimalFloat& v) {
        return (decimal(v) + std::decimal::decimal64(1)).__getval();
    };
    const auto value = [](Dec64 r) { return std::decimal::decimal64_to_long_double(std::decimal::decimal64(r)); };
    const std::string name = "libdfp _Decimal64";
    add<Dec64>("sqrt", name, make, value, [](Dec64 x, Dec64) { return sqrtd64(x); });
    add<Dec64>("exp", name, make, value, [](Dec64 x, Dec64) { return expd64(x); });
    add<Dec64>("ln", name, make, value, [](Dec64 x, Dec64) { return logd64(x); });
    add<Dec64>("log10", name, make, value, [](Dec64 x, Dec64) { return log10d64(x); });
    add<Dec64>("sin", name, make, value, [](Dec64 x, Dec64) { return sind64(x); });
    add<Dec64>("cos", name, make, value, [](Dec64 x, Dec64) { return cosd64(x); });
    add<Dec64>("tan", name, make, value, [](Dec64 x, Dec64) { return tand64(x); });
    add<Dec64>("atan", name, make, value, [](Dec64 x, Dec64) { return atand64(x); });
    add<Dec64>("asin", name, make, value, [](Dec64 x, Dec64) { return asind64(x); });
    add<Dec64>("pow", name, make, value, [](Dec64 x, Dec64 y) { return powd64(y, x); });
    add<Dec64>("factorial", name + " tgamma(x+1)", plusOne, value, [](Dec64 x, Dec64) { return tgammad64(x); });
}
#endif

// The calculator's own routines; a domain error never occurs on these
// arguments, but would be counted as a call like any other.
template <class F>
auto guarded(F f) {
    // Both return statements must yield the same type for the deduction to work, so f has to
    // return fw::Result itself. The try block sits inside the timed call and is therefore part of
    // what is measured.
    return [f](const DecimalFloat& x, const DecimalFloat& y) {
        try {
            return f(x, y);
        } catch (const std::exception&) {
            // An empty result lets the loop go on to the next argument instead of ending the
            // benchmark with an exception.
            return fw::Result{};
        }
    };
}

void calculatorFunctions() {
    using fw::AngleMode;
    const auto same = [](const DecimalFloat& v) { return v; };
    const auto value = [](const fw::Result& r) { return vexor::bench::valueOf(r.re); };
    const std::string name = kOwn;
    add<DecimalFloat>("sqrt", name, same, value,
                      guarded([](const DecimalFloat& x, const DecimalFloat&) { return fw::squareRoot(x); }));
    add<DecimalFloat>("exp", name, same, value,
                      guarded([](const DecimalFloat& x, const DecimalFloat&) { return fw::exp(x); }));
    add<DecimalFloat>("ln", name, same, value,
                      guarded([](const DecimalFloat& x, const DecimalFloat&) { return fw::ln(x); }));
    add<DecimalFloat>("log10", name, same, value,
                      guarded([](const DecimalFloat& x, const DecimalFloat&) { return fw::log(x); }));
    add<DecimalFloat>("sin", name, same, value, guarded([](const DecimalFloat& x, const DecimalFloat&) {
                          return fw::sin(x, AngleMode::radians);
                      }));
    add<DecimalFloat>("cos", name, same, value, guarded([](const DecimalFloat& x, const DecimalFloat&) {
                          return fw::cos(x, AngleMode::radians);
                      }));
    add<DecimalFloat>("tan", name, same, value, guarded([](const DecimalFloat& x, const DecimalFloat&) {
                          return fw::tan(x, AngleMode::radians);
                      }));
    add<DecimalFloat>("atan", name, same, value, guarded([](const DecimalFloat& x, const DecimalFloat&) {
                          return fw::atan(x, AngleMode::radians);
                      }));
    add<DecimalFloat>("asin", name, same, value, guarded([](const DecimalFloat& x, const DecimalFloat&) {
                          return fw::asin(x, AngleMode::radians);
                      }));
    add<DecimalFloat>("pow", name, same, value,
                      guarded([](const DecimalFloat& x, const DecimalFloat& y) { return fw::power(y, x); }));
    // x!, beside the peers' gamma function of x + 1.
    add<DecimalFloat>("factorial", name, same, value,
                      guarded([](const DecimalFloat& x, const DecimalFloat&) { return fw::factorial(x); }));
}

// Registration happens as a side effect of initialising this constant. The argument conversions
// for all compiled-in implementations run here too, so they add to start-up time but not to any
// timing.
const bool registered = [] {
#ifdef VEXOR_BENCH_CPP_DEC_FLOAT
    cppDecFloatPeers();
#endif
#ifdef VEXOR_BENCH_DECNUMBER
    decNumberPeers();
#endif
#ifdef VEXOR_BENCH_LIBDFP
    libdfpPeers();
#endif
    calculatorFunctions(); // last, so that its ratio sees every peer
    return true;
}();

} // namespace
