#include "model/CalculatorModel.h"

#include "engine/Engine.h"
#include "persistence/Restore.h"
#include "persistence/StateCodec.h"

namespace vexor {

namespace {

Calculator restoredCalculator(std::optional<std::string_view> saved, std::optional<std::string>& refusal) {
    Calculator calculator;
    try {
        calculator = restoreForLaunch(saved);
    } catch (const StateDecodingError& e) {
        // The calculator starts as new; the application decides what becomes
        // of the refused document and tells the user.
        refusal = plainReason(e);
        return Calculator{};
    }
    // An f held aside inside a prefix belongs to that prefix: without the
    // prefix it would turn the first key after launch into a gold function.
    calculator.fAfterPrefix.reset();
    return calculator;
}

} // namespace

CalculatorModel::CalculatorModel(std::shared_ptr<Scheduler> scheduler, std::optional<std::string_view> saved,
                                 StoreFunction store)
    : scheduler_(std::move(scheduler)), self_(std::make_shared<CalculatorModel*>(this)),
      calculator_(restoredCalculator(saved, refusal_)), store_(std::move(store)) {
    recorder_.setCompleted([this](const Keystroke& keystroke) {
        runSteps_ = 0;
        runCut_ = false;
        tape_.keystroke(keystroke, calculator_);
    });
}

CalculatorModel::~CalculatorModel() {
    cancel(releaseTask_);
    cancel(repeatTask_);
    cancel(runTask_);
    cancel(blinkTask_);
    self_.reset();
}

void CalculatorModel::keyDown(Key key) {
    cancel(releaseTask_);
    cancel(repeatTask_);
    if (keyTakenByOn_ && *keyTakenByOn_ != key) keyTakenByOn_.reset();
    // Taken before the key goes in: SST after a pending g is BST, and its
    // repeat has to key the g again before every stroke.
    const bool gPending = !calculator_.entryKeys.empty() && calculator_.entryKeys.back() == Key::shiftG;
    const bool stopsRun = programRuns();
    if (stopsRun) runCut_ = true;
    beginKeystroke(key);
    if (!press(calculator_, key) && beep_) beep_();
    if (stopsRun) tapeRunEnd();
    if (key == Key::on) checkOnCombination();
    save();
    updateRunTask();
    refreshBlinkTask();
    if (key == Key::sst && calculator_.programMode) startRepeat(gPending);
    notify();
}

void CalculatorModel::keyUp() {
    cancel(releaseTask_);
    cancel(repeatTask_);
    checkOnCombination();
    vexor::releaseHeldKey(calculator_);
    recorder_.release(calculator_);
    save();
    updateRunTask();
    refreshBlinkTask();
    notify();
}

void CalculatorModel::tap(Key key) {
    keyDown(key);
    if (!calculator_.transient) {
        keyUp();
        return;
    }
    start(releaseTask_);
    sleep(&CalculatorModel::releaseTask_, kTapRelease, &CalculatorModel::tapRelease);
}

bool CalculatorModel::isKeyTakenByOn(Key key, bool isRelease) {
    if (keyTakenByOn_ != key) return false;
    if (isRelease) {
        keyTakenByOn_.reset();
        notify();
    }
    return true;
}

void CalculatorModel::checkOnCombination() {
    // Only while ON has just switched the calculator on and no other key has
    // gone down since. The "." wins when both keys are held.
    if (calculator_.wakingWithOn != true) return;
    Key combined;
    if (heldComputerKeys_.dot) combined = Key::dot;
    else if (heldComputerKeys_.minus) combined = Key::subtract;
    else return;
    press(calculator_, combined);
    keyTakenByOn_ = combined;
}

void CalculatorModel::replaceCalculator(Calculator calculator, Command command) {
    cancel(runTask_);
    settleKeystroke();
    resetForLaunch(calculator);
    std::swap(calculator_, calculator);
    recorder_.command(calculator, command); // the calculator as it was just before
    tape_.command(stepText(Step(command)), calculator_);
    keyTakenByOn_.reset();
    runningShown_ = true;
    save();
    refreshBlinkTask();
    notify();
}

LCD CalculatorModel::lcd() const {
    LCD shown = vexor::lcd(calculator_);
    const Calculator& c = calculator_;
    // A program stopped by an error shows the error steadily; otherwise the
    // running indicator and the overflow display have their dark phases.
    const bool dark = c.running ? !c.error && !runningShown_ : c.isOn && isOverflowFlagSet(c) && !blinkShown_;
    if (dark) shown.cells.fill(LCD::Cell{});
    return shown;
}

void CalculatorModel::save() {
    if (store_) store_(calculator_);
}

void CalculatorModel::notify() {
    if (observer_) observer_();
}

} // namespace vexor
