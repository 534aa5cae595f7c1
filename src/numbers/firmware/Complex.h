#pragma once

#include "numbers/firmware/Result.h"

namespace vexor::Firmware {

// The calculator's functions of a complex argument z = x + iy (complex mode).
// Angles are radians whatever the angle mode (the polar conversions, which do
// use the mode, are the real toPolar and toRectangular applied to the real and
// imaginary parts of X). Each part is computed in working numbers and rounded
// once. Failures throw Failure (code 0); overflow of either part clamps it and
// sets Result::overflow. Results on a branch cut follow the calculator's own
// choices, given with each function.

// Principal square root; sqrt(-4) = 2i, sqrt(0) = 0.
Result squareRoot(const Complex& z);
// z^2; (0 + 1i)^2 is exactly -1.
Result square(const Complex& z);
// 1/z; z = 0 fails.
Result reciprocal(const Complex& z);
Result exp(const Complex& z);
Result tenX(const Complex& z);
// Principal logarithm: real part ln |z|, imaginary part in (-pi, pi], +pi on
// the negative real axis. z = 0 fails.
Result ln(const Complex& z);
Result log(const Complex& z);
// base^exponent through the principal logarithm. A zero base gives 0 when the
// exponent's real part is positive and fails otherwise. A real exponent turns
// the base's argument in degrees, so that integral powers of i are exact.
Result power(const Complex& base, const Complex& exponent);

Result sin(const Complex& z);
Result cos(const Complex& z);
// tan z; fails where cos^2 x + sinh^2 y is zero.
Result tan(const Complex& z);
// Inverse sine and cosine; on the real axis beyond +-1 the imaginary part of
// asin is negative for x >= 1 and positive for x <= -1 (acos the opposite).
Result asin(const Complex& z);
Result acos(const Complex& z);
// Inverse tangent; at +-i the imaginary part is the clamped maximum with the
// overflow flag.
Result atan(const Complex& z);

Result sinh(const Complex& z);
Result cosh(const Complex& z);
// tanh z; fails where sinh^2 x + cos^2 y is zero.
Result tanh(const Complex& z);
Result asinh(const Complex& z);
Result acosh(const Complex& z);
Result atanh(const Complex& z);

// |z| in the real part, imaginary part zero.
Result abs(const Complex& z);

// Complex arithmetic of the stack, y op x: each part in working numbers and
// rounded once. Division by zero fails.
Result add(const Complex& y, const Complex& x);
Result subtract(const Complex& y, const Complex& x);
Result multiply(const Complex& y, const Complex& x);
Result divide(const Complex& y, const Complex& x);

} // namespace vexor::Firmware
