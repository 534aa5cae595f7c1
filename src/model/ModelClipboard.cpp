/*
 * Gives a number out as text and enters pasted text, saving only on success.
 */
#include "model/CalculatorModel.h"

#include "engine/NumberText.h"

namespace vexor {

std::optional<std::string> CalculatorModel::copyText() const { return textOfX(calculator_); }

bool CalculatorModel::paste(std::string_view text) {
    // Both tasks are cancelled before the text is read, so even a refused paste ends them.
    cancel(releaseTask_);
    cancel(repeatTask_);
    const std::optional<DecimalFloat> number = readNumber(text, calculator_.marksSwapped);
    if (!number || !enterNumber(calculator_, *number)) {
        if (beep_) beep_();
        return false;
    }
    save();
    updateRunTask();
    refreshBlinkTask();
    notify();
    return true;
}

} // namespace vexor
