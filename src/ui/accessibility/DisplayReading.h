#pragma once

#include "engine/LCD.h"

#include <string>

namespace vexor {

// The display as a person reads it aloud, for screen readers: the number
// with its marks as shown ("minus 1,234.5678"), an exponent spoken as
// "times ten to the minus 5", any other content (an error, a program line,
// the running indicator) as its characters with runs of blanks closed up;
// then the lit annunciators in display order, each after a comma: "user",
// "f", "g", "RAD" or "GRAD", "complex", "program". An exponent is only read
// as such outside program mode, where a display can only hold numbers and
// words. A blank display reads as its annunciators alone.
std::string displayReading(const LCD& lcd);

} // namespace vexor
