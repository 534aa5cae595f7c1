// The model's undo and redo: which key events make one keystroke of history,
// and what taking one back does to the tasks, the display and the saved state.

#include "model/CalculatorModel.h"

namespace vexor {

bool CalculatorModel::programRuns() const noexcept {
    // A PSE pause shows the program stopped while its run task sleeps.
    return calculator_.running || runTask_.live;
}

void CalculatorModel::beginKeystroke(Key key) {
    // A key that stops a running program is part of the run, which is
    // already in the history as the keystroke that started it.
    if (programRuns()) return;
    recorder_.begin(calculator_, key);
}

void CalculatorModel::settleKeystroke() {
    cancel(releaseTask_);
    cancel(repeatTask_);
    // A keystroke in progress becomes complete, without the temporary
    // display or the run or step its release would have brought.
    calculator_.transient.reset();
    calculator_.heldAction.reset();
    calculator_.wakingWithOn.reset();
    recorder_.complete();
}

bool CalculatorModel::stopForHistory() {
    if (!programRuns()) return false;
    // What a key press does to a running or pausing program.
    calculator_.transient.reset();
    calculator_.heldAction.reset();
    calculator_.pausing = false;
    calculator_.running = false;
    runCut_ = true;
    tapeRunEnd();
    save();
    updateRunTask();
    refreshBlinkTask();
    notify();
    return true;
}

bool CalculatorModel::undo() {
    if (stopForHistory()) return false;
    settleKeystroke();
    const std::optional<Step> step = history_.undoCount() ? std::optional<Step>(history_.undoStep()) : std::nullopt;
    if (!history_.undo(calculator_)) return false;
    tape_.command("Undo " + stepText(*step), calculator_);
    settleAfterRestore();
    return true;
}

bool CalculatorModel::redo() {
    if (stopForHistory()) return false;
    // A keystroke in progress is a new keystroke: nothing is left to redo.
    if (recorder_.inProgress()) return false;
    const std::optional<Step> step = history_.redoCount() ? std::optional<Step>(history_.redoStep()) : std::nullopt;
    if (!history_.redo(calculator_)) return false;
    tape_.command("Redo " + stepText(*step), calculator_);
    settleAfterRestore();
    return true;
}

void CalculatorModel::settleAfterRestore() {
    keyTakenByOn_.reset();
    save();
    updateRunTask();
    refreshBlinkTask();
    notify();
}

std::optional<Step> CalculatorModel::undoStep() const {
    // A keystroke in progress is the one an undo would take back.
    if (const std::optional<Keystroke>& keystroke = recorder_.inProgress()) return Step(*keystroke);
    if (history_.undoCount() == 0) return std::nullopt;
    return history_.undoStep();
}

std::optional<Step> CalculatorModel::redoStep() const {
    if (recorder_.inProgress() || history_.redoCount() == 0) return std::nullopt;
    return history_.redoStep();
}

} // namespace vexor
