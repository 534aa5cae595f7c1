#pragma once

#include "numbers/firmware/AngleMode.h"
#include "numbers/firmware/Result.h"

namespace vexor::Firmware {

// The calculator's functions of real arguments. Each widens its arguments to
// thirteen digits, computes in the truncating working arithmetic and rounds
// once (half up) to ten digits. Every failure throws Failure with code 0;
// overflow clamps to +-9.999999999 x 10^99 and sets Result::overflow; a
// result below 10^-99 becomes zero. The imaginary part of the result is zero
// except where a pair is returned (toPolar, toRectangular).
// Binary functions take the Y register first: f(y, x).

// sqrt x; x < 0 fails.
Result squareRoot(const DecimalFloat& x);
// x^2.
Result square(const DecimalFloat& x);
// 1/x; x = 0 fails.
Result reciprocal(const DecimalFloat& x);
// e^x; beyond about x = 230.26 overflows, below -230.26 gives zero.
Result exp(const DecimalFloat& x);
// 10^x, as e^(x ln 10) with a thirteen-digit ln 10 (about one unit of error).
Result tenX(const DecimalFloat& x);
// ln x and log x; x <= 0 fails. ln 1 and log 1 are exactly zero.
Result ln(const DecimalFloat& x);
Result log(const DecimalFloat& x);
// y^x. y = 0: 0 for x > 0, failure otherwise. y < 0 needs an integral x
// (failure otherwise) and is negative for odd x.
Result power(const DecimalFloat& y, const DecimalFloat& x);

// sin, cos, tan of an angle in the given unit. Radian arguments are reduced
// with the thirteen-digit pi; degree and grad arguments exactly, so sin 180
// degrees and cos 90 degrees are exactly zero. At a pole the tangent is the
// clamped maximum with the overflow flag, signed like the sine of the angle.
Result sin(const DecimalFloat& x, AngleMode mode);
Result cos(const DecimalFloat& x, AngleMode mode);
Result tan(const DecimalFloat& x, AngleMode mode);
// Inverses, in the given unit. |x| > 1 fails for asin and acos.
Result asin(const DecimalFloat& x, AngleMode mode);
Result acos(const DecimalFloat& x, AngleMode mode);
Result atan(const DecimalFloat& x, AngleMode mode);

// Hyperbolic functions and their inverses. acosh fails for x < 1, atanh for
// |x| > 1; atanh of +-1 is the clamped maximum with the overflow flag.
Result sinh(const DecimalFloat& x);
Result cosh(const DecimalFloat& x);
Result tanh(const DecimalFloat& x);
Result asinh(const DecimalFloat& x);
Result acosh(const DecimalFloat& x);
Result atanh(const DecimalFloat& x);

// |x|, without rounding.
Result abs(const DecimalFloat& x);
// x! = gamma(x + 1). 0! = 1; integers up to 69 are multiplied out; 70! and up
// overflow; a negative integer gives -9.999999999 x 10^99 with the overflow
// flag; a non-integer of magnitude 100 or more overflows (positive) or gives 0
// (negative). Never fails.
Result factorial(const DecimalFloat& x);

// Rectangular (x, y) to polar: re = r, im = theta in the given unit.
// (0, 0) gives (0, 0).
Result toPolar(const DecimalFloat& x, const DecimalFloat& y, AngleMode mode);
// Polar (r, theta) to rectangular: re = r cos theta, im = r sin theta.
Result toRectangular(const DecimalFloat& r, const DecimalFloat& theta, AngleMode mode);
// Degrees to radians and back.
Result toRadians(const DecimalFloat& x);
Result toDegrees(const DecimalFloat& x);
// Decimal hours to hours.minutes-seconds and back (H.MMSSss). Zero and numbers
// of 10^9 or more come back unchanged.
Result toHMS(const DecimalFloat& x);
Result toHours(const DecimalFloat& x);

// x % of y: x y / 100.
Result percent(const DecimalFloat& y, const DecimalFloat& x);
// Percent change from y to x: (x - y) / y x 100; y = 0 fails.
Result deltaPercent(const DecimalFloat& y, const DecimalFloat& x);
// Permutations and combinations of y things taken x at a time. Both must be
// non-negative integers with y < 10^10 and x <= y, else failure. A result
// beyond 10^99 is the clamped maximum with the overflow flag.
Result permutations(const DecimalFloat& y, const DecimalFloat& x);
Result combinations(const DecimalFloat& y, const DecimalFloat& x);

} // namespace vexor::Firmware
