#pragma once

#include "numbers/DecimalFloat.h"
#include "numbers/firmware/AngleMode.h"
#include "numbers/firmware/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexor::Firmware::Oracle {

// A decimal value with as many digits as the reference gives: the digits of
// the magnitude and the power of ten of the first digit.
struct Exact {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    std::int64_t exponent = 0;

    bool isZero() const noexcept { return digits.empty(); }
};

// One line of the reference table.
struct Case {
    int line = 0;
    std::string group;    // accuracy class
    std::string function; // name as in the table
    std::string mode;     // deg, rad, grad or -
    std::vector<std::string> arguments;
    bool fails = false;
    Exact re;
    Exact im;

    std::string describe() const;
};

std::vector<Case> loadTable(const std::string& path);

// A ten-digit argument written as in the table ("1.234567891e-5", "-2", "0").
DecimalFloat parseArgument(const std::string& text);
Exact parseExact(const std::string& text);

// Runs the function a case names; a domain error comes back as no value.
std::optional<Result> evaluate(const Case& c);

// How far a result is from the reference, in ten-thousandths of a unit of the
// tenth significant digit. Real cases measure each part against its own
// magnitude; complex cases measure both parts against the larger one. A
// reference beyond 10^100 must come back clamped with the overflow flag.
struct Measure {
    std::int64_t errorE4 = 0;      // worst part
    bool correctlyRounded = false; // every part equals the reference rounded to ten digits
};
Measure measure(const Case& c, const Result& r);

// The accuracy bound of a group, in ten-thousandths of a unit of the tenth digit.
std::int64_t boundE4(const std::string& group);

} // namespace vexor::Firmware::Oracle
