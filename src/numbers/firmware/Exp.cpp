#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Tables.h"

namespace vexor::Firmware {

namespace {

// Beyond the range: e^x for x > 0 keeps a huge exponent so that rounding
// overflows; for x < 0 a tiny one so that rounding gives zero.
ExpResult outOfRange(bool negative) noexcept {
    const Working value = negative ? Working{false, kTen13 - 1, -200} : Working{false, kTen13 - 1, 199};
    return {value, addWorking(value, negatedWorking(kOne))};
}

} // namespace

ExpResult expWorking(const Working& xIn, bool wantMinusOne) noexcept {
    if (xIn.mantissa == 0) return {kOne, Working{}};
    const Working x = normalizeWorking(xIn.negative, xIn.mantissa, xIn.exponent);
    std::array<std::uint64_t, 7> q{};
    std::int64_t k = 0; // the decimal exponent of e^|x|
    std::uint64_t m = x.mantissa;
    std::int64_t e = x.exponent;
    int start = 0;
    bool pseudoDivision = true;

    if (e >= 0) {
        // Long division by ln 10 over the integer digits: k = floor(|x| / ln 10).
        for (;;) {
            if (m > kLn10Digits - 1) {
                k += static_cast<std::int64_t>((m - kLn10Digits) / kLn10Digits) + 1;
                m = (m - kLn10Digits) % kLn10Digits;
            }
            m *= 10;
            if (e < 1) {
                if (k > 199) return outOfRange(x.negative);
                break;
            }
            k *= 10;
            if (k >= 1000) return outOfRange(x.negative);
            --e;
        }
    } else if (e >= -7) {
        start = static_cast<int>(-e - 1);
    } else {
        pseudoDivision = false;
    }

    // The remainder below ln 10 as a sum of ln(1 + 10^-j): q[j] of each.
    std::int64_t remainderExponent = e;
    if (pseudoDivision) {
        for (int j = start; j <= 6; ++j) {
            while (m >= kLogTable[j]) {
                m -= kLogTable[j];
                ++q[j];
            }
            if (j != 6) m *= 10;
        }
        remainderExponent = -7;
    }
    if (wantMinusOne) {
        const Digits s = smallArgumentStep(m, remainderExponent);
        m = s.mantissa;
        if (pseudoDivision && s.exponent > -7) {
            m *= 10; // keep the remainder on the scale the multiplication expects
        } else {
            remainderExponent = s.exponent;
        }
    }

    bool allZero = k == 0;
    for (auto count : q) allZero = allZero && count == 0;
    if (allZero) {
        // |x| so small that e^|x| is 1 + |x| to thirteen digits.
        const Working r = normalizeWorking(false, m, remainderExponent);
        if (!x.negative) return {addWorking(kOne, x), wantMinusOne ? r : x};
        const Working t = divideWorking(r, addWorking(kOne, r));
        return {subtractWorking(kOne, t), negatedWorking(t)};
    }

    // y = e^|x| built as the product of the factors (1 + 10^-i), carried as
    // its fraction f = y - 1 scaled by 10^(13+i) at step i.
    std::uint64_t f = m;
    std::optional<Working> minusOne;
    for (int i = 6; i >= 0; --i) {
        for (std::uint64_t c = 0; c < q[i]; ++c) f = (f + dividePow10(f, i) + kTen13) % kTen14;
        f /= 10;
        if (!x.negative && wantMinusOne && !minusOne && k == 0) {
            // While no factor below has fired, e^x - 1 is f itself with all its
            // digits; the later divisions would only drop them.
            bool lowerZero = true;
            for (int l = 0; l < i; ++l) lowerZero = lowerZero && q[l] == 0;
            if (lowerZero) minusOne = normalizeWorking(false, f, -i);
        }
    }
    const std::uint64_t d = f + kTen12;
    if (!x.negative) {
        const Working value = normalizeWorking(false, d, k);
        if (!minusOne) minusOne = addWorking(value, negatedWorking(kOne));
        return {value, *minusOne};
    }
    const Working value =
        d == kTen12 ? normalizeWorking(false, kTen12, -k) : normalizeWorking(false, divideDigits(kTen13, d), -k - 1);
    return {value, addWorking(value, negatedWorking(kOne))};
}

} // namespace vexor::Firmware
