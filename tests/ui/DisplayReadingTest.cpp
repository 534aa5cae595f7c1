// The display as a screen reader says it, and every key's words.
#include "ui/accessibility/DisplayReading.h"
#include "ui/accessibility/KeyWords.h"
#include "ui/display/DisplayText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vexor {
namespace {

// A display and the sentence it has to give. The cells and the annunciators are set apart because
// the text notation covers only the cells here.
struct ReadingRow {
    std::string name;
    std::string cells; // DisplayText notation
    // May be null, which leaves the annunciators as displayFromText set them. A plain function
    // pointer is enough because the lambdas in the rows capture nothing.
    void (*annunciators)(LCD&);
    std::string reading;
};

class DisplayReading : public testing::TestWithParam<ReadingRow> {};

// The annunciators are set on the finished display, before it is read, so one row can combine any
// cells with any of them.
TEST_P(DisplayReading, ReadsAsAPersonWould) {
    LCD lcd = displayFromText(GetParam().cells);
    if (GetParam().annunciators) GetParam().annunciators(lcd);
    EXPECT_EQ(displayReading(lcd), GetParam().reading);
}

// Exponents lose their leading zero: "05" is read as 5 and "00" as 0. The program line "001-
// 43" also ends in two digits set apart by blanks, but with prgm on it must not become "times ten
// to the 43"; its blanks shrink to one instead. Annunciators follow the number after commas, and a
// blank display with g on gives just "g", without a comma in front.
INSTANTIATE_TEST_SUITE_P(
    Displays, DisplayReading,
    testing::Values(ReadingRow{"Zero", " 0.0000", nullptr, "0.0000"},
                    ReadingRow{"Grouped", "-1,234.5678", nullptr, "minus 1,234.5678"},
                    ReadingRow{"SwappedMarks", " 1.234,5", nullptr, "1.234,5"},
                    ReadingRow{"Exponent", " 1.234567 05", nullptr, "1.234567 times ten to the 5"},
                    ReadingRow{"NegativeExponent", "-4.0000  -05", nullptr, "minus 4.0000 times ten to the minus 5"},
                    ReadingRow{"ExponentBeingKeyed", " 1234567 00", nullptr, "1234567 times ten to the 0"},
                    ReadingRow{"TenDigits", " 9,999,999,999.", nullptr, "9,999,999,999."},
                    ReadingRow{"Error", "  Error  0", nullptr, "Error 0"},
                    ReadingRow{"ProgramLine", " 001-42,21,11", [](LCD& l) { l.prgm = true; }, "001-42,21,11, program"},
                    ReadingRow{"ProgramLineEndingInTwoDigits", " 001-    43", [](LCD& l) { l.prgm = true; },
                               "001- 43, program"},
                    ReadingRow{"Annunciators", " 2.0000", [](LCD& l) { l.user = l.f = l.g = l.rad = l.complex = true; },
                               "2.0000, user, f, g, RAD, complex"},
                    ReadingRow{"GradWinsOverRad", " 2.0000", [](LCD& l) { l.rad = l.grad = true; }, "2.0000, GRAD"},
                    ReadingRow{"BlankWithAnnunciator", "", [](LCD& l) { l.g = true; }, "g"},
                    ReadingRow{"Blank", "", nullptr, ""}),
    [](const testing::TestParamInfo<ReadingRow>& info) { return info.param.name; });

TEST(KeyWords, EveryKeyHasItsOwnNameAndShiftedWordsWhereItHasLegends) {
    // Holds views and not copies, so the words have to outlive the loop's single steps.
    std::set<std::string_view> names;
    for (const KeyInfo& info : kKeyTable) {
        const KeyWords& words = keyWords(info.key);
        // Catches an entry that sits at another key's place in the table of words.
        EXPECT_EQ(words.key, info.key);
        EXPECT_FALSE(words.name.empty());
        // insert reports false in second when the name is already there, so two keys with one name
        // fail at the later of the two.
        EXPECT_TRUE(names.insert(words.name).second) << words.name;
        // ON and the two shift keys have no shifted functions; their gold and blue words must be
        // empty, and those of all other keys must not be.
        const bool legends = info.key != Key::on && info.key != Key::shiftF && info.key != Key::shiftG;
        EXPECT_EQ(!words.gold.empty(), legends) << words.name;
        EXPECT_EQ(!words.blue.empty(), legends) << words.name;
        // Only lower-case letters, digits, blanks and the capitals A to E may appear, the capitals
        // as in "label D". A sign such as "+" or "/" fails and has to be spelled out.
        for (const char c : std::string(words.name) + std::string(words.gold) + std::string(words.blue)) {
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || (c >= 'A' && c <= 'E'))
                << words.name << " holds a symbol";
        }
    }
    EXPECT_EQ(keyWords(Key::sqrt).name, "square root");
    EXPECT_EQ(keyWords(Key::enter).name, "enter");
    EXPECT_EQ(keyWords(Key::shiftF).name, "gold shift");
    EXPECT_EQ(keyWords(Key::shiftG).name, "blue shift");
}

} // namespace
} // namespace vexor
