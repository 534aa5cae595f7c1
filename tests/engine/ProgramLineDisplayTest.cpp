// The program-line display: line number, the "-" or "u" mark, and the key
// codes placed from the right with their commas and points.

#include "EngineTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <string>

namespace vexor {
namespace {

using test::displayText;
using test::stroke;

struct LineCase {
    const char* name;
    const char* keys;    // keyed in program mode after the first line (digit 1)
    // A lit mark adds a character but no cell: " 002-42,21,11" is 13 characters for 11 cells.
    const char* display; // cells 0-10: the character, then "," or "." for a lit mark
};

// GoogleTest prints the parameter through this operator, so a failure names the row instead of
// dumping its bytes.
std::ostream& operator<<(std::ostream& out, const LineCase& c) { return out << c.name; }

class ProgramLineDisplay : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProgramLineDisplay, ShowsTheLineJustKeyed) {
    const LineCase& row = GetParam();
    Calculator c;
    stroke(c, "shiftG rs d1");
    stroke(c, row.keys);
    // The prefix keys must merge with what follows: "shiftF sst dot d3" is four keys but one line.
    // A wrong count ends the test here, before a different line's display is compared.
    ASSERT_EQ(c.pc, 2);
    EXPECT_EQ(displayText(c), row.display);
    EXPECT_TRUE(lcd(c).prgm);
}

// Two codes are parted by a blank cell, three by commas, with single digits padded on the left, as
// in "42, 7, 4". A point operand after one code lights the mark of that code's last cell ("44.3");
// after two codes it lights on the padding blank ("44,20, .3").
const LineCase kLineCases[] = {
    {"Digit", "d7", " 002-     7"},
    {"Point", "dot", " 002-    48"},
    {"SquareRoot", "sqrt", " 002-    11"},
    {"Square", "shiftG sqrt", " 002- 43 11"},
    {"Pause", "shiftF rs", " 002- 42 31"},
    {"ReturnKey", "shiftG gsb", " 002- 43 32"},
    {"ClearX", "shiftG bsp", " 002- 43 35"},
    {"LabelA", "shiftF sst sqrt", " 002-42,21,11"},
    {"LabelPoint3", "shiftF sst dot d3", " 002-42,21, .3"},
    {"LabelDigit", "shiftF sst d4", " 002-42,21, 4"},
    {"GotoDigit", "gto d5", " 002-  22 5"},
    {"GotoPoint5", "gto dot d5", " 002-   22.5"},
    {"GotoC", "gto tenx", " 002- 22 13"},
    {"GotoI", "gto tan", " 002- 22 25"},
    {"GosubE", "gsb inv", " 002- 32 15"},
    {"StoreRegister", "sto d1", " 002-  44 1"},
    {"StorePoint3", "sto dot d3", " 002-   44.3"},
    {"StoreMultiplyPoint3", "sto multiply dot d3", " 002-44,20, .3"},
    {"RecallIndex", "rcl tan", " 002- 45 25"},
    {"StoreIndirect", "sto cos", " 002- 44 24"},
    {"FixFour", "shiftF d7 d4", " 002-42, 7, 4"},
    {"FixI", "shiftF d7 tan", " 002-42, 7,25"},
    {"EngThree", "shiftF d9 d3", " 002-42, 9, 3"},
    {"SetFlag8", "shiftG d4 d8", " 002-43, 4, 8"},
    {"TestFlagI", "shiftG d6 tan", " 002-43, 6,25"},
    {"Test7", "shiftG subtract d7", " 002-43,30, 7"},
    {"IsgRegister2", "shiftF d6 d2", " 002-42, 6, 2"},
    {"DseIndirect", "shiftF d5 cos", " 002-42, 5,24"},
    {"IsgPoint1", "shiftF d6 dot d1", " 002-42, 6, .1"},
    {"HyperbolicSine", "shiftF gto sin", " 002-42,22,23"},
    {"XLessEqualY", "shiftG divide", " 002- 43 10"},
    {"XEqualZero", "shiftG multiply", " 002- 43 20"},
    {"RunStop", "rs", " 002-    31"},
    {"Solve0", "shiftF divide d0", " 002-42,10, 0"},
};

// Row names become test name suffixes, so they must be unique and free of spaces and punctuation.
// The Operations prefix also keeps this suite apart from the plain tests below that reuse its
// name.
INSTANTIATE_TEST_SUITE_P(Operations, ProgramLineDisplay, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramLineDisplay, LineZeroShowsOnlyItsNumber) {
    Calculator c;
    stroke(c, "shiftG rs d1 d2 gto chs d0 d0 d0");
    EXPECT_EQ(displayText(c), " 000-      ");
}

TEST(ProgramLineDisplay, UserFlagShowsU) {
    Calculator c;
    // The user flag is switched on before program mode is entered, so the stored line carries it;
    // "u" then takes the cell of the "-".
    stroke(c, "shiftF rcl shiftG rs sto sqrt");
    EXPECT_EQ(displayText(c), " 001u 44 11");
}

TEST(ProgramLineDisplay, ExchangedMarksTurnCommasIntoPoints) {
    Calculator c;
    c.marksSwapped = true;
    stroke(c, "shiftG rs shiftF sst sqrt");
    EXPECT_EQ(displayText(c), " 001-42.21.11");
    // The exchange works both ways: the point of "22.5" becomes a comma.
    stroke(c, "gto dot d5");
    EXPECT_EQ(displayText(c), " 002-   22,5");
}

TEST(ProgramLineDisplay, HeldRunStopInRunModeShowsTheLine) {
    Calculator c;
    stroke(c, "shiftG rs d1 shiftF sst d2 shiftG rs");
    c.pc = 0;
    press(c, Key::rs);
    EXPECT_EQ(displayText(c), " 001-     1");
    EXPECT_FALSE(lcd(c).prgm);
}

} // namespace
} // namespace vexor
