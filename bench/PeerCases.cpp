// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeerCases.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

namespace vexor::bench {

namespace {

// Ends the process on any bad data file; being noreturn, it lets callers go on without an error
// path of their own.
[[noreturn]] void fail(const std::string& file, const std::string& why) {
    std::cerr << "vexor-bench: " << file << ": " << why << '\n';
    std::abort();
}

// "[-]MMMMMMMMMMeK": ten mantissa digits, value M x 10^K.
DecimalFloat parseNumber(const std::string& text, const std::string& file) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t start = negative ? 1 : 0;
    const std::size_t e = text.find('e');
    // The position of 'e' gives the digit count: in "-1234567891e-5" it is 11, less 1 for the
    // sign, so 10.
    if (e == std::string::npos || e - start != 10) fail(file, "not a ten-digit number: " + text);
    const std::uint64_t mantissa = std::stoull(text.substr(start, 10));
    const int exponent = std::stoi(text.substr(e + 1));
    // The text's exponent belongs to the last digit, DecimalFloat's to the first, nine places
    // higher: 1234567891e-5 becomes exponent 4, that is 1.234567891 x 10^4. valueOf takes the 9
    // off again.
    return DecimalFloat{negative, mantissa, exponent + 9};
}

std::vector<std::string> readLines(const std::string& name) {
    const std::string path = std::string(VEXOR_BENCH_DATA_DIR) + "/" + name;
    std::ifstream in(path);
    if (!in) fail(path, "cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

long double parseValue(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

} // namespace

const std::map<std::string, Cases>& arithmeticCases() {
    // The table is read at the first call only; later calls return the same map, so references
    // into it stay valid.
    static const std::map<std::string, Cases> cases = [] {
        // This order must match the order of the result columns after the bar, since results are
        // assigned by position.
        static const char* const kOps[] = {"add", "subtract", "multiply", "divide", "compare"};
        std::map<std::string, Cases> all;
        for (const std::string& line : readLines("arithmetic_cases.txt")) {
            std::istringstream in(line);
            std::string x, y, bar;
            in >> x >> y >> bar;
            for (const char* op : kOps) {
                std::string result;
                in >> result;
                Cases& c = all[op];
                c.x.push_back(parseNumber(x, "arithmetic_cases.txt"));
                c.y.push_back(parseNumber(y, "arithmetic_cases.txt"));
                c.expected.push_back(parseValue(result));
            }
            // A failed read leaves the stream failed, so this one test after the loop covers all
            // five results.
            if (bar != "|" || !in) fail("arithmetic_cases.txt", "malformed line: " + line);
        }
        return all;
    }();
    return cases;
}

const std::map<std::string, Cases>& functionCases() {
    static const std::map<std::string, Cases> cases = [] {
        std::map<std::string, Cases> all;
        for (const std::string& line : readLines("function_cases.txt")) {
            std::istringstream in(line);
            std::string name, x, y, bar, result;
            in >> name >> x >> y >> bar >> result;
            if (bar != "|" || !in) fail("function_cases.txt", "malformed line: " + line);
            Cases& c = all[name];
            c.x.push_back(parseNumber(x, "function_cases.txt"));
            // "-" marks a function without a second argument; the filler one keeps y as long as x,
            // because callers index both together.
            c.y.push_back(y == "-" ? DecimalFloat::one() : parseNumber(y, "function_cases.txt"));
            c.expected.push_back(parseValue(result));
        }
        return all;
    }();
    return cases;
}

bool closeEnough(long double result, long double truth) {
    // Zero has no leading digit, and its logarithm below would be infinite.
    if (truth == 0) return result == 0;
    if (!std::isfinite(result)) return false;
    // One unit of the tenth significant digit: for a truth of 123.4 the floor is 2, so the unit is
    // 10^-7 and the tolerance 2 x 10^-7.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(truth))) - 9);
    return std::fabs(result - truth) <= 2 * unit;
}

long double valueOf(const DecimalFloat& v) {
    const long double magnitude = static_cast<long double>(v.mantissa) * std::pow(10.0L, v.exponent - 9);
    return v.negative ? -magnitude : magnitude;
}

} // namespace vexor::bench
