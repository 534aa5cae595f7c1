// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as the model keeps it: a run's line when it stops, Go Back Here,
// and Make Program from chosen lines.

#include "model/CalculatorModel.h"

#include "engine/Engine.h"

namespace vexor {

void CalculatorModel::tapeRunEnd() {
    // Only once the program has stopped, a PSE pause being part of the run.
    if (programRuns() && !runCut_) return;
    if (calculator_.running) return;
    tape_.runEnded(calculator_, runSteps_, !runCut_);
    runSteps_ = 0;
    runCut_ = false;
}

bool CalculatorModel::goBackTo(std::size_t index) {
    if (index >= tape_.size()) return false;
    std::optional<Calculator> moment = tape_.stateAfter(index);
    if (!moment) return false;
    stopForHistory();
    cancel(runTask_);
    settleKeystroke();
    std::swap(calculator_, *moment);
    recorder_.command(*moment, Command::goBack); // the calculator as it was just before
    tape_.command(stepText(Step(Command::goBack)), calculator_);
    settleAfterRestore();
    return true;
}

CalculatorModel::MadeProgram CalculatorModel::makeProgram(const std::vector<std::size_t>& rows) {
    MadeProgram made;
    const Calculator& c = calculator_;
    if (programRuns() || !c.isOn || c.error || c.powerError || !c.entryKeys.empty() || c.entering) {
        made.notNow = true;
        return made;
    }
    Calculator keyed = calculator_;
    keyed.transient.reset();
    keyed.heldAction.reset();
    const bool wasProgramMode = keyed.programMode;
    keyed.programMode = true;
    for (const std::size_t row : rows) {
        if (row >= tape_.size()) continue;
        const TapeLine& line = tape_.line(row);
        if (line.kind == TapeLine::Kind::marker) continue;
        const std::vector<Key>& keys = tape_.keysOf(row);
        // Only instructions keyed in run mode are steps of a calculation: a
        // line keyed in program mode already edits a program, and a step of
        // the application (paste, undo, an opened file) has no keys.
        bool programmable = !keys.empty() && !line.programMode;
        for (const Key key : keys) programmable = programmable && key != Key::on;
        const std::size_t lengthBefore = keyed.program.size();
        const int lineBefore = keyed.pc;
        if (programmable) {
            for (const Key key : keys) {
                press(keyed, key);
                releaseHeldKey(keyed);
                keyed.transient.reset();
                if (!keyed.programMode || keyed.error) break;
            }
            // Lines were stored one after the other: no key left program
            // mode, waits for more, cleared or moved through program memory.
            const std::size_t grown = keyed.program.size() - lengthBefore;
            programmable = keyed.programMode && !keyed.error && keyed.entryKeys.empty() && grown > 0 &&
                           keyed.pc - lineBefore == static_cast<int>(grown);
        }
        if (!programmable) {
            made.refused.push_back(instructionWithSteps(line));
            keyed.programMode = true;
            keyed.error.reset();
        }
    }
    if (!made.refused.empty()) return made;
    keyed.programMode = wasProgramMode;
    settleKeystroke();
    std::swap(calculator_, keyed);
    recorder_.command(keyed, Command::makeProgram); // the calculator as it was just before
    tape_.command(stepText(Step(Command::makeProgram)), calculator_);
    made.done = true;
    settleAfterRestore();
    return made;
}

} // namespace vexor
