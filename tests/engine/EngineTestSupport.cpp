/*
 * Drives a Calculator by key names and reads back what it shows. A blank-separated string becomes
 * a key list, each key is pressed and released in turn, and the lit cells are joined into text.
 * The number builders give expected values to compare with.
 */
#include "EngineTestSupport.h"

#include <stdexcept>

namespace vexor::test {

std::vector<Key> keys(std::string_view names) {
    std::vector<Key> result;
    std::size_t at = 0;
    while (at < names.size()) {
        const std::size_t end = names.find(' ', at);
        const std::string_view name = names.substr(at, end == std::string_view::npos ? names.size() - at : end - at);
        if (!name.empty()) {
            auto key = keyNamed(name);
            if (!key) throw std::invalid_argument("unknown key " + std::string(name));
            result.push_back(*key);
        }
        // Without this break, npos + 1 would wrap to 0 and the scan would start again for ever.
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    return result;
}

void stroke(Calculator& calculator, std::string_view names) {
    // All names are resolved before the first press, so an unknown name throws with the calculator
    // untouched.
    for (Key key : keys(names)) {
        press(calculator, key);
        releaseHeldKey(calculator);
    }
}

std::string displayText(const DisplayCells& cells) {
    std::string text;
    for (const LCDCell& cell : cells) {
        text.push_back(cell.character);
        if (cell.comma) text.push_back(',');
        else if (cell.dot) text.push_back('.');
    }
    return text;
}

std::string displayText(const Calculator& calculator) { return displayText(lcd(calculator).cells); }

void setTransient(Calculator& calculator, Calculator::Transient transient) {
    calculator.transient = std::move(transient);
}

DecimalFloat number(bool negative, std::uint64_t mantissa, std::int64_t exponent) {
    return DecimalFloat{negative, mantissa, exponent};
}

DecimalFloat whole(std::int64_t n) {
    // Zero would never reach kMinMantissa in the scaling loop below.
    if (n == 0) return DecimalFloat::zero();
    const bool negative = n < 0;
    std::uint64_t m = static_cast<std::uint64_t>(negative ? -n : n);
    std::int64_t exponent = -1;
    // Counts digits before scaling: 12 gives exponent 1, then mantissa 1200000000.
    for (std::uint64_t v = m; v != 0; v /= 10) ++exponent;
    while (m < DecimalFloat::kMinMantissa) m *= 10;
    return DecimalFloat{negative, m, exponent};
}

} // namespace vexor::test
