// The run task in exact virtual time: slices of 25 steps 15 ms apart, the
// end of a run, the PSE pause, and what is saved and notified on the way.

#include "ModelTestSupport.h"
#include "model/testing/ManualScheduler.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vexor {
namespace {

using test::ModelRig;

// LBL A, 1, +, GTO A: four steps a round, and the "+" (step 3 of a round)
// adds one to X.
constexpr const char* kCounter = "shiftF sst sqrt d1 add gto sqrt";

// X after `steps` steps of the counter from 0: the 1 just keyed when the
// last step was the "1", otherwise the rounds whose "+" is done.
long countAfter(long steps) { return steps % 4 == 2 ? 1 : (steps + 1) / 4; }

long xAsWhole(const Calculator& c) {
    const DecimalFloat* x = c.x.number();
    if (x == nullptr) return -1;
    const std::optional<std::int64_t> whole = DecimalFloat::integerMagnitude(*x);
    if (!whole) return -1;
    return static_cast<long>(x->negative ? -*whole : *whole);
}

TEST(RunTask, ExecutesSlicesOf25Steps15MillisecondsApart) {
    ModelRig rig;
    rig.program(kCounter);
    rig.strokes("rs");
    const long start = rig.elapsed();
    ASSERT_TRUE(rig.calculator().running);
    for (long slice = 1; slice <= 40; ++slice) {
        SCOPED_TRACE("slice " + std::to_string(slice));
        // The slice falls due exactly 15 ms after the one before.
        rig.wait(start + (slice - 1) * 15 - rig.elapsed());
        EXPECT_EQ(xAsWhole(rig.calculator()), countAfter(25 * slice));
        rig.wait(14);
        EXPECT_EQ(xAsWhole(rig.calculator()), countAfter(25 * slice)) << "nothing between slices";
    }
    EXPECT_TRUE(rig.calculator().running);
}

// Virtual time whose callbacks run late, as an event loop's timers do: each
// one up to 6 ms after it fell due (a fixed pseudo-random sequence) when
// `jitter` is on, and the next one as late as delayNext says.
class LateScheduler final : public Scheduler {
public:
    explicit LateScheduler(bool jitter) : jitter_(jitter) {}
    Duration now() const override { return inner_.now(); }
    Id schedule(Duration delay, Callback callback) override {
        seed_ = seed_ * 1103515245 + 12345;
        Duration late = jitter_ ? std::chrono::microseconds((seed_ >> 8) % 6000) : Duration::zero();
        late += std::exchange(nextLate_, Duration::zero());
        return inner_.schedule(std::max(delay, Duration::zero()) + late, std::move(callback));
    }
    void cancel(Id id) noexcept override { inner_.cancel(id); }
    void advance(Duration step) { inner_.advance(step); }
    void delayNext(Duration late) { nextLate_ = late; }

private:
    ManualScheduler inner_;
    bool jitter_;
    std::uint32_t seed_ = 7;
    Duration nextLate_{};
};

// The counter keyed and started on a model of its own.
std::unique_ptr<CalculatorModel> runningCounter(const std::shared_ptr<Scheduler>& scheduler) {
    auto model = std::make_unique<CalculatorModel>(scheduler, std::nullopt, CalculatorModel::StoreFunction{});
    for (Key key : test::keys("shiftG rs " + std::string(kCounter) + " shiftG rs shiftG gsb rs")) {
        model->keyDown(key);
        model->keyUp();
    }
    return model;
}

TEST(RunTask, LateSlicesAreMadeUpSoThePaceHoldsOverTenSeconds) {
    auto scheduler = std::make_shared<LateScheduler>(true);
    const auto model = runningCounter(scheduler);
    ASSERT_TRUE(model->calculator().running);
    scheduler->advance(std::chrono::seconds(10));
    ASSERT_TRUE(model->calculator().running);
    // 25 steps every 15 ms: 16,667 steps, four to a round of the counter.
    const double steps = 4.0 * static_cast<double>(xAsWhole(model->calculator()));
    EXPECT_NEAR(steps, 25.0 * 10'000 / 15, 2 * 25.0) << "within two slices";
}

TEST(RunTask, AfterALongStallTheRunGoesOnAtItsPaceWithoutRushing) {
    auto scheduler = std::make_shared<LateScheduler>(false);
    const auto model = runningCounter(scheduler);
    scheduler->advance(std::chrono::milliseconds(140)); // slices at 0, 15, ... 135 ms
    ASSERT_EQ(xAsWhole(model->calculator()), countAfter(25 * 10));
    // The slice after the one at 150 ms runs two seconds late, at 2165 ms;
    // the count starts afresh there instead of running the missed slices at
    // once.
    scheduler->delayNext(std::chrono::seconds(2));
    scheduler->advance(std::chrono::milliseconds(2024)); // to 2164 ms
    ASSERT_EQ(xAsWhole(model->calculator()), countAfter(25 * 11));
    scheduler->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(xAsWhole(model->calculator()), countAfter(25 * 12)) << "the late slice alone";
    scheduler->advance(std::chrono::milliseconds(14));
    EXPECT_EQ(xAsWhole(model->calculator()), countAfter(25 * 12));
    scheduler->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(xAsWhole(model->calculator()), countAfter(25 * 13)) << "15 ms later";
}

TEST(RunTask, NotifiesOncePerSliceAndSavesOnlyAtTheEnd) {
    ModelRig rig;
    rig.program(kCounter);
    rig.strokes("rs");
    const std::size_t storedAtStart = rig.stored.size();
    const int notifiedAtStart = rig.notifications;
    rig.wait(15 * 9); // slices at 0, 15, ... 135 ms
    EXPECT_EQ(rig.notifications - notifiedAtStart, 10);
    EXPECT_EQ(rig.stored.size(), storedAtStart) << "a long run does not save between slices";
    rig.model().keyDown(Key::d5);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_EQ(rig.stored.size(), storedAtStart + 1);
    EXPECT_EQ(decodeState(rig.stored.back()), rig.calculator());
}

TEST(RunTask, EndsInTheSliceOfTheLastStepAndSavesOnce) {
    // LBL A, 50, STO 0, LBL 1, DSE 0, GTO 1, RTN: four steps, 49 rounds of
    // three, and LBL 1, DSE 0 (skipping GTO 1), RTN: 154 steps, so the run
    // ends in the seventh slice, 90 ms after the start.
    ModelRig rig;
    rig.program("shiftF sst sqrt d5 d0 sto d0 shiftF sst d1 shiftF d5 d0 gto d1 shiftG gsb");
    rig.strokes("rs");
    const long start = rig.elapsed();
    const std::size_t storedAtStart = rig.stored.size();
    rig.wait(89);
    EXPECT_TRUE(rig.calculator().running);
    EXPECT_EQ(rig.stored.size(), storedAtStart);
    rig.wait(1);
    EXPECT_EQ(rig.elapsed() - start, 90);
    EXPECT_FALSE(rig.calculator().running);
    ASSERT_EQ(rig.stored.size(), storedAtStart + 1);
    const Calculator saved = decodeState(rig.stored.back());
    EXPECT_EQ(saved, rig.calculator());
    EXPECT_FALSE(saved.running);
    EXPECT_EQ(rig.calculator().registers[0], Value(DecimalFloat::zero()));
    EXPECT_EQ(rig.scheduler().pending(), 0u) << "no task is left once the run is over";
    EXPECT_TRUE(rig.model().runningShown());
}

TEST(RunTask, PseStopsForOneSecondShowingXThenGoesOn) {
    // LBL A, 1, PSE, 2, RTN.
    ModelRig rig;
    rig.program("shiftF sst sqrt d1 shiftF rs d2 shiftG gsb");
    rig.strokes("rs");
    const std::size_t storedAtStart = rig.stored.size();
    rig.wait(0);
    EXPECT_FALSE(rig.calculator().running) << "the pause shows the normal display";
    EXPECT_TRUE(rig.calculator().pausing);
    EXPECT_EQ(xAsWhole(rig.calculator()), 1);
    rig.wait(999);
    EXPECT_TRUE(rig.calculator().pausing);
    EXPECT_EQ(rig.stored.size(), storedAtStart) << "the pause is not a run end";
    rig.wait(1);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_FALSE(rig.calculator().pausing);
    EXPECT_EQ(xAsWhole(rig.calculator()), 2);
    EXPECT_EQ(rig.stored.size(), storedAtStart + 1);
}

TEST(RunTask, AKeyDuringThePauseIsAnOrdinaryKeyAndTheProgramStaysStopped) {
    ModelRig rig;
    rig.program("shiftF sst sqrt d1 shiftF rs d2 shiftG gsb");
    rig.strokes("rs");
    rig.wait(400);
    rig.strokes("d7");
    EXPECT_FALSE(rig.calculator().pausing);
    rig.wait(5000);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_EQ(xAsWhole(rig.calculator()), 7);
    EXPECT_EQ(rig.calculator().pc, 4) << "the program stopped after its PSE";
    EXPECT_EQ(rig.scheduler().pending(), 0u);
}

TEST(RunTask, TheReleaseOfAKeyHeldSinceBeforeTheRunLeavesThePauseAlone) {
    // A key held down while R/S is pressed and released, then let go during
    // the PSE: only key presses stop a program.
    ModelRig rig;
    rig.program("shiftF sst sqrt d1 shiftF rs d2 shiftG gsb");
    rig.model().keyDown(Key::d9);
    rig.strokes("rs");
    rig.wait(500);
    ASSERT_TRUE(rig.calculator().pausing);
    rig.model().keyUp();
    EXPECT_TRUE(rig.calculator().pausing);
    rig.wait(500);
    EXPECT_FALSE(rig.calculator().pausing);
    EXPECT_EQ(xAsWhole(rig.calculator()), 2) << "the program went on after its pause";
    EXPECT_EQ(rig.calculator().pc, 0);
}

TEST(RunTask, AKeyEventWhileRunningRestartsTheFlashPhases) {
    ModelRig rig;
    rig.program(kCounter);
    rig.strokes("rs");
    rig.wait(300);
    EXPECT_FALSE(rig.model().runningShown());
    EXPECT_EQ(rig.display(), "");
    // A release that finds nothing held leaves the program running, with the
    // indicator shown from a fresh start.
    rig.model().keyUp();
    EXPECT_TRUE(rig.calculator().running);
    EXPECT_EQ(rig.display(), "  Running");
    rig.wait(299);
    EXPECT_EQ(rig.display(), "  Running");
    rig.wait(1);
    EXPECT_EQ(rig.display(), "");
}

TEST(RunTask, AnErrorEndsTheRunAndShowsWithoutFlashing) {
    // LBL A, 0, 1/x.
    ModelRig rig;
    rig.program("shiftF sst sqrt d0 inv");
    rig.strokes("rs");
    rig.wait(0);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_EQ(errorNumber(rig.calculator().error), std::optional<int>(0));
    EXPECT_EQ(rig.scheduler().pending(), 0u);
    EXPECT_EQ(decodeState(rig.stored.back()), rig.calculator());
}

} // namespace
} // namespace vexor
