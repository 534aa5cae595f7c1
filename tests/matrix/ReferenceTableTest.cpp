// The matrix algorithms against the committed reference table: exact
// ten-digit results for the double-double path, toleranced float64 and exact
// decimal references for the thirteen-digit path.
#include "MatrixTestSupport.h"
#include "matrix/Decomposition.h"
#include "matrix/Elementwise.h"
#include "matrix/Norms.h"
#include "matrix/Products.h"
#include "numbers/DD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexor::test {
namespace {

struct Row {
    // Also serves as the test name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string id;
    std::string operation;
    // Plain numbers are stored as 1 x 1 matrices, so that every operand is read the same way.
    std::vector<Matrix> operands;
    bool exact = true;
    double tolerance = 0;
    Matrix expected; // exact rows
    int rows = 0;    // approx rows
    int columns = 0;
    // Row by row, in the same order as Matrix::elements.
    std::vector<double> reference;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.id; }

// Expects the row count, the column count and then rows x columns numbers in table form, separated
// by blanks.
Matrix readMatrix(std::istringstream& in) {
    Matrix m;
    in >> m.rows >> m.columns;
    std::string e;
    for (int k = 0; k < m.rows * m.columns; ++k) {
        in >> e;
        m.elements.push_back(tableNumber(e));
    }
    return m;
}

// Splits only at a bar with a blank on both sides and skips all three characters, so the parts
// carry no blanks from the separator. A line without a bar comes back as one part.
std::vector<std::string> sections(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar = line.find(" | "); bar != std::string::npos; bar = line.find(" | ", start)) {
        parts.push_back(line.substr(start, bar - start));
        start = bar + 3;
    }
    parts.push_back(line.substr(start));
    return parts;
}

std::vector<Row> loadTable() {
    std::ifstream file(std::string(VEXOR_TEST_DATA_DIR) + "/matrix_ops.txt");
    // Throws while the tests are being registered, so a missing table can't pass as a table
    // without rows.
    if (!file) throw std::runtime_error("matrix_ops.txt is missing");
    std::vector<Row> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> parts = sections(line);
        Row row;
        std::istringstream head(parts.front());
        head >> row.id >> row.operation;
        // The first section holds the id and operation and the last the expected result; those
        // between are the operands, from one to three depending on the operation.
        for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
            std::istringstream in(parts[k]);
            row.operands.push_back(readMatrix(in));
        }
        std::istringstream expected(parts.back());
        std::string kind;
        expected >> kind;
        // Exact rows go on with a matrix in table form; any other kind is read as a tolerance, a
        // shape and plain doubles.
        row.exact = kind == "exact";
        if (row.exact) {
            row.expected = readMatrix(expected);
        } else {
            expected >> row.tolerance >> row.rows >> row.columns;
            // Reads to the end of the line without checking the count, which the test later
            // compares with the number of computed elements.
            double v = 0;
            while (expected >> v) row.reference.push_back(v);
        }
        rows.push_back(row);
    }
    return rows;
}

Matrix oneByOne(const DecimalFloat& x) {
    Matrix m;
    m.rows = 1;
    m.columns = 1;
    m.elements = {x};
    return m;
}

// The operation of a row on its operands.
Matrix compute(const Row& row) {
    const std::vector<Matrix>& o = row.operands;
    const std::string& op = row.operation;
    if (op == "add") return combineMatrices(o[0], o[1], ElementOperator::add).matrix;
    if (op == "subtract") return combineMatrices(o[0], o[1], ElementOperator::subtract).matrix;
    if (op == "multiplyNumber") return combineWithNumber(o[0], o[1].elements[0], ElementOperator::multiply).matrix;
    if (op == "divideNumber") return combineWithNumber(o[0], o[1].elements[0], ElementOperator::divide).matrix;
    // The number is the left operand here, so it comes from o[0] and the matrix from o[1].
    if (op == "numberSubtract") return combineNumberWith(o[0].elements[0], o[1], ElementOperator::subtract).matrix;
    if (op == "rowNorm") return oneByOne(rowNorm(o[0]).value);
    if (op == "frobenius") return oneByOne(frobeniusNorm(o[0]).value);
    if (op == "product") return product(o[0], o[1]);
    if (op == "transposedProduct") return transposedProduct(o[0], o[1]);
    if (op == "residual") return residual(o[0], o[1], o[2]).matrix;
    // Determinant, inverses and solution all decompose o[0] first, so these rows cover the
    // factoring as well.
    if (op == "determinant") return oneByOne(determinantOf(decompose(o[0])));
    if (op == "inverse") return inverseWith(decompose(o[0]), DecimalFloat::one());
    if (op == "scaledInverse") return inverseWith(decompose(o[0]), o[1].elements[0]);
    if (op == "solve") return solveWith(decompose(o[0]), o[1]);
    throw std::invalid_argument("unknown operation " + op);
}

class ReferenceTable : public ::testing::TestWithParam<Row> {};

TEST_P(ReferenceTable, MatchesTheReference) {
    const Row& row = GetParam();
    // The copy shows that no operation changes its operands.
    const std::vector<Matrix> before = row.operands;
    const Matrix got = compute(row);
    EXPECT_EQ(row.operands, before);
    // Results are ordinary matrices, even those computed through a decomposition.
    EXPECT_FALSE(got.pivots.has_value());
    if (row.exact) {
        EXPECT_EQ(got.rows, row.expected.rows);
        EXPECT_EQ(got.columns, row.expected.columns);
        // The text comparison gives a readable failure; the one after it also covers what the text
        // leaves out.
        EXPECT_EQ(elementsText(got), elementsText(row.expected));
        EXPECT_EQ(got, row.expected);
        return;
    }
    ASSERT_EQ(got.rows, row.rows);
    ASSERT_EQ(got.columns, row.columns);
    // The loop indexes both vectors by the same k, so a different length has to end the test here.
    ASSERT_EQ(got.elements.size(), row.reference.size());
    for (std::size_t k = 0; k < row.reference.size(); ++k) {
        // The high part is the number to double precision, enough beside a float64 reference.
        const double value = DecimalFloat::toDD(got.elements[k]).hi;
        // The tolerance is absolute and is shared by all elements of the row.
        EXPECT_NEAR(value, row.reference[k], row.tolerance) << "element " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Matrices, ReferenceTable, ::testing::ValuesIn(loadTable()),
                         [](const ::testing::TestParamInfo<Row>& info) { return info.param.id; });

} // namespace
} // namespace vexor::test
