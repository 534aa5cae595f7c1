#include "numbers/DisplayFormat.h"

#include "numbers/DecimalDigits.h"

#include <algorithm>

namespace vexor {

namespace {

using digits::kPow10;

constexpr int kMaxPlaces = 9;

int clampPlaces(int places) noexcept { return std::clamp(places, 0, kMaxPlaces); }

// Up to eleven decimal digits in a fixed buffer, so that formatting a number
// for the display allocates nothing.
struct DigitText {
    char text[24];
    int length = 0;

    std::string_view view() const noexcept { return {text, static_cast<std::size_t>(length)}; }
};

// v in decimal, padded with leading zeros to at least minDigits digits.
DigitText decimalText(std::uint64_t v, int minDigits) noexcept {
    DigitText d;
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n < minDigits) reversed[n++] = '0';
    for (int i = 0; i < n; ++i) d.text[i] = reversed[n - 1 - i];
    d.length = n;
    return d;
}

// The digits fix shows for x: D written out, with the last `fraction` of them
// after the point. Nothing when x does not fit the fixed format.
struct FixedText {
    DigitText digits;
    int fraction = 0;

    std::string_view integerPart() const noexcept {
        return digits.view().substr(0, static_cast<std::size_t>(digits.length - fraction));
    }
    std::string_view fractionPart() const noexcept {
        return digits.view().substr(static_cast<std::size_t>(digits.length - fraction));
    }
};

std::optional<FixedText> fixedText(int places, const DecimalFloat& x) noexcept {
    const int p = clampPlaces(places);
    if (x.mantissa == 0) return FixedText{decimalText(0, p + 1), p};
    if (x.exponent > 9) return std::nullopt;
    // Integer and fraction digits together never exceed ten.
    int k = static_cast<int>(std::min<std::int64_t>(p, 9 - std::max<std::int64_t>(x.exponent, 0)));
    const std::int64_t n = 9 - x.exponent - k;
    if (n > 10) return std::nullopt;
    std::uint64_t d = x.mantissa;
    if (n > 0) {
        const std::uint64_t unit = kPow10[static_cast<unsigned>(n)];
        const std::uint64_t r = x.mantissa + unit / 2;
        if (r < unit) return std::nullopt; // rounds to zero at these places
        d = r / unit;
    }
    if (digits::digits64(d) > 10) {
        // A rounding carry to eleven digits costs one fraction digit.
        if (k < 1) return std::nullopt;
        d /= 10;
        --k;
    }
    return FixedText{decimalText(d, k + 1), k};
}

void swapMarks(DisplayCells& cells) noexcept {
    for (LCDCell& cell : cells) std::swap(cell.dot, cell.comma);
}

// Zero in sci and eng: up to six zero decimals and the exponent 00.
DisplayCells zeroWithExponent(int places) {
    const auto count = static_cast<std::size_t>(std::min(places, 6));
    return assembleCells(false, "0", std::string_view("000000").substr(0, count), CellExponent{false, "00"}, true);
}

// The value to show: a number outside the normal form (never one the
// calculator computed) is shown as its value in normal form.
DecimalFloat shown(const DecimalFloat& x) noexcept {
    if (x.isNormal()) return x;
    const std::int64_t e = std::clamp<std::int64_t>(x.exponent, -1'000'000, 1'000'000);
    return DecimalFloat::normalize(x.negative, x.mantissa, e - 9).value;
}

DigitText exponentText(std::int64_t e) noexcept { return decimalText(static_cast<std::uint64_t>(e < 0 ? -e : e), 2); }

} // namespace

std::optional<FixedDigits> fixDigits(int places, const DecimalFloat& given) {
    const DecimalFloat x = shown(given);
    const auto text = fixedText(places, x);
    if (!text) return std::nullopt;
    return FixedDigits{std::string(text->integerPart()), std::string(text->fractionPart())};
}

DisplayRounding roundForDisplay(int digits, const DecimalFloat& given) {
    const DecimalFloat x = shown(given);
    std::uint64_t r = x.mantissa;
    if (digits <= 9) {
        const int c = std::max(digits, 1);
        const std::uint64_t unit = kPow10[static_cast<unsigned>(10 - c)];
        r = (x.mantissa + unit / 2) / unit * unit;
    }
    if (r < kPow10[10]) return {r, x.exponent, false};
    // No carry into 10^100 on the display: the unrounded mantissa is shown.
    if (x.exponent >= DecimalFloat::kMaxExponent) return {x.mantissa, x.exponent, true};
    return {r / 10, x.exponent + 1, false};
}

DisplayCells sciCells(int places, const DecimalFloat& given) {
    const DecimalFloat x = shown(given);
    const int p = clampPlaces(places);
    if (x.mantissa == 0) return zeroWithExponent(p);
    const DisplayRounding rounded = roundForDisplay(p + 1, x);
    const DigitText digits = decimalText(rounded.mantissa, 10);
    const int shown = (p < 6 && !rounded.unrounded) ? p : 6;
    const DigitText exponent = exponentText(rounded.exponent);
    return assembleCells(x.negative, digits.view().substr(0, 1),
                         digits.view().substr(1, static_cast<std::size_t>(shown)),
                         CellExponent{rounded.exponent < 0, exponent.view()}, true);
}

DisplayCells engCells(int places, const DecimalFloat& given) {
    const DecimalFloat x = shown(given);
    const int p = clampPlaces(places);
    if (x.mantissa == 0) return zeroWithExponent(p);
    const DisplayRounding rounded = roundForDisplay(p + 1, x);
    const DigitText digits = decimalText(rounded.mantissa, 10);
    // The shown exponent is the multiple of three at or below the number's own.
    int h = static_cast<int>(rounded.exponent % 3);
    if (h < 0) h += 3;
    const std::int64_t shownExponent = rounded.exponent - h;
    int total = std::max(p + 1, h + 1);
    if (total >= 7 || rounded.unrounded) total = 7;
    const DigitText exponent = exponentText(shownExponent);
    return assembleCells(x.negative, digits.view().substr(0, static_cast<std::size_t>(h) + 1),
                         digits.view().substr(static_cast<std::size_t>(h) + 1,
                                              static_cast<std::size_t>(total) - static_cast<std::size_t>(h) - 1),
                         CellExponent{shownExponent < 0, exponent.view()}, true);
}

DisplayCells assembleCells(bool negative, std::string_view integerDigits, std::string_view fractionDigits,
                           std::optional<CellExponent> exponent, bool point) {
    DisplayCells cells{};
    if (negative) cells[0].character = '-';
    const std::size_t lastCell = exponent ? 7 : 10;
    std::size_t cell = 1;
    const std::size_t count = integerDigits.size();
    for (std::size_t i = 0; i < count && cell <= lastCell; ++i, ++cell) {
        cells[cell].character = integerDigits[i];
        const std::size_t after = count - 1 - i;
        if (after == 0) {
            cells[cell].dot = point;
        } else if (after % 3 == 0) {
            cells[cell].comma = true; // groups of three counted from the point
        }
    }
    for (std::size_t i = 0; i < fractionDigits.size() && cell <= lastCell; ++i, ++cell) {
        cells[cell].character = fractionDigits[i];
    }
    if (exponent) {
        if (exponent->negative) cells[8].character = '-';
        const std::string_view e = exponent->digits;
        if (e.size() >= 2) {
            cells[9].character = e[e.size() - 2];
            cells[10].character = e[e.size() - 1];
        } else if (e.size() == 1) {
            cells[10].character = e[0];
        }
    }
    return cells;
}

DisplayCells numberCells(DecimalFloat::Format format, int places, const DecimalFloat& given, bool marksSwapped) {
    const DecimalFloat x = shown(given);
    DisplayCells cells;
    switch (format) {
    case DecimalFloat::Format::sci: cells = sciCells(places, x); break;
    case DecimalFloat::Format::eng: cells = engCells(places, x); break;
    case DecimalFloat::Format::fix:
    default:
        if (const auto text = fixedText(places, x)) {
            cells = assembleCells(x.negative, text->integerPart(), text->fractionPart(), std::nullopt, true);
        } else {
            cells = sciCells(places, x);
        }
        break;
    }
    if (marksSwapped) swapMarks(cells);
    return cells;
}

} // namespace vexor
