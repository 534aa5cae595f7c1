// Display formats against the hand-worked table tests/data/display_format.txt
// and the random cases rounded by Python's decimal module in
// display_format_random.txt, and the pieces the display is built from.

#include "DecimalTestSupport.h"

#include "numbers/DisplayFormat.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace vexor {
namespace {

// formatName is kept beside the decoded format for the failure trace.
struct FormatCase {
    int line = 0;
    DecimalFloat::Format format = DecimalFloat::Format::fix;
    std::string formatName;
    int places = 0;
    bool swapped = false;
    std::string number;
    std::string expected;
};

// Yields an empty vector when the file cannot be opened, which the size check in the first test
// reports.
std::vector<FormatCase> readCases(const std::string& file) {
    std::ifstream in(testDataPath(file));
    std::vector<FormatCase> cases;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        FormatCase c;
        c.line = lineNumber;
        std::istringstream fields(line);
        int swapped = 0;
        fields >> c.formatName >> c.places >> swapped >> c.number;
        c.swapped = swapped != 0;
        // A name other than sci or eng is read as fix, a misspelt one included.
        c.format = c.formatName == "sci"   ? DecimalFloat::Format::sci
                   : c.formatName == "eng" ? DecimalFloat::Format::eng
                                           : DecimalFloat::Format::fix;
        // The display text begins with the sign cell and may hold blanks, which >> would skip or
        // split at, so it is cut out between the first and the last quote mark of the line.
        const std::size_t open = line.find('"');
        const std::size_t close = line.rfind('"');
        c.expected = line.substr(open + 1, close - open - 1);
        cases.push_back(c);
    }
    return cases;
}

class DisplayFormatTable : public ::testing::TestWithParam<std::string> {};

TEST_P(DisplayFormatTable, ShowsEachNumberAsListed) {
    const std::vector<FormatCase> cases = readCases(GetParam());
    // ASSERT stops here, as an empty table would let the loop pass without a single comparison.
    ASSERT_GT(cases.size(), 30U) << "case table missing or truncated";
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(GetParam() + " line " + std::to_string(c.line) + ": " + c.formatName + " " +
                     std::to_string(c.places) + " " + c.number);
        const DecimalFloat x = parseDecimal(c.number);
        EXPECT_EQ(render(numberCells(c.format, c.places, x, c.swapped)), c.expected);
    }
}

// Ignores the swapped flag and the expected text of the row and builds the cells both ways, so
// each row tests the exchange whatever flag it lists.
TEST_P(DisplayFormatTable, SwappedMarksDifferOnlyInTheirMarks) {
    for (const FormatCase& c : readCases(GetParam())) {
        SCOPED_TRACE(GetParam() + " line " + std::to_string(c.line));
        const DecimalFloat x = parseDecimal(c.number);
        const DisplayCells plain = numberCells(c.format, c.places, x, false);
        const DisplayCells swapped = numberCells(c.format, c.places, x, true);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            EXPECT_EQ(plain[i].character, swapped[i].character);
            EXPECT_EQ(plain[i].dot, swapped[i].comma);
            EXPECT_EQ(plain[i].comma, swapped[i].dot);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DisplayFormatTable,
                         ::testing::Values("display_format.txt", "display_format_random.txt"), [](const auto& info) {
                             // GoogleTest wants only letters, digits and underscores in these
                             // names, so the file names with their dots cannot serve.
                             return info.param == "display_format.txt" ? std::string("WorkedCases")
                                                                       : std::string("RandomCases");
                         });

// expected is nullopt where fixed places cannot show the number: too many integer digits, or a
// nonzero value that rounds to nothing.
struct FixCase {
    std::string name;
    int places;
    std::string x;
    std::optional<FixedDigits> expected;
};

class FixDigits : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixDigits, SplitsOrDeclines) {
    const FixCase& c = GetParam();
    EXPECT_EQ(fixDigits(c.places, parseDecimal(c.x)), c.expected);
}

// Integer and fraction share ten digits: 1234567.891 uses seven before the point, so three of the
// four places wanted remain. 0.00006 rounds to 0.0001 and is shown, 0.00004 rounds to zero and is
// declined, yet zero itself gets its places. 10^10 needs eleven digits and is declined. Places are
// held between 0 and 9, so -1 turns 2.5 into 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixDigits,
    ::testing::Values(FixCase{"IntegerAndFraction", 4, "1234567890e5", FixedDigits{"123456", "7890"}},
                      FixCase{"TenDigitsLimitTheFraction", 4, "1234567891e6", FixedDigits{"1234567", "891"}},
                      FixCase{"ZeroHasItsPlaces", 3, "0", FixedDigits{"0", "000"}},
                      FixCase{"RoundedUpFromBelowTheLastPlace", 4, "6000000000e-5", FixedDigits{"0", "0001"}},
                      FixCase{"RoundsToZero", 4, "4000000000e-5", std::nullopt},
                      FixCase{"TooSmall", 9, "1000000000e-11", std::nullopt},
                      FixCase{"TooLarge", 0, "1000000000e10", std::nullopt},
                      FixCase{"LargestThatFits", 9, "9999999999e9", FixedDigits{"9999999999", ""}},
                      FixCase{"PlacesAboveNineCountAsNine", 12, "1234567891e-1", FixedDigits{"0", "123456789"}},
                      FixCase{"NegativePlacesCountAsZero", -1, "2500000000e0", FixedDigits{"3", ""}}),
    [](const auto& info) { return info.param.name; });

struct RoundingCase {
    std::string name;
    int digits;
    std::string x;
    DisplayRounding expected;
};

class RoundForDisplay : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(RoundForDisplay, RoundsWithoutCarryingPastTheRange) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(roundForDisplay(c.digits, parseDecimal(c.x)), c.expected);
}

// Digits past the count become zeros and the mantissa keeps its ten digits. 9.995e-4 to three
// digits carries into 1.00e-3. With exponent 99 that carry would need 100, so the digits stay
// unrounded at 9995000000 and the last field is true. A count of 0 is taken as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundForDisplay,
    ::testing::Values(RoundingCase{"ThreeDigits", 3, "1234567891e2", {1230000000, 2, false}},
                      RoundingCase{"CarryMovesTheExponent", 3, "9995000000e-4", {1000000000, -3, false}},
                      RoundingCase{"NoCarryAtTheTop", 3, "9995000000e99", {9995000000, 99, true}},
                      RoundingCase{"TenDigitsUnchanged", 10, "9999999999e99", {9999999999, 99, false}},
                      RoundingCase{"AtLeastOneDigit", 0, "2500000000e0", {3000000000, 0, false}}),
    [](const auto& info) { return info.param.name; });

TEST(DisplayFormat, ANumberOutsideTheNormalFormShowsAsItsValue) {
    struct OddCase {
        DecimalFloat odd;
        DecimalFloat value;
    };
    // An odd value means mantissa * 10^(exponent - 9): 5 at exponent 3 is 5e-6, and 12'345'678'901
    // at 0 is 12.345678901, rounded to ten digits. The int64 limits end as zero and as the largest
    // number.
    const OddCase cases[] = {
        {{false, 5, 3}, parseDecimal("5000000000e-6")},
        {{true, 12'345'678'901ULL, 0}, parseDecimal("-1234567890e1")},
        {{true, 0, 4}, DecimalFloat::zero()},
        {{false, 7, std::numeric_limits<std::int64_t>::min()}, DecimalFloat::zero()},
        {{false, 7, std::numeric_limits<std::int64_t>::max()}, DecimalFloat::largest()},
        {{true, ~0ULL, 5}, parseDecimal("-1844674407e15")},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(decimalText(c.value));
        for (auto format : {DecimalFloat::Format::fix, DecimalFloat::Format::sci, DecimalFloat::Format::eng}) {
            for (int places : {0, 4, 9}) {
                // Compares two renderings and not a fixed text, so this test relies on the table
                // tests for what the right display is.
                EXPECT_EQ(render(numberCells(format, places, c.odd, false)),
                          render(numberCells(format, places, c.value, false)));
            }
        }
    }
}

TEST(AssembleCells, GroupsDigitsAndPlacesTheExponent) {
    // The row has eleven cells: a sign, then ten for digits, or seven when there is an exponent,
    // whose sign and last two digits fill the final three. Hence 123 shows as 23.
    EXPECT_EQ(render(assembleCells(true, "1234567", "", CellExponent{true, "123"}, true)), "-1,234,567.-23");
    // Groups are counted over all the integer digits, also those cut off.
    EXPECT_EQ(render(assembleCells(false, "12345678", "9", CellExponent{false, "05"}, false)), " 12,345,67 05");
    // The sign and ten digits fill the row, so the last three fraction digits are dropped.
    EXPECT_EQ(render(assembleCells(false, "1", "234567890123", std::nullopt, true)), " 1.234567890");
    EXPECT_EQ(render(assembleCells(false, "", "", std::nullopt, false)), "           ");
}

} // namespace
} // namespace vexor
