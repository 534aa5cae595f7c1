// Every case of the committed mpmath reference table of the numeric routines
// (firmware_oracle.txt, from gen_firmware_oracle.py), keyed in through the
// keyboard: the arguments as digits, the angle mode by its key, complex
// arguments joined with f I, and the function by its keys. The result is
// read from the stack, so the table checks the whole path from the key to
// the routine and back (operand order, angle mode, complex mode, where each
// part lands), within the accuracy class of each case (units of the tenth
// significant digit, the same classes the routines are held to).
#include "EngineTestSupport.h"
#include "KeystrokeSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace vexor::test {
namespace {

struct OracleCase {
    int line = 0;
    std::string group;
    std::string function;
    std::string mode;
    std::vector<std::string> arguments;
    bool fails = false;
    std::string re;
    std::string im;
};

const std::vector<OracleCase>& oracleCases() {
    static const std::vector<OracleCase> cases = [] {
        std::vector<OracleCase> result;
        std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/firmware_oracle.txt");
        std::string text;
        int line = 0;
        while (std::getline(in, text)) {
            ++line;
            if (text.empty() || text[0] == '#') continue;
            std::istringstream s(text);
            OracleCase c;
            c.line = line;
            s >> c.group >> c.function >> c.mode;
            std::string word;
            while (s >> word && word != "|") c.arguments.push_back(word);
            s >> word;
            if (word == "fail") {
                c.fails = true;
            } else {
                c.re = word;
                s >> c.im;
            }
            result.push_back(c);
        }
        return result;
    }();
    return cases;
}

// The keys of each function of the table.
const std::map<std::string, std::string>& functionKeys() {
    static const std::map<std::string, std::string> keys{
        {"sqrt", "sqrt"},
        {"square", "shiftG sqrt"},
        {"reciprocal", "inv"},
        {"exp", "ex"},
        {"tenX", "tenx"},
        {"ln", "shiftG ex"},
        {"log", "shiftG tenx"},
        {"power", "yx"},
        {"sin", "sin"},
        {"cos", "cos"},
        {"tan", "tan"},
        {"asin", "shiftG sin"},
        {"acos", "shiftG cos"},
        {"atan", "shiftG tan"},
        {"sinh", "shiftF gto sin"},
        {"cosh", "shiftF gto cos"},
        {"tanh", "shiftF gto tan"},
        {"asinh", "shiftG gto sin"},
        {"acosh", "shiftG gto cos"},
        {"atanh", "shiftG gto tan"},
        {"factorial", "shiftF d0"},
        {"toPolar", "shiftG d1"},
        {"toRectangular", "shiftF d1"},
        {"toRadians", "shiftF d3"},
        {"toDegrees", "shiftG d3"},
        {"toHMS", "shiftF d2"},
        {"toHours", "shiftG d2"},
        {"percent", "shiftG yx"},
        {"deltaPercent", "shiftG inv"},
        {"permutations", "shiftF add"},
        {"combinations", "shiftG add"},
        {"abs", "shiftG chs"},
        {"csqrt", "sqrt"},
        {"csquare", "shiftG sqrt"},
        {"creciprocal", "inv"},
        {"cexp", "ex"},
        {"ctenX", "tenx"},
        {"cln", "shiftG ex"},
        {"clog", "shiftG tenx"},
        {"cpower", "yx"},
        {"csin", "sin"},
        {"ccos", "cos"},
        {"ctan", "tan"},
        {"casin", "shiftG sin"},
        {"cacos", "shiftG cos"},
        {"catan", "shiftG tan"},
        {"csinh", "shiftF gto sin"},
        {"ccosh", "shiftF gto cos"},
        {"ctanh", "shiftF gto tan"},
        {"casinh", "shiftG gto sin"},
        {"cacosh", "shiftG gto cos"},
        {"catanh", "shiftG gto tan"},
        {"cabs", "shiftG chs"},
        {"cmultiply", "multiply"},
        {"cdivide", "divide"},
    };
    return keys;
}

// Allowed error per accuracy class, in ten-thousandths of a unit of the
// tenth significant digit.
double bound(const std::string& group) {
    static const std::map<std::string, double> bounds{
        {"basic", 0.53}, {"trig", 0.53},    {"below1", 0.8}, {"tenx", 1.1},    {"factorial", 1.1}, {"power", 1.7},
        {"hours", 0.7},  {"products", 0.6}, {"hms", 6.5},    {"complex", 1.0}, {"fail", 0.0},
    };
    return bounds.at(group);
}

bool isComplexFunction(const OracleCase& c) {
    static const std::set<std::string> names{"csqrt",  "csquare", "creciprocal", "cexp",      "ctenX",  "cln",
                                             "clog",   "cpower",  "csin",        "ccos",      "ctan",   "casin",
                                             "cacos",  "catan",   "csinh",       "ccosh",     "ctanh",  "casinh",
                                             "cacosh", "catanh",  "cabs",        "cmultiply", "cdivide"};
    return names.count(c.function) == 1;
}

// The keys that set up the operands, and the stack positions of the result.
std::string operandKeys(const OracleCase& c) {
    std::string keys;
    if (c.mode == "rad") keys = "shiftG d8 ";
    else if (c.mode == "grad") keys = "shiftG d9 ";
    const auto& a = c.arguments;
    if (isComplexFunction(c)) {
        keys += numberKeys(a[0]) + " enter " + numberKeys(a[1]) + " shiftF tan";
        if (a.size() == 4) keys += " " + numberKeys(a[2]) + " enter " + numberKeys(a[3]) + " shiftF tan";
        return keys;
    }
    if (a.size() == 1) return keys + numberKeys(a[0]);
    // The polar conversions take their first argument in X; every other
    // two-argument function takes y first.
    if (c.function == "toPolar" || c.function == "toRectangular") {
        return keys + numberKeys(a[1]) + " enter " + numberKeys(a[0]);
    }
    return keys + numberKeys(a[0]) + " enter " + numberKeys(a[1]);
}

long double asLong(const DecimalFloat& x) {
    if (x.isZero()) return 0.0L;
    return (x.negative ? -1.0L : 1.0L) * static_cast<long double>(x.mantissa) *
           std::pow(10.0L, static_cast<long double>(x.exponent - 9));
}

int exponentOf(long double v) { return static_cast<int>(std::floor(std::log10(std::fabs(v)))); }

class FunctionOracleKeys : public ::testing::TestWithParam<std::string> {};

TEST_P(FunctionOracleKeys, WithinTheAccuracyClass) {
    int checked = 0;
    for (const OracleCase& c : oracleCases()) {
        if (c.function != GetParam()) continue;
        ++checked;
        SCOPED_TRACE("line " + std::to_string(c.line));
        const Calculator operands = afterKeys(operandKeys(c));
        ASSERT_FALSE(operands.error.has_value());
        const Calculator after = afterKeys(functionKeys().at(c.function), operands);
        if (c.fails) {
            ASSERT_TRUE(after.error.has_value()) << stackText(after);
            EXPECT_EQ(errorNumber(after.error), 0);
            Calculator unchanged = after;
            unchanged.error.reset();
            Calculator before = operands;
            before.entering = false; // the error ends digit entry, and nothing else changes
            EXPECT_TRUE(unchanged == before) << "a failing function changed the calculator";
            continue;
        }
        ASSERT_FALSE(after.error.has_value()) << "error " << errorNumber(after.error).value_or(-1);
        // Where the two parts of the result land.
        DecimalFloat re = *after.x.number();
        DecimalFloat im;
        if (isComplexFunction(c)) im = after.xi;
        else if (c.function == "toPolar" || c.function == "toRectangular") im = *after.y.number();
        const long double refRe = std::strtold(c.re.c_str(), nullptr);
        const long double refIm = std::strtold(c.im.c_str(), nullptr);
        const bool clamped = std::fabs(refRe) >= 9.9999999995e99L || std::fabs(refIm) >= 9.9999999995e99L;
        EXPECT_EQ(after.flags[9], clamped) << "overflow flag";
        if (clamped) continue;
        // Units: each part's own tenth digit, or for complex results the
        // tenth digit of the larger part.
        int unitRe = refRe != 0 ? exponentOf(refRe) : 0;
        int unitIm = refIm != 0 ? exponentOf(refIm) : 0;
        if (isComplexFunction(c)) unitRe = unitIm = std::max(refRe != 0 ? unitRe : -999, refIm != 0 ? unitIm : -999);
        auto units = [](long double ref, const DecimalFloat& got, int unit) -> double {
            if (ref == 0) return got.isZero() ? 0.0 : 1e9;
            if (std::fabs(ref) < 1e-99L) return std::fabs(asLong(got)) <= 1e-99L ? 0.0 : 1e9;
            return static_cast<double>(std::fabs(asLong(got) - ref) / std::pow(10.0L, unit - 9));
        };
        const double error = std::max(units(refRe, re, unitRe), c.im.empty() ? 0.0 : units(refIm, im, unitIm));
        EXPECT_LE(error, bound(c.group)) << c.function << " got " << valueText(after.x, after.xi) << " reference "
                                         << c.re << " " << c.im;
    }
    EXPECT_GT(checked, 0);
}

std::vector<std::string> tableFunctions() {
    std::set<std::string> names;
    for (const OracleCase& c : oracleCases()) {
        if (functionKeys().count(c.function)) names.insert(c.function);
    }
    return {names.begin(), names.end()};
}

INSTANTIATE_TEST_SUITE_P(Table, FunctionOracleKeys, ::testing::ValuesIn(tableFunctions()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace vexor::test
