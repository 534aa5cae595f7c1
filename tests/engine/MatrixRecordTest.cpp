/*
 * Feeds matrix records to isWellFormed and compares the verdict with the one written in a table.
 * Each row builds its matrix only when its test runs, mostly by taking a consistent record and
 * breaking a single rule, so a wrong verdict points at that rule. The rules covered are the
 * dimensions, the element count and the pivot list.
 */
#include "matrix/Matrix.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexor {
namespace {

// Fills in rows times columns default elements, so the count agrees with the shape: sized(65, 1)
// holds 65 elements and can be refused only for its size.
Matrix sized(int rows, int columns) {
    Matrix m;
    m.rows = rows;
    m.columns = columns;
    m.elements.resize(static_cast<std::size_t>(rows * columns));
    return m;
}

struct ShapeRow {
    const char* name;
    std::function<Matrix()> make;
    bool wellFormed;
};

// GoogleTest prints a failing parameter through this operator, so the message shows the row's
// name.
std::ostream& operator<<(std::ostream& out, const ShapeRow& row) { return out << row.name; }

class MatrixShape : public ::testing::TestWithParam<ShapeRow> {};

TEST_P(MatrixShape, IsCheckedWithoutLookingAtValues) {
    EXPECT_EQ(isWellFormed(GetParam().make()), GetParam().wellFormed);
}

const ShapeRow kShapes[] = {
    {"fresh", [] { return Matrix{}; }, true},
    {"twoByThree", [] { return sized(2, 3); }, true},
    {"largest", [] { return sized(64, 1); }, true},
    {"tooManyRows", [] { return sized(65, 1); }, false},
    {"zeroRowsSomeColumns",
     [] {
         Matrix m;
         // Zero times three is zero elements, so the count agrees and the refusal must come from
         // one dimension being zero alone.
         m.columns = 3;
         return m;
     },
     false},
    {"negativeRows",
     [] {
         Matrix m;
         m.rows = -1;
         m.columns = -1;
         return m;
     },
     false},
    {"elementMissing",
     [] {
         Matrix m = sized(2, 2);
         m.elements.pop_back();
         return m;
     },
     false},
    {"elementExtra",
     [] {
         Matrix m = sized(2, 2);
         m.elements.emplace_back();
         return m;
     },
     false},
    {"emptyWithElements",
     [] {
         Matrix m;
         m.elements.emplace_back();
         return m;
     },
     false},
    {"pivotsOnSquare",
     [] {
         Matrix m = sized(3, 3);
         // Pivots count from zero, and entry k must lie between k and the last row: 2, 1, 2 fits
         // three rows.
         m.pivots = std::vector<int>{2, 1, 2};
         return m;
     },
     true},
    {"pivotsOnNonSquare",
     [] {
         Matrix m = sized(2, 3);
         m.pivots = std::vector<int>{0, 1};
         return m;
     },
     false},
    {"pivotsOnOneByOne",
     [] {
         Matrix m = sized(1, 1);
         m.pivots = std::vector<int>{0};
         return m;
     },
     false},
    {"pivotsTooFew",
     [] {
         Matrix m = sized(3, 3);
         m.pivots = std::vector<int>{0, 1};
         return m;
     },
     false},
    {"pivotBeforeItsStep",
     [] {
         Matrix m = sized(3, 3);
         // Entry 1 is 0, which is below its own index.
         m.pivots = std::vector<int>{0, 0, 2};
         return m;
     },
     false},
    {"pivotOutsideMatrix",
     [] {
         Matrix m = sized(2, 2);
         m.pivots = std::vector<int>{2, 1};
         return m;
     },
     false},
    {"pivotsOnEmpty",
     [] {
         Matrix m;
         // A present but empty list differs from no list at all, which the fresh row shows is
         // accepted.
         m.pivots = std::vector<int>{};
         return m;
     },
     false},
};
INSTANTIATE_TEST_SUITE_P(Shapes, MatrixShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor
