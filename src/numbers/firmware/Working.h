#pragma once

#include "numbers/DecimalDigits.h"
#include "numbers/DecimalFloat.h"

#include <array>
#include <cstdint>

namespace vexor::Firmware {

// The thirteen-digit working number of the numeric routines. It has the shape
// of Extended (value = +-mantissa x 10^(exponent - 12), mantissa 13 digits or
// zero) but its own arithmetic: every operation truncates, and after each
// normalisation the exponent wraps into -500 ... 499 like a three-digit
// exponent field. A zero is positive with exponent 0. It is a type of its
// own, so that the wrapping arithmetic below and Extended's never mix.
struct Working {
    bool negative = false;
    std::uint64_t mantissa = 0;
    std::int64_t exponent = 0;

    bool isZero() const noexcept { return mantissa == 0; }

    friend bool operator==(const Working&, const Working&) = default;
};

inline constexpr std::uint64_t kTen12 = 1'000'000'000'000ULL;
inline constexpr std::uint64_t kTen13 = 10'000'000'000'000ULL;
inline constexpr std::uint64_t kTen14 = 100'000'000'000'000ULL;
// ln 10 with thirteen digits, the step of the exponential's reduction.
inline constexpr std::uint64_t kLn10Digits = 2'302'585'092'994ULL;

// 10^k for 0 <= k <= 19: the decimal arithmetic's one table.
inline std::uint64_t powerOfTen(int k) noexcept { return digits::kPow10[static_cast<std::size_t>(k)]; }

// v / 10^k for 1 <= k <= 19 by the decimal arithmetic's multiply-and-shift
// division (the shift-and-add loops divide by powers of ten constantly); any
// other k leaves v as it is.
inline std::uint64_t dividePow10(std::uint64_t v, int k) noexcept {
    if (k < 1 || k > 19) return v;
    return digits::divPow10(v, k).quotient;
}

// Thirteen-digit constants of the routines.
inline constexpr Working kOne{false, kTen12, 0};
inline constexpr Working kTwo{false, 2 * kTen12, 0};
inline constexpr Working kHalf{false, 5 * kTen12, -1};
inline constexpr Working kLn10{false, kLn10Digits, 0};
inline constexpr Working kPi{false, 3'141'592'653'590ULL, 0};
inline constexpr Working kHalfPi{false, 1'570'796'326'795ULL, 0};
inline constexpr Working kQuarterPi{false, 7'853'981'633'975ULL, -1};
inline constexpr Working kNinety{false, 9 * kTen12, 1};
inline constexpr Working kHundred{false, kTen12, 2};
// The value with exponent 100: rounds to the clamped maximum with overflow.
inline constexpr Working kHuge{false, kTen13 - 1, 100};

// A ten-digit number with three zero guard digits. Exact.
Working widen(const DecimalFloat& x) noexcept;

// Brings a mantissa of up to 19 digits (or fewer than 13) to 13 digits,
// truncating, and wraps the exponent into -500 ... 499. A zero mantissa gives
// the positive zero.
Working normalizeWorking(bool negative, std::uint64_t mantissa, std::int64_t exponent) noexcept;

// Truncating sum: the operand of larger magnitude keeps its digits; with equal
// signs the other is shifted right and dropped beyond twelve places, with
// opposite signs one guard digit is kept and the shifted subtrahend rounded up.
Working addWorking(const Working& x, const Working& y) noexcept;
Working subtractWorking(const Working& x, const Working& y) noexcept;
// Truncating product: floor(m1 x m2 / 10^12), renormalised.
Working multiplyWorking(const Working& x, const Working& y) noexcept;
// floor(a x 10^12 / b) for 0 < b and a < 10 b: thirteen digits of long division.
std::uint64_t divideDigits(std::uint64_t a, std::uint64_t b) noexcept;
// Truncating quotient built on divideDigits. A zero dividend gives zero before
// the divisor is looked at; a zero divisor throws Failure (code 0).
Working divideWorking(const Working& x, const Working& y);

// The single rounding that ends every function: half up on the three guard
// digits; an exponent above 99 gives the clamped maximum with the overflow
// flag (sign kept), one below -99 gives zero.
DecimalFloat::Rounded roundToTen(const Working& x) noexcept;
// A working value rounded to ten digits and widened again, for the places
// where a function uses an intermediate result in its rounded form.
Working roundedWorking(const Working& x) noexcept;

inline Working negatedWorking(Working x) noexcept {
    if (x.mantissa != 0) x.negative = !x.negative;
    return x;
}
inline Working absWorking(Working x) noexcept {
    x.negative = false;
    return x;
}
inline Working withSign(Working x, bool negative) noexcept {
    x.negative = negative && x.mantissa != 0;
    return x;
}
inline bool isExactlyOne(const Working& x) noexcept { return !x.negative && x.mantissa == kTen12 && x.exponent == 0; }
// -1, 0, +1 by value (both operands normalised).
int compareWorking(const Working& x, const Working& y) noexcept;
// |x| against |y|.
int compareMagnitude(const Working& x, const Working& y) noexcept;

} // namespace vexor::Firmware
