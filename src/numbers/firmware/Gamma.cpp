#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Real.h"

#include "numbers/Failure.h"

namespace vexor::Firmware {

namespace {

// n! for 1 <= n <= 99 multiplied out on a thirteen-digit integer with a
// separate power-of-ten counter; each factor of two digits is applied as its
// units digit plus ten times its tens digit.
Working multipliedOut(std::uint64_t n) noexcept {
    std::uint64_t a = 100'000'000'000ULL;
    std::int64_t i = 0;
    for (std::uint64_t k = n; k >= 1; --k) {
        if (a >= kTen12) {
            a /= 10;
            ++i;
        }
        if (k < 10) {
            a *= k;
        } else {
            const std::uint64_t t = k / 10;
            const std::uint64_t u = k % 10;
            a = (a * u) / 10 + t * a + 1;
            ++i;
        }
    }
    std::uint64_t r = 10 * a;
    r += r % 1000;
    r %= kTen13;
    r += static_cast<std::uint64_t>(i);
    r -= r % 1000;
    return normalizeWorking(false, r, i);
}

// digits x 10^-scale as a working number.
Working constant(std::uint64_t digits, std::int64_t scale) noexcept {
    return normalizeWorking(false, digits, 12 - scale);
}

// ln gamma(z) for z >= 3 by Stirling's series with a continued-fraction tail.
Working lnGamma(const Working& z) {
    const Working z2 = multiplyWorking(z, z);
    const Working z12 = multiplyWorking(constant(12, 0), z2);
    const Working z84 = multiplyWorking(constant(84, 0), z2);
    const Working d3 = addWorking(z12, constant(55, 0));
    const Working d2 = subtractWorking(addWorking(z12, constant(30'348, 3)), divideWorking(constant(49'592, 2), d3));
    const Working d1 = subtractWorking(addWorking(z84, constant(65'351, 3)), divideWorking(constant(53'592, 2), d2));
    const Working j = subtractWorking(addWorking(z12, constant(4, 1)), divideWorking(constant(848, 2), d1));
    Working s = multiplyWorking(subtractWorking(z, kHalf), lnWorking(z));
    s = subtractWorking(s, z);
    s = addWorking(s, constant(918'938'533'207ULL, 12));
    return addWorking(s, divideWorking(z, j));
}

bool isIntegral(const DecimalFloat& x) noexcept {
    if (x.exponent < 0) return false;
    if (x.exponent >= 9) return true;
    return x.mantissa % static_cast<std::uint64_t>(powerOfTen(static_cast<int>(9 - x.exponent))) == 0;
}

} // namespace

Result factorial(const DecimalFloat& x) {
    if (x.isZero()) return finish(kOne);
    if (isIntegral(x)) {
        if (x.negative) return finish(withSign(kHuge, true));
        if (x.exponent >= 2) return finish(kHuge);
        const std::uint64_t n = x.mantissa / (x.exponent == 0 ? 1'000'000'000ULL : 100'000'000ULL);
        return finish(multipliedOut(n));
    }
    if (x.exponent >= 2) return x.negative ? finish(Working{}) : finish(kHuge);

    const Working w = widen(x);
    // Shift the argument up to z >= 3, where the series is accurate, and
    // divide the factors back out.
    const Working threeMinusX = roundedWorking(subtractWorking(constant(3, 0), w));
    std::int64_t n = 0;
    if (!threeMinusX.negative && threeMinusX.exponent >= 0) {
        const Working t = threeMinusX;
        n = static_cast<std::int64_t>(t.mantissa / powerOfTen(static_cast<int>(12 - t.exponent)));
    }
    const Working z = addWorking(w, normalizeWorking(false, static_cast<std::uint64_t>(n + 1), 12));
    Working g = expWorking(lnGamma(z)).value;
    for (std::int64_t k = n; k >= 1; --k) {
        const Working factor = addWorking(w, normalizeWorking(false, static_cast<std::uint64_t>(k), 12));
        g = divideWorking(g, factor);
    }
    return finish(g);
}

} // namespace vexor::Firmware
