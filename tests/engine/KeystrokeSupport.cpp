/*
 * Translates between numbers as text, key names and calculator state, so that a scenario can be
 * written and compared as short strings. Text becomes a number through `decimal` or a key sequence
 * through `numberKeys`, while `stackText` builds its line from `valueText`. The functions share no
 * state.
 */
#include "KeystrokeSupport.h"

#include "EngineTestSupport.h"

#include <stdexcept>

namespace vexor::test {

DecimalFloat decimal(std::string_view text) {
    bool negative = false;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    UInt128 digits = 0;
    int significant = 0;
    std::int64_t scale = 0;
    bool point = false;
    for (; at < text.size() && text[at] != 'e' && text[at] != 'E'; ++at) {
        const char ch = text[at];
        if (ch == '.') {
            point = true;
            continue;
        }
        if (ch < '0' || ch > '9') throw std::invalid_argument("not a number: " + std::string(text));
        // Thirty significant digits fit in 128 bits. Later integer digits only raise the scale,
        // and later fraction digits are dropped. Leading zeros are not significant but still move
        // the point: "0.05" gives digits 5 and scale -2.
        if (significant < 30) {
            digits = digits * 10 + static_cast<unsigned>(ch - '0');
            if (digits != 0) ++significant;
            if (point) --scale;
        } else if (!point) {
            ++scale;
        }
    }
    if (at < text.size()) scale += std::stoll(std::string(text.substr(at + 1)));
    return DecimalFloat::normalize(negative, digits, scale).value;
}

std::string valueText(const Value& value, const DecimalFloat& imaginary) {
    // A descriptor returns here, so an imaginary part passed with it is ignored.
    if (!value.isNumber()) return std::string(1, static_cast<char>('A' + value.matrixIndex()));
    std::string text = numberText(*value.number());
    if (!imaginary.isZero()) {
        text += imaginary.negative ? "-" : "+";
        text += numberText(imaginary.magnitude()) + "i";
    }
    return text;
}

std::string stackText(const Calculator& c) {
    return valueText(c.x, c.xi) + " " + valueText(c.y, c.yi) + " " + valueText(c.z, c.zi) + " " + valueText(c.t, c.ti) +
           " | " + valueText(c.lastX, c.lastXi);
}

std::string numberKeys(std::string_view text) {
    std::string keys;
    auto add = [&](std::string_view key) {
        if (!keys.empty()) keys += ' ';
        keys += key;
    };
    bool negative = false;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') add("dot");
        else add(std::string("d") + text[at]);
    }
    if (negative) add("chs");
    if (at < text.size()) {
        add("eex");
        ++at;
        bool exponentNegative = false;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) exponentNegative = text[at++] == '-';
        std::string exponent(text.substr(at));
        for (char ch : exponent) add(std::string("d") + ch);
        // The exponent's sign follows its digits: "-1.5e-3" gives d1 dot d5 chs eex d3 chs.
        if (exponentNegative) add("chs");
    }
    return keys;
}

// `start` is a copy, so the caller's calculator stays as it was unless the result is assigned back
// to it.
Calculator afterKeys(std::string_view names, Calculator start) {
    stroke(start, names);
    return start;
}

} // namespace vexor::test
