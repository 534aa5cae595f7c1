#include "engine/Conditions.h"

namespace vexor {

namespace {

const DecimalFloat& numberOrMatrixError(const Value& value) {
    const DecimalFloat* number = value.number();
    if (number == nullptr) throw Calculator::CalcError(ErrorCode::improperMatrixUse);
    return *number;
}

// x compared with y by value: -1, 0 or +1. Descriptors raise error 1.
int compareXY(const Calculator& c) {
    const DecimalFloat& x = numberOrMatrixError(c.x);
    const DecimalFloat& y = numberOrMatrixError(c.y);
    return DecimalFloat::compare(x, y);
}

// x compared with zero. A descriptor raises error 1.
int signOfX(const Calculator& c) { return DecimalFloat::compare(numberOrMatrixError(c.x), DecimalFloat::zero()); }

bool xNonZero(const Calculator& c) {
    const DecimalFloat* x = c.x.number();
    if (x == nullptr) return true;
    return !x->isZero() || (isComplexMode(c) && !c.xi.isZero());
}

bool xEqualsY(const Calculator& c) {
    const DecimalFloat* x = c.x.number();
    const DecimalFloat* y = c.y.number();
    if (x == nullptr || y == nullptr) return x == nullptr && y == nullptr && c.x.matrixIndex() == c.y.matrixIndex();
    if (DecimalFloat::compare(*x, *y) != 0) return false;
    return !isComplexMode(c) || DecimalFloat::compare(c.xi, c.yi) == 0;
}

} // namespace

bool xLessEqualY(const Calculator& c) { return compareXY(c) <= 0; }

bool xEqualZero(const Calculator& c) { return !xNonZero(c); }

bool testHolds(const Calculator& c, int test) {
    switch (test) {
    case 0: return xNonZero(c);
    case 1: return signOfX(c) > 0;
    case 2: return signOfX(c) < 0;
    case 3: return signOfX(c) >= 0;
    case 4: return signOfX(c) <= 0;
    case 5: return xEqualsY(c);
    case 6: return !xEqualsY(c);
    case 7: return compareXY(c) > 0;
    case 8: return compareXY(c) < 0;
    case 9: return compareXY(c) >= 0;
    default: return true;
    }
}

} // namespace vexor
