/*
 * Checks the geometry of a slanted seven-segment display, from the outline of one segment to the
 * path of a whole row of cells. A segment's outline is inset, then slanted, and the result becomes
 * both its prepared vertices and its drawing path; each of these stages is compared with worked
 * numbers, with a reference file or with the stage before it. The later tests use those checked
 * segment and mark paths as building blocks: the expected box of a cell is the union of their
 * boxes, moved to where the cell stands. The character table, the annunciators and the fitting of
 * the display into a given space are checked separately.
 */
#include "ui/display/LCDGeometry.h"
#include "ui/display/DisplayText.h"
#include "ui/display/LCDPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vexor {
namespace {

using namespace lcd;

// Scales, rounds to a whole number and scales back, so 0.5931075 becomes 59310.75, then 59311,
// then 0.59311. Dividing a whole number by 1e5 gives the double nearest to that decimal, which is
// why the result can be compared with a five-decimal literal by EXPECT_DOUBLE_EQ.
double round5(double v) { return std::round(v * 1e5) / 1e5; }

// Reference vertices of every prepared segment, computed independently by
// tests/data/gen_lcd_segments.py.
std::map<char, std::vector<QPointF>> referenceSegments() {
    // Each data row holds a segment letter, a vertex index, x and y. If the file can't be opened
    // the loop never runs and the table stays empty, which shows up in the caller as a missing
    // letter.
    std::map<char, std::vector<QPointF>> table;
    std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/lcd_segments.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        char letter = 0;
        std::size_t index = 0;
        double x = 0, y = 0;
        fields >> letter >> index >> x >> y;
        auto& points = table[letter];
        // Grows the list to fit the index, so the rows of a letter may come in any order: index 3
        // arriving first makes four points. An index that has no row stays at (0, 0).
        if (points.size() <= index) points.resize(index + 1);
        points[index] = {x, y};
    }
    return table;
}

TEST(LCDSegments, SegmentAHasTheDescribedVerticesToFiveDecimals) {
    // Inset gives (0.15692, 0.065) (2.6812, 0.065) (2.0112, 0.735)
    // (0.82692, 0.735); the slant then adds (5.05 − y) × 0.0875 to x.
    const std::vector<QPointF> expected{{0.59311, 0.065}, {3.11739, 0.065}, {2.38876, 0.735}, {1.20449, 0.735}};
    const auto actual = preparedSegmentVertices('a');
    // The sizes are asserted, not just expected, because the loop indexes both vectors with the
    // same i and must not start when one is shorter.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(round5(actual[i].x()), expected[i].x());
        EXPECT_DOUBLE_EQ(round5(actual[i].y()), expected[i].y());
    }
}

// Stops before the slant, so together with the test above it tells the two steps apart: if this
// one passes and the other fails, the inset of segment a is right and the slant is to blame.
TEST(LCDSegments, InsetOfSegmentABeforeTheSlant) {
    const std::vector<QPointF> expected{{0.15692, 0.065}, {2.6812, 0.065}, {2.0112, 0.735}, {0.82692, 0.735}};
    const std::vector<QPointF> actual = insetPolygon(segmentOutline('a'), kSegmentInset);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(round5(actual[i].x()), expected[i].x());
        EXPECT_DOUBLE_EQ(round5(actual[i].y()), expected[i].y());
    }
}

// Holds no state; the parameter is the segment letter, and both TEST_P bodies below run once for
// each letter.
class PreparedSegment : public ::testing::TestWithParam<char> {};

TEST_P(PreparedSegment, MatchesTheIndependentReference) {
    const char letter = GetParam();
    const auto reference = referenceSegments();
    // reference is const, so it is read with at(), which throws for a missing key; this assertion
    // turns a missing letter or an unread file into a readable failure first.
    ASSERT_TRUE(reference.count(letter)) << "no reference rows for segment " << letter;
    const auto& expected = reference.at(letter);
    const auto actual = preparedSegmentVertices(letter);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Compared without rounding to five decimals; 1e-9 leaves room only for the decimal text
        // of the file and for a different order of floating-point operations.
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-9);
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-9);
    }
}

// Rebuilds the steps from the public functions and compares them vertex by vertex. That works only
// because inset and slant both keep the number and the order of the vertices, so index i means the
// same corner in all the lists.
TEST_P(PreparedSegment, IsTheInsetOutlineSlantedAndLiesInsideTheSlantedOutline) {
    const char letter = GetParam();
    const auto outline = segmentOutline(letter);
    const std::vector<QPointF> inset = insetPolygon(outline, kSegmentInset);
    const auto prepared = preparedSegmentVertices(letter);
    ASSERT_EQ(prepared.size(), outline.size());
    // The polygon isn't closed by repeating its first point; containsPoint treats it as closed
    // anyway.
    QPolygonF slantedOutline;
    for (const QPointF& p : outline) slantedOutline << slant(p);
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        SCOPED_TRACE(i);
        // The slant keeps y and moves x by (5.05 − y) × 0.0875.
        EXPECT_DOUBLE_EQ(prepared[i].y(), inset[i].y());
        // For a vertex at y = 0.065 the shift is 4.985 × 0.0875 = 0.4361875. The inset y can be
        // used on the right because the line above has shown that the slant leaves y alone.
        EXPECT_NEAR(prepared[i].x() - inset[i].x(), (5.05 - inset[i].y()) * 0.0875, 1e-12);
        EXPECT_TRUE(slantedOutline.containsPoint(prepared[i], Qt::WindingFill));
    }
    // The path drawn is the closed polygon of the prepared vertices.
    const QPainterPath& path = segmentPath(letter);
    // The extra element is the line back to the start: four vertices give one move, three lines
    // and the closing line, five elements in all.
    EXPECT_EQ(path.elementCount(), static_cast<int>(prepared.size()) + 1);
    EXPECT_EQ(QPointF(path.elementAt(0)), prepared[0]);
}

// The letter itself becomes the test's suffix, so a failure names its segment. Suffixes must be
// unique and alphanumeric, which single letters are.
INSTANTIATE_TEST_SUITE_P(AllSegments, PreparedSegment, ::testing::Values('a', 'b', 'c', 'd', 'e', 'f', 'g'),
                         [](const auto& info) { return std::string(1, info.param); });

TEST(LCDSegments, SlantLeansTheTopRightAndKeepsTheBottom) {
    // y grows downwards and 5.05 is the line that stays put, since the shift there is (5.05 −
    // 5.05) × 0.0875 = 0. At y = 0 it is 5.05 × 0.0875 = 0.441875 to the right.
    EXPECT_EQ(slant({1, 5.05}), QPointF(1, 5.05));
    EXPECT_NEAR(slant({0, 0}).x(), 0.441875, 1e-15);
    EXPECT_EQ(slant({0, 0}).y(), 0.0);
}

// Each edge moves inwards by the distance whichever way round the polygon is listed: a 4 × 4
// square inset by 1 leaves the square from (1, 1) to (3, 3), in the order of the input. Two points
// enclose nothing, so they come back as they were.
TEST(LCDSegments, InsetTable) {
    struct Row {
        const char* name;
        std::vector<QPointF> polygon;
        double distance;
        std::vector<QPointF> expected;
    };
    const std::vector<Row> rows{
        {"squareListedClockwiseOnScreen", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 1, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}},
        {"squareListedTheOtherWay", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, 1, {{1, 1}, {1, 3}, {3, 3}, {3, 1}}},
        // A vertex between two collinear edges keeps the moved start of the second edge.
        {"collinearNeighbours", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}, 1, {{1, 1}, {2, 1}, {3, 1}, {3, 3}, {1, 3}}},
        {"twoPointsUnchanged", {{0, 0}, {1, 1}}, 1, {{0, 0}, {1, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<QPointF> actual = insetPolygon(row.polygon, row.distance);
        ASSERT_EQ(actual.size(), row.expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i].x(), row.expected[i].x(), 1e-12) << i;
            EXPECT_NEAR(actual[i].y(), row.expected[i].y(), 1e-12) << i;
        }
    }
}

TEST(LCDAlphabet, TableOfLitSegments) {
    const std::vector<std::pair<char, std::string_view>> rows{
        {'0', "abcdef"}, {'1', "bc"},    {'2', "abdeg"},   {'3', "abcdg"},  {'4', "bcfg"},   {'5', "acdfg"},
        {'6', "acdefg"}, {'7', "abc"},   {'8', "abcdefg"}, {'9', "abcdfg"}, {'A', "abcefg"}, {'b', "cdefg"},
        {'C', "adef"},   {'d', "bcdeg"}, {'E', "adefg"},   {'F', "aefg"},   {'h', "cefg"},   {'o', "cdeg"},
        {'r', "eg"},     {'P', "abefg"}, {'-', "g"},       {'R', "af"},     {'u', "bfg"},    {'U', "cde"},
        {'H', "bcefg"},  {'L', "def"},   {'n', "abf"},     {'i', "b"},      {'g', "abcdfg"},
    };
    for (const auto& [character, segments] : rows) {
        SCOPED_TRACE(std::string(1, character));
        // The comparison is by content, so the letters must also come in the order given here,
        // alphabetical in each row.
        EXPECT_EQ(segmentsFor(character), segments);
    }
    // The rows hold no character twice, so an equal size together with each of them being found
    // means that the alphabet has exactly these characters, with no extras and no repeats.
    EXPECT_EQ(alphabet().size(), rows.size());
    for (const auto& [character, segments] : rows) EXPECT_NE(alphabet().find(character), std::string_view::npos);
}

TEST(LCDAlphabet, CharactersOutsideTheAlphabetLightNothing) {
    // Case matters: B, c, D, e, G, I, l, N, O, p, Y are not in the alphabet.
    for (char c : std::string_view(" .,xBcDeGIlNOpYZ+*/\x7f")) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_TRUE(segmentsFor(c).empty());
    }
    // Tested apart from the loop because a string_view made from a literal ends at the first NUL
    // and would never deliver one.
    EXPECT_TRUE(segmentsFor('\0').empty());
    // Where char is signed this value is negative, so the lookup has to cope with characters below
    // zero as well as unknown ones.
    EXPECT_TRUE(segmentsFor(static_cast<char>(0xE9)).empty());
}

TEST(LCDMarks, PointCommaAndMinusGeometry) {
    // The square runs from 3.5 to 4.45 across and from 3.72 to 4.67 down, so its centre is (3.975,
    // 4.195), the point probed last. The comma tail below shares the right edge at 4.45 and starts
    // at 4.8, leaving a gap of 0.13 under the point.
    EXPECT_EQ(decimalPointPath().boundingRect(), QRectF(3.5, 3.72, 0.95, 0.95));
    EXPECT_EQ(commaTailPath().boundingRect(), QRectF(3.42, 4.8, 4.45 - 3.42, 5.97 - 4.8));
    EXPECT_EQ(minusPath().boundingRect(), QRectF(0.9709375, 5.5, 2.35, 0.67));
    // Continuous corners: the corner itself is cut away, the centre and the
    // middle of every edge are filled.
    EXPECT_FALSE(decimalPointPath().contains(QPointF(3.505, 3.725)));
    EXPECT_TRUE(decimalPointPath().contains(QPointF(3.975, 3.73)));
    EXPECT_TRUE(decimalPointPath().contains(QPointF(3.975, 4.195)));
}

TEST(LCDCells, CellsPathTable) {
    // Bounding boxes in display units of what a record draws.
    const double x1 = kFirstCellX, y0 = kCellY;
    struct Row {
        const char* name;
        LCD lcd;
        QRectF expected; // empty: nothing drawn
    };
    // The first character of the text goes to cell 0, the sign cell, which draws nothing but a
    // minus. The marks are set directly on the record here, to show that this cell ignores them
    // too.
    LCD pointOnSign = displayFromText(" ");
    pointOnSign.cells[0].dot = true;
    pointOnSign.cells[0].comma = true;
    LCD letterOnSign = displayFromText("8");
    // A cell draws moved copies of these paths, so the box expected for a character is the union
    // of its segments' boxes, translated to its cell.
    const QRectF a = segmentPath('a').boundingRect();
    const QRectF c = segmentPath('c').boundingRect();
    const QRectF b = segmentPath('b').boundingRect();
    const QRectF g = segmentPath('g').boundingRect();
    const QRectF point = decimalPointPath().boundingRect();
    const QRectF tail = commaTailPath().boundingRect();
    // Text index 1 is the first digit cell, at x1, and each further index adds one pitch: the
    // minus at index 2 stands one pitch along, and the R at index 10 stands nine pitches along. A
    // point or comma takes no cell of its own but belongs to the character before it, here a
    // blank.
    const std::vector<Row> rows{
        {"blank", displayFromText(""), {}},
        {"signCellIgnoresItsMarks", pointOnSign, {}},
        {"signCellShowsOnlyTheMinus", letterOnSign, {}},
        {"minusInSignCell", displayFromText("-"), minusPath().boundingRect()},
        {"oneStandsAtTheRight", displayFromText(" 1"), (b | c).translated(x1, y0)},
        {"minusInDigitCellIsSegmentG", displayFromText("  -"), g.translated(x1 + kCellPitch, y0)},
        {"blankCellStillShowsItsPoint", displayFromText("  ."), point.translated(x1, y0)},
        {"commaIsPointAndTail", displayFromText("  ,"), (point | tail).translated(x1, y0)},
        {"lastCellTopLeftSegment", displayFromText("          R"),
         (a | segmentPath('f').boundingRect()).translated(x1 + 9 * kCellPitch, y0)},
        {"upperCaseUIsTheLowerHalf", displayFromText(" U"),
         (segmentPath('c').boundingRect() | segmentPath('d').boundingRect() | segmentPath('e').boundingRect())
             .translated(x1, y0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QPainterPath path = cellsPath(row.lcd);
        // Winding fill keeps areas filled where parts of the path running the same way overlap;
        // QPainterPath's default odd-even rule would leave holes there.
        EXPECT_EQ(path.fillRule(), Qt::WindingFill);
        // A default QRectF has zero width and height, so isNull() marks the rows in which nothing
        // may be drawn.
        if (row.expected.isNull()) {
            EXPECT_TRUE(path.isEmpty());
        } else {
            const QRectF box = path.boundingRect();
            EXPECT_NEAR(box.left(), row.expected.left(), 1e-9);
            EXPECT_NEAR(box.top(), row.expected.top(), 1e-9);
            EXPECT_NEAR(box.right(), row.expected.right(), 1e-9);
            EXPECT_NEAR(box.bottom(), row.expected.bottom(), 1e-9);
        }
    }
}

// Path equality compares the elements in order, so with both flags set the point must be added
// just once and the tail after it, exactly as for a comma alone. The last check shows that a lone
// point does differ.
TEST(LCDCells, DotAndCommaTogetherShowOneComma) {
    LCD both = displayFromText(" 5");
    both.cells[1].dot = true;
    both.cells[1].comma = true;
    LCD comma = displayFromText(" 5,");
    EXPECT_EQ(cellsPath(both), cellsPath(comma));
    LCD twoPoints = displayFromText(" 5");
    twoPoints.cells[1].dot = true;
    EXPECT_NE(cellsPath(twoPoints), cellsPath(comma));
}

TEST(LCDCells, UpperAndLowerCaseDiffer) {
    // B isn't in the alphabet, so its path is empty while b lights five segments; in the other two
    // pairs both characters light something.
    const std::vector<std::pair<char, char>> pairs{{'u', 'U'}, {'R', 'r'}, {'b', 'B'}};
    for (const auto& [lower, upper] : pairs) {
        SCOPED_TRACE(std::string(1, lower) + upper);
        EXPECT_NE(cellsPath(displayFromText(std::string(" ") + lower)),
                  cellsPath(displayFromText(std::string(" ") + upper)));
    }
    // g is drawn exactly like 9.
    EXPECT_EQ(cellsPath(displayFromText(" g")), cellsPath(displayFromText(" 9")));
}

TEST(LCDAnnunciators, WordsPositionsAndConditions) {
    const auto& table = annunciators();
    const std::vector<std::pair<std::string_view, double>> expected{
        {"USER", 0.2}, {"f", 11.5}, {"g", 15.2}, {"G", 28.6}, {"RAD", 30.3}, {"C", 43.8}, {"PRGM", 46.2}};
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table[i].word, expected[i].first);
        EXPECT_DOUBLE_EQ(table[i].left, expected[i].second);
    }
    // Collects the lit words in table order with a space after each, so the expected strings end
    // in a space too.
    const auto lit = [&](const LCD& d) {
        std::string words;
        for (const Annunciator& a : table) {
            if (a.lit(d)) words += std::string(a.word) + " ";
        }
        return words;
    };
    LCD d;
    EXPECT_EQ(lit(d), "");
    d.rad = true;
    EXPECT_EQ(lit(d), "RAD ");
    d.rad = false;
    // grad lights two entries: G at 28.6 stands just left of RAD at 30.3, and together they read
    // as GRAD. Setting rad as well changes nothing, because RAD is already lit.
    d.grad = true;
    EXPECT_EQ(lit(d), "G RAD ");
    d.rad = true;
    EXPECT_EQ(lit(d), "G RAD ");
    LCD all;
    all.user = all.f = all.g = all.rad = all.grad = all.complex = all.prgm = true;
    EXPECT_EQ(lit(all), "USER f g G RAD C PRGM ");
}

TEST(LCDFit, AspectRatioIsKeptAndCentred) {
    struct Row {
        const char* name;
        QRectF bounds;
        QRectF expected;
    };
    // The height that belongs to a width of 400. The wide row offers 1000 for that height, so 600
    // is left over and the display starts at 10 + 300 = 310; the tall row splits its spare height
    // in the same way.
    const double h400 = 400 / kAspectRatio;
    const std::vector<Row> rows{
        {"exact", {0, 0, 400, h400}, {0, 0, 400, h400}},
        {"tallSpace", {0, 0, 400, 300}, {0, (300 - h400) / 2, 400, h400}},
        {"wideSpace", {10, 20, 1000, h400}, {10 + (1000 - 400) / 2.0, 20, 400, h400}},
        {"empty", {0, 0, 0, 50}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QRectF fit = fittedRect(row.bounds);
        EXPECT_NEAR(fit.x(), row.expected.x(), 1e-9);
        EXPECT_NEAR(fit.y(), row.expected.y(), 1e-9);
        EXPECT_NEAR(fit.width(), row.expected.width(), 1e-9);
        EXPECT_NEAR(fit.height(), row.expected.height(), 1e-9);
    }
}

} // namespace
} // namespace vexor
