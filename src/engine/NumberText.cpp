#include "engine/NumberText.h"

#include "engine/Engine.h"

#include <algorithm>
#include <cstddef>

namespace vexor {

namespace {

constexpr std::size_t kDigits = 10;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The ten digits of a mantissa without its trailing zeros.
std::string significantDigits(std::uint64_t mantissa) {
    std::string digits = std::to_string(mantissa);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return digits;
}

// The text with the few non-ASCII characters a number may carry replaced by
// their ASCII meaning: the Unicode minus and the no-break and thin spaces.
// Nothing when another non-ASCII character occurs.
std::optional<std::string> asciiForm(std::string_view text) {
    struct Replacement {
        std::string_view utf8;
        char ascii;
    };
    static constexpr Replacement kReplacements[] = {
        {"\xE2\x88\x92", '-'}, // minus sign
        {"\xC2\xA0", ' '},     // no-break space
        {"\xE2\x80\xAF", ' '}, // narrow no-break space
        {"\xE2\x80\x89", ' '}, // thin space
    };
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        const Replacement* match = nullptr;
        for (const Replacement& r : kReplacements) {
            if (text.substr(i, r.utf8.size()) == r.utf8) match = &r;
        }
        if (match == nullptr) return std::nullopt;
        out.push_back(match->ascii);
        i += match->utf8.size();
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// The integer digits with their group marks removed; nothing unless every
// group after the first has exactly three digits and the first one to three.
std::optional<std::string> ungrouped(std::string_view integer, char groupMark) {
    std::string digits;
    std::size_t groupLength = 0;
    bool grouped = false;
    for (const char c : integer) {
        if (isDigit(c)) {
            digits.push_back(c);
            ++groupLength;
            continue;
        }
        if (c != groupMark && c != ' ') return std::nullopt;
        // A mark closes a group: the first of one to three digits, the
        // others of exactly three.
        if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)) return std::nullopt;
        grouped = true;
        groupLength = 0;
    }
    if (grouped && groupLength != 3) return std::nullopt;
    return digits;
}

// The exponent's value, capped far beyond the calculator's range so that
// any number of digits can be read without overflow.
std::optional<std::int64_t> exponentValue(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : s) {
        if (!isDigit(c)) return std::nullopt;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), 1'000'000);
    }
    return negative ? -value : value;
}

} // namespace

std::string numberText(const DecimalFloat& x) {
    if (x.isZero()) return "0";
    const std::string digits = significantDigits(x.mantissa);
    const auto e = x.exponent;
    std::string text = x.negative ? "-" : "";
    if (e >= 0 && e <= 9) {
        const auto integerLength = static_cast<std::size_t>(e) + 1;
        std::string integer = digits.substr(0, std::min(integerLength, digits.size()));
        integer.resize(integerLength, '0');
        text += integer;
        if (digits.size() > integerLength) text += "." + digits.substr(integerLength);
    } else if (e < 0 && e >= -5) {
        text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += "e" + std::to_string(e);
    }
    return text;
}

std::optional<std::string> textOfX(const Calculator& c) {
    const DecimalFloat* x = c.x.number();
    if (x == nullptr) return std::nullopt;
    std::string text = numberText(*x);
    if (isComplexMode(c)) {
        const std::string imaginary = numberText(c.xi);
        text += (imaginary.front() == '-' ? "" : "+") + imaginary + "i";
    }
    return text;
}

namespace {

// readNumber on text already in its ASCII form; `fault` tells why not.
std::optional<DecimalFloat> readAscii(std::string_view s, bool marksSwapped, NumberTextFault& fault) {
    fault = NumberTextFault::notANumber;
    s = trimmed(s);

    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::int64_t exponent = 0;
    if (const std::size_t e = s.find_first_of("eE"); e != std::string_view::npos) {
        const std::optional<std::int64_t> written = exponentValue(s.substr(e + 1));
        if (!written) return std::nullopt;
        exponent = *written;
        s = s.substr(0, e);
    }

    // The decimal mark: the later of point and comma when both occur, else
    // a lone point, or a lone comma on a display with swapped marks.
    const auto points = std::count(s.begin(), s.end(), '.');
    const auto commas = std::count(s.begin(), s.end(), ',');
    char decimalMark = 0;
    if (points > 0 && commas > 0) decimalMark = s.find_last_of('.') > s.find_last_of(',') ? '.' : ',';
    else if (points == 1) decimalMark = '.';
    else if (commas == 1 && marksSwapped) decimalMark = ',';
    const char groupMark = decimalMark == '.' ? ',' : decimalMark == ',' ? '.' : (points > 0 ? '.' : ',');

    std::string_view integer = s;
    std::string_view fraction;
    if (decimalMark != 0) {
        const std::size_t mark = s.find(decimalMark);
        if (s.find(decimalMark, mark + 1) != std::string_view::npos) return std::nullopt;
        integer = s.substr(0, mark);
        fraction = s.substr(mark + 1);
    }
    if (!std::all_of(fraction.begin(), fraction.end(), isDigit)) return std::nullopt;
    const std::optional<std::string> integerDigits = ungrouped(integer, groupMark);
    if (!integerDigits || integerDigits->size() + fraction.size() == 0) return std::nullopt;

    // All digits as one integer times a power of ten, reduced to the
    // significant ones.
    std::string digits = *integerDigits + std::string(fraction);
    exponent -= static_cast<std::int64_t>(fraction.size());
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return DecimalFloat::zero();
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.size() > kDigits) {
        fault = NumberTextFault::tooManyDigits;
        return std::nullopt;
    }
    const std::int64_t firstDigitPower = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    if (firstDigitPower > DecimalFloat::kMaxExponent || firstDigitPower < DecimalFloat::kMinExponent) {
        fault = NumberTextFault::outOfRange;
        return std::nullopt;
    }
    return DecimalFloat::normalize(negative, std::stoull(digits), exponent).value;
}

// Where the imaginary part of "a+bi" starts: the last sign that neither
// begins the text nor follows an exponent's "e"; 0 when there is none ("bi").
std::size_t imaginaryStart(std::string_view body) {
    for (std::size_t i = body.size(); i-- > 1;) {
        if (body[i] != '+' && body[i] != '-') continue;
        std::size_t before = i;
        while (before > 0 && body[before - 1] == ' ') --before;
        if (before == 0) return 0;
        if (body[before - 1] != 'e' && body[before - 1] != 'E') return i;
    }
    return 0;
}

} // namespace

std::optional<DecimalFloat> readNumber(std::string_view text, bool marksSwapped) {
    const std::optional<std::string> ascii = asciiForm(text);
    if (!ascii) return std::nullopt;
    NumberTextFault fault{};
    return readAscii(*ascii, marksSwapped, fault);
}

NumberForX readNumberForX(std::string_view text, bool marksSwapped, bool complexMode) {
    NumberForX read;
    const std::optional<std::string> ascii = asciiForm(text);
    if (!ascii) return read;
    const std::string_view s = trimmed(*ascii);
    if (s.empty() || s.back() != 'i') {
        read.real = readAscii(s, marksSwapped, read.fault);
        return read;
    }
    const std::string_view body = s.substr(0, s.size() - 1);
    const std::size_t split = imaginaryStart(body);
    std::string imaginaryText(body.substr(split));
    // A sign with blanks after it still belongs to the part.
    if (const std::size_t sign = imaginaryText.find_first_of("+-"); sign == 0) {
        const std::size_t digits = imaginaryText.find_first_not_of(' ', 1);
        if (digits != std::string::npos) imaginaryText.erase(1, digits - 1);
    }
    const std::optional<DecimalFloat> imaginary = readAscii(imaginaryText, marksSwapped, read.fault);
    if (!imaginary) return read;
    std::optional<DecimalFloat> real = DecimalFloat::zero();
    if (split > 0) {
        real = readAscii(body.substr(0, split), marksSwapped, read.fault);
        if (!real) return read;
    }
    if (!complexMode) {
        read.fault = NumberTextFault::complexOff;
        return read;
    }
    read.real = real;
    read.imaginary = *imaginary;
    return read;
}

bool takesANumber(const Calculator& c) noexcept {
    return c.isOn && !c.error && !c.powerError && !c.running && !c.programMode && c.entryKeys.empty() &&
           !c.wakingWithOn;
}

bool enterNumber(Calculator& c, const DecimalFloat& value, const DecimalFloat& imaginary) {
    if (!takesANumber(c)) return false;
    c.transient.reset();
    c.heldAction.reset();
    c.pausing = false;
    // The number being keyed is already in X: ending its entry is all it
    // needs, and it leaves the stack lift enabled.
    c.entering = false;
    push(c, Value(value), imaginary);
    return true;
}

} // namespace vexor
