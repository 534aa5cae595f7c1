/*
 * Evaluates roots, powers, exponentials, logarithms and percentages of real numbers. Arguments are
 * widened, computed in working precision and rounded once by finish; only abs bypasses this, since
 * it changes no digit. The logarithms leave their domain check to lnWorking, which throws for zero
 * and negative input.
 */
#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Real.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

Result squareRoot(const DecimalFloat& x) {
    if (x.negative && !x.isZero()) throw Failure();
    return finish(squareRootWorking(widen(x)));
}

Result square(const DecimalFloat& x) {
    const Working w = widen(x);
    return finish(multiplyWorking(w, w));
}

Result reciprocal(const DecimalFloat& x) {
    if (x.isZero()) throw Failure();
    return finish(divideWorking(kOne, widen(x)));
}

Result exp(const DecimalFloat& x) { return finish(expWorking(widen(x)).value); }

Result tenX(const DecimalFloat& x) { return finish(expWorking(multiplyWorking(widen(x), kLn10)).value); }

Result ln(const DecimalFloat& x) { return finish(lnWorking(widen(x))); }

Result log(const DecimalFloat& x) { return finish(divideWorking(lnWorking(widen(x)), kLn10)); }

Result power(const DecimalFloat& y, const DecimalFloat& x) {
    // Zero is settled here because lnWorking would throw for it, even where the power is plainly
    // 0.
    if (y.isZero()) {
        if (!x.isZero() && !x.negative) return finish(Working{});
        throw Failure();
    }
    bool negative = false;
    if (y.negative) {
        // The exponent must be a whole number: no digit below the units; an
        // exponent beyond the thirteen digits counts as even and integral.
        const Working w = widen(x);
        if (w.mantissa != 0 && w.exponent <= 12) {
            // A nonzero exponent below 1 in magnitude cannot be whole. An x of zero skips the
            // block and leaves the sign positive.
            if (w.exponent < 0) throw Failure();
            const std::uint64_t unit = powerOfTen(static_cast<int>(12 - w.exponent));
            if (w.mantissa % unit != 0) throw Failure();
            // For (-2)^3 the mantissa 3 x 10^12 over the unit 10^12 gives 3, which is odd, so the
            // result is negative.
            negative = ((w.mantissa / unit) % 2) == 1;
        }
    }
    const Working exponent = multiplyWorking(widen(x), lnWorking(absWorking(widen(y))));
    return finish(withSign(expWorking(exponent).value, negative));
}

Result abs(const DecimalFloat& x) { return {x.magnitude(), DecimalFloat{}, false}; }

Result percent(const DecimalFloat& y, const DecimalFloat& x) {
    const Working p = multiplyWorking(widen(x), widen(y));
    // Dividing by 100 only moves the exponent, so no digit is lost: 5 % of 200 goes from 10^3 to
    // 10^1.
    return finish(normalizeWorking(p.negative, p.mantissa, p.exponent - 2));
}

Result deltaPercent(const DecimalFloat& y, const DecimalFloat& x) {
    if (y.isZero()) throw Failure();
    const Working q = divideWorking(subtractWorking(widen(x), widen(y)), widen(y));
    // From 80 to 100 the quotient is 20 / 80 = 0.25, and the shift by two makes it 25.
    return finish(normalizeWorking(q.negative, q.mantissa, q.exponent + 2));
}

} // namespace vexor::Firmware
