/*
 * Turns decimal text into the numbers and matrices of the matrix tests, and results back into
 * text. Table text is split directly into sign, mantissa and exponent, whereas ordinary decimals
 * are reduced to an integer and a power of ten that DecimalFloat::normalize rounds. Matrices are
 * filled row by row into one vector, and elementsText reads them back by the same row-major index.
 */
#include "MatrixTestSupport.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vexor::test {

DecimalFloat tableNumber(std::string_view text) {
    if (text == "0") return DecimalFloat::zero();
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) throw std::invalid_argument("table number without exponent");
    std::string mantissa(text.substr(0, e));
    const bool negative = !mantissa.empty() && mantissa[0] == '-';
    if (negative) mantissa.erase(0, 1);
    // The mantissa is taken over without normalizing, so it must already have ten digits:
    // 1500000000e0 is 1.5.
    return DecimalFloat{negative, std::stoull(mantissa), std::stoll(std::string(text.substr(e + 1)))};
}

DecimalFloat num(std::string_view text) {
    std::string s(text);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    std::int64_t exponent = 0;
    if (const std::size_t e = s.find('e'); e != std::string::npos) {
        exponent = std::stoll(s.substr(e + 1));
        s.erase(e);
    }
    if (const std::size_t point = s.find('.'); point != std::string::npos) {
        // Each digit after the point lowers the exponent by one: 1.5 becomes 15 with exponent -1.
        exponent -= static_cast<std::int64_t>(s.size() - point - 1);
        s.erase(point, 1);
    }
    return DecimalFloat::normalize(negative, static_cast<UInt128>(std::stoull(s)), exponent).value;
}

Matrix matrixOf(std::initializer_list<std::initializer_list<const char*>> rows) {
    Matrix m;
    m.rows = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        // The last row sets the column count, so all rows must have the same length.
        m.columns = static_cast<int>(row.size());
        for (const char* e : row) m.elements.push_back(num(e));
    }
    return m;
}

std::string numberText(const DecimalFloat& x) {
    if (x.isZero()) return "0";
    std::string digits = std::to_string(x.mantissa);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const std::int64_t e = x.exponent;
    std::string text;
    // Exponents 0 to 9 are written out in full: digits 125 with exponent 1 give 12.5, and digit 5
    // with exponent 3 is padded to 5000.
    if (e >= 0 && e < 10) {
        if (static_cast<std::int64_t>(digits.size()) <= e + 1) {
            text = digits + std::string(static_cast<std::size_t>(e + 1) - digits.size(), '0');
        } else {
            text = digits.substr(0, static_cast<std::size_t>(e + 1)) + "." +
                   digits.substr(static_cast<std::size_t>(e + 1));
        }
    } else if (e < 0 && e >= -5) {
        // Exponent -1 needs no zero after the point (0.8), exponent -5 needs four.
        text = "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + digits;
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += "e" + std::to_string(e);
    }
    return (x.negative ? "-" : "") + text;
}

std::string elementsText(const Matrix& m) {
    std::string text;
    for (int r = 0; r < m.rows; ++r) {
        if (r > 0) text += ";";
        for (int c = 0; c < m.columns; ++c) {
            if (c > 0) text += " ";
            text += numberText(m.elements[static_cast<std::size_t>(r * m.columns + c)]);
        }
    }
    return text;
}

} // namespace vexor::test
