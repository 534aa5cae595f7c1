// The number being keyed: its value and how it shows while it is keyed.

#include "DecimalTestSupport.h"

#include "numbers/NumberEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace vexor {
namespace {

// The expected value is spelled as ten digits and the exponent of the leading one, so 125 is
// "1250000000e2".
struct EntryCase {
    std::string name;
    NumberEntry entry;
    std::string value;
    bool overflow;
};

class DecimalValue : public ::testing::TestWithParam<EntryCase> {};

// The flag is compared as well as the digits, because a clamped value alone looks like an ordinary
// large number.
TEST_P(DecimalValue, ReadsTheKeyedNumber) {
    const EntryCase& c = GetParam();
    const auto r = decimalValue(c.entry);
    EXPECT_EQ(decimalText(r.value), c.value);
    EXPECT_EQ(r.overflow, c.overflow);
}

// A missing exponent means that none was keyed. It differs from "00", which adds nothing to the
// value but takes its place in the display.
NumberEntry entry(std::string mantissa, bool negative = false, std::optional<std::string> exponent = std::nullopt,
                  bool exponentNegative = false) {
    return {std::move(mantissa), negative, std::move(exponent), exponentNegative};
}

// Makes mantissas of about fifty digits, far more than a 64-bit integer holds, so the rounding
// must work on the text.
const std::string kFortyZeros(40, '0');

// 55 with exponent 99 is 5.5e100 and clamps, while 0.000001234 with exponent -99 is 1.234e-105 and
// becomes zero. In the long mantissa the eleventh digit is 5, so 1234567890 rounds up to
// 1234567891, and its 51 digits give exponent 50. An unreadable exponent leaves the mantissa
// standing, but an unreadable mantissa makes the whole value zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalValue,
    ::testing::Values(
        EntryCase{"Integer", entry("125"), "1250000000e2", false},
        EntryCase{"WithFraction", entry("12.5"), "1250000000e1", false},
        EntryCase{"LeadingPoint", entry(".5"), "5000000000e-1", false},
        EntryCase{"TrailingPoint", entry("1."), "1000000000e0", false}, EntryCase{"Empty", entry(""), "0", false},
        EntryCase{"Negative", entry("3", true), "-3000000000e0", false},
        EntryCase{"NegativeZeroIsZero", entry("0.00", true), "0", false},
        EntryCase{"WithExponent", entry("2", false, "05"), "2000000000e5", false},
        EntryCase{"WithNegativeExponent", entry("2.5", true, "05", true), "-2500000000e-5", false},
        EntryCase{"SignedExponentTextIsNegatedToo", entry("1", false, "-05", true), "1000000000e5", false},
        EntryCase{"UnparsableExponentAddsNothing", entry("7", false, "x1"), "7000000000e0", false},
        EntryCase{"UnparsableMantissaIsZero", entry("12a"), "0", false},
        EntryCase{"TenDigitsAtExponentNinetyNineClamp", entry("1234567891", false, "99"), "9999999999e99", true},
        EntryCase{"NegativeClampKeepsItsSign", entry("55", true, "99"), "-9999999999e99", true},
        EntryCase{"BelowTheRangeIsZero", entry("0.000001234", false, "99", true), "0", false},
        EntryCase{"SmallestKept", entry("1", false, "99", true), "1000000000e-99", false},
        EntryCase{"MoreThanTenDigitsRoundHalfUp", entry("9999999999.5"), "1000000000e10", false},
        EntryCase{"VeryLongMantissaRoundsExactly", entry("12345678905" + kFortyZeros), "1234567891e50", false},
        EntryCase{"VeryLongFraction", entry("0." + kFortyZeros + "12345678949"), "1234567895e-41", false}),
    [](const auto& info) { return info.param.name; });

// The expected text holds eleven positions when commas and points are not counted: the sign and
// ten more. With an exponent these ten are seven mantissa digits, the exponent's sign and its two
// digits.
struct CellsCase {
    std::string name;
    NumberEntry entry;
    std::string cells;
};

class EntryCells : public ::testing::TestWithParam<CellsCase> {};

// Checks the display of the keys themselves, not of the value: "12." keeps its point although it
// equals 12.
TEST_P(EntryCells, ShowsWhatWasKeyed) {
    const CellsCase& c = GetParam();
    EXPECT_EQ(render(entryCells(c.entry)), c.cells);
}

// An exponent cuts the mantissa without rounding it: 1.23456789 shows as 1.234567, not 1.234568.
// In 12345678.9 the 8 and the fraction drop out, yet the point stays after the seventh digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryCells,
    ::testing::Values(CellsCase{"TenDigitsGrouped", entry("1234567890"), " 1,234,567,890"},
                      CellsCase{"PointShownOnceKeyed", entry("0.5"), " 0.5        "},
                      CellsCase{"LeadingPointShowsAZero", entry(".5"), " 0.5        "},
                      CellsCase{"TrailingPoint", entry("12."), " 12.        "},
                      CellsCase{"NothingKeyedShowsZero", entry(""), " 0         "},
                      CellsCase{"ExponentCutsTheMantissaToSeven", entry("12345678.9", false, "05"), " 1,234,567. 05"},
                      CellsCase{"ExponentKeepsSevenDigitsWithTheFraction", entry("1.23456789", false, "00"),
                                " 1.234567 00"},
                      CellsCase{"NegativeWithNegativeExponent", entry("12", true, "03", true), "-12     -03"}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vexor
