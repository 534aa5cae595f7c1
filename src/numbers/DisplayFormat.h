#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/NumberEntry.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexor {

// Places outside 0-9 count as the nearest of them throughout this file.
//
// Integer and fraction digits of x shown in FIX with the given places, or
// nothing when x is too large, too small, or rounds to zero at those places
// (the display then falls back to SCI).
struct FixedDigits {
    std::string integerDigits;
    std::string fractionDigits;

    friend bool operator==(const FixedDigits&, const FixedDigits&) = default;
};
std::optional<FixedDigits> fixDigits(int places, const DecimalFloat& x);

// x's mantissa rounded half up to n significant digits for display (n > 9
// keeps all ten). At exponent 99 a carry is not applied: the unrounded
// mantissa comes back with `unrounded` set.
struct DisplayRounding {
    std::uint64_t mantissa = 0;
    std::int64_t exponent = 0;
    bool unrounded = false;

    friend bool operator==(const DisplayRounding&, const DisplayRounding&) = default;
};
DisplayRounding roundForDisplay(int digits, const DecimalFloat& x);

DisplayCells sciCells(int places, const DecimalFloat& x);
DisplayCells engCells(int places, const DecimalFloat& x);

// Lays out sign, digits, an optional exponent and the point into 11 cells,
// marking digit groups of three before the point with commas (counted over
// all the integer digits). Digits beyond the last usable cell (7 with an
// exponent, 10 without) are not shown; a one-character exponent goes into
// the last cell.
struct CellExponent {
    bool negative = false;
    std::string_view digits; // the last two characters are shown
};
DisplayCells assembleCells(bool negative, std::string_view integerDigits, std::string_view fractionDigits,
                           std::optional<CellExponent> exponent, bool point);

// The display of a number in X in the given format and places; with
// marksSwapped the decimal point shows as a comma and the group marks as points.
DisplayCells numberCells(DecimalFloat::Format format, int places, const DecimalFloat& x, bool marksSwapped);

} // namespace vexor
