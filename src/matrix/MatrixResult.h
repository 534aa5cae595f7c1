#pragma once

#include "matrix/Matrix.h"

namespace vexor {

// A matrix computed on the double-double path, with whether any element
// overflowed and was clamped to +-9.999999999 x 10^99 (the calculator then
// sets its overflow flag).
struct MatrixResult {
    Matrix matrix;
    bool overflow = false;

    friend bool operator==(const MatrixResult&, const MatrixResult&) = default;
};

} // namespace vexor
