#pragma once

#include "numbers/DD.h"
#include "numbers/DecimalFloat.h"
#include "numbers/Extended.h"

#include <cstddef>

// The two number paths of the matrix algorithms, shared by their sources.
//
// The extended path works on 13-digit Extended values with truncating
// products and sums and rounds once, half away from zero, when an element is
// stored. Beyond 10^99 in magnitude it stores 9.999999999 x 10^99 without
// raising the overflow flag; below 10^-99 it stores 0.
//
// The double-double path converts each element to DD, computes there and
// rounds back to ten digits; there an overflow clamps and is reported, so the
// engine can set flag 9.

namespace vexor::matrixpath {

inline Extended widen(const DecimalFloat& x) noexcept { return Extended::fromDecimal(x); }

inline DecimalFloat stored(const Extended& x) noexcept { return Extended::toDecimal(x).value; }

// The element at (row, column), both counted from 0, of a row-order array.
inline std::size_t at(int columns, int row, int column) noexcept {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
}

} // namespace vexor::matrixpath
