#pragma once

#include "numbers/LCDCell.h"
#include "numbers/NumberEntry.h"

namespace vexor {

// What the display shows: eleven character cells (cell 0 the sign position,
// cells 1-10 the digits) and the seven annunciators. A pure snapshot composed
// from the calculator; the display view only paints it.
struct LCD {
    using Cell = LCDCell;

    DisplayCells cells{};
    bool user = false;
    bool f = false;
    bool g = false;
    bool rad = false;
    bool grad = false;
    bool complex = false;
    bool prgm = false;

    friend bool operator==(const LCD&, const LCD&) = default;
};

} // namespace vexor
