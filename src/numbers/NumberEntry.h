#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/LCDCell.h"

#include <array>
#include <optional>
#include <string>

namespace vexor {

// Eleven display cells: cell 0 is the sign, cells 1-10 the digits. With an
// exponent, cells 1-7 hold the mantissa, cell 8 the exponent's minus sign and
// cells 9-10 its two digits.
using DisplayCells = std::array<LCDCell, 11>;

// The number being keyed: what the user has typed so far.
struct NumberEntry {
    std::string mantissa;                // decimal digits and at most one "."
    bool negative = false;               // CHS during mantissa entry
    std::optional<std::string> exponent; // absent until EEX; then two digits
    bool exponentNegative = false;       // CHS during exponent entry

    friend bool operator==(const NumberEntry&, const NumberEntry&) = default;
};

// The keyed number's value, rounded through DecimalFloat::normalize (with its
// overflow flag). An unparsable mantissa gives zero and an unparsable
// exponent adds nothing; a mantissa of any length rounds correctly. Never fails.
DecimalFloat::Rounded decimalValue(const NumberEntry& entry);
// The cells that show the entry while it is keyed.
DisplayCells entryCells(const NumberEntry& entry);

} // namespace vexor
