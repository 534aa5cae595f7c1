/*
 * Turns decimals into a fixed text notation and back, and feeds rows of data files to tests.
 * parseDecimal and decimalText undo each other for "0" and for ten-digit numbers, so expected and
 * computed values can be compared as strings. Table reading finds its files through testDataPath,
 * whose folder is compiled in as VEXOR_TEST_DATA_DIR.
 */
#include "DecimalTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace vexor {

DecimalFloat parseDecimal(const std::string& text) {
    if (text == "0") return DecimalFloat::zero();
    std::size_t pos = 0;
    DecimalFloat x;
    if (!text.empty() && text[0] == '-') {
        x.negative = true;
        pos = 1;
    }
    const std::size_t e = text.find('e', pos);
    // Exactly ten characters must stand between the sign and the e, so an empty field or "5e0"
    // throws here.
    if (e == std::string::npos || e - pos != 10) throw std::invalid_argument("bad decimal: " + text);
    x.mantissa = std::stoull(text.substr(pos, 10));
    x.exponent = std::stoll(text.substr(e + 1));
    return x;
}

std::string decimalText(const DecimalFloat& x) {
    if (x == DecimalFloat::zero()) return "0";
    return (x.negative ? "-" : "") + std::to_string(x.mantissa) + "e" + std::to_string(x.exponent);
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecimalFloat.
void PrintTo(const DecimalFloat& x, std::ostream* os) {
    *os << (x.negative ? "-" : "+") << x.mantissa << "e" << x.exponent;
}

void PrintTo(const DecimalFloat::Rounded& r, std::ostream* os) {
    PrintTo(r.value, os);
    *os << (r.overflow ? " (overflow)" : "");
}

std::string render(const DisplayCells& cells) {
    std::string s;
    for (const LCDCell& cell : cells) {
        s += cell.character;
        if (cell.dot) s += '.';
        if (cell.comma) s += ',';
    }
    return s;
}

std::string testDataPath(const std::string& name) { return std::string(VEXOR_TEST_DATA_DIR) + "/" + name; }

int forEachTableLine(const std::string& name, const std::function<void(std::istringstream& fields)>& check) {
    std::ifstream in(testDataPath(name));
    std::string line;
    int lineNumber = 0;
    int checked = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        SCOPED_TRACE(name + " line " + std::to_string(lineNumber) + ": " + line);
        std::istringstream fields(line);
        // The trace above lives until the end of this pass, so failures raised inside check carry
        // the line.
        check(fields);
        ++checked;
    }
    return checked;
}

} // namespace vexor
