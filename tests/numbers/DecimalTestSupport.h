#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/NumberEntry.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace vexor {

// Test-side notation for decimal numbers: "0" or "[-]<ten digits>e<exponent>",
// the exponent being that of the first digit. Shared with the data tables.
DecimalFloat parseDecimal(const std::string& text);
std::string decimalText(const DecimalFloat& x);

// GoogleTest prints values through these.
void PrintTo(const DecimalFloat& x, std::ostream* os);
void PrintTo(const DecimalFloat::Rounded& r, std::ostream* os);

// Each display cell as its character followed by "." and "," for its lit marks.
std::string render(const DisplayCells& cells);

// Reads the data file of that name in the test data folder, one line per string.
std::string testDataPath(const std::string& name);

// Calls check with the fields of each line of that data file that is neither
// empty nor a "#" comment, under a trace naming the file, the line number and
// the line. Yields the number of lines checked: 0 when the file is missing.
int forEachTableLine(const std::string& name, const std::function<void(std::istringstream& fields)>& check);

} // namespace vexor
