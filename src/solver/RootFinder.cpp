#include "solver/RootFinder.h"

#include "solver/WorkingArithmetic.h"

namespace vexor {

namespace {

using namespace working;

// 1.000000001 and 0.9999999999: the small pushes that keep a step from
// stalling on its own starting point.
constexpr Extended kSlightlyMore = constant(false, 1'000'000'001'000ULL, 0);
constexpr Extended kSlightlyLess = constant(false, 9'999'999'999'000ULL, -1);
constexpr Extended kHalf = constant(false, 5'000'000'000'000ULL, -1);
constexpr Extended kThousandth = constant(false, 1'000'000'000'000ULL, -3);

bool sameSign(const DecimalFloat& x, const DecimalFloat& y) noexcept { return x.negative == y.negative; }

bool sameSign(const Extended& x, const Extended& y) noexcept {
    return (x.negative && x.mantissa != 0) == (y.negative && y.mantissa != 0);
}

// |x| < |y| for ten-digit numbers: by exponent, then mantissa.
bool smallerMagnitude(const DecimalFloat& x, const DecimalFloat& y) noexcept {
    return DecimalFloat::compare(x.magnitude(), y.magnitude()) < 0;
}

// While the function keeps its sign on the near side, the far value is
// scaled down so that the next secant step lands nearer the far end. The
// scale follows how much the function fell on this side; a fall too small
// or too large falls back to a fixed factor of 1000.
void substituteFarValue(SolveState& s, const DecimalFloat& f) {
    const Extended fx = wide(f);
    DecimalFloat value = ten(mul(whole(-1000), fx));
    const Extended sMinusN = sub(wide(s.sample), wide(s.near));
    if (!sMinusN.isZero()) {
        const Extended ratio = sub(div(wide(s.nearValue), fx), Extended::one());
        Extended k = roundedTen(div(mul(ratio, sub(wide(s.far), wide(s.sample))), sMinusN));
        k = roundedTen(sub(k, Extended::one()));
        if (compare(k, kThousandth) < 0) {
            const Extended m = absolute(k);
            k = div(add(m, kThousandth), add(m, Extended::one()));
        }
        if (compare(k, whole(1000)) < 0) value = ten(mul(k.negated(), fx));
    }
    s.farValue = value;
    s.bent = true;
}

// Bracket phase: f is the value at `sample`; `far` lies on the other side of
// the sign change.
SolveStatus bracketStep(SolveState& s, DecimalFloat f) {
    if (sameSign(f, s.nearValue)) {
        substituteFarValue(s, f);
    } else {
        s.far = s.near;
        s.farValue = s.nearValue;
        s.bent = false;
    }
    // The exchange below happens at most once; a second landing on the far
    // end is accepted rather than exchanged back.
    for (int exchanges = 0;; ++exchanges) {
        const Extended fx = wide(f);
        const Extended r = s.farValue.isZero() ? Extended::zero() : div(wide(s.farValue), fx);
        const Extended d = sub(r, kSlightlyMore);
        const DecimalFloat step =
            s.sample == s.far ? DecimalFloat::zero() : ten(div(sub(wide(s.sample), wide(s.far)), d));
        DecimalFloat next = ten(add(wide(s.sample), wide(step)));
        if (next == s.sample) {
            next = neighbourTowards(s.sample, s.far);
            if (next == s.far) {
                // The root lies between two neighbouring ten-digit numbers.
                s.near = s.sample;
                s.sample = s.far;
                s.nearValue = f;
                return SolveStatus::converged;
            }
        }
        if (next == s.far && !s.bent && exchanges == 0) {
            std::swap(s.sample, s.far);
            std::swap(f, s.farValue);
            s.bent = false;
            continue;
        }
        s.near = s.sample;
        s.nearValue = f;
        s.sample = next;
        return SolveStatus::evaluate;
    }
}

// The secant through `near` and `far`, continued beyond `near`, at most 100
// times the distance between them.
SolveStatus extrapolate(SolveState& s) {
    Extended q = whole(100);
    const Extended difference = sub(wide(s.farValue), wide(s.nearValue));
    if (!ten(difference).isZero()) {
        const Extended candidate = wide(ten(div(mul(wide(s.nearValue), kSlightlyMore), difference)));
        if (compare(candidate, q) < 0) q = candidate;
    }
    const Extended d = sub(wide(s.near), wide(s.far));
    const Extended c = add(wide(s.near), mul(q, d));
    s.sample = ten(mul(c, sameSign(c, d) ? kSlightlyMore : kSlightlyLess));
    if (s.sample == s.near) {
        s.sample = ten(add(wide(s.near), d));
        if (s.sample == s.near) return SolveStatus::noRoot;
    }
    return SolveStatus::evaluate;
}

// The function did not decrease although two points are known: try the
// vertex of the parabola through `sample`, `near` and `far`.
SolveStatus parabolaStep(SolveState& s, const DecimalFloat& f) {
    if (s.allowance == 0) return SolveStatus::noRoot;
    --s.allowance;
    const Extended sv = wide(s.sample);
    const Extended nv = wide(s.near);
    const Extended rv = wide(s.far);
    const Extended sn = sub(sv, nv);
    const Extended rn = sub(rv, nv);
    const Extended sr = sub(sv, rv);
    if (sn.isZero() || rn.isZero() || sr.isZero()) return SolveStatus::noRoot;
    const Extended h1 = div(sub(wide(f), wide(s.nearValue)), sn);
    const Extended h2 = div(sub(wide(s.farValue), wide(s.nearValue)), rn);
    const Extended h = div(sub(h1, h2), sr);
    const Extended w = h.isZero() ? sn : sub(sn, div(h1, h));
    DecimalFloat next = ten(add(nv, mul(kHalf, w)));
    if (next == s.near) {
        next = ten(add(nv, mul(kHalf, sn)));
        if (next == s.near) {
            s.far = s.sample;
            return SolveStatus::noRoot;
        }
    }
    s.far = next;
    if (next == s.sample) return SolveStatus::noRoot;
    s.farValue = DecimalFloat::zero();
    s.sample = next;
    return SolveStatus::evaluate;
}

} // namespace

SolveState startSolve(int line, int resume, bool fromKeyboard, const DecimalFloat& a, const DecimalFloat& b) noexcept {
    DecimalFloat first = a;
    if (first == b) {
        if (first.isZero()) {
            first = {false, DecimalFloat::kMinMantissa, -7};
        } else {
            // The seventh significant digit is the thousands digit of the mantissa.
            const bool nine = (first.mantissa / 1000) % 10 == 9;
            first.mantissa = nine ? first.mantissa - 1000 : first.mantissa + 1000;
        }
    }
    SolveState s;
    s.line = line;
    s.resume = resume;
    s.fromKeyboard = fromKeyboard;
    s.sample = first;
    s.near = first;
    s.far = b;
    s.allowance = SolveState::kMaxAllowance;
    return s;
}

SolveStatus solveStep(SolveState& s, const DecimalFloat& f) noexcept {
    if (f.isZero()) return SolveStatus::exactZero;
    if (s.bracketed) return bracketStep(s, f);
    if (s.nearValue.isZero()) {
        // The first value has arrived; the second estimate comes next.
        s.nearValue = f;
        s.farValue = DecimalFloat::zero();
        s.sample = s.far;
        return SolveStatus::evaluate;
    }
    if (!sameSign(f, s.nearValue)) {
        s.bracketed = true;
        return bracketStep(s, f);
    }
    if (smallerMagnitude(f, s.nearValue)) {
        if (!s.farValue.isZero() && s.allowance < SolveState::kMaxAllowance) ++s.allowance;
        s.far = s.near;
        s.farValue = s.nearValue;
        s.near = s.sample;
        s.nearValue = f;
        return extrapolate(s);
    }
    if (s.farValue.isZero()) {
        // The sample was the far point.
        s.farValue = f;
        return extrapolate(s);
    }
    return parabolaStep(s, f);
}

} // namespace vexor
