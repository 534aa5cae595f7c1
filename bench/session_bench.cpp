// A typical keyboard session, keystroke by keystroke: numbers keyed in,
// arithmetic, functions, storage registers with storage arithmetic, and
// statistics. Each keystroke is what the application does for one key: the
// press, the display composed, the release, and the display composed again.
// Items per second are keystrokes per second.

#include "engine/Engine.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using vexor::Calculator;
using vexor::Key;

// The session, as key names. It ends where it started (CLEAR SIGMA and
// CLEAR REG), so that running it again and again stays a typical session.
constexpr std::string_view kSession =
    // 12.5 ENTER 3 x, square root, 1/x; keyed exponent
    "d1 d2 dot d5 enter d3 multiply sqrt inv "
    "d6 dot d0 d2 eex d2 d3 enter d2 divide "
    // store and recall, storage and recall arithmetic, I and (i)
    "sto d1 d7 sto add d1 rcl d1 d4 sto tan rcl cos rcl multiply d1 sto dot d3 "
    // functions in degrees, the hyperbolic and logarithmic keys, y^x, percent
    "d3 d0 sin d4 d5 tan shiftG cos d2 shiftG ex shiftG tenx shiftF gto sin "
    "d2 enter d1 d0 yx d1 d5 shiftG yx d5 shiftF d0 shiftG eex add "
    // the stack
    "enter rollDown swap shiftG rollDown shiftG enter shiftG bsp d9 "
    // statistics: four pairs, mean, deviation, line, estimate
    "d2 enter d1 sigmaPlus d4 enter d3 sigmaPlus d5 dot d5 enter d4 sigmaPlus "
    "d8 enter d6 dot d5 sigmaPlus shiftG d0 shiftG dot shiftF sigmaPlus d7 shiftF dot rcl sigmaPlus "
    // display formats and RND
    "shiftF d8 d3 shiftG sqrt shiftG swap shiftF d7 d4 "
    // back to the start
    "shiftF gsb shiftF swap";

std::vector<Key> sessionKeys() {
    std::vector<Key> keys;
    std::size_t at = 0;
    while (at < kSession.size()) {
        std::size_t end = kSession.find(' ', at);
        if (end == std::string_view::npos) end = kSession.size();
        const std::string_view name = kSession.substr(at, end - at);
        if (!name.empty()) {
            const auto key = vexor::keyNamed(name);
            if (!key) throw std::invalid_argument("unknown key");
            keys.push_back(*key);
        }
        at = end + 1;
    }
    return keys;
}

void BM_KeystrokeMixedSession(benchmark::State& state) {
    const std::vector<Key> keys = sessionKeys();
    // The session must be a correct one: no key may end in an error.
    Calculator check;
    for (Key key : keys) {
        vexor::press(check, key);
        vexor::releaseHeldKey(check);
        if (check.error) {
            state.SkipWithError("the session raised an error");
            return;
        }
    }
    Calculator calculator;
    std::size_t next = 0;
    for (auto _ : state) {
        vexor::press(calculator, keys[next]);
        benchmark::DoNotOptimize(vexor::lcd(calculator));
        vexor::releaseHeldKey(calculator);
        benchmark::DoNotOptimize(vexor::lcd(calculator));
        next = next + 1 == keys.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["keys_in_session"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_KeystrokeMixedSession);

} // namespace
