#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Tables.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// arctan x for 0 < x < 1 with exponent -6 or more: the vector (1, x) is turned
// back by arctan(10^-j) as often as y stays at least x; the angles taken out
// plus the small remainder y/x make the arctangent.
Working atanCore(const Working& x) noexcept {
    std::array<std::uint64_t, 7> q{};
    std::uint64_t bigX = kTen12;
    std::uint64_t y = x.mantissa;
    for (auto j = static_cast<int>(-x.exponent); j <= 6; ++j) {
        while (y >= bigX) {
            const std::uint64_t nextX = bigX + dividePow10(y, 2 * j);
            ++q[static_cast<std::size_t>(j)];
            y -= bigX;
            bigX = nextX;
        }
        y *= 10;
    }
    std::uint64_t t = divideDigits(y, bigX);
    for (int j = 6; j >= 0; --j) {
        t = (t + q[static_cast<std::size_t>(j)] * kAtanTable[static_cast<std::size_t>(j)]) / 10;
        q[static_cast<std::size_t>(j)] = 0;
        bool allZero = true;
        for (int l = 0; l < j; ++l) allZero = allZero && q[static_cast<std::size_t>(l)] == 0;
        if (allZero) return normalizeWorking(false, t, -j);
    }
    return normalizeWorking(false, t, 0);
}

// 1/x for x > 1 (or a reciprocal to take): an exact power of ten has the exact
// power of ten as its reciprocal.
Working reciprocal(const Working& x) noexcept {
    if (x.mantissa == kTen12) return normalizeWorking(false, kTen12, -x.exponent);
    return normalizeWorking(false, divideDigits(kTen13, x.mantissa), -x.exponent - 1);
}

} // namespace

Working atanWorking(const Working& xIn, bool negative, AtanOptions o, AngleMode unit) {
    if (negative) {
        if (o.reflect && o.complement) {
            // arccos(-x) = pi/2 + arcsin x
            o.complement = false;
            o.negate = false;
            o.quarter = true;
        } else {
            o.negate = true;
        }
    }
    Working x = normalizeWorking(false, xIn.mantissa, xIn.exponent);
    Working angle;
    if (x.mantissa == 0) {
        angle = Working{};
    } else if (isExactlyOne(x)) {
        if (o.arcsine) {
            angle = Working{};
            o.complement = !o.complement;
        } else {
            angle = kQuarterPi;
        }
    } else {
        bool direct = false;
        if (x.exponent >= 0) {
            if (o.arcsine) throw Failure();
            x = reciprocal(x);
            o.complement = !o.complement;
        }
        if (o.arcsine) {
            // arcsin x = arctan(x / sqrt(1 - x^2))
            const Working product = multiplyWorking(addWorking(x, negatedWorking(kOne)), addWorking(x, kOne));
            const Working root = squareRootWorking(absWorking(product));
            if (root.mantissa == 0) throw Failure();
            Working t = divideWorking(x, root);
            if (t.exponent >= 0) {
                o.complement = !o.complement;
                if (isExactlyOne(t)) {
                    angle = kQuarterPi;
                    direct = true;
                } else {
                    t = reciprocal(t);
                }
            }
            x = t;
        }
        if (!direct) angle = x.exponent >= -6 ? atanCore(x) : x;
    }
    if (o.complement) angle = subtractWorking(kHalfPi, angle);
    if (o.quarter) angle = addWorking(angle, kHalfPi);
    if (unit != AngleMode::radians && angle.mantissa != 0) {
        const Working q = divideWorking(angle, kHalfPi);
        angle = normalizeWorking(q.negative, q.mantissa, q.exponent + 2);
        if (unit == AngleMode::degrees) angle = multiplyWorking(angle, Working{false, 9 * kTen12, -1});
    }
    if (o.negate) angle = withSign(angle, true);
    return angle;
}

} // namespace vexor::Firmware
