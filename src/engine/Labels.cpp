#include "engine/Labels.h"

#include <cstdint>
#include <variant>

namespace vexor {

namespace {

constexpr int kHighestLabel = 24;

bool isLabel(const Calculator::Instruction& line, int label) noexcept {
    const auto* l = std::get_if<Op::Label>(&line.op.base());
    return l != nullptr && l->label == label;
}

} // namespace

int findLabel(const Calculator& c, int label) {
    const int count = static_cast<int>(c.program.size());
    const int start = (c.pc < 2 || c.pc > count) ? 1 : c.pc;
    for (int line = start; line <= count; ++line) {
        if (isLabel(c.program[static_cast<std::size_t>(line - 1)], label)) return line;
    }
    // Empty when start is 1; with pc 4 in six lines the order is 4, 5, 6, 1, 2, 3.
    for (int line = 1; line < start; ++line) {
        if (isLabel(c.program[static_cast<std::size_t>(line - 1)], label)) return line;
    }
    throw Calculator::CalcError(ErrorCode::improperLineOrLabel);
}

int jumpTarget(const Calculator& c, std::optional<int> label) {
    if (label) return findLabel(c, *label);

    const int matrix = c.indexRegister.matrixIndex();
    if (matrix >= 0) return findLabel(c, 20 + matrix);

    const DecimalFloat& i = *c.indexRegister.number();
    const std::optional<std::int64_t> magnitude = DecimalFloat::integerMagnitude(i);
    if (!magnitude) throw Calculator::CalcError(ErrorCode::improperLineOrLabel);
    const std::int64_t count = static_cast<std::int64_t>(c.program.size());
    if (i.negative && *magnitude != 0) {
        // A negative I names a line directly.
        if (*magnitude > count) throw Calculator::CalcError(ErrorCode::improperLineOrLabel);
        return static_cast<int>(*magnitude);
    }
    if (*magnitude > kHighestLabel) throw Calculator::CalcError(ErrorCode::improperLineOrLabel);
    return findLabel(c, static_cast<int>(*magnitude));
}

} // namespace vexor
