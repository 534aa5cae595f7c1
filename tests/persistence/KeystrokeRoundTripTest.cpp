// Every state the keys can reach saves and restores. Seeded random keystroke
// sessions (numbers, functions, programs keyed in program mode, R/S, SOLVE
// and integration stopped after a random number of steps, program edits,
// a few matrices, restarts) check after every key press, key release and
// program step that the state encodes, decodes to a calculator the integrity
// rules accept, re-encodes to the same document, and restores for a launch.

#include "engine/Engine.h"
#include "engine/Key.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"
#include "persistence/StateIntegrity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexor {
namespace {

// A calculator driven by keys and program steps, checked after each of them.
// The first failure is kept with the actions that led to it; nothing runs
// after it.
class CheckedSession {
public:
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    const Calculator& calculator() const { return c_; }

    // One key pressed and released, as the model does: the release starts
    // the run or the step the key left for it.
    void stroke(Key key) {
        if (failed()) return;
        log_.emplace_back(keyName(key));
        press(c_, key);
        if (!check("after the press")) return;
        releaseHeldKey(c_);
        check("after the release");
    }

    void strokes(std::string_view names) {
        std::istringstream in{std::string(names)};
        std::string name;
        while (in >> name) {
            const auto key = keyNamed(name);
            ASSERT_TRUE(key) << name;
            stroke(*key);
        }
    }

    // Up to `steps` program steps while the program runs. The state is
    // checked where the run ends or is left; the random step counts of the
    // sessions put that anywhere in a program.
    void run(long steps) {
        if (failed() || !c_.running) return;
        log_.push_back("run " + std::to_string(steps));
        for (long i = 0; i < steps && c_.running; ++i) step(c_);
        check("after the program steps");
    }

    // The program stopped as a step bound stops it; a key press would stop it too.
    void stopRun() {
        if (failed() || !c_.running) return;
        log_.emplace_back("stop");
        c_.running = false;
        c_.pausing = false;
        c_.transient.reset();
        c_.heldAction.reset();
        check("after stopping the run");
    }

    // Quit and launch again: the saved document is all that survives.
    void relaunch() {
        if (failed()) return;
        log_.emplace_back("relaunch");
        c_ = restoreForLaunch(encodeState(c_));
        check("after the relaunch");
    }

private:
    bool check(const char* when) {
        const std::string document = encodeState(c_);
        try {
            const Calculator decoded = decodeState(document);
            if (encodeState(decoded) != document) return fail(when, "the decoded state encodes differently");
            // What the launch makes of it (restoreForLaunch without decoding twice).
            Calculator restored = decoded;
            resetForLaunch(restored);
            if (const auto damage = findDamage(restored)) return fail(when, "restored unsound: " + *damage);
        } catch (const StateDecodingError& e) {
            return fail(when, std::string("refused: ") + e.what());
        }
        return true;
    }

    bool fail(const char* when, const std::string& problem) {
        std::string actions;
        for (const std::string& a : log_) actions += a + " ";
        failure_ = std::string(when) + ": " + problem + "\n  actions: " + actions;
        return false;
    }

    Calculator c_;
    std::vector<std::string> log_;
    std::string failure_;
};

// Random sessions made of the key groups a user types: numbers, functions,
// labels, jumps, tests, storage, SOLVE and integration, program mode with its
// editing keys, runs stopped at random, and now and then a restart.
class RandomSession {
public:
    explicit RandomSession(std::uint64_t seed) : random_(seed) {}

    void play(CheckedSession& s, int groups) {
        // Most sessions begin by keying a little program with a label, so
        // that SOLVE, integration, GSB and R/S find something to run.
        if (chance(0.8)) {
            s.strokes("shiftG rs");
            for (int i = pick(0, 6); i > 0; --i) group(s);
            label(s);
            for (int i = pick(1, 6); i > 0; --i) group(s);
            s.strokes("shiftG rs");
        }
        for (int i = 0; i < groups && !s.failed(); ++i) {
            group(s);
            runAWhile(s);
        }
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    Key oneOf(std::initializer_list<Key> keys) { return keys.begin()[pick(0, static_cast<int>(keys.size()) - 1)]; }

    Key digit() {
        return oneOf({Key::d0, Key::d1, Key::d2, Key::d3, Key::d4, Key::d5, Key::d6, Key::d7, Key::d8, Key::d9});
    }
    // A label key: mostly one of a few (A, B, 0 and 1), so that SOLVE,
    // integration, GTO and GSB often find the label they name.
    Key labelKey() {
        return chance(0.9) ? oneOf({Key::sqrt, Key::ex, Key::d0, Key::d1})
                           : oneOf({Key::tenx, Key::yx, Key::inv, Key::d5});
    }

    // The keys of a label operand: usually a label the program has, so that
    // SOLVE, integration and GSB find their function and run it.
    void labelOperand(CheckedSession& s) {
        std::vector<int> labels;
        for (const Calculator::Instruction& line : s.calculator().program) {
            if (const auto* l = std::get_if<Op::Label>(&line.op.base())) labels.push_back(l->label);
        }
        if (labels.empty() || chance(0.2)) {
            s.stroke(labelKey());
            return;
        }
        const int n = labels[static_cast<std::size_t>(pick(0, static_cast<int>(labels.size()) - 1))];
        if (n >= 20) {
            s.stroke(kLetters[static_cast<std::size_t>(n - 20)]);
        } else {
            if (n >= 10) s.stroke(Key::dot);
            s.stroke(kDigits[static_cast<std::size_t>(n % 10)]);
        }
    }

    void label(CheckedSession& s) {
        s.stroke(Key::shiftF);
        s.stroke(Key::sst);
        s.stroke(labelKey());
    }

    void number(CheckedSession& s) {
        for (int i = pick(1, 3); i > 0; --i) s.stroke(digit());
        if (chance(0.3)) {
            s.stroke(Key::dot);
            s.stroke(digit());
        }
        if (chance(0.2)) s.stroke(Key::chs);
        if (chance(0.1)) {
            s.stroke(Key::eex);
            s.stroke(digit());
        }
    }

    // The group of keys for one thing a user does.
    void group(CheckedSession& s) {
        switch (pick(0, 25)) {
        case 0:
        case 1: number(s); break;
        case 2: s.stroke(Key::enter); break;
        case 3: s.stroke(oneOf({Key::add, Key::subtract, Key::multiply, Key::divide})); break;
        case 4:
            s.stroke(oneOf({Key::sqrt, Key::ex, Key::tenx, Key::yx, Key::inv, Key::chs, Key::sin, Key::cos, Key::tan,
                            Key::swap, Key::rollDown, Key::bsp}));
            break;
        case 5:
            s.stroke(Key::shiftG);
            s.stroke(oneOf({Key::sqrt, Key::ex, Key::tenx, Key::chs, Key::enter, Key::bsp, Key::rollDown, Key::swap}));
            break;
        case 6:
        case 25: // P/R: into or out of program mode
            s.strokes("shiftG rs");
            break;
        case 7: label(s); break;
        case 8: // GTO or GSB a label
            s.stroke(oneOf({Key::gto, Key::gsb}));
            labelOperand(s);
            break;
        case 9: goToLine(s); break;
        case 10: s.strokes("shiftG gsb"); break; // RTN
        case 11: s.stroke(Key::rs); break;
        case 12: s.stroke(Key::sst); break;
        case 13: s.strokes("shiftG sst"); break; // BST
        case 14:
        case 15: deleteLines(s); break;
        case 16:
        case 24: // SOLVE or integration of a label between two estimates
            number(s);
            s.stroke(Key::enter);
            number(s);
            s.stroke(Key::shiftF);
            s.stroke(oneOf({Key::divide, Key::multiply}));
            labelOperand(s);
            break;
        case 17: // a test
            if (chance(0.5)) {
                s.stroke(Key::shiftG);
                s.stroke(oneOf({Key::divide, Key::multiply}));
            } else {
                s.strokes("shiftG subtract");
                s.stroke(digit());
            }
            break;
        case 18: // storage, with arithmetic now and then, and the loop counters
            s.stroke(oneOf({Key::sto, Key::rcl}));
            if (chance(0.2)) s.stroke(oneOf({Key::add, Key::subtract, Key::multiply, Key::divide}));
            s.stroke(chance(0.8) ? digit() : oneOf({Key::tan, Key::cos}));
            break;
        case 19: // a little matrix work: DIM, MATRIX 0/1, STO/RCL of elements
            switch (pick(0, 3)) {
            case 0:
                s.strokes("d2 enter d2 shiftF sin");
                s.stroke(oneOf({Key::sqrt, Key::ex}));
                break;
            case 1:
                s.strokes("shiftF chs");
                s.stroke(oneOf({Key::d0, Key::d1}));
                break;
            case 2:
                s.stroke(oneOf({Key::sto, Key::rcl}));
                s.stroke(oneOf({Key::sqrt, Key::ex}));
                break;
            default: s.strokes("shiftF rcl"); break; // USER
            }
            break;
        case 20: // the CLEAR keys, CLEAR PRGM among them
            s.stroke(Key::shiftF);
            s.stroke(oneOf({Key::gsb, Key::rollDown, Key::swap, Key::bsp}));
            break;
        case 21: // flags, PSE, MEM
            switch (pick(0, 2)) {
            case 0:
                s.stroke(Key::shiftG);
                s.stroke(oneOf({Key::d4, Key::d5, Key::d6}));
                s.stroke(digit());
                break;
            case 1: s.strokes("shiftF rs"); break;
            default: s.strokes("shiftG rcl"); break;
            }
            break;
        case 22:
            if (chance(0.2)) s.relaunch();
            break;
        default: // ON now and then: off, and on again
            if (chance(0.1)) s.strokes("on on");
            break;
        }
    }

    // A program started by the keys runs a random number of steps; about
    // half the runs are stopped before they end, and then often edited in
    // program mode and continued with R/S.
    void runAWhile(CheckedSession& s) {
        if (!s.calculator().running) return;
        s.run(chance(0.7) ? pick(0, 40) : pick(0, 600));
        if (chance(0.3)) return;
        s.stopRun();
        if (chance(0.6)) editAndContinue(s);
    }

    void editAndContinue(CheckedSession& s) {
        s.strokes("shiftG rs");
        for (int i = pick(1, 4); i > 0; --i) {
            switch (pick(0, 4)) {
            case 0:
            case 1: deleteLines(s); break;
            case 2: s.strokes(chance(0.5) ? "sst" : "shiftG sst"); break;
            case 3: goToLine(s); break;
            default: number(s); break; // inserted lines
            }
        }
        s.strokes("shiftG rs rs");
        runAWhile(s);
    }

    // Back-arrows, often after SST: deletes lines in program mode.
    void deleteLines(CheckedSession& s) {
        for (int i = pick(1, 6); i > 0; --i) {
            if (chance(0.5)) s.stroke(Key::sst);
            s.stroke(Key::bsp);
        }
    }

    // GTO CHS nnn: a line near the program's end, or just beyond it.
    void goToLine(CheckedSession& s) {
        const int lines = static_cast<int>(s.calculator().program.size());
        const int line = pick(0, lines + 2);
        s.stroke(Key::gto);
        s.stroke(Key::chs);
        for (int d : {line / 100 % 10, line / 10 % 10, line % 10}) s.stroke(kDigits[static_cast<std::size_t>(d)]);
    }

    static constexpr Key kLetters[] = {Key::sqrt, Key::ex, Key::tenx, Key::yx, Key::inv};
    static constexpr Key kDigits[] = {Key::d0, Key::d1, Key::d2, Key::d3, Key::d4,
                                      Key::d5, Key::d6, Key::d7, Key::d8, Key::d9};
    std::mt19937_64 random_;
};

struct SeedRow {
    const char* name;
    std::uint64_t seed;
};

std::ostream& operator<<(std::ostream& out, const SeedRow& row) { return out << row.name; }

class KeystrokeRoundTrip : public testing::TestWithParam<SeedRow> {};

TEST_P(KeystrokeRoundTrip, EveryStateReachedByKeysSavesAndRestores) {
    constexpr int kSessions = 25;
    constexpr int kGroupsPerSession = 60;
    for (int i = 0; i < kSessions; ++i) {
        CheckedSession session;
        RandomSession(GetParam().seed * 1000 + static_cast<std::uint64_t>(i)).play(session, kGroupsPerSession);
        ASSERT_FALSE(session.failed()) << "session " << i << ": " << session.failure();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeystrokeRoundTrip,
                         testing::Values(SeedRow{"Seed1", 1}, SeedRow{"Seed2", 2}, SeedRow{"Seed3", 3},
                                         SeedRow{"Seed4", 4}),
                         [](const testing::TestParamInfo<SeedRow>& info) { return std::string(info.param.name); });

// A SOLVE stopped inside its function, the lines above the label deleted in
// program mode, and the SOLVE resumed with R/S: each state on the way, and
// the one the headless runner saves when its step bound stops the resumed
// run, saves and restores.
TEST(KeystrokeRoundTripCase, SolveResumedAfterTheLinesAboveItsLabelAreDeleted) {
    CheckedSession s;
    s.strokes("shiftG rs d1 d2 d3 d4 d5 d6 d7 shiftF sst sqrt shiftG sqrt d2 subtract shiftG rs");
    s.strokes("d1 enter d2 shiftF divide sqrt");
    s.run(7);
    s.stopRun();
    s.relaunch();
    s.strokes("shiftG rs gto chs d0 d0 d0");
    for (int i = 0; i < 7; ++i) s.strokes("sst bsp");
    s.strokes("shiftG rs rs");
    s.run(1000);
    s.stopRun();
    s.relaunch();
    s.strokes("d1");
    ASSERT_FALSE(s.failed()) << s.failure();
    // The program that is left is the function alone, still runnable.
    EXPECT_EQ(s.calculator().program.size(), 4u);
}

} // namespace
} // namespace vexor
