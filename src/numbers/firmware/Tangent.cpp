#include "numbers/firmware/Elementary.h"
#include "numbers/firmware/Tables.h"

#include "numbers/Failure.h"

#include <cassert>

namespace vexor::Firmware {

Rotation tanRotation(const Working& theta) noexcept {
    assert(theta.mantissa != 0 && theta.exponent < 0 && theta.exponent >= -7);
    std::array<std::uint64_t, 7> q{};
    std::uint64_t a = theta.mantissa;
    int start = static_cast<int>(-theta.exponent - 1);
    if (theta.exponent == -1) {
        a = 10 * theta.mantissa;
        start = 1;
    }
    // The angle as a sum of arctan(10^-i): q[i] of each.
    for (int i = start; i <= 6; ++i) {
        while (a >= kAtanTable[static_cast<std::size_t>(i)]) {
            a -= kAtanTable[static_cast<std::size_t>(i)];
            ++q[static_cast<std::size_t>(i)];
        }
        a *= 10;
    }
    // The vector (x, y) = (1, remainder) turned by each of those angles; only
    // y / x matters, so the rotations need no scaling.
    std::uint64_t y = a / 100;
    std::uint64_t x = kTen12;
    int j = 6;
    for (;;) {
        for (std::uint64_t c = 0; c < q[static_cast<std::size_t>(j)]; ++c) {
            const std::uint64_t oldY = y;
            y = oldY + x;
            x = (x + kTen14 - dividePow10(oldY, 2 * j) % kTen14) % kTen14;
        }
        bool lowerZero = true;
        for (int l = 0; l < j; ++l) lowerZero = lowerZero && q[static_cast<std::size_t>(l)] == 0;
        if (j == 0 || lowerZero) break;
        --j;
        y /= 10;
    }
    x = x % kTen14;
    x = x == 0 ? kTen14 - 1 : x - 1;
    return {y, x, j};
}

Working tanWorking(const Working& thetaIn) {
    const Working theta = normalizeWorking(false, thetaIn.mantissa, thetaIn.exponent);
    if (theta.mantissa == 0 || theta.exponent < -7) return theta;
    if (theta.exponent >= 0) {
        // Outside the rotation's range: through the reduced sine and cosine.
        const Pair p = rotate(theta, AngleMode::radians);
        return divideWorking(p.sine, p.cosine);
    }
    const Rotation r = tanRotation(theta);
    if (r.x <= 999) throw Failure();
    if (r.y >= r.x) return normalizeWorking(false, divideDigits(r.y, r.x), -r.j);
    return normalizeWorking(false, divideDigits(10 * r.y, r.x), -r.j - 1);
}

} // namespace vexor::Firmware
