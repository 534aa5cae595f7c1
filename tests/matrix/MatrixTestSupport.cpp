/*
 * Turns the text that tests write into decimal numbers and matrices. One reader takes a mantissa
 * and exponent unchanged, while the other reduces ordinary decimal text to an integer and a power
 * of ten for DecimalFloat::normalize; matrices are built with the second.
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
    // Nothing is normalized here, so the text must already hold a ten-digit mantissa.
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
        // The exponent suffix is already cut off, so only decimals are counted: "1.5" becomes 15
        // with exponent -1.
        exponent -= static_cast<std::int64_t>(s.size() - point - 1);
        s.erase(point, 1);
    }
    return DecimalFloat::normalize(negative, static_cast<UInt128>(std::stoull(s)), exponent).value;
}

Matrix matrixOf(std::initializer_list<std::initializer_list<const char*>> rows) {
    Matrix m;
    m.rows = static_cast<int>(rows.size());
    for (const auto& row : rows) {
        // The last row sets the width; rows must be equally long.
        m.columns = static_cast<int>(row.size());
        for (const char* e : row) m.elements.push_back(num(e));
    }
    return m;
}

} // namespace vexor::test
