#pragma once

#include "engine/Calculator.h"

namespace vexor {

// The subroutine return stack. It holds program lines to continue at, pushed
// by GSB, and the markers that SOLVE (-1) and integration (-2) push when they
// call the user's function. At most seven line numbers may be pending; the
// markers do not count.

// Drops every pending return together with the SOLVE and integration in
// progress, whose markers are among them: what a subroutine, SOLVE or
// integration started from the keyboard begins with, what RTN and CLEAR PRGM
// keyed leave, and what an edit of program memory leaves, since the line
// numbers they hold belong to the program as it was.
void forgetPendingReturns(Calculator& calculator) noexcept;

// The number of line numbers (entries >= 0) on the return stack.
int pendingReturnLines(const Calculator& calculator) noexcept;

// GSB to `target`, a line already resolved: pushes `pc` (the line after the
// GSB) and continues at `target`. With seven line numbers already pending it
// raises error 5 and changes nothing.
void callSubroutine(Calculator& calculator, int target);

// RTN in a program, or running past the last line. An empty return stack ends
// the program at line 000 (`pc` 0, `running` false). Otherwise the last entry
// is popped: a line number is where execution continues; the marker -1 hands
// X back to SOLVE and -2 to integration (their resume steps may raise). Any
// other negative entry cannot come from the calculator itself and ends the
// program at line 000 like an empty stack.
void returnFromSubroutine(Calculator& calculator);

} // namespace vexor
