#include "solver/Integrator.h"

#include "solver/WorkingArithmetic.h"

#include <algorithm>

namespace vexor {

namespace {

using namespace working;

constexpr Extended kHalf = constant(false, 5'000'000'000'000ULL, -1);
constexpr Extended kQuarter = constant(false, 2'500'000'000'000ULL, -1);
constexpr Extended kMinusOneAndHalf = constant(true, 1'500'000'000'000ULL, 0);

// Half a unit at the power of ten `power`: 0.5 x 10^power.
Extended halfUnit(std::int64_t power) noexcept { return constant(false, 5'000'000'000'000ULL, power - 1); }

Extended width(const IntegrateState& s) noexcept { return sub(wide(s.upper), wide(s.lower)); }

// Romberg steps within a level end: column k of the previous level is
// E_old + T_k; this level's column k is Q_k.
constexpr int kColumns = IntegrateState::kTableSize;

// A new level: no points summed yet, the first pair next, and the estimate
// the integrand may read while this level runs.
void startLevel(IntegrateState& s) noexcept {
    s.sum = Extended::zero();
    s.uncertaintySum = Extended::zero();
    s.pair = Extended::one();
    s.current = ten(mul(width(s), roundedTen(add(s.estimate, s.correction))));
}

// The pair of points for index p at count n, symmetric about the centre:
// x1 = a + (b - a) phi(s) now, x2 = b - (b - a) phi(s) after it, with
// s = (n - p) / n.
DecimalFloat nextPair(IntegrateState& s) noexcept {
    const Extended& n = s.count;
    const Extended& p = s.pair;
    const Extended sv = div(sub(n, p), n);
    const Extended q = roundedTen(mul(sv, sv));
    const Extended twoNPlusP = add(add(n, n), p);
    const Extended phi = roundedTen(mul(div(mul(twoNPlusP, q), n), kQuarter));
    const Extended j = roundedTen(mul(width(s), phi));
    s.second = ten(sub(wide(s.upper), j));
    s.awaiting = 1;
    return ten(add(wide(s.lower), j));
}

// Ends the level whose count is s.count: the refined mean value, its
// uncertainty, and the Romberg extrapolation against the previous level's
// table. Returns true when the estimates agree within three times the
// uncertainty; `correction` then holds the final correction.
bool endLevel(IntegrateState& s) noexcept {
    const Extended n = s.count;
    const Extended n2 = roundedTen(mul(n, n).negated());
    const Extended u = s.uncertainty;
    const Extended uPrime = roundedTen(add(u, mul(kHalf, add(sub(div(s.uncertaintySum, n), u), div(u, n2)))));
    const Extended e = s.estimate;
    const Extended t0 = s.table[0];
    const Extended a = add(e, mul(kHalf, add(add(sub(div(s.sum, n), e), t0), div(add(e, t0), n2))));

    s.count = add(n, n);
    const Extended b = roundedTen(sub(mul(s.count, s.count), Extended::one()));
    s.uncertainty = roundedTen(add(uPrime, div(uPrime, b)));
    const Extended aPrime = add(a, div(a, b));

    const Extended i = roundedTen(aPrime);
    const Extended residue = roundedTen(sub(aPrime, i));
    const Extended step = roundedTen(sub(i, e));
    s.estimate = i;

    const Extended tolerance = mul(whole(3), s.uncertainty);
    const int deepest = std::min(s.level, kColumns - 1);
    const int columns = s.level == 0 ? 1 : deepest + 1;
    Extended q = add(i, residue);
    Extended ratio = Extended::zero();
    bool go = true;
    for (int k = 0; k < columns; ++k) {
        ratio = roundedTen(add(mul(whole(4), ratio), whole(3)));
        const Extended& tk = s.table[static_cast<std::size_t>(k)];
        const Extended d = roundedTen(add(sub(sub(q, i), tk), step));
        bool g = false;
        if (compare(absolute(d), tolerance) > 0) {
            go = true;
            g = true;
            if (k < deepest && !d.isZero()) {
                // Convergence ratio of this column against the previous level.
                const Extended& next = s.table[static_cast<std::size_t>(k) + 1];
                g = compare(div(mul(sub(next, tk), ratio), d), whole(2)) < 0;
            }
        }
        s.table[static_cast<std::size_t>(k)] = sub(q, i);
        if (!d.isZero()) q = roundedTen(add(q, div(d, ratio)));
        if (!go) {
            s.correction = sub(q, i);
            return true;
        }
        if (k + 1 == columns) {
            s.correction = sub(q, i);
            if (s.level < kColumns - 1) s.table[static_cast<std::size_t>(columns)] = s.correction;
            s.level = std::min(s.level + 1, IntegrateState::kMaxLevel);
            return false;
        }
        go = g;
    }
    return false; // not reached: the last column always ends the level
}

IntegrateAnswer finish(IntegrateState& s) noexcept {
    IntegrateAnswer answer;
    answer.finished = true;
    const Extended w = width(s);
    const DecimalFloat::Rounded v = tenDigits(mul(w, add(s.estimate, s.correction)));
    Extended delta = mul(absolute(w), s.uncertainty);
    if (!v.value.isZero()) delta = add(delta, halfUnit(v.value.exponent - 9));
    const DecimalFloat::Rounded d = tenDigits(delta);
    answer.integral = v.value;
    answer.uncertainty = d.value;
    answer.overflow = v.overflow || d.overflow;
    return answer;
}

} // namespace

Extended valueUncertainty(const DecimalFloat& y, DecimalFloat::Format format, int places) noexcept {
    const std::int64_t e = y.isZero() ? DecimalFloat::kMinExponent : y.exponent;
    const std::int64_t m = places;
    if (format != DecimalFloat::Format::fix) return halfUnit(e - m);
    return e + m < 9 ? halfUnit(-m) : halfUnit(e - 9);
}

IntegrateState startIntegration(int line, int resume, bool fromKeyboard, const DecimalFloat& a,
                                const DecimalFloat& b) noexcept {
    IntegrateState s;
    s.line = line;
    s.resume = resume;
    s.fromKeyboard = fromKeyboard;
    s.lower = a;
    s.upper = b;
    return s;
}

DecimalFloat integrationCentre(const IntegrateState& s) noexcept {
    return ten(add(wide(s.lower), mul(kHalf, width(s))));
}

IntegrateAnswer integrateStep(IntegrateState& s, const DecimalFloat& y, DecimalFloat::Format format,
                              int places) noexcept {
    const Extended value = wide(y);
    const Extended delta = valueUncertainty(y, format, places);
    if (s.awaiting == 0) {
        // The centre value is the first estimate of the mean.
        s.estimate = value;
        s.uncertainty = delta;
        s.count = whole(2);
        startLevel(s);
        return {false, nextPair(s), {}, {}, false};
    }
    if (s.awaiting == 1) {
        s.firstValue = value;
        s.firstUncertainty = delta;
        s.awaiting = 2;
        return {false, s.second, {}, {}, false};
    }
    // Both values of the pair are known: add them with the weight
    // 1.5 (1 - t^2) of their position t = p / n.
    const Extended t = div(s.pair, s.count);
    const Extended w = mul(sub(mul(t, t), Extended::one()), kMinusOneAndHalf);
    s.uncertaintySum = roundedTen(add(mul(w, roundedTen(add(delta, s.firstUncertainty))), s.uncertaintySum));
    s.sum = add(mul(w, add(value, s.firstValue)), s.sum);
    s.pair = roundedTen(add(s.pair, whole(2)));
    if (compare(s.pair, s.count) > 0) {
        if (endLevel(s)) return finish(s);
        startLevel(s);
    }
    return {false, nextPair(s), {}, {}, false};
}

} // namespace vexor
