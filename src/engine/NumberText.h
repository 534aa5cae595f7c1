#pragma once

#include "engine/Calculator.h"
#include "numbers/DecimalFloat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexor {

// Numbers as text for other programs, and text from them as a number keyed
// into the calculator. Locale-free: the text other programs read always has
// a point as its decimal mark and an "e" before a power of ten.

// A number as other programs read it: every significant digit of the ten
// (trailing zeros dropped), a leading "-" when negative, written out in full
// while the first digit's power of ten lies in -5 ... 9 ("1234.5", "0.000125")
// and as mantissa and power otherwise ("1.5e-7", "-9.999999999e99"). Zero is
// "0". Never fails.
std::string numberText(const DecimalFloat& x);

// A complex number as other programs read it: both parts by numberText, as
// "a+bi" or "a-bi" ("3+0i" for a real one).
std::string complexText(const DecimalFloat& real, const DecimalFloat& imaginary);

// What X gives to other programs: its number, or, while complex mode is on
// (flag 8), both parts as "a+bi" or "a-bi" ("3+0i" for a real X). A matrix
// descriptor in X gives nothing.
std::optional<std::string> textOfX(const Calculator& calculator);

// Reads a number written by a person or another program (UTF-8). Accepted:
// blanks around it; a sign "+", "-" or the Unicode minus; digits with at most
// one decimal mark; the integer digits grouped in threes by spaces
// (also no-break and thin spaces) or by the display's group mark; an
// exponent "e" or "E" with an optional sign and its digits. Which of point
// and comma is the decimal mark: the last of the two when both occur; a
// single point, as numberText writes it; a single comma only while the
// display's marks are swapped (`marksSwapped`), otherwise commas group.
// Refused (nothing): anything else, more than ten significant digits, a value
// whose first digit's power of ten lies outside -99 ... 99. The value is exact:
// nothing is rounded. "-0" is the one zero.
std::optional<DecimalFloat> readNumber(std::string_view text, bool marksSwapped);

// Why a text is not a number the calculator can take.
enum class NumberTextFault : std::uint8_t {
    notANumber,    // no number as readNumber reads them
    tooManyDigits, // more than ten significant digits
    outOfRange,    // the first digit's power of ten outside -99 ... 99
    complexOff,    // a complex number while complex mode is off
};

// A number read for X: its real and imaginary parts, or why the text is
// refused.
struct NumberForX {
    std::optional<DecimalFloat> real;
    DecimalFloat imaginary = DecimalFloat::zero();
    NumberTextFault fault = NumberTextFault::notANumber; // when `real` is empty
};

// Reads what textOfX writes, and what readNumber reads: a real number, or,
// while complex mode is on (`complexMode`), also "a+bi", "a-bi" and "bi"
// (each part as readNumber reads it, blanks allowed around the sign
// between them). A real number gives a zero imaginary part.
NumberForX readNumberForX(std::string_view text, bool marksSwapped, bool complexMode);

// Puts `value` in X as if it had been keyed and its entry ended, the way a
// recalled number arrives: a number still being keyed is ended first, then
// the value is pushed with the stack-lift rule (its imaginary part zero).
// The temporary display and a held-key action are dropped. Refused (false,
// the calculator untouched) wherever a digit key would not start or go on
// with a number: switched off, an error or the power-error notice shown, a
// program running, program mode, a pending prefix, ON held.
// Whether enterNumber would take a number now.
bool takesANumber(const Calculator& calculator) noexcept;

// The imaginary part goes to the imaginary stack's X.
bool enterNumber(Calculator& calculator, const DecimalFloat& value,
                 const DecimalFloat& imaginary = DecimalFloat::zero());

} // namespace vexor
