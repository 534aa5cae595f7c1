#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace vexor::digits {

// Integer helpers shared by the decimal arithmetic: powers of ten built by
// repeated multiplication, digit counts, and division by a power of ten
// without a hardware divide. Everything is constexpr and allocation-free.

inline constexpr std::array<std::uint64_t, 20> kPow10 = [] {
    std::array<std::uint64_t, 20> table{};
    std::uint64_t p = 1;
    for (std::uint64_t& entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

// Number of decimal digits of x (0 has none), from the bit length and one
// comparison with the table.
constexpr int digits64(std::uint64_t x) noexcept {
    if (x == 0) return 0;
    const int bits = 64 - std::countl_zero(x);
    const int guess = (bits * 1233) >> 12; // floor(bits x log10 2)
    return guess + 1 - (guess < 20 && x < kPow10[static_cast<unsigned>(guess)] ? 1 : 0);
}

struct QuotientRemainder {
    std::uint64_t quotient;
    std::uint64_t remainder;
};

namespace detail {

// floor(x / 10^k) = floor((x >> k) / 5^k), and dividing an (64 - k)-bit
// number by 5^k is exact with a multiplier of at most 64 bits: m =
// ceil(2^(N + l) / 5^k) with N = 64 - k and l = ceil(log2 5^k) satisfies
// m x 5^k - 2^(N + l) <= 2^l, which is the classic condition for an exact
// multiply-and-shift quotient of every N-bit dividend.
struct Reciprocal {
    std::uint64_t multiplier = 0;
    int shift = 0;
};

inline constexpr std::array<Reciprocal, 20> kReciprocals = [] {
    std::array<Reciprocal, 20> table{};
    std::uint64_t five = 1;
    for (int k = 1; k < 20; ++k) {
        five *= 5;
        int l = 0;
        while ((static_cast<unsigned __int128>(1) << l) < five) ++l;
        const int n = 64 - k;
        const unsigned __int128 numerator = static_cast<unsigned __int128>(1) << (n + l);
        const unsigned __int128 m = (numerator - 1) / five + 1;
        table[static_cast<unsigned>(k)] = {static_cast<std::uint64_t>(m), n + l};
    }
    return table;
}();

} // namespace detail

// x divided by 10^k, 0 <= k <= 19, with the remainder.
constexpr QuotientRemainder divPow10(std::uint64_t x, int k) noexcept {
    if (k == 0) return {x, 0};
    const detail::Reciprocal& r = detail::kReciprocals[static_cast<unsigned>(k)];
    const std::uint64_t shifted = x >> k;
    const auto q = static_cast<std::uint64_t>((static_cast<unsigned __int128>(shifted) * r.multiplier) >> r.shift);
    return {q, x - q * kPow10[static_cast<unsigned>(k)]};
}

// Quotient and remainder of (hi x 2^64 + lo) / d for d > 0. When hi < d the
// quotient fits in 64 bits and one hardware division gives it; otherwise
// (never with normal operands) the low 64 bits of the quotient come back.
inline QuotientRemainder divide128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) noexcept {
#if defined(__x86_64__)
    if (hi < d) {
        std::uint64_t q;
        std::uint64_t r;
        __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(lo), "d"(hi), "rm"(d) : "cc");
        return {q, r};
    }
#endif
    const unsigned __int128 n = (static_cast<unsigned __int128>(hi) << 64) | lo;
    return {static_cast<std::uint64_t>(n / d), static_cast<std::uint64_t>(n % d)};
}

} // namespace vexor::digits
