/*
 * Pins down what lcd() produces for a given Calculator state: the text in the cells and the
 * annunciators around it. Table rows change a fresh Calculator, by writing its fields or pressing
 * keys, and a parameterised body then reads the display and compares. Text rows use literal
 * strings in displayText form, while the number tests compare with the cells that numberCells or
 * entryCells build, which leaves digit formatting to those builders. No state passes from one case
 * to the next.
 */
#include "EngineTestSupport.h"
#include "numbers/DisplayFormat.h"

#include <functional>
#include <gtest/gtest.h>

namespace vexor {
namespace {

using test::displayText;
using test::whole;

// setUp writes fields directly, so a row can combine conditions without finding keys that lead
// there. In display a mark shares the cell of the character before it: " 001-42,21,11" has 13
// characters but fills 11 cells.
struct PrecedenceRow {
    const char* name;
    std::function<void(Calculator&)> setUp;
    const char* display;
};

// GoogleTest prints a parameter through this operator; without it a failing row would be reported
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const PrecedenceRow& row) { return out << row.name; }

class DisplayPrecedence : public ::testing::TestWithParam<PrecedenceRow> {};

TEST_P(DisplayPrecedence, ShowsTheFirstRuleThatApplies) {
    Calculator c;
    c.program = {{Op::Label{20}, false}, {Op::Digit{7}, false}};
    GetParam().setUp(c);
    EXPECT_EQ(displayText(c), GetParam().display);
}

using Transient = Calculator::Transient;

// Rows that set two conditions at once fix the order between them: a power error beats an error,
// an error beats a text or a program line, and a text or a held line beats Running. A descriptor
// differs from a text here, because it hides an error.
const PrecedenceRow kPrecedence[] = {
    {"newCalculator", [](Calculator&) {}, " 0.0000     "},
    {"powerErrorBeforeError",
     [](Calculator& c) {
         c.powerError = true;
         c.error = ErrorCode::improperLineOrLabel;
     },
     "  Pr Error "},
    {"errorBeforeText",
     [](Calculator& c) {
         c.error = ErrorCode::improperLineOrLabel;
         c.transient = Transient::Text{"abc"};
     },
     "  Error  4 "},
    {"twoDigitErrorCode", [](Calculator& c) { c.error = ErrorCode::improperMatrixArgument; }, "  Error 11 "},
    {"descriptorHidesError",
     [](Calculator& c) {
         c.error = ErrorCode::improperMatrixUse;
         // Matrix index, rows, columns, decomposed: index 2 gives the letter C, followed by 3 and
         // 4.
         c.transient = Transient::Descriptor{2, 3, 4, false};
     },
     " C     3  4"},
    {"errorBeforeProgramLine",
     [](Calculator& c) {
         c.error = ErrorCode::improperLineOrLabel;
         c.programMode = true;
         c.pc = 1;
     },
     "  Error  4 "},
    {"textBeforeRunning",
     [](Calculator& c) {
         c.running = true;
         c.transient = Transient::Text{"19 46  0-0"};
     },
     " 19 46  0-0"},
    {"textCutAfterTenCharacters", [](Calculator& c) { c.transient = Transient::Text{"0123456789xyz"}; }, " 0123456789"},
    {"running", [](Calculator& c) { c.running = true; }, "  Running  "},
    {"heldLineBeforeRunning",
     [](Calculator& c) {
         c.running = true;
         c.transient = Transient::Line{1};
     },
     " 001-42,21,11"},
    {"programModeLine",
     [](Calculator& c) {
         c.programMode = true;
         c.pc = 2;
     },
     " 002-     7"},
    {"programModeLineZero", [](Calculator& c) { c.programMode = true; }, " 000-      "},
    {"programModeHeldLine",
     [](Calculator& c) {
         c.programMode = true;
         c.pc = 2;
         c.transient = Transient::Line{1};
     },
     " 001-42,21,11"},
    {"runModeHeldLine", [](Calculator& c) { c.transient = Transient::Line{2}; }, " 002-     7"},
    {"programLineMarksSwapped",
     [](Calculator& c) {
         c.programMode = true;
         c.pc = 1;
         c.marksSwapped = true;
     },
     " 001-42.21.11"},
    {"elementPosition",
     [](Calculator& c) {
         c.transient = Transient::Element{1, 2, 3};
     },
     " b  2,3     "},
    {"elementNotSwapped",
     [](Calculator& c) {
         c.marksSwapped = true;
         // This comma separates row from column, so marksSwapped leaves it alone, unlike the
         // commas between key codes. Row 12 fills two cells where a one-digit row gets a leading
         // blank, so the column starts in the same cell either way.
         c.transient = Transient::Element{3, 12, 10};
     },
     " d 12,10    "},
    {"descriptorDecomposed",
     [](Calculator& c) {
         c.transient = Transient::Descriptor{0, 2, 3, true};
     },
     " A--   2  3"},
    {"descriptorInX",
     [](Calculator& c) {
         c.matrices[3].rows = 4;
         c.matrices[3].columns = 15;
         // 4 x 15 = 60, which keeps the elements in step with the dimensions. X only names matrix
         // 3; the 4 and 15 on the display come from matrices[3].
         c.matrices[3].elements.resize(60);
         c.x = Value::descriptor(3);
     },
     " d     4 15"},
    {"decomposedDescriptorInX",
     [](Calculator& c) {
         c.matrices[4].rows = 2;
         c.matrices[4].columns = 2;
         c.matrices[4].elements.resize(4);
         // Having pivots is what marks the matrix as decomposed and puts "--" after its letter.
         c.matrices[4].pivots = std::vector<int>{1, 1};
         c.x = Value::descriptor(4);
     },
     " E--   2  2"},
    {"offBlanksEverything",
     [](Calculator& c) {
         c.isOn = false;
         c.error = ErrorCode::improperRegister;
     },
     "           "},
    {"onHeldBlanksEverything",
     [](Calculator& c) {
         // A new calculator shows its number, so this assignment is what blanks the display, ahead
         // even of the power error.
         c.wakingWithOn = false;
         c.powerError = true;
     },
     "           "},
};
INSTANTIATE_TEST_SUITE_P(Rules, DisplayPrecedence, ::testing::ValuesIn(kPrecedence),
                         [](const auto& info) { return std::string(info.param.name); });

// The number builders come from the number core; the display only has to
// pick the right one with the right arguments.
TEST(DisplayNumbers, ImaginaryPartUsesFormatAndMarks) {
    Calculator c;
    c.flags[8] = true;
    c.x = Value(whole(5));
    // This is -123.4567891, unlike the 5 in X, so showing the real part would fail the comparison.
    c.xi = test::number(true, 1234567891, 2);
    c.format = DecimalFloat::Format::sci;
    c.places = 3;
    c.marksSwapped = true;
    c.transient = Transient::Imaginary{};
    EXPECT_EQ(lcd(c).cells, numberCells(DecimalFloat::Format::sci, 3, c.xi, true));
}

TEST(DisplayNumbers, XUsesFormatPlacesAndMarks) {
    Calculator c;
    c.x = Value(test::number(false, 1234500000, 3));
    c.format = DecimalFloat::Format::fix;
    // A new calculator shows four places, so a display that ignored this field would be noticed.
    c.places = 2;
    c.marksSwapped = true;
    EXPECT_EQ(lcd(c).cells, numberCells(DecimalFloat::Format::fix, 2, *c.x.number(), true));
}

TEST(DisplayNumbers, EntryShowsEntryCellsWithMarksExchanged) {
    Calculator c;
    test::stroke(c, "d1 d2 d3 d4 dot d5");
    EXPECT_EQ(lcd(c).cells, entryCells(c.entry));
    c.marksSwapped = true;
    DisplayCells swapped = entryCells(c.entry);
    // entryCells takes no marks argument, so the expected exchange is made here, cell by cell.
    for (LCDCell& cell : swapped) std::swap(cell.dot, cell.comma);
    EXPECT_EQ(lcd(c).cells, swapped);
    // Without a mark in the entry the exchange would change nothing, and the comparison above
    // would pass without proving anything.
    EXPECT_NE(swapped, entryCells(c.entry)) << "the entry shows at least one mark";
}

struct AnnunciatorRow {
    const char* name;
    const char* keys;
    std::function<void(Calculator&)> setUp;
    // Rows are filled by position, so this is the order of the seven true/false columns in
    // kAnnunciators.
    bool user, f, g, rad, grad, complex, prgm;
};

std::ostream& operator<<(std::ostream& out, const AnnunciatorRow& row) { return out << row.name; }

class Annunciators : public ::testing::TestWithParam<AnnunciatorRow> {};

TEST_P(Annunciators, LightAsTheStateSays) {
    const AnnunciatorRow& row = GetParam();
    Calculator c;
    row.setUp(c);
    // Only the press is sent, without the release that test::stroke adds, so a pending shift or
    // prefix is still there when the display is read.
    for (Key key : test::keys(row.keys)) press(c, key);
    const LCD display = lcd(c);
    EXPECT_EQ(display.user, row.user);
    EXPECT_EQ(display.f, row.f);
    EXPECT_EQ(display.g, row.g);
    EXPECT_EQ(display.rad, row.rad);
    EXPECT_EQ(display.grad, row.grad);
    EXPECT_EQ(display.complex, row.complex);
    EXPECT_EQ(display.prgm, row.prgm);
}

const auto kNothing = [](Calculator&) {};
// A second shift replaces the first, and a shift also lights inside a prefix such as sto. Once f 7
// has become a prefix waiting for its digit, f goes out again.
const AnnunciatorRow kAnnunciators[] = {
    {"none", "", kNothing, false, false, false, false, false, false, false},
    {"fAlone", "shiftF", kNothing, false, true, false, false, false, false, false},
    {"fInsidePrefix", "sto shiftF", kNothing, false, true, false, false, false, false, false},
    {"fThenG", "shiftF shiftG", kNothing, false, false, true, false, false, false, false},
    {"gAlone", "shiftG", kNothing, false, false, true, false, false, false, false},
    {"stoG", "sto shiftG", kNothing, false, false, true, false, false, false, false},
    {"fixPrefixNoShift", "shiftF d7", kNothing, false, false, false, false, false, false, false},
    {"user", "", [](Calculator& c) { c.userMode = true; }, true, false, false, false, false, false, false},
    {"radians", "", [](Calculator& c) { c.trigMode = Calculator::TrigMode::radians; }, false, false, false, true, false,
     false, false},
    {"grads", "", [](Calculator& c) { c.trigMode = Calculator::TrigMode::grads; }, false, false, false, false, true,
     false, false},
    {"complex", "", [](Calculator& c) { c.flags[8] = true; }, false, false, false, false, false, true, false},
    {"program", "shiftG rs", kNothing, false, false, false, false, false, false, true},
    {"sameWithError", "",
     [](Calculator& c) {
         c.error = ErrorCode::improperStatistics;
         c.flags[8] = true;
         c.userMode = true;
     },
     true, false, false, false, false, true, false},
};
INSTANTIATE_TEST_SUITE_P(States, Annunciators, ::testing::ValuesIn(kAnnunciators),
                         [](const auto& info) { return std::string(info.param.name); });

// The three states set here each light an annunciator in the table above, yet the whole display
// must equal a default LCD once the on key is pressed.
TEST(Annunciators, AllOffWhileSwitchedOff) {
    Calculator c;
    c.userMode = true;
    c.flags[8] = true;
    c.trigMode = Calculator::TrigMode::radians;
    press(c, Key::on);
    EXPECT_EQ(lcd(c), LCD{});
}

} // namespace
} // namespace vexor
