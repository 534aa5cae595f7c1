#include "ui/accessibility/DisplayReading.h"

#include <algorithm>
#include <cctype>

namespace vexor {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A cell's character and the mark lit after it (a comma shows as one comma
// even with its point lit).
std::string cellText(const LCD::Cell& cell) {
    std::string text(1, cell.character);
    if (cell.comma) text += ',';
    else if (cell.dot) text += '.';
    return text;
}

// Runs of blanks closed up to one, none at either end.
std::string closedUp(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Cells 8 to 10 hold an exponent when 9 and 10 are digits, 8 is blank or its
// minus, and 1 to 7 hold a mantissa of digits and blanks.
bool showsExponent(const LCD& lcd) {
    const auto& cells = lcd.cells;
    if (lcd.prgm || !isDigit(cells[9].character) || !isDigit(cells[10].character)) return false;
    if (cells[8].character != ' ' && cells[8].character != '-') return false;
    bool anyDigit = false;
    for (int i = 1; i <= 7; ++i) {
        const char c = cells[static_cast<std::size_t>(i)].character;
        if (!isDigit(c) && c != ' ') return false;
        anyDigit = anyDigit || isDigit(c);
    }
    return anyDigit;
}

} // namespace

std::string displayReading(const LCD& lcd) {
    std::string reading;
    const bool exponent = showsExponent(lcd);
    std::string body;
    const int last = exponent ? 7 : 10;
    for (int i = 1; i <= last; ++i) body += cellText(lcd.cells[static_cast<std::size_t>(i)]);
    body = closedUp(body);
    if (!body.empty()) {
        if (lcd.cells[0].character == '-') reading = "minus ";
        reading += body;
        if (exponent) {
            reading += " times ten to the ";
            if (lcd.cells[8].character == '-') reading += "minus ";
            std::string digits{lcd.cells[9].character, lcd.cells[10].character};
            if (digits.front() == '0') digits.erase(0, 1);
            reading += digits;
        }
    }
    const auto add = [&reading](bool lit, const char* word) {
        if (!lit) return;
        if (!reading.empty()) reading += ", ";
        reading += word;
    };
    add(lcd.user, "user");
    add(lcd.f, "f");
    add(lcd.g, "g");
    add(lcd.grad, "GRAD");
    add(lcd.rad && !lcd.grad, "RAD");
    add(lcd.complex, "complex");
    add(lcd.prgm, "program");
    return reading;
}

} // namespace vexor
