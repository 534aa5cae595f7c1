// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShortestText.h"

#include <cstddef>
#include <cstdint>

namespace vexor::test {

// Numbers become text from their decimal digits alone, with no binary rounding, and matrices are
// joined from those texts. Zero returns early, so it never carries a sign.
std::string numberText(const DecimalFloat& x) {
    if (x.isZero()) return "0";
    std::string digits = std::to_string(x.mantissa);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = x.negative ? "-" : "";
    const std::int64_t e = x.exponent;
    if (e >= -5 && e <= 9) {
        if (e < 0) {
            // Digits "5" with e = -2 get one zero after the point: "0.05".
            text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
        } else if (static_cast<std::int64_t>(digits.size()) <= e + 1) {
            // No fraction is left, so zeros fill up to the units place: "12" with e = 3 gives
            // "1200".
            text += digits + std::string(static_cast<std::size_t>(e + 1) - digits.size(), '0');
        } else {
            // The point follows e + 1 digits: "125" with e = 1 gives "12.5".
            text += digits.substr(0, static_cast<std::size_t>(e + 1)) + "." +
                    digits.substr(static_cast<std::size_t>(e + 1));
        }
        return text;
    }
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "e" + std::to_string(e);
}

std::string elementsText(const Matrix& m) {
    std::string text;
    for (int r = 0; r < m.rows; ++r) {
        if (r > 0) text += ";";
        for (int c = 0; c < m.columns; ++c) {
            if (c > 0) text += " ";
            // Elements are stored row by row.
            text += numberText(m.elements[static_cast<std::size_t>(r * m.columns + c)]);
        }
    }
    return text;
}

} // namespace vexor::test
