// Every function against the mpmath reference table, within the bound of its
// accuracy class (units of the tenth significant digit).
#include "OracleTable.h"

#include <gtest/gtest.h>

#include <set>

namespace vexor::Firmware::Oracle {
namespace {

// Read once and shared by the list of names and by every test. The first call comes while the
// tests are being registered, so an unreadable table already throws there.
const std::vector<Case>& table() {
    static const std::vector<Case> cases = loadTable(std::string(VEXOR_TEST_DATA_DIR) + "/firmware_oracle.txt");
    return cases;
}

// The set drops repeated names and sorts them, which gives one test per function.
std::vector<std::string> functionNames() {
    std::set<std::string> names;
    for (const Case& c : table()) names.insert(c.function);
    return {names.begin(), names.end()};
}

std::string show(const DecimalFloat& x) {
    return (x.negative ? "-" : "") + std::to_string(x.mantissa) + "e" + std::to_string(x.exponent);
}

class FirmwareOracle : public ::testing::TestWithParam<std::string> {};

// Walks the whole table and takes this function's lines; the trace adds the table line and the
// arguments to a failure message.
TEST_P(FirmwareOracle, WithinBound) {
    int checked = 0;
    for (const Case& c : table()) {
        if (c.function != GetParam()) continue;
        SCOPED_TRACE(c.describe());
        ++checked;
        const auto result = evaluate(c);
        if (c.fails) {
            EXPECT_FALSE(result.has_value()) << "expected a domain error";
            continue;
        }
        // The result is dereferenced next, so this has to stop the test; the function's later
        // cases are then not checked.
        ASSERT_TRUE(result.has_value()) << "unexpected domain error";
        const Measure m = measure(c, *result);
        EXPECT_LE(m.errorE4, boundE4(c.group))
            << "got " << show(result->re) << " " << show(result->im) << (result->overflow ? " overflow" : "");
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FirmwareOracle, ::testing::ValuesIn(functionNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace vexor::Firmware::Oracle
