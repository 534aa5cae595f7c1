// The complex-matrix layouts and the transpose.
#include "matrix/Transforms.h"
#include "MatrixTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace vexor::test {
namespace {

struct TransformCase {
    const char* name;
    // Takes the matrix as stored, including any pivots.
    std::function<Matrix(const Matrix&)> transform;
    Matrix input;
    const char* output;
};

void PrintTo(const TransformCase& c, std::ostream* os) { *os << c.name; }

class Transforms : public ::testing::TestWithParam<TransformCase> {};

TEST_P(Transforms, RearrangeAndDropTheLUForm) {
    // A copy, since the parameter is const and the pivots are added to it below.
    TransformCase row = GetParam();
    // Square inputs of order two or more are given pivots so that dropping them is really tested;
    // a 2x2 input gets {1, 1}. Other shapes run without an LU form.
    if (row.input.rows >= 2 && row.input.rows == row.input.columns) {
        row.input.pivots = std::vector<int>(static_cast<std::size_t>(row.input.rows), row.input.rows - 1);
    }
    const Matrix out = row.transform(row.input);
    // Rows are separated by semicolons and elements by spaces, so the text checks the shape as
    // well as the order.
    EXPECT_EQ(elementsText(out), row.output);
    EXPECT_FALSE(out.pivots.has_value());
    EXPECT_TRUE(isWellFormed(out));
    // The elements are rearranged as they are stored: an LU form is not
    // undone first, so the same elements without one give the same result.
    Matrix plain = row.input;
    // Same elements without pivots: a transform that multiplied the factors out first would give a
    // different text here.
    plain.pivots.reset();
    EXPECT_EQ(elementsText(row.transform(plain)), elementsText(out));
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, Transforms,
    ::testing::Values(
        TransformCase{"partitionedToExpanded", partitionedToExpanded, matrixOf({{"1", "2"}, {"3", "4"}}),
                      "1 2 -3 -4;3 4 1 2"},
        TransformCase{"partitionedToExpandedZeroStaysPositive", partitionedToExpanded, matrixOf({{"5"}, {"0"}}),
                      "5 0;0 5"},
        TransformCase{"partitionedFourRows", partitionedToExpanded, matrixOf({{"1"}, {"2"}, {"3"}, {"4"}}),
                      "1 -3;2 -4;3 1;4 2"},
        TransformCase{"expandedToPartitioned", expandedToPartitioned,
                      matrixOf({{"1", "2", "-3", "-4"}, {"3", "4", "1", "2"}}), "1 2;3 4"},
        TransformCase{"complexToPartitioned", complexToPartitioned,
                      matrixOf({{"1", "10", "2", "20"}, {"3", "30", "4", "40"}}), "1 2;3 4;10 20;30 40"},
        TransformCase{"partitionedToComplex", partitionedToComplex,
                      matrixOf({{"1", "2"}, {"3", "4"}, {"10", "20"}, {"30", "40"}}), "1 10 2 20;3 30 4 40"},
        TransformCase{"transposeOfTwoByThree", transposed, matrixOf({{"1", "2", "3"}, {"4", "5", "6"}}), "1 4;2 5;3 6"},
        TransformCase{"transposeOfSquare", transposed, matrixOf({{"1", "2"}, {"3", "4"}}), "1 3;2 4"},
        TransformCase{"emptyStaysEmpty", transposed, Matrix{}, ""},
        TransformCase{"emptyExpandsToEmpty", partitionedToExpanded, Matrix{}, ""}),
    [](const ::testing::TestParamInfo<TransformCase>& info) { return std::string(info.param.name); });

TEST(TransformRoundTrips, EachLayoutComesBack) {
    // The row count must be even, as the upper half holds the real parts and the lower half the
    // imaginary ones. Four rows by three columns also keeps the matrix from being square, so
    // mixed-up dimensions show.
    const Matrix partitioned =
        matrixOf({{"1", "-2", "3"}, {"4.5", "0", "-6"}, {"7", "8", "9"}, {"1e-5", "2e50", "-3"}});
    // Passes through a 4x6 matrix. Exact equality is fair because elements are moved or change
    // sign and are never rounded.
    EXPECT_EQ(expandedToPartitioned(partitionedToExpanded(partitioned)), partitioned);
    // The layout between is 2x6, with each real part beside its imaginary part.
    EXPECT_EQ(complexToPartitioned(partitionedToComplex(partitioned)), partitioned);
    EXPECT_EQ(transposed(transposed(partitioned)), partitioned);
}

} // namespace
} // namespace vexor::test
