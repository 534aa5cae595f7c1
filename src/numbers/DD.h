#pragma once

namespace vexor {

// Double-double binary number: the unevaluated sum hi + lo of two doubles,
// about 32 significant decimal digits, kept renormalised (|lo| at most half a
// unit in the last place of hi). Used for conversions between decimal and
// binary, matrix algorithms and the decoding of loop-control numbers.
struct DD {
    double hi = 0.0;
    double lo = 0.0;

    // Error-free two-sum of the high parts with the low parts added to the error.
    static DD sum(const DD& a, const DD& b) noexcept;
    static DD difference(const DD& a, const DD& b) noexcept;
    // Error-free product of the high parts by fused multiply-add, cross terms added.
    static DD product(const DD& a, const DD& b) noexcept;
    static DD quotient(const DD& a, const DD& b) noexcept;
    // Zero for a value that is not positive.
    static DD squareRoot(const DD& x) noexcept;
    // Truncation toward zero after a relative bias of 10^-25 x |hi|, so that a
    // value a few units below an integer in its last place counts as that integer.
    static DD truncatedWithBias(const DD& x) noexcept;
    // 10^k from a table built once, 0 <= k <= 130 (an index outside is
    // clamped to the table).
    static const DD& powerOfTen(int k) noexcept;

    friend bool operator==(const DD&, const DD&) = default;
};

} // namespace vexor
