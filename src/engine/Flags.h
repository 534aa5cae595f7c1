#pragma once

#include "engine/Calculator.h"

#include <optional>

namespace vexor {

// The user flags 0-9: SF, CF and F?. Flag 8 is complex mode (setting it needs
// five free registers, error 10, and every change of it clears the imaginary
// stack); flag 9 is set by an overflow and makes the display blink until it
// is cleared.

// The flag named by `flag`, or by I when absent: a descriptor in I raises
// error 1, an integer part (with its sign) too large for a machine integer
// error 3, and a magnitude above 9 error 6. A negative I names the flag of its
// magnitude. A keyed flag number is always 0-9; any other raises error 6.
int flagNumber(const Calculator& calculator, std::optional<int> flag);

// SF and CF. Flag 8 goes through the complex-mode switch (may raise 10).
void setFlag(Calculator& calculator, std::optional<int> flag);
void clearFlag(Calculator& calculator, std::optional<int> flag);

// F?: whether the flag is set. Changes nothing.
bool flagIsSet(const Calculator& calculator, std::optional<int> flag);

} // namespace vexor
