#include "numbers/NumberEntry.h"

#include "numbers/DisplayFormat.h"

#include <string_view>

namespace vexor {

namespace {

struct SplitMantissa {
    std::string_view integerDigits;
    std::string_view fractionDigits;
};

// The keyed mantissa split at its first point; an empty integer part reads "0".
SplitMantissa split(const std::string& mantissa) {
    const std::string_view all = mantissa;
    const std::size_t point = all.find('.');
    SplitMantissa s;
    if (point == std::string_view::npos) {
        s.integerDigits = all;
    } else {
        s.integerDigits = all.substr(0, point);
        s.fractionDigits = all.substr(point + 1);
    }
    if (s.integerDigits.empty()) s.integerDigits = "0";
    return s;
}

bool allDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A keyed exponent is two digits; a longer text from elsewhere is read up to
// a magnitude far beyond the clamp, where more digits change nothing.
std::optional<std::int64_t> parseExponent(std::string_view text) {
    bool minus = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        minus = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !allDigits(text)) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        if (value > 1'000'000'000) value = 1'000'000'000;
    }
    return minus ? -value : value;
}

} // namespace

DecimalFloat::Rounded decimalValue(const NumberEntry& entry) {
    const SplitMantissa s = split(entry.mantissa);
    // The fraction length is bounded by the string; keep the arithmetic in
    // a range where it cannot overflow.
    std::int64_t e = -static_cast<std::int64_t>(s.fractionDigits.size());
    if (entry.exponent) {
        if (const auto keyed = parseExponent(*entry.exponent)) e += entry.exponentNegative ? -*keyed : *keyed;
    }
    if (!allDigits(s.integerDigits) || !allDigits(s.fractionDigits)) return {DecimalFloat::zero(), false};
    // Digits past the 38th significant one are dropped and counted in the
    // exponent: with half-up rounding to ten digits they cannot change the
    // result, and the magnitude stays within 128 bits.
    UInt128 m = 0;
    int significant = 0;
    std::int64_t dropped = 0;
    for (std::string_view part : {s.integerDigits, s.fractionDigits}) {
        for (char c : part) {
            if (significant == 38) {
                ++dropped;
                continue;
            }
            m = m * 10 + static_cast<unsigned>(c - '0');
            if (m != 0) ++significant;
        }
    }
    return DecimalFloat::normalize(entry.negative, m, e + dropped);
}

DisplayCells entryCells(const NumberEntry& entry) {
    SplitMantissa s = split(entry.mantissa);
    std::optional<CellExponent> exponent;
    if (entry.exponent) {
        // With an exponent, the mantissa has seven cells.
        s.integerDigits = s.integerDigits.substr(0, 7);
        s.fractionDigits = s.fractionDigits.substr(0, 7 - s.integerDigits.size());
        exponent = CellExponent{entry.exponentNegative, *entry.exponent};
    }
    const bool point = entry.mantissa.find('.') != std::string::npos;
    return assembleCells(entry.negative, s.integerDigits, s.fractionDigits, exponent, point);
}

} // namespace vexor
