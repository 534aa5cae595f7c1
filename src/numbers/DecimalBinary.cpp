#include "numbers/DD.h"
#include "numbers/DecimalFloat.h"

#include <cmath>
#include <limits>

namespace vexor {

DD DecimalFloat::toDD(const DecimalFloat& x) noexcept {
    if (x.mantissa == 0) return {};
    const auto m = static_cast<double>(x.mantissa); // exact: below 2^53
    const std::int64_t k = x.exponent - 9;
    DD r;
    if (k >= 0) {
        const DD& t = DD::powerOfTen(static_cast<int>(k));
        const double hi = m * t.hi;
        const double err = std::fma(m, t.hi, -hi) + m * t.lo;
        const double s = hi + err;
        r = {s, err - (s - hi)};
    } else {
        r = DD::quotient({m, 0.0}, DD::powerOfTen(static_cast<int>(-k)));
    }
    if (x.negative) r = {-r.hi, -r.lo};
    return r;
}

namespace {

// |x| x 10^(9 - g) in double-double arithmetic.
DD scaled(const DD& x, int g) {
    if (g <= 9) return DD::product(x, DD::powerOfTen(9 - g));
    return DD::quotient(x, DD::powerOfTen(g - 9));
}

} // namespace

DecimalFloat::Rounded DecimalFloat::fromDD(const DD& x) noexcept {
    double h = x.hi;
    double l = x.lo;
    if (h == 0.0 || std::isnan(h)) return {zero(), false};
    const bool negative = h < 0.0;
    if (std::fabs(h) > std::numeric_limits<double>::max()) return {largest(negative), true};
    if (negative) {
        h = -h;
        l = -l;
    }
    if (!std::isfinite(l)) l = 0.0; // a low part carries no magnitude of its own
    int g = static_cast<int>(std::floor(std::log10(h)));
    if (g > 110) return {largest(negative), true};
    if (g < -110) return {zero(), false};
    const DD magnitude{h, l};
    DD m = scaled(magnitude, g);
    // log10 of a double can be off by one near a power of ten; one rescale
    // puts the first digit in place.
    if (m.hi < 1e9 || (m.hi == 1e9 && m.lo < 0.0)) {
        --g;
        m = scaled(magnitude, g);
    } else if (m.hi > 1e10 || (m.hi == 1e10 && m.lo >= 0.0)) {
        ++g;
        m = scaled(magnitude, g);
    }
    double t = std::trunc(m.hi + 0.49999999999999994);
    const double rest = (m.hi - t) + m.lo;
    if (rest >= 0.5) {
        t += 1.0;
    } else if (rest < -0.5) {
        t -= 1.0;
    }
    if (!(t >= 0.0)) t = 0.0;
    return normalize(negative, static_cast<UInt128>(t), g - 9);
}

} // namespace vexor
