#pragma once

#include "engine/Calculator.h"

#include <string>
#include <string_view>

namespace vexor::test {

// A calculator whose program memory holds the lines that the given keys store
// when keyed in program mode (key names as for keys()), back in run mode at
// line 000.
Calculator programmed(std::string_view programKeys);

// The program listing as text: each line's key codes joined by ",", lines
// separated by " / ", a line with the user flag prefixed with "u".
std::string listingText(const Calculator& calculator);

// Runs the program the way the headless runner does: while it runs, one step
// after another (a pause does not wait). Yields the number of steps taken;
// stops after `maxSteps` with the program still running.
long runProgram(Calculator& calculator, long maxSteps = 1'000'000);

} // namespace vexor::test
