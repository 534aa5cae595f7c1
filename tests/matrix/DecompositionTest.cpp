// LU decomposition, solution, inverse and determinant on small matrices
// whose results follow from the pivoting rules by hand.
#include "matrix/Decomposition.h"
#include "MatrixTestSupport.h"
#include "matrix/Elementwise.h"
#include "matrix/Products.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexor::test {
namespace {

struct LUCase {
    const char* name;
    Matrix a;
    // Zero-based: entry k is the row exchanged with row k at step k, so {1, 1} means one exchange
    // in the first step and none in the second.
    std::vector<int> pivots;
    const char* factors; // the LU elements
    const char* determinant;
    // Computed from rounded factors, so it can miss the exact inverse in the last digit, as with
    // 0.9999999999 for 1.
    const char* inverse;
};

void PrintTo(const LUCase& c, std::ostream* os) { *os << c.name; }

class Decompositions : public ::testing::TestWithParam<LUCase> {};

TEST_P(Decompositions, FactorsPivotsDeterminantAndInverse) {
    const LUCase& row = GetParam();
    const Decomposition lu = decompose(row.a);
    EXPECT_EQ(lu.pivots, row.pivots);
    EXPECT_EQ(elementsText(Matrix{lu.size, lu.size, lu.elements, std::nullopt}), row.factors);
    EXPECT_EQ(numberText(determinantOf(lu)), row.determinant);
    EXPECT_EQ(elementsText(inverseWith(lu, DecimalFloat::one())), row.inverse);
    // A matrix already in LU form is taken as it stands.
    const Matrix record = decompositionRecord(lu);
    EXPECT_TRUE(isWellFormed(record));
    // A 1 x 1 record carries no pivots and so has no mark of LU form, which is why the round trip
    // below is limited to larger matrices.
    EXPECT_EQ(record.pivots.has_value(), row.a.rows >= 2);
    if (record.pivots) {
        EXPECT_EQ(decompose(record), lu);
    }
}

// In the first row 3 is the larger pivot, so the rows change places: l = 1 / 3 = 0.3333333333, u =
// 2 - 0.3333333333 x 4 = 0.6666666668, and the determinant -(3 x 0.6666666668) rounds to -2,
// negative for the one exchange. In the singular row u = 2 - 0.5 x 4 = 0 is replaced by 1e-10,
// giving -(2 x 1e-10) = -2e-10. A column of zeros gets the pivot 1e-99, whose reciprocal 1e99 is
// still in range.
INSTANTIATE_TEST_SUITE_P(
    Matrices, Decompositions,
    ::testing::Values(LUCase{"lowerRowPivotsFirst",
                             matrixOf({{"1", "2"}, {"3", "4"}}),
                             {1, 1},
                             "3 4;0.3333333333 0.6666666668",
                             "-2",
                             "-2 0.9999999999;1.5 -0.5"},
                      LUCase{"equalMagnitudesKeepTheUpperRow",
                             matrixOf({{"1", "2"}, {"-1", "3"}}),
                             {0, 1},
                             "1 2;-1 5",
                             "5",
                             "0.6 -0.4;0.2 0.2"},
                      LUCase{"singularPivotBecomesTenDigitsBelowTheColumn",
                             matrixOf({{"1", "2"}, {"2", "4"}}),
                             {1, 1},
                             "2 4;0.5 1e-10",
                             "-2e-10",
                             "-2e10 1e10;1e10 -5000000000"},
                      LUCase{"zeroOneByOneInvertsToTheLargestPower", matrixOf({{"0"}}), {0}, "1e-99", "1e-99", "1e99"},
                      LUCase{"exchangeMatrixHasDeterminantMinusOne",
                             matrixOf({{"0", "1"}, {"1", "0"}}),
                             {1, 1},
                             "1 0;0 1",
                             "-1",
                             "0 1;1 0"},
                      LUCase{"reversalOfThree",
                             matrixOf({{"0", "0", "1"}, {"0", "1", "0"}, {"1", "0", "0"}}),
                             {2, 1, 2},
                             "1 0 0;0 1 0;0 0 1",
                             "-1",
                             "0 0 1;0 1 0;1 0 0"},
                      LUCase{"diagonal",
                             matrixOf({{"2", "0", "0"}, {"0", "4", "0"}, {"0", "0", "5"}}),
                             {0, 1, 2},
                             "2 0 0;0 4 0;0 0 5",
                             "40",
                             "0.5 0 0;0 0.25 0;0 0 0.2"},
                      LUCase{"allZeroColumnTakesTheSmallestNumber",
                             matrixOf({{"0", "1"}, {"0", "2"}}),
                             {0, 1},
                             "1e-99 1;0 2",
                             "2e-99",
                             "1e99 -5e98;0 0.5"}),
    [](const ::testing::TestParamInfo<LUCase>& info) { return std::string(info.param.name); });

TEST(Solution, SystemOfTwoAndTheStoredDecompositionGiveTheSameResult) {
    const Matrix a = matrixOf({{"2", "1"}, {"1", "3"}});
    const Matrix b = matrixOf({{"3"}, {"5"}});
    // Here l = 0.5 and u = 3 - 0.5 x 1 = 2.5. The forward step gives 5 - 0.5 x 3 = 3.5, and going
    // back gives 3.5 / 2.5 = 1.4 and (3 - 1.4) / 2 = 0.8, with nothing to round.
    const Decomposition lu = decompose(a);
    const Matrix x = solveWith(lu, b);
    EXPECT_EQ(elementsText(x), "0.8;1.4");
    EXPECT_FALSE(x.pivots.has_value());
    EXPECT_EQ(solveWith(decompose(decompositionRecord(lu)), b), x);
}

TEST(Solution, SeveralColumnsAreSolvedOneByOne) {
    // Every stored intermediate has ten digits: with l = 0.3333333333 and
    // u = 0.6666666668 the first column's forward step stores 1.333333334,
    // so the exact (1, 2) comes out 0.9999999987, 2.000000001.
    const Matrix a = matrixOf({{"1", "2"}, {"3", "4"}});
    // The second column (1, 0) becomes (0, 1) through the row exchange: 1 / 0.6666666668 rounds to
    // 1.5, and (0 - 4 x 1.5) / 3 = -2.
    const Matrix b = matrixOf({{"5", "1"}, {"11", "0"}});
    EXPECT_EQ(elementsText(solveWith(decompose(a), b)), "0.9999999987 -2;2.000000001 1.5");
}

TEST(Inverse, AFactorMultipliesEveryElement) {
    const Matrix a = matrixOf({{"1", "2"}, {"3", "4"}});
    // The plain inverse is -2 0.9999999999;1.5 -0.5, and 0.9999999999 x -2 = -1.9999999998 still
    // rounds to -2.
    EXPECT_EQ(elementsText(inverseWith(decompose(a), num("-2"))), "4 -2;-3 1");
    EXPECT_EQ(elementsText(inverseWith(decompose(a), num("0"))), "0 0;0 0");
}

TEST(Inverse, ThirdsRoundInTheLastDigit) {
    // [[4, 3], [6, 3]]^-1 = [[-0.5, 0.5], [1, -2/3]]. With l = 0.6666666667
    // stored, u(1, 1) = 0.9999999999 and the (1, 2) element sums
    // 0.1666666667 + 0.5 x 0.6666666667 = 0.50000000005, rounded up.
    const Matrix a = matrixOf({{"4", "3"}, {"6", "3"}});
    EXPECT_EQ(elementsText(inverseWith(decompose(a), DecimalFloat::one())), "-0.5 0.5000000001;1 -0.6666666667");
}

// The square of 9e99 lies above the largest number and 1e-60 x 1e-60 = 1e-120 below the smallest,
// so one clamps and the other becomes zero. The product comes back as a bare Matrix, which leaves
// no place for an overflow flag.
TEST(ExtendedPath, ProductsBeyondTheRangeClampWithoutAFlag) {
    const Matrix big = matrixOf({{"9e99"}});
    EXPECT_EQ(elementsText(product(big, big)), "9.999999999e99");
    EXPECT_EQ(elementsText(product(matrixOf({{"1e-60"}}), matrixOf({{"1e-60"}}))), "0");
}

TEST(DoubleDoublePath, OverflowIsReported) {
    // One element out of range sets the flag for the whole result, while the other, 1 x 10, is
    // computed as usual.
    const MatrixResult r = combineWithNumber(matrixOf({{"9e99", "1"}}), num("10"), ElementOperator::multiply);
    EXPECT_TRUE(r.overflow);
    EXPECT_EQ(elementsText(r.matrix), "9.999999999e99 10");
    EXPECT_FALSE(combineWithNumber(matrixOf({{"9e99"}}), num("1"), ElementOperator::multiply).overflow);
}

TEST(Elementwise, ResultHasTheOperandShapeAndNoLUForm) {
    Matrix y = matrixOf({{"1", "2"}, {"3", "4"}});
    // Setting pivots by hand marks y as LU form, which shows the difference between the two
    // operations: combining drops the mark, negation keeps it.
    y.pivots = std::vector<int>{1, 1};
    const MatrixResult r = combineNumberWith(num("10"), y, ElementOperator::subtract);
    EXPECT_EQ(elementsText(r.matrix), "9 8;7 6");
    EXPECT_FALSE(r.matrix.pivots.has_value());
    const Matrix n = negatedElements(y);
    EXPECT_EQ(elementsText(n), "-1 -2;-3 -4");
    EXPECT_EQ(n.pivots, y.pivots);
    // Compared as a number, because numberText prints a zero without looking at its sign.
    EXPECT_EQ(negatedElements(matrixOf({{"0"}})).elements[0], DecimalFloat::zero());
}

TEST(Products, ShapesOfTheThreeProducts) {
    const Matrix y = matrixOf({{"1", "2", "3"}, {"4", "5", "6"}});
    const Matrix x = matrixOf({{"1", "0"}, {"0", "1"}, {"1", "1"}});
    EXPECT_EQ(elementsText(product(y, x)), "4 5;10 11");
    // The first factor is transposed, so a 2 x 3 matrix and a column of two give three elements,
    // the first being 1 + 4 = 5.
    EXPECT_EQ(elementsText(transposedProduct(y, matrixOf({{"1"}, {"1"}}))), "5;7;9");
    // The first operand minus the product of the other two: 6 - 5 = 1 and 10 - 11 = -1.
    const MatrixResult r = residual(matrixOf({{"4", "6"}, {"10", "10"}}), y, x);
    EXPECT_EQ(elementsText(r.matrix), "0 1;0 -1");
    EXPECT_FALSE(r.overflow);
    EXPECT_EQ(product(Matrix{}, Matrix{}), Matrix{});
}

} // namespace
} // namespace vexor::test
