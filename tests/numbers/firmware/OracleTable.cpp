/*
 * Reads the reference table, calls the function each line names, and scores the result against the
 * reference. loadTable turns the lines into cases, evaluate finds the function by name and runs it
 * on the parsed arguments, and measure compares what came back with the reference digits. The
 * error is a whole number of ten-thousandths of a unit in the tenth digit, the same scale in which
 * boundE4 gives its limits. References are kept as digit strings and compared in 128-bit integers,
 * so no binary floating point blurs the comparison.
 */
#include "OracleTable.h"

#include "numbers/Failure.h"
#include "numbers/firmware/Complex.h"
#include "numbers/firmware/Real.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace vexor::Firmware::Oracle {

namespace {

using Args = std::vector<DecimalFloat>;
using Fn = std::function<Result(const Args&, AngleMode)>;

// Every name other than deg and grad means radians, including the "-" of functions without a mode,
// whose wrappers ignore it.
AngleMode parseMode(const std::string& m) {
    if (m == "deg") return AngleMode::degrees;
    if (m == "grad") return AngleMode::grads;
    return AngleMode::radians;
}

// Gives every function the same signature, so a table line can call it by name. Complex versions
// carry a leading c, since the C++ overloads share one name.
const std::map<std::string, Fn>& functions() {
    static const std::map<std::string, Fn> table = [] {
        std::map<std::string, Fn> t;
        // The parameter type of each helper selects the overload: &exp names a real and a complex
        // function, and only the one that fits the pointer is taken. The inner lambda copies f,
        // because the stored entry outlives the helper's call.
        auto unary = [&](const char* name, Result (*f)(const DecimalFloat&)) {
            // at throws when a line has too few arguments. That is not a Failure, so evaluate does
            // not mistake it for a domain error.
            t[name] = [f](const Args& a, AngleMode) { return f(a.at(0)); };
        };
        auto angled = [&](const char* name, Result (*f)(const DecimalFloat&, AngleMode)) {
            t[name] = [f](const Args& a, AngleMode m) { return f(a.at(0), m); };
        };
        auto binary = [&](const char* name, Result (*f)(const DecimalFloat&, const DecimalFloat&)) {
            t[name] = [f](const Args& a, AngleMode) { return f(a.at(0), a.at(1)); };
        };
        auto complex = [&](const char* name, Result (*f)(const Complex&)) {
            t[name] = [f](const Args& a, AngleMode) { return f(Complex{a.at(0), a.at(1)}); };
        };
        auto complex2 = [&](const char* name, Result (*f)(const Complex&, const Complex&)) {
            // Complex operands stand in the line as real and imaginary part, one operand after the
            // other.
            t[name] = [f](const Args& a, AngleMode) { return f(Complex{a.at(0), a.at(1)}, Complex{a.at(2), a.at(3)}); };
        };
        unary("sqrt", &squareRoot);
        unary("square", &square);
        unary("reciprocal", &reciprocal);
        unary("exp", &exp);
        unary("tenX", &tenX);
        unary("ln", &ln);
        unary("log", &log);
        binary("power", &power);
        angled("sin", &sin);
        angled("cos", &cos);
        angled("tan", &tan);
        angled("asin", &asin);
        angled("acos", &acos);
        angled("atan", &atan);
        unary("sinh", &sinh);
        unary("cosh", &cosh);
        unary("tanh", &tanh);
        unary("asinh", &asinh);
        unary("acosh", &acosh);
        unary("atanh", &atanh);
        unary("factorial", &factorial);
        t["toPolar"] = [](const Args& a, AngleMode m) { return toPolar(a.at(0), a.at(1), m); };
        t["toRectangular"] = [](const Args& a, AngleMode m) { return toRectangular(a.at(0), a.at(1), m); };
        unary("toRadians", &toRadians);
        unary("toDegrees", &toDegrees);
        unary("toHMS", &toHMS);
        unary("toHours", &toHours);
        binary("percent", &percent);
        binary("deltaPercent", &deltaPercent);
        binary("permutations", &permutations);
        binary("combinations", &combinations);
        complex("csqrt", &squareRoot);
        complex("csquare", &square);
        complex("creciprocal", &reciprocal);
        complex("cexp", &exp);
        complex("ctenX", &tenX);
        complex("cln", &ln);
        complex("clog", &log);
        complex2("cpower", &power);
        complex("csin", &sin);
        complex("ccos", &cos);
        complex("ctan", &tan);
        complex("casin", &asin);
        complex("cacos", &acos);
        complex("catan", &atan);
        complex("csinh", &sinh);
        complex("ccosh", &cosh);
        complex("ctanh", &tanh);
        complex("casinh", &asinh);
        complex("cacosh", &acosh);
        complex("catanh", &atanh);
        complex("cabs", &abs);
        complex2("cmultiply", &multiply);
        complex2("cdivide", &divide);
        return t;
    }();
    return table;
}

// The reference rounded half up to ten digits, with the calculator's clamp
// and underflow, as the value a correctly rounded function returns.
DecimalFloat::Rounded roundedReference(const Exact& x) {
    if (x.isZero()) return {};
    std::string d = x.digits;
    // Cuts or pads to eleven digits. The eleventh alone decides rounding half up, so the later
    // ones can go.
    d.resize(11, '0');
    std::uint64_t m = std::stoull(d.substr(0, 10));
    std::int64_t e = x.exponent;
    if (d[10] >= '5') ++m;
    // Rounding can carry through all ten digits: 99999999996 gives 10000000000, which becomes
    // 1000000000 with the exponent one higher. The range is checked after this, so a carry from
    // exponent 99 to 100 clamps.
    if (m == 10'000'000'000ULL) {
        m = 1'000'000'000ULL;
        ++e;
    }
    if (e > 99) return {DecimalFloat::largest(x.negative), true};
    if (e < -99) return {};
    return {DecimalFloat{x.negative, m, e}, false};
}

// The value in units of 10^scale, truncated, as a signed 128-bit integer.
__int128 exactInUnits(const Exact& x, std::int64_t scale) {
    if (x.isZero()) return 0;
    // For 2.5 (digits 25, exponent 0) and scale -2 the count is 3, and the loop builds 250, taking
    // zeros where the digits run out. partError asks for at most fourteen digits, which fit
    // easily.
    const std::int64_t count = x.exponent - scale + 1; // digits at or above the unit
    if (count <= 0) return 0;
    __int128 v = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const char c = i < static_cast<std::int64_t>(x.digits.size()) ? x.digits[static_cast<std::size_t>(i)] : '0';
        v = v * 10 + (c - '0');
    }
    return x.negative ? -v : v;
}

__int128 decimalInUnits(const DecimalFloat& x, std::int64_t scale) {
    if (x.isZero()) return 0;
    // The last of the ten mantissa digits has the weight 10^(exponent - 9), so this is how many
    // places it lies above the unit.
    std::int64_t shift = x.exponent - 9 - scale;
    __int128 v = x.mantissa;
    // Ten digits and 24 zeros make 34 digits, which a signed 128-bit integer still holds.
    if (shift > 24) shift = 24; // far off: any large number will do
    for (; shift > 0; --shift) v *= 10;
    // Stops once nothing is left, so a far smaller number does not keep the loop running. The
    // division truncates, as exactInUnits does.
    for (; shift < 0 && v != 0; ++shift) v /= 10;
    return x.negative ? -v : v;
}

std::int64_t partError(const Exact& ref, const DecimalFloat& got, std::int64_t unitExponent) {
    // unitExponent - 9 is the place of the tenth digit, and four places lower lie its
    // ten-thousandths. With 1.23456789012345 against 1.234567890 and unit 0 the difference is
    // 1234, or 0.1234 of a unit.
    const std::int64_t scale = unitExponent - 9 - 4;
    __int128 diff = exactInUnits(ref, scale) - decimalInUnits(got, scale);
    if (diff < 0) diff = -diff;
    // Keeps the difference within 64 bits and makes a hopeless result equal to kMissed.
    const __int128 cap = static_cast<__int128>(1) << 62;
    return static_cast<std::int64_t>(diff > cap ? cap : diff);
}

constexpr std::int64_t kMissed = std::int64_t{1} << 62;

} // namespace

std::string Case::describe() const {
    std::ostringstream s;
    s << "line " << line << ": " << function << ' ' << mode;
    for (const auto& a : arguments) s << ' ' << a;
    return s.str();
}

DecimalFloat parseArgument(const std::string& text) {
    const Exact e = parseExact(text);
    if (e.isZero()) return {};
    std::string d = e.digits;
    // Rounding the argument here would test the function at a different point from the one the
    // reference was computed for. Trailing zeros are already gone and do not count.
    if (d.size() > 10) throw std::runtime_error("argument with more than ten digits: " + text);
    d.resize(10, '0');
    return DecimalFloat{e.negative, std::stoull(d), e.exponent};
}

// Removes the point and the outer zeros and keeps the exponent of the first digit left.
// "0.00125e3" gives the digits 000125 with exponent 3 + 1 - 1 = 3; dropping three leading zeros
// leaves 125 with exponent 0, which is 1.25.
Exact parseExact(const std::string& text) {
    Exact x;
    std::string t = text;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        x.negative = t[0] == '-';
        t = t.substr(1);
    }
    std::int64_t e10 = 0;
    const auto ePos = t.find_first_of("eE");
    if (ePos != std::string::npos) {
        e10 = std::stoll(t.substr(ePos + 1));
        t = t.substr(0, ePos);
    }
    const auto dot = t.find('.');
    // Without a point, dot is npos and the whole text is taken.
    const std::string whole = t.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : t.substr(dot + 1);
    std::string digits = whole + fraction;
    std::int64_t exponent = e10 + static_cast<std::int64_t>(whole.size()) - 1;
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') {
        ++lead;
        --exponent;
    }
    digits = digits.substr(lead);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // Zero has a single form, without sign or exponent, however it was written.
    if (digits.empty()) return Exact{};
    x.digits = digits;
    x.exponent = exponent;
    return x;
}

// A line holds the group, function, mode and arguments, then a bar, then either the two parts of
// the result or the word fail.
std::vector<Case> loadTable(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<Case> cases;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before comments and blank lines are skipped, so that describe gives the line's
        // place in the file.
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        Case c;
        c.line = number;
        s >> c.group >> c.function >> c.mode;
        std::string token;
        while (s >> token && token != "|") c.arguments.push_back(token);
        std::string re;
        std::string im;
        s >> re;
        if (re == "fail") {
            c.fails = true;
        } else {
            s >> im;
            c.re = parseExact(re);
            c.im = parseExact(im);
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

// An empty result means a domain error. The lookup and the parsing stay outside the try block, so
// a broken table line throws instead of passing for a failure of the function.
std::optional<Result> evaluate(const Case& c) {
    const auto& table = functions();
    const auto it = table.find(c.function);
    if (it == table.end()) throw std::runtime_error("unknown function " + c.function);
    Args args;
    for (const auto& a : c.arguments) args.push_back(parseArgument(a));
    try {
        return it->second(args, parseMode(c.mode));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// References outside the range are settled first, because there only an exact match counts; a
// distance is measured only when reference and result both lie within it.
Measure measure(const Case& c, const Result& r) {
    Measure m;
    const auto expectRe = roundedReference(c.re);
    const auto expectIm = roundedReference(c.im);
    m.correctlyRounded = r.re == expectRe.value && r.im == expectIm.value;
    const bool clamped = expectRe.overflow || expectIm.overflow;
    // A part underflows when its reference is not zero but rounds to zero.
    const bool underflow = (!c.re.isZero() && expectRe.value.isZero()) || (!c.im.isZero() && expectIm.value.isZero());
    if (clamped || underflow) {
        // Beyond the range only the clamped value with the flag will do, and
        // below it only zero.
        m.errorE4 = (m.correctlyRounded && r.overflow == clamped) ? 0 : kMissed;
        return m;
    }
    // The reference fits the range, so a set flag is a miss even if the digits agree.
    if (r.overflow) {
        m.errorE4 = kMissed;
        m.correctlyRounded = false;
        return m;
    }
    const bool complex = c.group == "complex";
    std::int64_t reUnit = c.re.exponent;
    std::int64_t imUnit = c.im.exponent;
    // Both parts of a complex result are measured in the unit of the larger one: with parts near 3
    // and 4e-8, an error in the small one counts in units of 1e-9. A zero part has no exponent of
    // its own and is left out of the choice.
    if (complex) {
        std::int64_t larger = 0;
        if (!c.re.isZero() && !c.im.isZero()) larger = std::max(c.re.exponent, c.im.exponent);
        else if (!c.re.isZero()) larger = c.re.exponent;
        else larger = c.im.exponent;
        reUnit = imUnit = larger;
    }
    auto one = [&](const Exact& ref, const DecimalFloat& got, std::int64_t unit) -> std::int64_t {
        // A real reference of zero must be met exactly. In a complex result this holds only when
        // both parts are zero; otherwise a small remainder is measured against the larger part.
        if (ref.isZero() && (complex ? (c.re.isZero() && c.im.isZero()) : true)) return got.isZero() ? 0 : kMissed;
        return partError(ref, got, unit);
    };
    m.errorE4 = std::max(one(c.re, r.re, reUnit), one(c.im, r.im, imUnit));
    return m;
}

// The limits use the scale of errorE4: 5300 allows 0.53 of a unit, just above the half unit that
// correct rounding can cost, and 65000 allows 6.5. A group without an entry throws, so a new group
// in the table needs its limit here.
std::int64_t boundE4(const std::string& group) {
    static const std::map<std::string, std::int64_t> bounds{
        {"basic", 5300},  {"trig", 5300},  {"below1", 8000},   {"tenx", 11000}, {"factorial", 11000},
        {"power", 17000}, {"hours", 7000}, {"products", 6000}, {"hms", 65000},  {"complex", 10000},
    };
    const auto it = bounds.find(group);
    if (it == bounds.end()) throw std::runtime_error("no bound for group " + group);
    return it->second;
}

} // namespace vexor::Firmware::Oracle
