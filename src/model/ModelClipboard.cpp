// The clipboard as the model sees it: X as text for other programs, and
// text from them entered as a number in one step of the history.

#include "model/CalculatorModel.h"

#include "engine/ComplexMode.h"
#include "engine/NumberText.h"

namespace vexor {

namespace {

CalculatorModel::PasteRefusal refusalOf(NumberTextFault fault) {
    using Refusal = CalculatorModel::PasteRefusal;
    switch (fault) {
    case NumberTextFault::notANumber: return Refusal::notANumber;
    case NumberTextFault::tooManyDigits: return Refusal::tooManyDigits;
    case NumberTextFault::outOfRange: return Refusal::outOfRange;
    case NumberTextFault::complexOff: return Refusal::complexOff;
    }
    return Refusal::notANumber;
}

} // namespace

std::optional<std::string> CalculatorModel::copyText() const {
    // Only a number the display shows is copied: never an X hidden behind
    // an error, a blank display or program memory.
    const Calculator& c = calculator_;
    if (!c.isOn || c.error || c.powerError || c.programMode) return std::nullopt;
    return textOfX(c);
}

std::optional<CalculatorModel::PasteRefusal> CalculatorModel::paste(std::string_view text) {
    const auto refuse = [this](PasteRefusal why) {
        if (beep_) beep_();
        return std::optional<PasteRefusal>(why);
    };
    // What the calculator is doing comes first: no text is right in program
    // mode.
    if (calculator_.programMode) return refuse(PasteRefusal::programMode);
    if (!takesANumber(calculator_) || programRuns()) return refuse(PasteRefusal::notNow);
    const NumberForX number = readNumberForX(text, calculator_.marksSwapped, isComplexMode(calculator_));
    if (!number.real) return refuse(refusalOf(number.fault));
    settleKeystroke();
    Calculator before = calculator_;
    if (!enterNumber(calculator_, *number.real, number.imaginary)) {
        // takesANumber said yes: nothing changed, and nothing is recorded.
        return refuse(PasteRefusal::notNow);
    }
    recorder_.command(before, Command::paste);
    tape_.command(stepText(Step(Command::paste)), calculator_);
    save();
    updateRunTask();
    refreshBlinkTask();
    notify();
    return std::nullopt;
}

} // namespace vexor
