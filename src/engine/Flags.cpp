/*
 * Turns a flag operand into a checked index into the calculator's flags, then reads or writes that
 * entry, with writes to the complex flag going through setComplexMode instead.
 */
#include "engine/Flags.h"

#include "engine/ComplexMode.h"

#include <cstdint>

namespace vexor {

int flagNumber(const Calculator& c, std::optional<int> flag) {
    if (flag) {
        if (*flag < 0 || *flag >= Calculator::kFlagCount) throw Calculator::CalcError(ErrorCode::improperFlag);
        return *flag;
    }
    const DecimalFloat* i = c.indexRegister.number();
    if (i == nullptr) throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    const std::optional<std::int64_t> magnitude = DecimalFloat::integerMagnitude(*i);
    if (!magnitude) throw Calculator::CalcError(ErrorCode::improperRegister);
    if (*magnitude >= Calculator::kFlagCount) throw Calculator::CalcError(ErrorCode::improperFlag);
    return static_cast<int>(*magnitude);
}

void setFlag(Calculator& c, std::optional<int> flag) {
    const int n = flagNumber(c, flag);
    // A direct store would bypass the register check and the clearing of the imaginary stack.
    if (n == Calculator::kComplexFlag) setComplexMode(c, true);
    else c.flags[static_cast<std::size_t>(n)] = true;
}

void clearFlag(Calculator& c, std::optional<int> flag) {
    const int n = flagNumber(c, flag);
    if (n == Calculator::kComplexFlag) setComplexMode(c, false);
    else c.flags[static_cast<std::size_t>(n)] = false;
}

bool flagIsSet(const Calculator& c, std::optional<int> flag) {
    // A bad operand throws in flagNumber before the array is indexed.
    return c.flags[static_cast<std::size_t>(flagNumber(c, flag))];
}

} // namespace vexor
