#include "numbers/firmware/Elementary.h"

namespace vexor::Firmware {

namespace {

constexpr std::uint64_t kRadQuarter = 1'570'796'326'795ULL;
constexpr std::uint64_t kRadPeriod = 6'283'185'307'180ULL;
constexpr std::uint64_t kRadHalfQuarter = 7'853'981'633'975ULL;
constexpr std::uint64_t kDegQuarter = 9'000'000'000'000ULL;
constexpr std::uint64_t kDegPeriod = 3'600'000'000'000ULL;
constexpr std::uint64_t kDegHalfQuarter = 4'500'000'000'000ULL;

// Long division of the angle's digits by the period, one digit at a time; the
// period is taken with thirteen digits, so radian arguments far from zero
// carry the error of that rounded 2 pi.
std::uint64_t reduceByPeriod(std::uint64_t m, std::int64_t digits, std::uint64_t period) noexcept {
    std::uint64_t remainder = 0;
    for (std::int64_t i = 0; i < digits; ++i) {
        remainder = m % period;
        m = 10 * remainder;
    }
    return remainder;
}

// Counts the quarters in R and records what they do to sine and cosine.
std::uint64_t takeQuarters(std::uint64_t r, std::uint64_t quarter, ReducedAngle& out) noexcept {
    int q = 0;
    while (r >= quarter) {
        r -= quarter;
        ++q;
    }
    out.swap = (q % 2) == 1;
    if (q == 1 || q == 2) out.cosineNegative = !out.cosineNegative;
    if (q == 2 || q == 3) out.sineNegative = !out.sineNegative;
    return r;
}

// A degree angle divided by 100, as the reduction leaves it, to radians:
// d / 0.9 = angle / 90, times pi/2.
Working degreesToRadians(const Working& d) noexcept {
    // Normalised first: an angle just past a multiple of 90 degrees has lost
    // its leading digits in the reduction and would otherwise lose precision.
    const Working n = normalizeWorking(false, d.mantissa, d.exponent);
    if (n.mantissa == 0) return n;
    const std::uint64_t t = n.mantissa;
    const Working ratio = t > 8'999'999'999'999ULL
                              ? normalizeWorking(false, divideDigits(t, kDegQuarter), n.exponent + 1)
                              : normalizeWorking(false, divideDigits(10 * t, kDegQuarter), n.exponent);
    return multiplyWorking(ratio, kHalfPi);
}

} // namespace

ReducedAngle reduceAngle(const Working& thetaIn, AngleMode mode) noexcept {
    ReducedAngle out;
    const Working theta = normalizeWorking(thetaIn.negative, thetaIn.mantissa, thetaIn.exponent);
    out.sineNegative = theta.negative;
    if (theta.mantissa == 0) return out;
    std::uint64_t m = theta.mantissa;
    const std::int64_t e = theta.exponent;
    std::uint64_t b = 0; // an angle of at least half a quarter, to be complemented

    if (mode == AngleMode::radians) {
        if (e < 0) {
            if (!(e == -1 && m > kRadHalfQuarter - 1)) {
                out.phi = Working{false, m, e};
                return out;
            }
            b = m;
        } else {
            const std::uint64_t r = takeQuarters(reduceByPeriod(m, e + 1, kRadPeriod), kRadQuarter, out);
            b = 10 * r;
            if (b < kRadHalfQuarter) {
                out.phi = normalizeWorking(false, b, -1);
                return out;
            }
        }
        out.phi = normalizeWorking(false, 2 * kRadHalfQuarter - b, -1);
        out.swap = !out.swap;
        return out;
    }

    if (mode == AngleMode::grads) m -= m / 10; // degrees = grads x 0.9, truncated
    Working reduced;
    if (e <= 0) {
        reduced = Working{false, m, e - 2};
    } else {
        std::int64_t digits = e - 1;
        if (e == 1) {
            m /= 10;
            digits = 1;
        }
        const std::uint64_t r = takeQuarters(10 * reduceByPeriod(m, digits, kDegPeriod), kDegQuarter, out);
        if (r < kDegHalfQuarter) {
            reduced = Working{false, r, -1};
        } else {
            reduced = Working{false, 2 * kDegHalfQuarter - r, -1};
            out.swap = !out.swap;
        }
    }
    out.phi = degreesToRadians(reduced);
    return out;
}

Pair rotate(const Working& theta, AngleMode mode, const std::optional<Working>& radius) {
    const ReducedAngle a = reduceAngle(theta, mode);
    Working t = tanWorking(a.phi);
    const Working s = t.exponent < -99 ? Working{} : multiplyWorking(t, t);
    const Working c = squareRootWorking(addWorking(kOne, s));
    const Working k = divideWorking(radius ? *radius : kOne, c);
    const Working n = multiplyWorking(k, t);
    Working cosine = a.swap ? n : k;
    Working sine = a.swap ? k : n;
    cosine = withSign(cosine, cosine.negative != a.cosineNegative);
    sine = withSign(sine, sine.negative != a.sineNegative);
    return {cosine, sine};
}

} // namespace vexor::Firmware
