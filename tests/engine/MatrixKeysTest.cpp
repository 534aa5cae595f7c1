// The matrices from the keyboard and in programs: DIM and RCL DIM with the
// memory pool, whole-matrix store and recall, the result matrix, elements by
// row and column, MATRIX 0-9, matrix arithmetic through the arithmetic keys,
// 1/x, CHS, Py,x and Cy,x of a descriptor, the result-descriptor display
// while a key is held, and every error these raise.
#include "EngineTestSupport.h"
#include "ProgramTestSupport.h"
#include "ScenarioTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace vexor::test {
namespace {

// Key names of the letter keys A-E (matrix operands).
// A sqrt, B ex, C tenx, D yx, E inv.

Matrix filled(int rows, int columns, std::initializer_list<const char*> values) {
    // The elements go in row by row, so 1, 2, 3, 4 in a 2 x 2 matrix reads "1 2;3 4". The count is
    // not checked against the dimensions: a caller that passes fewer values has to fill up
    // `elements` itself.
    Matrix m;
    m.rows = rows;
    m.columns = columns;
    for (const char* v : values) m.elements.push_back(decimal(v));
    return m;
}

// Prepares matrix k (0-4 for A-E).
Prepare withMatrix(int k, int rows, int columns, std::initializer_list<const char*> values) {
    // The matrix is built once and captured by value. Running the step replaces the whole matrix,
    // LU mark included, so anything set on that matrix by hand has to come after it.
    const Matrix m = filled(rows, columns, values);
    return [k, m](Calculator& c) { c.matrices[static_cast<std::size_t>(k)] = m; };
}

// Steps run in list order, so a later step overrides an earlier one that touches the same field.
// The list is captured by value, which lets callers pass temporaries.
Prepare all(std::vector<Prepare> steps) {
    return [steps](Calculator& c) {
        for (const Prepare& p : steps) p(c);
    };
}

Prepare resultIs(int k) {
    return [k](Calculator& c) { c.resultMatrix = k; };
}

// Matrix k holds `text` ("1 2;3 4"), with or without its LU mark.
Check matrixIs(int k, const char* text, bool decomposed = false) {
    // Only the pointer `text` is captured, so it must outlive the check, as string literals do.
    // Since `decomposed` defaults to false, a check that leaves it out still demands that the
    // matrix has no LU mark.
    return [k, text, decomposed](const Calculator& c) {
        const Matrix& m = c.matrices[static_cast<std::size_t>(k)];
        EXPECT_EQ(elementsText(m), text) << "matrix " << static_cast<char>('A' + k);
        EXPECT_EQ(m.pivots.has_value(), decomposed) << "LU mark of " << static_cast<char>('A' + k);
        EXPECT_TRUE(isWellFormed(m));
    };
}

// The checks use EXPECT rather than ASSERT, so one that fails does not keep the later ones from
// reporting.
Check checks(std::vector<Check> list) {
    return [list](const Calculator& c) {
        for (const Check& check : list) check(c);
    };
}

// The element count is compared as well, because a DIM that changed only `rows` and `columns`
// would leave a matrix whose elements no longer match its shape.
Check dimensionsAre(int k, int rows, int columns) {
    return [k, rows, columns](const Calculator& c) {
        const Matrix& m = c.matrices[static_cast<std::size_t>(k)];
        EXPECT_EQ(m.rows, rows);
        EXPECT_EQ(m.columns, columns);
        EXPECT_EQ(m.elements.size(), static_cast<std::size_t>(rows * columns));
    };
}

Check resultMatrixIs(int k) {
    return [k](const Calculator& c) { EXPECT_EQ(c.resultMatrix, k); };
}

// The system is 2x + y = 3 and x + 3y = 5, solved by x = 0.8 and y = 1.4, with C as the result
// matrix. A needs no row exchange, so its LU form is easy to follow: the factor is 1 / 2 = 0.5 and
// the second pivot is 3 - 0.5 * 1 = 2.5.
const Prepare kSystem = all({withMatrix(0, 2, 2, {"2", "1", "1", "3"}), withMatrix(1, 2, 1, {"3", "5"}), resultIs(2)});
const Prepare kOneToSix = withMatrix(0, 2, 3, {"1", "2", "3", "4", "5", "6"});
// The larger first-column element is in the second row, so decomposing this matrix exchanges the
// rows. The LU form therefore starts with 3 4, and the determinant's sign has to be turned for the
// exchange.
const Prepare kSquare = all({withMatrix(0, 2, 2, {"1", "2", "3", "4"}), resultIs(2)});

// Each row gives a name, the keys, the expected stack, then optionally a check and a preparation.
// Rows that are about a matrix rather than the stack leave the stack text empty.
class MatrixStorage : public ::testing::TestWithParam<Scenario> {};
// Element access by row and column uses up Y and X. After 8, 7, 2, 3 the store puts 7 into row 2,
// column 3, and the stack drops twice with T repeated, giving 7 8 8 8. The recall drops the same
// two numbers and then lifts the element in, giving 6 7 8 8.
TEST_P(MatrixStorage, Stack) { runScenario(GetParam()); }
// DIM takes the rows from Y and the columns from X, dropping sign and fraction: -2.9 and -1 give 2
// x 1. The elements keep their sequence, not their positions, so 1 to 6 in 2 x 3 become "1 2;3 4;5
// 6" in 3 x 2. Shrinking to 1 x 4 loses 5 and 6 for good, and growing back fills with zeros.
INSTANTIATE_TEST_SUITE_P(
    Keys, MatrixStorage,
    ::testing::Values(
        Scenario{"DimLeavesTheStack", "d2 enter d3 shiftF sin sqrt", "3 2 0 0 | 0",
                 checks({dimensionsAre(0, 2, 3), matrixIs(0, "0 0 0;0 0 0")})},
        Scenario{"RecallDimensions", "d2 enter d3 shiftF sin sqrt rcl sin sqrt", "3 2 3 2 | 0"},
        Scenario{"RecallDimensionsOfEmpty", "d7 rcl sin ex", "0 0 7 0 | 0"},
        Scenario{"RedimensionKeepsTheSequence", "d3 enter d2 shiftF sin sqrt", "", matrixIs(0, "1 2;3 4;5 6"),
                 kOneToSix},
        Scenario{"RedimensionShorter", "d1 enter d4 shiftF sin sqrt", "", matrixIs(0, "1 2 3 4"), kOneToSix},
        Scenario{"RedimensionShorterAndBack", "d1 enter d4 shiftF sin sqrt d2 enter d3 shiftF sin sqrt", "",
                 matrixIs(0, "1 2 3;4 0 0"), kOneToSix},
        Scenario{"DimensionsAreMagnitudes", "d2 dot d9 chs enter d1 chs shiftF sin sqrt", "",
                 dimensionsAre(0, 2, 1)},
        Scenario{"ZeroDimensionEmpties", "d0 enter d5 shiftF sin sqrt", "",
                 checks({dimensionsAre(0, 0, 0), [](const Calculator& c) { EXPECT_EQ(freeRegisters(c), 46); }}),
                 kOneToSix},
        Scenario{"DimThroughI", "d1 enter d2 shiftF sin tan", "", dimensionsAre(3, 1, 2),
                 [](Calculator& c) { c.indexRegister = Value::descriptor(3); }},
        Scenario{"DimRemovesTheLUMark", "d2 enter shiftF sin sqrt", "", matrixIs(0, "1 2;3 4"),
                 [](Calculator& c) {
                     // This has to run before the mark is set, since it replaces matrix A as a
                     // whole.
                     kSquare(c);
                     // The mark is put on by hand, and the elements are not a real decomposition.
                     // DIM to the same 2 x 2 size must leave them alone and still remove the mark.
                     c.matrices[0].pivots = std::vector<int>{1, 1};
                 }},
        Scenario{"RecallMatrixLifts", "d4 rcl chs ex", "B 4 0 0 | 0"},
        Scenario{"StoreMatrixCopiesWithLUForm", "rcl chs sqrt sto chs ex", "A 0 0 0 | 0",
                 [](const Calculator& c) { EXPECT_EQ(c.matrices[1], c.matrices[0]); },
                 [](Calculator& c) {
                     kSquare(c);
                     c.matrices[0].pivots = std::vector<int>{1, 1};
                 }},
        Scenario{"StoreMatrixOntoItselfDoesNothing", "rcl chs sqrt sto chs sqrt", "", matrixIs(0, "1 2;3 4"), kSquare},
        Scenario{"StoreNumberFillsAndDropsLUMark", "d7 sto chs sqrt", "7 0 0 0 | 0", matrixIs(0, "7 7;7 7"),
                 [](Calculator& c) {
                     kSquare(c);
                     // Storing a number overwrites every element, so nothing of a decomposition is
                     // left and the mark has to go. `matrixIs` checks this through its default.
                     c.matrices[0].pivots = std::vector<int>{1, 1};
                 }},
        Scenario{"ResultKey", "shiftF eex yx rcl eex", "D 0 0 0 | 0", resultMatrixIs(3)},
        Scenario{"StoreResult", "rcl chs inv sto eex", "E 0 0 0 | 0", resultMatrixIs(4)},
        Scenario{"StoreElementByRowAndColumn", "d8 enter d7 enter d2 enter d3 sto shiftG sqrt", "7 8 8 8 | 0",
                 matrixIs(0, "1 2 3;4 5 7"), kOneToSix},
        Scenario{"RecallElementByRowAndColumn", "d8 enter d7 enter d2 enter d3 rcl shiftG sqrt", "6 7 8 8 | 0",
                 nullptr, kOneToSix},
        Scenario{"NegativeRowCountsByMagnitude", "d1 chs enter d2 rcl shiftG sqrt", "2 0 0 0 | 0", nullptr,
                 kOneToSix},
        Scenario{"ElementOfTheMatrixInI", "d2 enter d1 rcl shiftG cos", "4 0 0 0 | 0", nullptr,
                 [](Calculator& c) {
                     kOneToSix(c);
                     c.indexRegister = Value::descriptor(0);
                 }},
        Scenario{"StoreElementKeepsLUMark", "d9 enter d1 enter d1 sto shiftG sqrt", "", matrixIs(0, "9 2;3 4", true),
                 [](Calculator& c) {
                     kSquare(c);
                     // Unlike a number stored into the whole matrix, a store into one element
                     // keeps the mark, so a decomposed matrix can be edited element by element.
                     c.matrices[0].pivots = std::vector<int>{1, 1};
                 }},
        Scenario{"MatrixZeroEmptiesAll", "shiftF chs d0", "",
                 checks({dimensionsAre(0, 0, 0), dimensionsAre(1, 0, 0), resultMatrixIs(2),
                         [](const Calculator& c) { EXPECT_EQ(valueText(c.registers[0]), "5"); }}),
                 all({kOneToSix, withMatrix(1, 1, 1, {"3"}), resultIs(2),
                      [](Calculator& c) { c.registers[0] = Value(whole(5)); }})},
        Scenario{"MatrixOneSetsRowAndColumn", "shiftF chs d1", "",
                 [](const Calculator& c) {
                     // R0 holds the row and R1 the column for element access without the stack, so
                     // MATRIX 1 points at the first element.
                     EXPECT_EQ(valueText(c.registers[0]), "1");
                     EXPECT_EQ(valueText(c.registers[1]), "1");
                 }}),
    scenarioName);

// Operand order matters in these rows: Y is the left operand and X the right one, and X ends up in
// LASTX. For a division by a matrix, X is the divisor, so B is recalled before A to solve A x = B.
class MatrixArithmetic : public ::testing::TestWithParam<Scenario> {};
// The second solve starts from A already holding "2 1;0.5 2.5" with its mark. Taken as a plain
// matrix, that would give a first unknown of about 0.56, so the repeated 0.8 shows that the stored
// decomposition is used as such.
TEST_P(MatrixArithmetic, Stack) { runScenario(GetParam()); }
// The singular matrix "1 2;2 4" exchanges its rows and leaves 2 - 0.5 * 4 = 0 as the second pivot.
// The expected elements fit a pivot of 1e-10 in its place: 1 / 1e-10 = 1e10 below, and (0 - 4 *
// 1e10) / 2 = -2e10 above it. No error is raised. The 0.9999999999 in the regular inverse comes
// from rounding to ten digits along the way.
INSTANTIATE_TEST_SUITE_P(
    Keys, MatrixArithmetic,
    ::testing::Values(
        Scenario{"SolveSystem", "d9 rcl chs ex rcl chs sqrt divide", "C 9 0 0 | A",
                 checks({matrixIs(2, "0.8;1.4"), matrixIs(0, "2 1;0.5 2.5", true)}), kSystem},
        Scenario{"SolveAgainWithTheStoredDecomposition",
                 "rcl chs ex rcl chs sqrt divide rcl chs ex rcl chs sqrt divide", "C C 0 0 | A",
                 checks({matrixIs(2, "0.8;1.4"), matrixIs(0, "2 1;0.5 2.5", true)}), kSystem},
        Scenario{"SumIntoAnOperand", "rcl chs sqrt rcl chs sqrt add", "A 0 0 0 | A", matrixIs(0, "2 4;6 8"),
                 all({kSquare, resultIs(0)})},
        Scenario{"Difference", "rcl chs sqrt rcl chs ex subtract", "C 0 0 0 | B", matrixIs(2, "0 1;2 3"),
                 all({kSquare, withMatrix(1, 2, 2, {"1", "1", "1", "1"})})},
        Scenario{"Product", "rcl chs sqrt rcl chs ex multiply", "C 0 0 0 | B", matrixIs(2, "13;29"),
                 all({kSquare, withMatrix(1, 2, 1, {"3", "5"})})},
        Scenario{"MatrixTimesNumber", "rcl chs sqrt d2 multiply", "C 0 0 0 | 2", matrixIs(2, "2 4;6 8"), kSquare},
        Scenario{"MatrixDividedByNumber", "rcl chs sqrt d4 divide", "C 0 0 0 | 4", matrixIs(2, "0.25 0.5;0.75 1"),
                 kSquare},
        Scenario{"NumberMinusMatrix", "d1 d0 rcl chs sqrt subtract", "C 0 0 0 | A", matrixIs(2, "9 8;7 6"), kSquare},
        Scenario{"NumberDividedByMatrix", "d2 rcl chs sqrt divide", "C 0 0 0 | A",
                 checks({matrixIs(2, "-4 2;3 -1"), matrixIs(0, "1 2;3 4")}), kSquare},
        Scenario{"ResultMayGrow", "rcl chs sqrt d1 add", "", matrixIs(2, "2 3;4 5"), kSquare},
        Scenario{"ImaginaryStackDrops", "rcl chs sqrt d2 multiply", "C 0 0 0 | 2",
                 [](const Calculator& c) { EXPECT_TRUE(c.xi.isZero() && c.yi.isZero()); }, kSquare},
        Scenario{"Inverse", "rcl chs sqrt inv", "C 0 0 0 | A",
                 checks({matrixIs(2, "-2 0.9999999999;1.5 -0.5"), matrixIs(0, "1 2;3 4")}), kSquare},
        Scenario{"InverseOfZeroIsHuge", "rcl chs sqrt inv", "C 0 0 0 | A", matrixIs(2, "1e99"),
                 all({withMatrix(0, 1, 1, {"0"}), resultIs(2)})},
        Scenario{"InverseOfSingularHasLargeElements", "rcl chs sqrt inv", "",
                 matrixIs(2, "-2e10 1e10;1e10 -5000000000"),
                 all({withMatrix(0, 2, 2, {"1", "2", "2", "4"}), resultIs(2)})},
        Scenario{"ChangeSignInPlace", "rcl chs sqrt chs", "A 0 0 0 | 0", matrixIs(0, "-1 -2;-3 -4"), kSquare},
        Scenario{"ComplexToPartitioned", "rcl chs sqrt shiftF add", "A 0 0 0 | 0", matrixIs(0, "1;3;2;4"), kSquare},
        Scenario{"PartitionedToComplex", "rcl chs sqrt shiftG add", "A 0 0 0 | 0", matrixIs(0, "1 3;2 4"),
                 withMatrix(0, 4, 1, {"1", "2", "3", "4"})}),
    scenarioName);

// With A as "1 2;3 4" and B as "3;5", MATRIX 5 multiplies by the transpose of A: 1 * 3 + 3 * 5 =
// 18 and 2 * 3 + 4 * 5 = 26. MATRIX 6 subtracts the product "13;29" from what the result matrix
// already holds, "13;30", and leaves "0;1". C must therefore have the right shape beforehand.
class MatrixFunctions : public ::testing::TestWithParam<Scenario> {};
// MATRIX 2 reads the upper half of the rows as the real part and the lower half as the imaginary
// part, and doubles the columns: "1 2;3 4" becomes "1 2 -3 -4;3 4 1 2". MATRIX 3 goes back by
// keeping the left half of the columns.
TEST_P(MatrixFunctions, Stack) { runScenario(GetParam()); }
// The row norm is the largest sum of magnitudes in a row, here 3 + 4 = 7, and the Frobenius norm
// is the square root of 1 + 4 + 9 + 16 = 30. The determinant leaves the decomposition in the
// result matrix: 3 * 0.6666666668 rounds to 2, and the row exchange makes it -2. With A as the
// result matrix, A itself is overwritten.
INSTANTIATE_TEST_SUITE_P(
    Keys, MatrixFunctions,
    ::testing::Values(
        Scenario{"ToExpanded", "rcl chs sqrt shiftF chs d2", "A 0 0 0 | 0", matrixIs(0, "1 2 -3 -4;3 4 1 2"), kSquare},
        Scenario{"ToPartitioned", "rcl chs sqrt shiftF chs d3", "A 0 0 0 | 0", matrixIs(0, "1;3"), kSquare},
        Scenario{"Transpose", "rcl chs sqrt shiftF chs d4", "A 0 0 0 | 0", matrixIs(0, "1 4;2 5;3 6"), kOneToSix},
        Scenario{"TransposedProduct", "rcl chs sqrt rcl chs ex shiftF chs d5", "C 0 0 0 | B", matrixIs(2, "18;26"),
                 all({kSquare, withMatrix(1, 2, 1, {"3", "5"})})},
        Scenario{"Residual", "rcl chs sqrt rcl chs ex shiftF chs d6", "C 0 0 0 | B", matrixIs(2, "0;1"),
                 all({kSquare, withMatrix(1, 2, 1, {"3", "5"}), withMatrix(2, 2, 1, {"13", "30"})})},
        Scenario{"RowNorm", "rcl chs sqrt shiftF chs d7", "7 0 0 0 | A", nullptr, kSquare},
        Scenario{"FrobeniusNorm", "rcl chs sqrt shiftF chs d8", "5.477225575 0 0 0 | A", nullptr, kSquare},
        Scenario{"NormOfANumberOnlySetsLastX", "d5 shiftF chs d7", "5 0 0 0 | 5"},
        Scenario{"Determinant", "rcl chs sqrt shiftF chs d9", "-2 0 0 0 | A",
                 checks({matrixIs(2, "3 4;0.3333333333 0.6666666668", true), matrixIs(0, "1 2;3 4")}), kSquare},
        Scenario{"DeterminantOfSingular", "rcl chs sqrt shiftF chs d9", "-2e-10 0 0 0 | A", nullptr,
                 all({withMatrix(0, 2, 2, {"1", "2", "2", "4"}), resultIs(2)})},
        Scenario{"DeterminantInPlace", "rcl chs sqrt shiftF chs d9", "-2 0 0 0 | A",
                 matrixIs(0, "3 4;0.3333333333 0.6666666668", true), all({kSquare, resultIs(0)})}),
    scenarioName);

// The first key string sets the scene, and the second raises the error whose number follows. They
// are kept apart so that the state just before the failing keys can be compared with the state
// after them.
class MatrixErrors : public ::testing::TestWithParam<ErrorScenario> {};
// In these rows 1 means a descriptor where a number is needed, 3 a row, column or register that
// does not exist, 10 too few registers, and 11 an unsuitable shape or a descriptor that is
// lacking. Only the division by the number 0 gives error 0.
TEST_P(MatrixErrors, NothingChanges) { runErrorScenario(GetParam()); }
// Size is checked in two ways: 65 x 1 is above the limit of 64, while 8 x 8 is exactly 64 but more
// than the 46 registers free at the start. A sum may go into one of its operands, but a product, a
// transposed product or a solution written over its divisor is error 11.
INSTANTIATE_TEST_SUITE_P(
    Keys, MatrixErrors,
    ::testing::Values(ErrorScenario{"DimDescriptorInY", "rcl chs ex d2", "shiftF sin sqrt", 1},
                      ErrorScenario{"DimDescriptorInX", "d2 rcl chs ex", "shiftF sin sqrt", 1},
                      ErrorScenario{"DimAbove64", "d6 d5 enter d1", "shiftF sin sqrt", 10},
                      ErrorScenario{"DimBeyondFreeRegisters", "d8 enter d8", "shiftF sin sqrt", 10},
                      ErrorScenario{"DimTooLargeToConvert", "eex d5 d0 enter d1", "shiftF sin sqrt", 10},
                      ErrorScenario{"DimIndexWithoutDescriptor", "d2 enter", "shiftF sin tan", 11},
                      ErrorScenario{"RecallDimIndexWithoutDescriptor", "", "rcl sin tan", 11},
                      ErrorScenario{"StoreResultWithNumber", "d1", "sto eex", 11},
                      ErrorScenario{"CopyBeyondFreeRegisters", "rcl chs sqrt", "sto chs ex", 10,
                                    [](Calculator& c) {
                                        // Without this the copy would succeed: 46 free registers
                                        // less the 16 of A leave 30, and the copy needs 16. More
                                        // data registers leave fewer for matrix elements.
                                        c.dataRegisters = 40;
                                        c.matrices[0] = filled(4, 4,
                                                               {"1", "2", "3", "4", "5", "6", "7", "8", "9", "1", "2",
                                                                "3", "4", "5", "6", "7"});
                                    }},
                      ErrorScenario{"ElementRowOutOfRange", "d3 enter d1", "rcl shiftG sqrt", 3, kOneToSix},
                      ErrorScenario{"ElementColumnZero", "d1 enter d0", "rcl shiftG sqrt", 3, kOneToSix},
                      ErrorScenario{"ElementOfEmptyMatrix", "d1 enter d1", "rcl shiftG ex", 3},
                      ErrorScenario{"ElementDescriptorAsRow", "rcl chs sqrt d1", "rcl shiftG sqrt", 1, kOneToSix},
                      ErrorScenario{"StoreDescriptorAsElement", "rcl chs ex d1 enter d1", "sto shiftG sqrt", 1,
                                    kOneToSix},
                      ErrorScenario{"ElementWithoutDescriptorInI", "d1 enter d1", "rcl shiftG cos", 11, kOneToSix},
                      ErrorScenario{"RowRegisterNegative", "", "rcl sqrt", 3,
                                    [](Calculator& c) {
                                        kOneToSix(c);
                                        // A negative row in R0 is an error, although a negative
                                        // row on the stack counts by its magnitude in
                                        // NegativeRowCountsByMagnitude.
                                        c.registers[0] = Value(whole(-1));
                                        c.registers[1] = Value(whole(1));
                                    }},
                      ErrorScenario{"MatrixOneWithoutColumnRegister", "", "shiftF chs d1", 3,
                                    [](Calculator& c) { c.dataRegisters = 0; }},
                      ErrorScenario{"SumOfDifferentShapes", "rcl chs sqrt rcl chs ex", "add", 11,
                                    all({kOneToSix, withMatrix(1, 3, 2, {"1", "2", "3", "4", "5", "6"}), resultIs(2)})},
                      ErrorScenario{"ProductIntoAnOperand", "rcl chs sqrt rcl chs sqrt", "multiply", 11,
                                    all({kSquare, resultIs(0)})},
                      ErrorScenario{"ProductOfMismatchedShapes", "rcl chs sqrt rcl chs sqrt", "multiply", 11,
                                    all({kOneToSix, resultIs(2)})},
                      ErrorScenario{"ProductBeyondFreeRegisters", "rcl chs sqrt rcl chs ex", "multiply", 10,
                                    [](Calculator& c) {
                                        // The operands hold only 12 elements between them, but a 6
                                        // x 1 matrix times a 1 x 6 matrix is 6 x 6 and needs 36
                                        // registers.
                                        c.matrices[0] = filled(6, 1, {"1", "2", "3", "4", "5", "6"});
                                        c.matrices[1] = filled(1, 6, {"1", "2", "3", "4", "5", "6"});
                                        c.resultMatrix = 2;
                                        c.dataRegisters = 40;
                                    }},
                      ErrorScenario{"MatrixDividedByZero", "rcl chs sqrt d0", "divide", 0, kSquare},
                      ErrorScenario{"SolveWithNonSquare", "rcl chs ex rcl chs sqrt", "divide", 11,
                                    all({kOneToSix, withMatrix(1, 2, 1, {"1", "2"}), resultIs(2)})},
                      ErrorScenario{"SolveWithWrongRowCount", "rcl chs ex rcl chs sqrt", "divide", 11,
                                    all({kSquare, withMatrix(1, 3, 1, {"1", "2", "3"})})},
                      ErrorScenario{"SolveIntoTheDivisor", "rcl chs ex rcl chs sqrt", "divide", 11,
                                    all({kSquare, withMatrix(1, 2, 1, {"1", "2"}), resultIs(0)})},
                      ErrorScenario{"NumberDividedByNonSquare", "d1 rcl chs sqrt", "divide", 11, kOneToSix},
                      ErrorScenario{"InverseOfNonSquare", "rcl chs sqrt", "inv", 11, kOneToSix},
                      ErrorScenario{"ExpandedNeedsEvenRows", "rcl chs sqrt", "shiftF chs d2", 11,
                                    withMatrix(0, 3, 2, {"1", "2", "3", "4", "5", "6"})},
                      ErrorScenario{"ExpandedBeyondFreeRegisters", "rcl chs sqrt", "shiftF chs d2", 10,
                                    [](Calculator& c) {
                                        kSquare(c);
                                        // The expanded form of a 2 x 2 matrix is 2 x 4, so it
                                        // needs four registers more than A already has, and this
                                        // setting leaves too few.
                                        c.dataRegisters = 61;
                                    }},
                      ErrorScenario{"PartitionedNeedsEvenColumns", "rcl chs sqrt", "shiftF chs d3", 11, kOneToSix},
                      ErrorScenario{"ComplexNeedsEvenColumns", "rcl chs sqrt", "shiftF add", 11, kOneToSix},
                      ErrorScenario{"PartitionedToComplexNeedsEvenRows", "rcl chs sqrt", "shiftG add", 11,
                                    withMatrix(0, 3, 1, {"1", "2", "3"})},
                      ErrorScenario{"TransposeNeedsADescriptor", "d1", "shiftF chs d4", 11},
                      ErrorScenario{"TransposedProductNeedsTwoDescriptors", "d1 rcl chs sqrt", "shiftF chs d5", 11,
                                    kSquare},
                      ErrorScenario{"TransposedProductIntoAnOperand", "rcl chs sqrt rcl chs sqrt", "shiftF chs d5", 11,
                                    all({kSquare, resultIs(0)})},
                      ErrorScenario{"ResidualWithAWrongResultShape", "rcl chs sqrt rcl chs sqrt", "shiftF chs d6", 11,
                                    all({kSquare, withMatrix(2, 1, 1, {"1"})})},
                      ErrorScenario{"DeterminantOfNonSquare", "rcl chs sqrt", "shiftF chs d9", 11, kOneToSix},
                      ErrorScenario{"DeterminantNeedsADescriptor", "d1", "shiftF chs d9", 11}),
    errorScenarioName);

// The two divisions by a 1 x 1 zero matrix write the result, then fail.
TEST(DivisionByZeroMatrix, ResultIsWrittenThenErrorZero) {
    struct Row {
        const char* name;
        const char* keys;
        const char* result;
    };
    // The result keeps the dividend 5 when a matrix is divided, and becomes 0 when a number is.
    // The reciprocal of the same zero matrix behaves differently: it gives 1e99 and no error.
    const Row rows[] = {
        {"MatrixByZeroMatrix", "rcl chs ex rcl chs sqrt divide", "5"},
        {"NumberByZeroMatrix", "d5 rcl chs sqrt divide", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c;
        c.matrices[0] = filled(1, 1, {"0"});
        c.matrices[1] = filled(1, 1, {"5"});
        c.resultMatrix = 2;
        c = afterKeys(row.keys, c);
        ASSERT_TRUE(c.error.has_value());
        EXPECT_EQ(errorNumber(c.error), 0);
        matrixIs(2, row.result)(c);
        // X still shows the divisor: C has been written, but the stack has not moved on to the
        // result's descriptor.
        EXPECT_EQ(valueText(c.x), "A");
        // The divisor gets no LU mark here, unlike in a solve that succeeds, where A is left
        // decomposed.
        EXPECT_FALSE(c.matrices[0].pivots.has_value());
    }
}

// While the arithmetic key is held the result matrix's descriptor shows with
// its dimensions from before; an error shows after the release, except for a
// matrix divided by the number 0, whose error shows at once.
TEST(ResultDescriptorDisplay, WhileTheKeyIsHeld) {
    // `keys` are pressed and released to set up the operands, while `held` is only pressed, so
    // that the display can be read before the release. An empty `error` means that the operation
    // succeeds.
    struct Row {
        const char* name;
        const char* keys;
        Key held;
        const char* whileHeld;
        std::optional<int> error;
    };
    // C is empty at the start, hence "0  0" while the key is down. ProductThatFails has B on the
    // left, and its one column does not fit the two rows of A. The descriptor still shows first,
    // and error 11 comes with the release.
    const Row rows[] = {
        {"Product", "rcl chs sqrt rcl chs ex", Key::multiply, " C     0  0", std::nullopt},
        {"ProductThatFails", "rcl chs ex rcl chs sqrt", Key::multiply, " C     0  0", 11},
        {"Inverse", "rcl chs sqrt", Key::inv, " C     0  0", std::nullopt},
        {"Determinant", "rcl chs sqrt shiftF chs", Key::d9, " C     0  0", std::nullopt},
        {"MatrixDividedByZero", "rcl chs sqrt d0", Key::divide, "  Error  0 ", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c;
        c.matrices[0] = filled(2, 2, {"1", "2", "3", "4"});
        c.matrices[1] = filled(2, 1, {"3", "5"});
        c.resultMatrix = 2;
        stroke(c, row.keys);
        press(c, row.held);
        EXPECT_EQ(displayText(c), row.whileHeld);
        releaseHeldKey(c);
        // Both sides are optional, so this also checks that the successful rows end with no error.
        EXPECT_EQ(errorNumber(c.error), row.error);
        if (!row.error) {
            // The determinant is the only row here that leaves a number in X: 1 * 4 - 2 * 3 = -2.
            // The others leave the descriptor of the result matrix.
            EXPECT_EQ(valueText(c.x), row.held == Key::d9 ? "-2" : "C");
        }
    }
}

// A line carried out by SST runs at the release of the key, so the result
// descriptor is not left on the display afterwards; X shows the result.
TEST(ResultDescriptorDisplay, NotLeftBehindBySingleStep) {
    Calculator c;
    c.matrices[0] = filled(2, 2, {"1", "2", "3", "4"});
    c.resultMatrix = 2;
    // The first line computes 3 times A into C, "3 6;9 12". The second inverts C with C also as
    // the result matrix, so the operand is replaced by its own inverse.
    c.program = {{Op::Fn{Fn::multiply}, false}, {Op::Fn{Fn::reciprocal}, false}};
    c.x = Value::descriptor(0);
    c.y = Value(whole(3));
    for (const char* x : {"C", "C"}) {
        press(c, Key::sst);
        releaseHeldKey(c);
        EXPECT_FALSE(c.transient.has_value());
        EXPECT_FALSE(c.error.has_value());
        EXPECT_EQ(valueText(c.x), x);
        // The dimensions are those of the finished result. A descriptor left over from the first
        // line would still read 0 x 0, as C was empty before it.
        EXPECT_EQ(displayText(c), " C     2  2");
    }
    // This is the inverse of "3 6;9 12", a third of the inverse of A: -2 / 3, 1 / 3, 1.5 / 3 and
    // -0.5 / 3.
    EXPECT_EQ(elementsText(c.matrices[2]), "-0.6666666667 0.3333333333;0.5 -0.1666666667");
}

TEST(ResultDescriptorDisplay, ShowsTheLUMarkAndDimensions) {
    Calculator c;
    c.matrices[0] = filled(2, 2, {"2", "1", "1", "3"});
    c.matrices[0].pivots = std::vector<int>{0, 1};
    c.matrices[4] = filled(12, 3, {});
    // `filled` got no values, so the elements are added here to match 12 x 3. Together with the 4
    // of A they take 40 registers, which still fits in the 46. Twelve rows also put a two-digit
    // number on the display.
    c.matrices[4].elements.resize(36);
    c.resultMatrix = 4;
    stroke(c, "rcl chs sqrt");
    EXPECT_EQ(displayText(c), " A--   2  2");
    press(c, Key::inv);
    // While the key is held, E shows its old dimensions. After the release it has taken the 2 x 2
    // shape of the inverse.
    EXPECT_EQ(displayText(c), " E    12  3");
    releaseHeldKey(c);
    EXPECT_EQ(displayText(c), " E     2  2");
}

TEST(ElementDisplay, RowAndColumnShowWhileHeld) {
    Calculator c;
    c.matrices[0] = filled(2, 3, {"1", "2", "3", "4", "5", "6"});
    // The sequence stops before its last key, which is then pressed on its own and stays down
    // while the transient is examined.
    stroke(c, "d2 enter d3 rcl shiftG");
    press(c, Key::sqrt);
    ASSERT_TRUE(c.transient.has_value());
    // The matrix index counts from 0, but row and column count from 1, as they are entered on the
    // stack.
    EXPECT_TRUE(*c.transient == Calculator::Transient(Calculator::Transient::Element{0, 2, 3}));
    releaseHeldKey(c);
    EXPECT_EQ(valueText(c.x), "6");
}

// In a program: MATRIX 7 and 8 with a number skip the next line; a user-mode
// STO of an element that wraps to (1, 1) skips it too.
TEST(MatrixLinesInPrograms, Skips) {
    struct Row {
        const char* name;
        std::vector<Calculator::Instruction> program;
        Prepare prepare;
        const char* x;
    };
    // The square root tells whether a line was skipped: the 9 in X stays 9 when the root is passed
    // over and becomes 3 when it runs.
    const Calculator::Instruction root{Op::Fn{Fn::sqrt}, false};
    const Prepare nine = [](Calculator& c) { c.x = Value(whole(9)); };
    const Prepare oneToSixAt = [](Calculator& c) {
        kOneToSix(c);
        c.x = Value(whole(9));
        // Row 2 and column 3 are the last position of the 2 x 3 matrix, so a user-mode store here
        // advances past the end and wraps to (1, 1).
        c.registers[0] = Value(whole(2));
        c.registers[1] = Value(whole(3));
    };
    const Row rows[] = {
        {"RowNormOfNumberSkips", {{Op::Matrix{7}, false}, root}, nine, "9"},
        {"FrobeniusOfNumberSkips", {{Op::Matrix{8}, false}, root}, nine, "9"},
        {"RowNormOfMatrixGoesOn",
         {{Op::Matrix{7}, false}, root},
         [](Calculator& c) {
             // The row norm of a matrix goes into X without a skip, so the root runs on 7 and
             // gives 2.645751311.
             kSquare(c);
             c.x = Value::descriptor(0);
         },
         "2.645751311"},
        {"UserStoreThatWrapsSkips", {{Op::Sto{Register::Matrix{0}, std::nullopt}, true}, root}, oneToSixAt, "9"},
        {"UserStoreThatDoesNotWrapGoesOn",
         {{Op::Sto{Register::Matrix{0}, std::nullopt}, true}, root},
         [oneToSixAt](Calculator& c) {
             oneToSixAt(c);
             // This must follow `oneToSixAt`, which sets R1 to 3. From (2, 2) the store advances
             // to (2, 3) without wrapping, so the root runs and X becomes 3.
             c.registers[1] = Value(whole(2));
         },
         "3"},
        {"PlainStoreNeverSkips", {{Op::Sto{Register::Matrix{0}, std::nullopt}, false}, root}, oneToSixAt, "3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c;
        row.prepare(c);
        c.program = row.program;
        c.running = true;
        runProgram(c);
        EXPECT_FALSE(c.error.has_value()) << errorNumber(c.error).value_or(-1);
        EXPECT_EQ(valueText(c.x), row.x);
    }
}

// A program fills A row by row with user-mode stores and stops when the
// indices wrap, then solves A x = B into C; a running program shows no
// result descriptor.
TEST(MatrixLinesInPrograms, FillByUserModeStoresThenSolve) {
    using R = Register;
    Calculator c;
    c.matrices[0] = filled(2, 2, {"0", "0", "0", "0"});
    c.matrices[1] = filled(2, 1, {"4", "10"});
    c.resultMatrix = 2;
    // MATRIX 1 points R0 and R1 at the first element. Each pass adds 1 to R2 and stores the count,
    // so A becomes "1 2;3 4". The store into (2, 2) wraps and skips the GTO, which ends the loop.
    // B is then recalled before A, because the divisor has to be in X.
    c.program = {
        {Op::Matrix{1}, false},
        {Op::Label{0}, false},
        {Op::Digit{1}, false},
        {Op::Sto{R::Direct{2}, Arithmetic::add}, false},
        {Op::Rcl{R::Direct{2}, std::nullopt}, false},
        {Op::Sto{R::Matrix{0}, std::nullopt}, true},
        {Op::Gto{0}, false},
        {Op::RclMatrix{1}, false},
        {Op::RclMatrix{0}, false},
        {Op::Fn{Fn::divide}, false},
    };
    c.running = true;
    runProgram(c);
    ASSERT_FALSE(c.error.has_value()) << errorNumber(c.error).value_or(-1);
    EXPECT_FALSE(c.transient.has_value());
    // R2 counts the passes. A total of 4 means one store per element: without the skip the loop
    // would go on, and with an early skip A would stay partly zero.
    EXPECT_EQ(valueText(c.registers[2]), "4");
    EXPECT_EQ(valueText(c.x), "C");
    EXPECT_EQ(valueText(c.lastX), "A");
    // x + 2y = 4 and 3x + 4y = 10 give x = 2 and y = 1.
    EXPECT_EQ(elementsText(c.matrices[2]), "2;1");
    // The solve leaves the divisor A in its LU form, ready for another right-hand side.
    EXPECT_TRUE(c.matrices[0].pivots.has_value());
}

// From the keyboard a wrapping user-mode STO advances R0 and R1 but skips
// nothing; the element transient shows the position stored into.
TEST(MatrixLinesInPrograms, KeyboardUserStoreWrapsWithoutSkip) {
    Calculator c;
    kOneToSix(c);
    c.registers[0] = Value(whole(2));
    c.registers[1] = Value(whole(3));
    c.userMode = true;
    // The two lines are there to be skipped: if the wrap acted as it does in a running program,
    // `pc` would move away from 0.
    c.program = {{Op::Fn{Fn::sqrt}, false}, {Op::Fn{Fn::sqrt}, false}};
    c = afterKeys("d9 sto sqrt", c);
    // The 9 goes to the position R0 and R1 held before the store, row 2 and column 3. They advance
    // only afterwards.
    EXPECT_EQ(elementsText(c.matrices[0]), "1 2 3;4 5 9");
    EXPECT_EQ(valueText(c.registers[0]), "1");
    EXPECT_EQ(valueText(c.registers[1]), "1");
    EXPECT_EQ(c.pc, 0);
}

// The record keeps its shape rules through every operation of a long run.
TEST(MatrixMemory, FreeRegistersFollowTheElements) {
    Calculator c;
    EXPECT_EQ(freeRegisters(c), 46);
    // Four rows of five columns take 20 registers, so 46 becomes 26, and the copy into B brings it
    // to 6.
    c = afterKeys("d4 enter d5 shiftF sin sqrt", c);
    EXPECT_EQ(freeRegisters(c), 26);
    c = afterKeys("rcl chs sqrt sto chs ex", c);
    EXPECT_EQ(freeRegisters(c), 6);
    // A third copy needs 20 registers with only 6 free, so it ends in error 10.
    c = afterKeys("rcl chs sqrt sto chs tenx", c);
    ASSERT_TRUE(c.error.has_value());
    EXPECT_EQ(errorNumber(c.error), 10);
    // The error is still showing, so bsp comes before the MATRIX 0 keys. Emptying A and B then
    // gives back all 40 registers, which also shows that the failed copy kept none.
    c = afterKeys("bsp shiftF chs d0", c);
    EXPECT_EQ(freeRegisters(c), 46);
}

} // namespace
} // namespace vexor::test
