// Numbers as text for other programs and text read back as a number: the
// generated table (Python's decimal module writes every power of ten), the
// forms people paste, the refusals, and a pasted number entering the stack.
#include "EngineTestSupport.h"

#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace vexor {
namespace {

using test::number;
using test::stroke;

// A table row pairs a number with the exact text numberText must give for it; the same text must
// then read back as that number.
struct TextRow {
    DecimalFloat value;
    std::string text;
};

// Each line of the file holds four blank-separated fields: sign, mantissa, power and text. The
// text is taken with >>, which stops at a blank, so the expected text cannot contain one.
std::vector<TextRow> generatedRows() {
    std::vector<TextRow> rows;
    std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/number_text.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string sign;
        std::uint64_t mantissa = 0;
        std::int64_t power = 0;
        TextRow row;
        fields >> sign >> mantissa >> power >> row.text;
        // The mantissa has ten digits with the point after the first, so 4200000000 with power 1
        // is 4.2 x 10 = 42. Only "-" makes the number negative; any other word in the sign field
        // means positive.
        row.value = number(sign == "-", mantissa, power);
        rows.push_back(row);
    }
    return rows;
}

TEST(NumberText, EveryPowerWritesAsTheTableAndReadsBack) {
    const std::vector<TextRow> rows = generatedRows();
    // A file that cannot be opened gives no rows, and the loop below would then pass without
    // checking anything. The minimum size turns that into a failure.
    ASSERT_GT(rows.size(), 500U);
    for (const TextRow& row : rows) {
        EXPECT_EQ(numberText(row.value), row.text);
        // Written text has to mean the same number whichever decimal mark the reader's display
        // uses, so every row is read under both settings.
        for (const bool swapped : {false, true}) {
            const std::optional<DecimalFloat> back = readNumber(row.text, swapped);
            // ASSERT rather than EXPECT, because the next line dereferences the optional, which
            // must not happen when it is empty.
            ASSERT_TRUE(back.has_value()) << row.text;
            EXPECT_EQ(*back, row.value) << row.text;
        }
    }
}

TEST(NumberText, ZeroIsPlain) { EXPECT_EQ(numberText(DecimalFloat::zero()), "0"); }

// One text and the result of reading it. `swapped` says that the display uses the comma as decimal
// mark and the point for grouping; an empty `expected` means that the text must be refused.
struct ReadRow {
    std::string name;
    std::string text;
    bool swapped;
    std::optional<DecimalFloat> expected;
};

// GoogleTest builds the test's name from this string, so each row's name must be unique and made
// of letters, digits or underscores, without blanks.
std::string rowName(const testing::TestParamInfo<ReadRow>& info) { return info.param.name; }

class ReadNumber : public testing::TestWithParam<ReadRow> {};

TEST_P(ReadNumber, ReadsOrRefuses) {
    const ReadRow& row = GetParam();
    // Comparing the optionals covers both outcomes at once: two empty ones are equal, and an empty
    // one never equals a number.
    EXPECT_EQ(readNumber(row.text, row.swapped), row.expected);
}

// A lone comma depends on the display: plain "1,500" groups to 1500 but "1,5" is refused, its
// group being short of three digits, while swapped "1,5" is 1.5. With both marks present the later
// one is decimal, so "1.234,5" is 1234.5 even on a plain display. Limits apply to the value, not
// the spelling: "0.001e101" is 1e98 and fits, and zeros at either end do not count towards the ten
// digits. Literals are split after a \x escape because the escape would otherwise swallow the
// digits that follow.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadNumber,
    testing::Values(
        ReadRow{"Integer", "42", false, number(false, 4200000000, 1)},
        ReadRow{"BlanksAround", "  \t-3.5\n", false, number(true, 3500000000, 0)},
        ReadRow{"PlusSign", "+7", false, number(false, 7000000000, 0)},
        ReadRow{"UnicodeMinus",
                "\xE2\x88\x92"
                "2.5",
                false, number(true, 2500000000, 0)},
        ReadRow{"DisplayGrouping", "1,234,567.891", false, number(false, 1234567891, 6)},
        ReadRow{"SwappedDisplayGrouping", "1.234.567,891", true, number(false, 1234567891, 6)},
        ReadRow{"SpaceGrouping", "1 234 567", false, number(false, 1234567000, 6)},
        ReadRow{"NoBreakSpaceGrouping",
                "12\xC2\xA0"
                "345,5",
                true, number(false, 1234550000, 4)},
        ReadRow{"ThinSpaceGrouping",
                "12\xE2\x80\x89"
                "345",
                false, number(false, 1234500000, 4)},
        ReadRow{"LoneCommaGroupsOnAPlainDisplay", "1,500", false, number(false, 1500000000, 3)},
        ReadRow{"LoneCommaIsTheMarkWhenSwapped", "1,5", true, number(false, 1500000000, 0)},
        ReadRow{"LonePointIsTheMarkWhenSwapped", "1.234", true, number(false, 1234000000, 0)},
        ReadRow{"RepeatedPointsGroup", "1.234.567", false, number(false, 1234567000, 6)},
        ReadRow{"CapitalExponent", "6.02E23", false, number(false, 6020000000, 23)},
        ReadRow{"NegativeExponent", "-1.5e-7", false, number(true, 1500000000, -7)},
        ReadRow{"UnicodeMinusExponent",
                "2e\xE2\x88\x92"
                "5",
                false, number(false, 2000000000, -5)},
        ReadRow{"LongExponentInRange", "0.001e101", false, number(false, 1000000000, 98)},
        ReadRow{"LeadingPoint", ".25", false, number(false, 2500000000, -1)},
        ReadRow{"TrailingPoint", "8.", false, number(false, 8000000000, 0)},
        ReadRow{"TenDigits", "9999999999", false, number(false, 9999999999, 9)},
        ReadRow{"LeadingAndTrailingZerosAreNotDigits", "000123.4500000000", false, number(false, 1234500000, 2)},
        ReadRow{"LargestNumber", "9.999999999e99", false, number(false, 9999999999, 99)},
        ReadRow{"SmallestNumber", "1e-99", false, number(false, 1000000000, -99)},
        ReadRow{"NegativeZero", "-0", false, DecimalFloat::zero()},
        ReadRow{"ZeroWithExponent", "0e500", false, DecimalFloat::zero()},
        ReadRow{"Words", "hello", false, std::nullopt}, ReadRow{"Empty", "", false, std::nullopt},
        ReadRow{"SignAlone", "-", false, std::nullopt}, ReadRow{"ElevenDigits", "12345678901", false, std::nullopt},
        ReadRow{"ElevenDigitsAfterThePoint", "0.12345678901", false, std::nullopt},
        ReadRow{"ExponentTooLarge", "1e100", false, std::nullopt},
        ReadRow{"ExponentTooSmall", "9.9e-100", false, std::nullopt},
        ReadRow{"ExponentWithoutDigits", "3e", false, std::nullopt},
        ReadRow{"ExponentWithoutMantissa", "e5", false, std::nullopt},
        ReadRow{"BadGrouping", "12,34", false, std::nullopt},
        ReadRow{"LoneCommaShortGroup", "1,5", false, std::nullopt},
        ReadRow{"TwoDecimalMarks", "1.2.3,4", false, std::nullopt},
        ReadRow{"BothMarksTheLaterIsDecimal", "1.234,5", false, number(false, 1234500000, 3)},
        ReadRow{"GroupingInTheFraction", "1.234 5", false, std::nullopt},
        ReadRow{"NumberWithUnit", "12 kg", false, std::nullopt}, ReadRow{"TwoNumbers", "1 2", false, std::nullopt},
        ReadRow{"OtherUnicode", "\xC2\xBD", false, std::nullopt}, ReadRow{"Hexadecimal", "0x1F", false, std::nullopt}),
    rowName);

// The steps build on one calculator, so each expectation depends on the mode and parts set before
// it.
TEST(TextOfX, ComplexModeWritesBothParts) {
    Calculator c;
    c.x = Value(number(false, 3000000000, 0));
    EXPECT_EQ(textOfX(c), "3");
    // Flag 8 is complex mode; from here on the text carries the imaginary part held in xi.
    c.flags[8] = true;
    // -4.5 x 10^-3 is -0.0045. Its own minus sign joins the two parts, so no plus is written
    // before it.
    c.xi = number(true, 4500000000, -3);
    EXPECT_EQ(textOfX(c), "3-0.0045i");
    c.xi = number(false, 2000000000, 12);
    EXPECT_EQ(textOfX(c), "3+2e12i");
    // A zero imaginary part is still written in complex mode, so the text shows that the number is
    // complex.
    c.xi = DecimalFloat::zero();
    EXPECT_EQ(textOfX(c), "3+0i");
    // A descriptor in X is not a number, so there is no text at all, even though xi still holds a
    // valid part.
    c.x = Value::descriptor(1);
    EXPECT_EQ(textOfX(c), std::nullopt);
}

// Text for X: the real forms, the complex forms in complex mode, and why
// text is refused.
struct ForXRow {
    std::string name;
    std::string text;
    bool complexMode;
    std::optional<DecimalFloat> real;
    // Compared only when `real` is present; the rows for refused texts carry kZero here merely to
    // fill the field.
    DecimalFloat imaginary;
    NumberTextFault fault; // when `real` is empty
};

class ReadNumberForX : public testing::TestWithParam<ForXRow> {};

TEST_P(ReadNumberForX, ReadsBothPartsOrSaysWhy) {
    const ForXRow& row = GetParam();
    // The marks are never swapped here, since the ReadNumber rows already cover them; these rows
    // vary only the mode and the split into two parts.
    const NumberForX read = readNumberForX(row.text, false, row.complexMode);
    EXPECT_EQ(read.real, row.real);
    if (row.real) {
        EXPECT_EQ(read.imaginary, row.imaginary);
    } else {
        EXPECT_EQ(read.fault, row.fault);
    }
}

const DecimalFloat kZero = DecimalFloat::zero();
// Fills the fault field of rows that succeed, where the test does not look at it. Rows that expect
// a refusal spell out the enumerator, even when it is the same one.
constexpr auto kNone = NumberTextFault::notANumber;

// The sign that separates the parts must be told from the sign of an exponent: "-1.25e-8-3e-7i"
// splits before the 3, giving -1.25e-8 and -3e-7, while "2e-7i" does not split and has a zero real
// part. An "i" without digits is refused, as is a second sign in "3+-4i". A well-formed complex
// text in real mode gets its own fault, complexOff, and too many digits in either part are
// reported as such rather than as a text that is no number.
INSTANTIATE_TEST_SUITE_P(
    Forms, ReadNumberForX,
    testing::Values(
        ForXRow{"Real", "42", false, number(false, 4200000000, 1), kZero, kNone},
        ForXRow{"RealInComplexMode", "-2.5", true, number(true, 2500000000, 0), kZero, kNone},
        ForXRow{"Sum", "3+4i", true, number(false, 3000000000, 0), number(false, 4000000000, 0), kNone},
        ForXRow{"Difference", "3-4i", true, number(false, 3000000000, 0), number(true, 4000000000, 0), kNone},
        ForXRow{"Imaginary", "4i", true, kZero, number(false, 4000000000, 0), kNone},
        ForXRow{"NegativeImaginary", "-0.5i", true, kZero, number(true, 5000000000, -1), kNone},
        ForXRow{"Exponents", "-1.25e-8-3e-7i", true, number(true, 1250000000, -8), number(true, 3000000000, -7), kNone},
        ForXRow{"ImaginaryWithExponent", "2e-7i", true, kZero, number(false, 2000000000, -7), kNone},
        ForXRow{"BlanksAroundTheSign", " 1 + 2i ", true, number(false, 1000000000, 0), number(false, 2000000000, 0),
                kNone},
        ForXRow{"UnicodeMinus", "1\u22122i", true, number(false, 1000000000, 0), number(true, 2000000000, 0), kNone},
        ForXRow{"ComplexInRealMode", "3+4i", false, std::nullopt, kZero, NumberTextFault::complexOff},
        ForXRow{"LoneI", "i", true, std::nullopt, kZero, NumberTextFault::notANumber},
        ForXRow{"TwoSigns", "3+-4i", true, std::nullopt, kZero, NumberTextFault::notANumber},
        ForXRow{"Word", "pi", true, std::nullopt, kZero, NumberTextFault::notANumber},
        ForXRow{"ElevenDigits", "12345678901", false, std::nullopt, kZero, NumberTextFault::tooManyDigits},
        ForXRow{"ElevenDigitImaginary", "1+12345678901i", true, std::nullopt, kZero, NumberTextFault::tooManyDigits},
        ForXRow{"TooLarge", "1e100", false, std::nullopt, kZero, NumberTextFault::outOfRange}),
    [](const testing::TestParamInfo<ForXRow>& info) { return info.param.name; });

// The 12 is still being keyed when 5 is entered, so it must be completed and lifted to Y, not
// overwritten or extended.
TEST(EnterNumber, EndsTheEntryAndLiftsLikeARecalledNumber) {
    Calculator c;
    stroke(c, "d1 d2");
    ASSERT_TRUE(enterNumber(c, number(false, 5000000000, 0)));
    EXPECT_EQ(c.x, Value(number(false, 5000000000, 0)));
    EXPECT_EQ(c.y, Value(number(false, 1200000000, 1)));
    EXPECT_FALSE(c.entering);
    EXPECT_TRUE(c.liftEnabled);
    // A digit keyed now starts a new number above the pasted one.
    stroke(c, "d7");
    // Both flags checked above matter here: with entry still open the 7 would join the 5, and
    // without the lift the 5 would be lost instead of moving to Y.
    EXPECT_EQ(c.x, Value(number(false, 7000000000, 0)));
    EXPECT_EQ(c.y, Value(number(false, 5000000000, 0)));
}

// ENTER leaves 4 in both X and Y with the lift disabled, so the 9 overwrites X. A wrong lift would
// push the second 4 into Z, which is why Z is checked too.
TEST(EnterNumber, ReplacesXAfterEnterWithoutLifting) {
    Calculator c;
    stroke(c, "d4 enter");
    ASSERT_TRUE(enterNumber(c, number(false, 9000000000, 0)));
    EXPECT_EQ(c.x, Value(number(false, 9000000000, 0)));
    EXPECT_EQ(c.y, Value(number(false, 4000000000, 0)));
    EXPECT_EQ(c.z, Value(DecimalFloat::zero()));
}

struct RefusalRow {
    std::string name;
    std::string keys; // keyed before the paste
    // Sets a state directly where the row does not reach it by keys; null when the keys are
    // enough. A plain function pointer suffices because the lambdas in the table capture nothing.
    void (*prepare)(Calculator&);
};

std::string refusalName(const testing::TestParamInfo<RefusalRow>& info) { return info.param.name; }

class EnterNumberRefused : public testing::TestWithParam<RefusalRow> {};

// A refusal has to be complete: besides returning false, enterNumber must not end a pending
// prefix, clear an error or touch the stack.
TEST_P(EnterNumberRefused, LeavesTheCalculatorAsItWas) {
    Calculator c;
    stroke(c, GetParam().keys);
    if (GetParam().prepare) GetParam().prepare(c);
    // Copied after the keys and the preparation, so the comparison sees only what enterNumber
    // itself changed.
    const Calculator before = c;
    EXPECT_FALSE(enterNumber(c, number(false, 2000000000, 0)));
    EXPECT_EQ(c, before);
}

// Here "d0 inv" reaches the error display by dividing by zero. The running row sets its field
// directly, as any key pressed while a program runs would stop it.
INSTANTIATE_TEST_SUITE_P(States, EnterNumberRefused,
                         testing::Values(RefusalRow{"ProgramMode", "shiftG rs", nullptr},
                                         RefusalRow{"PendingPrefix", "sto", nullptr},
                                         RefusalRow{"PendingShift", "shiftF", nullptr},
                                         RefusalRow{"ErrorShown", "d0 inv", nullptr},
                                         RefusalRow{"SwitchedOff", "", [](Calculator& c) { c.isOn = false; }},
                                         RefusalRow{"Running", "", [](Calculator& c) { c.running = true; }},
                                         RefusalRow{"PowerErrorShown", "", [](Calculator& c) { c.powerError = true; }}),
                         refusalName);

} // namespace
} // namespace vexor
