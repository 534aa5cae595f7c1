#pragma once

#include "numbers/DecimalFloat.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace vexor {

// Test-side notation for decimal numbers: "0" or "[-]<ten digits>e<exponent>",
// the exponent being that of the first digit. Shared with the data tables.
DecimalFloat parseDecimal(const std::string& text);
std::string decimalText(const DecimalFloat& x);

// GoogleTest prints values through these.
void PrintTo(const DecimalFloat& x, std::ostream* os);
void PrintTo(const DecimalFloat::Rounded& r, std::ostream* os);

// Reads the data file of that name in the test data folder, one line per string.
std::string testDataPath(const std::string& name);

} // namespace vexor
