/*
 * Keeps six running sums for a set of (x, y) points in registers 2-7 and derives means, standard
 * deviations, a fitted line and an estimate from them. Sums are widened to thirteen digits,
 * combined as Extended and rounded to ten digits once per result. The checks that raise an error
 * here come before the first write to a register or the stack. Results in pairs go through
 * pushPair; the estimate moves the stack itself because it replaces X.
 */
#include "engine/Engine.h"
#include "engine/FunctionRules.h"
#include "engine/Owners.h"
#include "engine/StatisticsRegisters.h"
#include "numbers/Extended.h"

#include <array>

namespace vexor {

namespace {

using CalcError = Calculator::CalcError;

constexpr int kFirstRegister = 2; // n; then sum x, sum x^2, sum y, sum y^2, sum xy
constexpr int kLastRegister = 7;

// Has to run before any of registers 2-7 is indexed. A dataRegisters of 7 is enough, 6 raises the
// error.
void requireStatisticsRegisters(const Calculator& c) {
    if (c.dataRegisters < kLastRegister) throw CalcError(ErrorCode::improperRegister);
}

// A statistics register widened to thirteen digits; a descriptor there is
// error 1.
Extended widened(const Calculator& c, int reg) {
    const DecimalFloat* value = c.registers[static_cast<std::size_t>(reg)].number();
    if (value == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    return Extended::fromDecimal(*value);
}

// The six sums, read after the register file has been checked.
struct Sums {
    Extended n, x, x2, y, y2, xy;
};

// Widens all six registers, so a descriptor in any of them raises the error even if the caller has
// no use for that sum. The mean and the standard deviation therefore read just the registers they
// need.
Sums readSums(const Calculator& c) {
    requireStatisticsRegisters(c);
    return {widened(c, 2), widened(c, 3), widened(c, 4), widened(c, 5), widened(c, 6), widened(c, 7)};
}

Extended mul(const Extended& a, const Extended& b) noexcept { return Extended::multiply(a, b); }
Extended sub(const Extended& a, const Extended& b) noexcept { return Extended::subtract(a, b); }
Extended add(const Extended& a, const Extended& b) noexcept { return Extended::add(a, b); }

// A quotient whose divisor the caller has already found non-zero.
Extended quotient(const Extended& a, const Extended& b) noexcept { return Extended::divide(a, b); }

// M = n sum x^2 - (sum x)^2, N likewise for y, P = n sum xy - sum x sum y.
Extended spreadX(const Sums& s) noexcept { return sub(mul(s.n, s.x2), mul(s.x, s.x)); }
Extended spreadY(const Sums& s) noexcept { return sub(mul(s.n, s.y2), mul(s.y, s.y)); }
// For the points (1,2), (2,4), (3,6) the sums are n = 3, x = 6, x2 = 14, y = 12, y2 = 56, xy = 28,
// so M = 42 - 36 = 6, N = 168 - 144 = 24 and P = 84 - 72 = 12.
Extended coSpread(const Sums& s) noexcept { return sub(mul(s.n, s.xy), mul(s.x, s.y)); }

// Pushes a pair of results: `second` by the push rule, then the stack lifts
// once more and `first` goes into X with a zero imaginary part. LAST X stays.
void pushPair(Calculator& c, const DecimalFloat::Rounded& first, const DecimalFloat::Rounded& second) {
    push(c, Value(second.value), DecimalFloat::zero());
    // This lift must not depend on the lift state: without it `first` would overwrite `second` in
    // X instead of leaving it in Y.
    liftUnconditionally(c);
    c.x = Value(first.value);
    c.xi = DecimalFloat::zero();
    noteOverflow(c, first.overflow || second.overflow);
}

} // namespace

void accumulateStatistics(Calculator& c, bool remove) {
    const DecimalFloat& x = numberInX(c);
    const DecimalFloat& y = numberInY(c);
    requireStatisticsRegisters(c);
    const Sums s = readSums(c);
    const Extended wx = Extended::fromDecimal(x);
    const Extended wy = Extended::fromDecimal(y);
    // Same order as registers 2-7 and as `sums` below. The point x = 3, y = 2 contributes 1, 3, 9,
    // 2, 4, 6.
    const std::array<Extended, 6> terms = {Extended::one(), wx, mul(wx, wx), wy, mul(wy, wy), mul(wx, wy)};
    const std::array<Extended, 6> sums = {s.n, s.x, s.x2, s.y, s.y2, s.xy};
    std::array<DecimalFloat::Rounded, 6> updated;
    for (std::size_t k = 0; k < updated.size(); ++k) {
        // The sign is applied to the finished term, so removing a point subtracts its squares as
        // well.
        const Extended term = remove ? terms[k].negated() : terms[k];
        updated[k] = Extended::toDecimal(add(sums[k], term));
    }
    bool overflow = false;
    // Registers are written only after all six new sums are known.
    for (std::size_t k = 0; k < updated.size(); ++k) {
        c.registers[kFirstRegister + k] = Value(updated[k].value);
        overflow = overflow || updated[k].overflow;
    }
    // X goes to LAST X before the new n replaces it. X's imaginary part and the levels above X
    // stay as they are.
    c.lastX = c.x;
    c.lastXi = c.xi;
    c.x = Value(updated[0].value);
    noteOverflow(c, overflow);
}

void statisticsMean(Calculator& c) {
    requireStatisticsRegisters(c);
    const Extended n = widened(c, 2);
    const Extended sx = widened(c, 3);
    const Extended sy = widened(c, 5);
    // The sums are divided by n, so this test must precede both quotients. The x mean ends in X,
    // the y mean in Y.
    if (n.isZero()) throw CalcError(ErrorCode::improperStatistics);
    pushPair(c, Extended::toDecimal(quotient(sx, n)), Extended::toDecimal(quotient(sy, n)));
}

void statisticsStandardDeviation(Calculator& c) {
    requireStatisticsRegisters(c);
    const Extended n = widened(c, 2);
    const Extended sx = widened(c, 3);
    const Extended sx2 = widened(c, 4);
    const Extended sy = widened(c, 5);
    const Extended sy2 = widened(c, 6);
    // The spreads do not read xy, so zero stands in and register 7 may hold a descriptor.
    const Sums s{n, sx, sx2, sy, sy2, Extended::zero()};
    // n(n - 1) is zero for n = 0 and n = 1. With the three points above it is 6, giving variances
    // 6/6 = 1 and 24/6 = 4 and deviations 1 and 2.
    const Extended d = mul(n, sub(n, Extended::one()));
    if (d.isZero()) throw CalcError(ErrorCode::improperStatistics);
    const Extended vx = quotient(spreadX(s), d);
    const Extended vy = quotient(spreadY(s), d);
    // Register contents that no set of points could produce can make this negative: n = 2, x = 4,
    // x2 = 1 gives (2 - 16)/2 = -7, which has no real root.
    if (vx.negative || vy.negative) throw CalcError(ErrorCode::improperStatistics);
    pushPair(c, Extended::toDecimal(Extended::squareRoot(vx)), Extended::toDecimal(Extended::squareRoot(vy)));
}

void statisticsLinearRegression(Calculator& c) {
    const Sums s = readSums(c);
    const Extended m = spreadX(s);
    if (m.isZero()) throw CalcError(ErrorCode::improperStatistics);
    const Extended p = coSpread(s);
    const Extended nm = mul(s.n, m);
    // Not covered by the test of M: n = 0 with sum x = 3 gives M = -9, yet n M is zero and divides
    // the intercept.
    if (nm.isZero()) throw CalcError(ErrorCode::improperStatistics);
    const DecimalFloat::Rounded slope = Extended::toDecimal(quotient(p, m));
    // (M sum y - P sum x) / (n M). For the three points above this is (72 - 72)/18 = 0, with slope
    // 12/6 = 2.
    const DecimalFloat::Rounded intercept = Extended::toDecimal(quotient(sub(mul(m, s.y), mul(p, s.x)), nm));
    pushPair(c, intercept, slope);
}

void statisticsEstimate(Calculator& c) {
    const DecimalFloat& x = numberInX(c);
    const Sums s = readSums(c);
    const Extended m = spreadX(s);
    const Extended a = mul(s.n, m);
    if (a.isZero()) throw CalcError(ErrorCode::improperStatistics);
    const Extended b = mul(m, spreadY(s));
    // M N is zero when either spread is, and its square root divides P in the correlation, so it
    // must be positive.
    if (b.isZero() || b.negative) throw CalcError(ErrorCode::improperStatistics);
    const Extended p = coSpread(s);
    const Extended wx = Extended::fromDecimal(x);
    // (M sum y + P (n x - sum x)) / (n M). With the three points above and x = 4 this is (72 + 12
    // x 6)/18 = 8.
    const DecimalFloat::Rounded yHat =
        Extended::toDecimal(quotient(add(mul(m, s.y), mul(p, sub(mul(s.n, wx), s.x))), a));
    const DecimalFloat::Rounded r = Extended::toDecimal(quotient(p, Extended::squareRoot(b)));
    c.lastX = c.x;
    c.lastXi = c.xi;
    // Top level first, so each value is copied before it is overwritten. The old X survives only
    // in LAST X, and the old T is lost.
    c.t = c.z;
    c.z = c.y;
    c.ti = c.zi;
    c.zi = c.yi;
    c.y = Value(r.value);
    c.yi = DecimalFloat::zero();
    c.x = Value(yHat.value);
    c.xi = DecimalFloat::zero();
    noteOverflow(c, yHat.overflow || r.overflow);
}

void recallSigma(Calculator& c) {
    requireStatisticsRegisters(c);
    const DecimalFloat* sx = c.registers[3].number();
    const DecimalFloat* sy = c.registers[5].number();
    if (sx == nullptr || sy == nullptr) throw CalcError(ErrorCode::improperMatrixUse);
    // The sums already have ten digits, so they are passed on without widening and cannot
    // overflow. Sum x ends in X, sum y in Y.
    pushPair(c, {*sx, false}, {*sy, false});
}

void clearStatistics(Calculator& c) {
    requireStatisticsRegisters(c);
    for (int k = kFirstRegister; k <= kLastRegister; ++k) c.registers[static_cast<std::size_t>(k)] = Value();
    c.x = c.y = c.z = c.t = Value();
    c.xi = c.yi = c.zi = c.ti = DecimalFloat::zero();
}

} // namespace vexor
