#pragma once

#include "numbers/firmware/AngleMode.h"
#include "numbers/firmware/Working.h"

#include <optional>

namespace vexor::Firmware {

// The elementary algorithms every function is built on. They run in the
// truncating thirteen-digit working arithmetic and never round; the function
// catalogue rounds their results once. Domain errors throw Failure (code 0);
// overflow is never an error here: a result beyond 10^99 simply carries a
// large exponent and clamps when it is rounded.

// Square root by subtraction of odd multiples, truncated to thirteen digits
// (sqrt 2 gives 1.414213562373). Zero gives zero; a negative value fails.
Working squareRootWorking(const Working& x);

// e^x by reduction modulo ln 10 and pseudo-division by the ln(1 + 10^-j)
// table. With wantMinusOne it also gives e^x - 1 without losing the digits of
// a small x. |x| beyond about 460 clamps: the result carries exponent 199 (for
// x > 0, so that rounding overflows) or -200 (for x < 0, rounding to zero).
struct ExpResult {
    Working value;
    Working minusOne;
};
ExpResult expWorking(const Working& x, bool wantMinusOne = false) noexcept;

// Natural logarithm by pseudo-multiplication. ln 1 is exactly zero; zero and
// negative values fail.
Working lnWorking(const Working& x);

// ln(1 + u), exact in its small-argument digits. u <= -1 fails.
Working ln1p(const Working& u);

// The step r -> r / (1 - r/2) on a mantissa a with exponent b (value
// a x 10^(b-12)); it turns a small remainder r into e^r - 1 or -ln(1 - r)
// with full precision. Returned as the pair (mantissa, exponent).
struct Digits {
    std::uint64_t mantissa;
    std::int64_t exponent;
};
Digits smallArgumentStep(std::uint64_t a, std::int64_t b) noexcept;

// tan theta for 0 <= theta < 1 radian by pseudo-division with the arctangent
// table and vector rotation; an angle below 10^-7 is its own tangent. Fails
// when the rotation leaves no cosine. The calculator calls it only with
// reduced angles of at most pi/4; a larger angle goes through rotate and
// fails where its cosine is zero.
Working tanWorking(const Working& theta);

// The rotation behind tangent and cotangent: tan = y / x x 10^-j with x and y
// as integers (x already adjusted). Exposed for the trigonometric functions,
// which need both quotients. The angle must lie in 10^-7 <= theta < 1.
struct Rotation {
    std::uint64_t y;
    std::uint64_t x;
    int j;
};
Rotation tanRotation(const Working& theta) noexcept;

// An angle reduced the way the calculator reduces it: to the first half
// quarter, with the quadrant decisions. The reduced angle phi is in radians,
// 0 <= phi <= pi/4; swap says whether sine and cosine trade places; the two
// signs are those the sine and cosine of the original angle take.
struct ReducedAngle {
    Working phi;
    bool swap = false;
    bool sineNegative = false;
    bool cosineNegative = false;
};
ReducedAngle reduceAngle(const Working& theta, AngleMode mode) noexcept;

// (r cos theta, r sin theta) for theta in the given unit; without a radius
// the unit radius. sin 180 degrees and cos 90 degrees are exactly zero.
struct Pair {
    Working cosine;
    Working sine;
};
Pair rotate(const Working& theta, AngleMode mode, const std::optional<Working>& radius = std::nullopt);

// Arctangent by pseudo-division. The magnitude x is taken without its sign;
// `negative` is the sign of the argument. Options:
//   arcsine    x is a sine; the angle whose sine it is is wanted (|x| > 1 fails)
//   complement the result is pi/2 minus the angle
//   quarter    pi/2 is added
//   negate     the result is negated
//   reflect    the arccosine treatment of a negative argument
// The angle comes back in the given unit.
struct AtanOptions {
    bool arcsine = false;
    bool complement = false;
    bool quarter = false;
    bool negate = false;
    bool reflect = false;
};
Working atanWorking(const Working& x, bool negative, AtanOptions options, AngleMode unit);

} // namespace vexor::Firmware
