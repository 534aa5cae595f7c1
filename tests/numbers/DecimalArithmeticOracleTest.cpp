// The four operations against the reference table written by
// tests/data/gen_decimal_arith.py (Python's decimal module, ten digits, half up).

#include "DecimalTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vexor {
namespace {

struct OracleCase {
    int line = 0;
    std::string op;
    DecimalFloat x;
    DecimalFloat y;
    DecimalFloat result;
    bool overflow = false;
};

// Opens and reads the table afresh on each call. When the file cannot be opened the first getline
// fails and the result is an empty vector, so noticing a missing table is left to the caller's
// count.
std::vector<OracleCase> readTable() {
    std::ifstream in(testDataPath("decimal_arith.txt"));
    std::vector<OracleCase> cases;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        // Counted before comments and blank lines are skipped, so a trace gives the line as an
        // editor numbers it.
        ++line;
        if (text.empty() || text[0] == '#') continue;
        std::istringstream fields(text);
        std::string x, y, result;
        int overflow = 0;
        OracleCase c;
        c.line = line;
        fields >> c.op >> x >> y >> result >> overflow;
        c.x = parseDecimal(x);
        c.y = parseDecimal(y);
        c.result = parseDecimal(result);
        c.overflow = overflow != 0;
        cases.push_back(c);
    }
    return cases;
}

DecimalFloat::Rounded compute(const std::string& op, const DecimalFloat& x, const DecimalFloat& y) {
    if (op == "add") return DecimalFloat::add(x, y);
    if (op == "subtract") return DecimalFloat::subtract(x, y);
    if (op == "multiply") return DecimalFloat::multiply(x, y);
    if (op == "divide") return DecimalFloat::divide(x, y);
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned.
    ADD_FAILURE() << "unknown operation " << op;
    return {};
}

// The parameter is an operation name spelled as in the table's first field; each instance picks
// its own lines by it.
class DecimalOracle : public ::testing::TestWithParam<std::string> {};

TEST_P(DecimalOracle, AgreesWithTheReferenceTable) {
    const std::vector<OracleCase> cases = readTable();
    int checked = 0;
    for (const OracleCase& c : cases) {
        if (c.op != GetParam()) continue;
        SCOPED_TRACE("decimal_arith.txt line " + std::to_string(c.line) + ": " + c.op + " " + decimalText(c.x) + " " +
                     decimalText(c.y));
        // ASSERT ends this instance at the first operand out of normal form, while the EXPECTs
        // below let the remaining cases run.
        ASSERT_TRUE(c.x.isNormal());
        ASSERT_TRUE(c.y.isNormal());
        const DecimalFloat::Rounded r = compute(c.op, c.x, c.y);
        EXPECT_EQ(decimalText(r.value), decimalText(c.result));
        EXPECT_EQ(r.overflow, c.overflow);
        EXPECT_TRUE(r.value.isNormal());
        // Counts the lines of this operation alone, so the bound of 1000 holds for each of the
        // four and one long section cannot hide a short one.
        ++checked;
    }
    // The table must hold cases for every operation: an empty or missing file
    // would otherwise pass silently.
    EXPECT_GT(checked, 1000) << "reference table missing or truncated";
}

TEST_P(DecimalOracle, SwappedOperandsGiveTheMirroredResult) {
    // x + y = y + x, x * y = y * x, x - y = -(y - x), and -x / y = -(x / y)
    // (rounding takes the magnitude, so the sign of a quotient follows its
    // operands alone).
    for (const OracleCase& c : readTable()) {
        if (c.op != GetParam()) continue;
        SCOPED_TRACE("decimal_arith.txt line " + std::to_string(c.line));
        const DecimalFloat& x = c.x;
        const DecimalFloat& y = c.y;
        if (c.op == "add") {
            EXPECT_EQ(DecimalFloat::add(y, x), DecimalFloat::add(x, y));
        } else if (c.op == "multiply") {
            EXPECT_EQ(DecimalFloat::multiply(y, x), DecimalFloat::multiply(x, y));
        } else if (c.op == "subtract") {
            const auto forward = DecimalFloat::subtract(x, y);
            const auto backward = DecimalFloat::subtract(y, x);
            // When x equals y both differences are zero, so this also needs negated() to give back
            // a zero that compares equal.
            EXPECT_EQ(backward.value, forward.value.negated());
            EXPECT_EQ(backward.overflow, forward.overflow);
        } else {
            const auto forward = DecimalFloat::divide(x, y);
            const auto negated = DecimalFloat::divide(x.negated(), y);
            EXPECT_EQ(negated.value, forward.value.negated());
            EXPECT_EQ(negated.overflow, forward.overflow);
        }
    }
}

// Each string serves as filter and as test name, giving for example
// Table/DecimalOracle.AgreesWithTheReferenceTable/add; GoogleTest takes letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Table, DecimalOracle, ::testing::Values("add", "subtract", "multiply", "divide"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace vexor
