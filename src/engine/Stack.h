#pragma once

#include "engine/Calculator.h"

#include <optional>

// Number entry and the stack, as the dispatcher carries them out. None of
// these can fail except changeSign of a matrix descriptor, which is the
// matrix owner's.

namespace vexor {

// Digit entry. Each starts an entry (pushing 0) when none is in progress and
// leaves X equal to the entry's value; an edit that does not fit (an eleventh
// digit, a second point, EEX with more than seven integer digits) is ignored.
void enterDigit(Calculator& calculator, int digit);
void enterPoint(Calculator& calculator);
void enterExponent(Calculator& calculator);
// CHS: the entry's sign or its exponent's sign while keying, otherwise X's
// sign. A zero X outside entry is left alone, lift state included, so the
// caller must not enable lift then: yields false in exactly that case.
bool changeSign(Calculator& calculator);
// The back-arrow in run mode: first only ends the overflow blinking; edits the
// entry; or clears X like CLx.
void backspace(Calculator& calculator);

void enter(Calculator& calculator);  // ENTER: copies X into Y, disables lift
void clearX(Calculator& calculator); // CLx: X becomes 0, keeps its imaginary part
void rollDown(Calculator& calculator);
void rollUp(Calculator& calculator);
void swapXY(Calculator& calculator);
void recallLastX(Calculator& calculator);

// FIX, SCI, ENG. Places from I when `places` is absent: a descriptor in I
// raises error 1; a negative I gives 0; 9 or more, or too large, gives 9.
void setDisplayFormat(Calculator& calculator, DecimalFloat::Format format, std::optional<int> places);

} // namespace vexor
