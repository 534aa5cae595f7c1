// Running at full speed: slices bounded by the model's clock instead of a
// step count, with the pause, the indicator and the stopping key as at the
// described pace; and putting another calculator in the live one's place.

#include "ModelTestSupport.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using namespace std::chrono_literals;
using Duration = Scheduler::Duration;

// Virtual time whose clock also moves by `tick` at every reading, as if the
// steps between two readings took that long. Callbacks fall due on the
// manual clock, which moves only when advanced.
class TickingScheduler final : public Scheduler {
public:
    explicit TickingScheduler(Duration tick) : tick_(tick) {}
    Duration now() const override {
        ticked_ += tick_;
        return manual_.now() + ticked_;
    }
    Id schedule(Duration delay, Callback callback) override { return manual_.schedule(delay, std::move(callback)); }
    void cancel(Id id) noexcept override { manual_.cancel(id); }
    void advance(Duration step) { manual_.advance(step); }

private:
    ManualScheduler manual_;
    Duration tick_;
    mutable Duration ticked_{};
};

struct Rig {
    explicit Rig(Duration tick) : scheduler(std::make_shared<TickingScheduler>(tick)) {
        model = std::make_unique<CalculatorModel>(scheduler, std::nullopt, [](const Calculator&) {});
    }
    void strokes(std::string_view names) {
        for (Key key : test::keys(names)) {
            model->keyDown(key);
            model->keyUp();
        }
    }
    // Keys a program in program mode and goes back to line 000.
    void program(std::string_view names) {
        strokes("shiftG rs");
        strokes(names);
        strokes("shiftG rs shiftG gsb");
    }
    const Calculator& calculator() const { return model->calculator(); }

    std::shared_ptr<TickingScheduler> scheduler;
    std::unique_ptr<CalculatorModel> model;
};

// LBL A, 1, +, GTO A: four steps a round, and the "+" adds one to X.
constexpr const char* kCounter = "shiftF sst sqrt d1 add gto sqrt";

long xAsWhole(const Calculator& c) {
    const DecimalFloat* x = c.x.number();
    if (x == nullptr) return -1;
    const std::optional<std::int64_t> whole = DecimalFloat::integerMagnitude(*x);
    return whole ? static_cast<long>(*whole) : -1;
}

TEST(FullSpeed, IsOffInANewModel) {
    Rig rig(1us);
    EXPECT_FALSE(rig.model->fullSpeed());
}

class FullSpeedSlices : public ::testing::TestWithParam<long> {};

// A slice reads the clock every kFullSpeedCheckSteps steps and ends at the
// first reading kFullSpeedSlice or more after its start: with a clock that
// moves `tick` per reading, that is kFullSpeedSlice / tick blocks of steps.
TEST_P(FullSpeedSlices, RunUntilTheModelsClockHasMovedTenMilliseconds) {
    const Duration tick = std::chrono::microseconds(GetParam());
    Rig rig(tick);
    rig.model->setFullSpeed(true);
    rig.program(kCounter);
    rig.strokes("rs");
    ASSERT_TRUE(rig.calculator().running);
    const long stepsPerSlice = CalculatorModel::kFullSpeedSlice / tick * CalculatorModel::kFullSpeedCheckSteps;
    rig.scheduler->advance(0ms);
    EXPECT_EQ(xAsWhole(rig.calculator()), stepsPerSlice / 4);
    // The next slice comes after the short pause, not 15 ms later.
    rig.scheduler->advance(CalculatorModel::kFullSpeedPause - 1ns);
    EXPECT_EQ(xAsWhole(rig.calculator()), stepsPerSlice / 4);
    rig.scheduler->advance(1ns);
    EXPECT_EQ(xAsWhole(rig.calculator()), 2 * stepsPerSlice / 4);
    EXPECT_TRUE(rig.calculator().running);
}

INSTANTIATE_TEST_SUITE_P(Ticks, FullSpeedSlices, ::testing::Values(50L, 100L, 250L),
                         [](const auto& info) { return std::to_string(info.param) + "us"; });

TEST(FullSpeed, TurnedOffTheNextSliceHas25StepsAgain) {
    Rig rig(100us);
    rig.model->setFullSpeed(true);
    rig.program(kCounter);
    rig.strokes("rs");
    rig.scheduler->advance(0ms);
    const long afterFast = xAsWhole(rig.calculator());
    rig.model->setFullSpeed(false);
    rig.scheduler->advance(CalculatorModel::kFullSpeedPause);
    // The fast slice ended on a round boundary; 25 more steps are six
    // rounds and the LBL A of the next.
    ASSERT_EQ(CalculatorModel::kFullSpeedSlice / 100us * CalculatorModel::kFullSpeedCheckSteps % 4, 0);
    EXPECT_EQ(xAsWhole(rig.calculator()), afterFast + 6);
}

TEST(FullSpeed, AnyKeyStopsTheProgramBeforeTheNextSlice) {
    Rig rig(100us);
    rig.model->setFullSpeed(true);
    rig.program(kCounter);
    rig.strokes("rs");
    rig.scheduler->advance(0ms);
    rig.model->keyDown(Key::swap);
    EXPECT_FALSE(rig.calculator().running);
    rig.model->keyUp();
    const Calculator stopped = rig.calculator();
    rig.scheduler->advance(1s);
    EXPECT_EQ(rig.calculator(), stopped);
}

TEST(FullSpeed, PseStillPausesOneSecond) {
    // LBL A, 1, PSE, 2, RTN.
    Rig rig(100us);
    rig.model->setFullSpeed(true);
    rig.program("shiftF sst sqrt d1 shiftF rs d2 shiftG gsb");
    rig.strokes("rs");
    rig.scheduler->advance(0ms);
    EXPECT_TRUE(rig.calculator().pausing);
    EXPECT_EQ(xAsWhole(rig.calculator()), 1);
    rig.scheduler->advance(999ms);
    EXPECT_TRUE(rig.calculator().pausing);
    rig.scheduler->advance(1ms);
    EXPECT_FALSE(rig.calculator().pausing);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_EQ(xAsWhole(rig.calculator()), 2);
}

TEST(FullSpeed, TheRunningIndicatorStillFlashes) {
    Rig rig(100us);
    rig.model->setFullSpeed(true);
    rig.program(kCounter);
    rig.strokes("rs");
    int hidden = 0;
    int shownAfterHidden = 0;
    for (int i = 0; i < 100; ++i) {
        rig.scheduler->advance(CalculatorModel::kFullSpeedPause);
        const LCD shown = rig.model->lcd();
        const bool blank = std::all_of(shown.cells.begin(), shown.cells.end(),
                                       [](const LCD::Cell& cell) { return cell == LCD::Cell{}; });
        EXPECT_EQ(blank, !rig.model->runningShown());
        if (!rig.model->runningShown()) ++hidden;
        else if (hidden > 0) ++shownAfterHidden;
    }
    EXPECT_TRUE(rig.calculator().running);
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shownAfterHidden, 0);
}

// --- another calculator in the live one's place ----------------------------------

TEST(ReplaceCalculator, EndsTheRunTakesTheNewOneAsAtLaunchAndSavesIt) {
    test::ModelRig rig;
    rig.program(kCounter);
    rig.strokes("rs");
    rig.wait(30);
    ASSERT_TRUE(rig.calculator().running);
    const std::size_t storedBefore = rig.stored.size();

    Calculator other;
    other.x = Value(DecimalFloat{false, 4'200'000'000ULL, 1});
    other.program = {{Op::Label{3}, false}};
    other.pc = 1;
    other.programMode = true;
    other.running = true;
    other.entryKeys = {Key::sto};
    rig.model().replaceCalculator(other, Command::openCalculator);

    Calculator expected = other;
    expected.programMode = false;
    expected.running = false;
    expected.entryKeys.clear();
    EXPECT_EQ(rig.calculator(), expected);
    ASSERT_EQ(rig.stored.size(), storedBefore + 1);
    EXPECT_EQ(decodeState(rig.stored.back()), expected);
    rig.wait(1000);
    EXPECT_EQ(rig.calculator(), expected) << "the old run is over";
    EXPECT_EQ(rig.display(), " 42.0000");
}

} // namespace
} // namespace vexor
