#include "numbers/DD.h"

#include <array>
#include <cmath>

namespace vexor {

namespace {

// s + e = a + b exactly, for any doubles a and b.
inline DD twoSum(double a, double b) noexcept {
    const double s = a + b;
    const double bb = s - a;
    const double e = (a - (s - bb)) + (b - bb);
    return {s, e};
}

// s + e = a + b exactly, when |a| >= |b| or a is zero; this is the
// renormalisation that leaves |lo| within half a unit of hi's last place.
inline DD quickTwoSum(double a, double b) noexcept {
    const double s = a + b;
    return {s, b - (s - a)};
}

} // namespace

DD DD::sum(const DD& a, const DD& b) noexcept {
    const DD s = twoSum(a.hi, b.hi);
    return quickTwoSum(s.hi, s.lo + a.lo + b.lo);
}

DD DD::difference(const DD& a, const DD& b) noexcept { return sum(a, {-b.hi, -b.lo}); }

DD DD::product(const DD& a, const DD& b) noexcept {
    const double p = a.hi * b.hi;
    const double e = std::fma(a.hi, b.hi, -p) + (a.hi * b.lo + a.lo * b.hi);
    return quickTwoSum(p, e);
}

DD DD::quotient(const DD& a, const DD& b) noexcept {
    const double q1 = a.hi / b.hi;
    DD r = difference(a, product({q1, 0.0}, b));
    const double q2 = r.hi / b.hi;
    r = difference(r, product({q2, 0.0}, b));
    const double q3 = r.hi / b.hi;
    const DD q = quickTwoSum(q1, q2);
    return sum(q, {q3, 0.0});
}

DD DD::squareRoot(const DD& x) noexcept {
    if (!(x.hi > 0.0)) return {};
    const double s = std::sqrt(x.hi);
    const double p = s * s;
    const double e = std::fma(s, s, -p);
    const double r = ((x.hi - p) - e) + x.lo;
    return quickTwoSum(s, r / (2.0 * s));
}

DD DD::truncatedWithBias(const DD& x) noexcept {
    const bool negative = x.hi < 0.0;
    DD m = negative ? DD{-x.hi, -x.lo} : x;
    m = sum(m, {1e-25 * m.hi, 0.0});
    DD floored;
    const double fh = std::floor(m.hi);
    if (fh != m.hi) {
        floored = {fh, 0.0};
    } else {
        floored = quickTwoSum(fh, std::floor(m.lo));
    }
    if (negative) floored = {-floored.hi, -floored.lo};
    return floored;
}

const DD& DD::powerOfTen(int k) noexcept {
    // Each entry is the previous one times ten, with the rounding error of
    // the high part recovered by a fused multiply-add: no entry comes from a
    // decimal-to-binary conversion of a literal.
    static const std::array<DD, 131> table = [] {
        std::array<DD, 131> t{};
        t[0] = {1.0, 0.0};
        for (std::size_t i = 1; i < t.size(); ++i) {
            const DD& prev = t[i - 1];
            const double hi = prev.hi * 10.0;
            const double err = std::fma(prev.hi, 10.0, -hi) + prev.lo * 10.0;
            t[i] = {hi + err, err - ((hi + err) - hi)};
        }
        return t;
    }();
    if (k < 0) k = 0;
    if (k > 130) k = 130;
    return table[static_cast<std::size_t>(k)];
}

} // namespace vexor
