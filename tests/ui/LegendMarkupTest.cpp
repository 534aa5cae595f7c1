/*
 * Checks how the markup of a key legend is read. One reading splits it into pieces, cutting drawn
 * glyphs out of the text; the other splits it into runs of one style each, and the builder turns
 * such runs into fonts, sizes and baseline offsets. The readings are independent: the style
 * reading treats glyph characters as plain text, and the pieces keep the style delimiters in their
 * text for later.
 */
#include "ui/legends/LegendMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexor {
namespace {

using Piece = LegendPiece::Piece;
using Style = Legend::Style;

// Decodes the literal as UTF-8, so that symbols such as ≷ arrive as characters and not as separate
// bytes.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Flattens a piece to a short string so that a table row can state its expectation as text. get_if
// gives null for an alternative that isn't held; what is left after the three checks is the
// exchange glyph, which has nothing to print.
std::string describe(const Piece& piece) {
    if (const auto* t = std::get_if<LegendPiece::Text>(&piece)) return "text(" + t->markup.toStdString() + ")";
    if (const auto* a = std::get_if<LegendPiece::Arrow>(&piece)) return a->up ? "arrow(up)" : "arrow(down)";
    if (const auto* r = std::get_if<LegendPiece::Radical>(&piece)) return "radical(" + r->radicand.toStdString() + ")";
    return "exchange";
}

// Puts one space between pieces and none at the ends; no pieces at all give the empty string.
std::string describe(const std::vector<Piece>& pieces) {
    std::string out;
    for (const Piece& p : pieces) out += (out.empty() ? "" : " ") + describe(p);
    return out;
}

// The pointers refer to string literals, which live as long as the program, so the rows can be
// copied freely. The name becomes part of the test's name and must be unique and alphanumeric.
struct PieceRow {
    const char* name;
    const char* markup;
    const char* expected;
};

class LegendPieces : public ::testing::TestWithParam<PieceRow> {};

TEST_P(LegendPieces, SplitsAsExpected) {
    const PieceRow& row = GetParam();
    EXPECT_EQ(describe(legendPieces(q(row.markup))), row.expected);
}

// Only ≷, ↑, ↓ and √ are cut out; →, ≤ and ∫ stay in the text. A radical takes a radicand only if
// a brace follows at once and is closed, and it ends at the first closing brace: in √{x}}y the
// radicand is {x} and the text goes on with }y. Otherwise the radicand is empty and what follows
// remains ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Table, LegendPieces,
    ::testing::Values(PieceRow{"exchangeBetweenVariables", "{x}≷{y}", "text({x}) exchange text({y})"},
                      PieceRow{"exchangeAtTheEnd", "{x}≷", "text({x}) exchange"},
                      PieceRow{"exchangeBetweenWords", "Re≷Im", "text(Re) exchange text(Im)"},
                      PieceRow{"rollDown", "R↓", "text(R) arrow(down)"}, PieceRow{"rollUp", "R↑", "text(R) arrow(up)"},
                      PieceRow{"rightArrowIsText", "→H.MS", "text(→H.MS)"},
                      PieceRow{"rightArrowBeforeLetter", "→R", "text(→R)"},
                      PieceRow{"radicalTakesTheVariable", "√{x}", "radical({x})"},
                      PieceRow{"radicalRadicandEndsAtFirstBrace", "√{x}}y", "radical({x}) text(}y)"},
                      PieceRow{"radicalWithoutBraces", "√x", "radical() text(x)"},
                      PieceRow{"radicalWithUnclosedBrace", "√{x", "radical() text({x)"},
                      PieceRow{"radicalAtEnd", "a√", "text(a) radical()"},
                      PieceRow{"lessOrEqualIsText", "{x}≤{y}", "text({x}≤{y})"},
                      PieceRow{"equalsZero", "{x}=0", "text({x}=0)"}, PieceRow{"clearX", "CL{x}", "text(CL{x})"},
                      PieceRow{"integral", "∫[xy]", "text(∫[xy])"},
                      PieceRow{"twoGlyphsInARow", "≷↑", "exchange arrow(up)"}, PieceRow{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct RunRow {
    const char* name;
    const char* markup;
    std::vector<Legend::Run> expected;
};

class LegendRuns : public ::testing::TestWithParam<RunRow> {};

TEST_P(LegendRuns, StylesAsExpected) {
    const RunRow& row = GetParam();
    const std::vector<Legend::Run> actual = legendRuns(q(row.markup));
    // Asserted so that the loop below can't index past the shorter list.
    ASSERT_EQ(actual.size(), row.expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].text, row.expected[i].text);
        EXPECT_EQ(actual[i].style, row.expected[i].style);
    }
}

// The rows describe a reader with one current style and no nesting. An opener ends the run and
// switches to its own style, and any closer, matching or not, ends the run and returns to plain. A
// bar opens a register name, or closes one that is open, so in {a|b|c the c is plain and not a
// variable again. Runs without text are dropped, but neighbours of equal style aren't joined:
// ab}cd gives two plain runs.
INSTANTIATE_TEST_SUITE_P(
    Table, LegendRuns,
    ::testing::Values(
        RunRow{"plainWord", "SIN", {{q("SIN"), Style::plain}}},
        RunRow{"tenToTheX", "10<x>", {{q("10"), Style::plain}, {q("x"), Style::superscript}}},
        RunRow{"eToTheX", "{e}<x>", {{q("e"), Style::variable}, {q("x"), Style::superscript}}},
        RunRow{"integral", "∫[xy]", {{q("∫"), Style::plain}, {q("xy"), Style::subscript}}},
        RunRow{"registerI", "|I|", {{q("I"), Style::registerName}}},
        RunRow{
            "parenthesesAroundI", "({i})", {{q("("), Style::plain}, {q("i"), Style::variable}, {q(")"), Style::plain}}},
        RunRow{"macronStaysOnX", "{x̄}", {{q("x̄"), Style::variable}}},
        RunRow{"yHatCommaR", "{ŷ},{r}", {{q("ŷ"), Style::variable}, {q(","), Style::plain}, {q("r"), Style::variable}}},
        RunRow{"pYX",
               "P{y},{x}",
               {{q("P"), Style::plain}, {q("y"), Style::variable}, {q(","), Style::plain}, {q("x"), Style::variable}}},
        RunRow{"glyphCharactersAreText",
               "{x}≷{y}",
               {{q("x"), Style::variable}, {q("≷"), Style::plain}, {q("y"), Style::variable}}},
        RunRow{"unbalancedOpenerStylesTheRest", "a{bc", {{q("a"), Style::plain}, {q("bc"), Style::variable}}},
        RunRow{"strayCloserOnlyEndsTheRun", "ab}cd", {{q("ab"), Style::plain}, {q("cd"), Style::plain}}},
        RunRow{"anyCloserReturnsToPlain", "{ab>cd", {{q("ab"), Style::variable}, {q("cd"), Style::plain}}},
        RunRow{"openerSwitchesStraightToItsStyle", "{a<b", {{q("a"), Style::variable}, {q("b"), Style::superscript}}},
        RunRow{"barInsideVariableStartsRegister",
               "{a|b|c",
               {{q("a"), Style::variable}, {q("b"), Style::registerName}, {q("c"), Style::plain}}},
        RunRow{"emptyDelimitersGiveNoRun", "{}<>x", {{q("x"), Style::plain}}}, RunRow{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LegendTextBuilder, RunFontsSizesOffsetsAndTracking) {
    struct Row {
        Legend::Weight weight;
        const char* markup;
        std::vector<TextRun> expected;
    };
    // With s = 10 a superscript has size 9.5 and is raised by 3.4, a subscript has size 7.2 and is
    // lowered by 1.6, a variable has size 13 and a register name 11. The weight picks the font of
    // plain and subscript text, while a variable has the same font in medium and bold. The
    // tracking goes to each run unscaled.
    const double s = 10, t = 0.5;
    const std::vector<Row> rows{
        {Legend::Weight::medium,
         "10<x>",
         {{q("10"), "HelveticaNeue-Medium", s, 0, t}, {q("x"), "TimesNewRomanPS-BoldItalicMT", 0.95 * s, 0.34 * s, t}}},
        {Legend::Weight::bold,
         "{e}[2]",
         {{q("e"), "TimesNewRomanPS-BoldItalicMT", 1.3 * s, 0, t}, {q("2"), "Helvetica-Bold", 0.72 * s, -0.16 * s, t}}},
        {Legend::Weight::regular, "|I|", {{q("I"), "TimesNewRomanPSMT", 1.1 * s, 0, t}}},
        {Legend::Weight::regular,
         "A[b]",
         {{q("A"), "Helvetica", s, 0, t}, {q("b"), "Helvetica", 0.72 * s, -0.16 * s, t}}},
        {Legend::Weight::medium,
         "√{x}",
         {{q("√"), "HelveticaNeue-Medium", s, 0, t}, {q("x"), "TimesNewRomanPS-BoldItalicMT", 1.3 * s, 0, t}}},
        {Legend::Weight::medium, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.markup);
        // Here √ is a plain run like any other character; turning it into a drawn radical is left
        // to the splitting into pieces.
        const AttributedText text = legendAttributedText(q(row.markup), row.weight, s, t);
        ASSERT_EQ(text.runs.size(), row.expected.size());
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(text.runs[i].text, row.expected[i].text);
            EXPECT_EQ(text.runs[i].fontName, row.expected[i].fontName);
            EXPECT_DOUBLE_EQ(text.runs[i].size, row.expected[i].size);
            EXPECT_DOUBLE_EQ(text.runs[i].baselineOffset, row.expected[i].baselineOffset);
            EXPECT_DOUBLE_EQ(text.runs[i].kerning, row.expected[i].kerning);
        }
    }
}

} // namespace
} // namespace vexor
