// Two-variable statistics from the keyboard: the sums kept in R2-R7, the
// stack effects of each operation, every error, and the results on committed
// data sets against the statistics module of Python (gen_statistics.py).
#include "EngineTestSupport.h"
#include "ScenarioTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace vexor::test {
namespace {

// Takes the sums in register order, n in R2 up to the sum of products in R7, and compares them as
// text, so each argument must be written just as valueText prints it. The lambda copies only the
// pointers, which is enough for string literals.
Check sumsAre(const char* n, const char* sx, const char* sx2, const char* sy, const char* sy2, const char* sxy) {
    return [=](const Calculator& c) {
        const char* expected[] = {n, sx, sx2, sy, sy2, sxy};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(valueText(c.registers[static_cast<std::size_t>(k + 2)]), expected[k]) << "register " << k + 2;
        }
    };
}

// With lift disabled the next digit replaces X instead of pushing it, so n disappears when the
// next pair is keyed.
Check liftDisabled = [](const Calculator& c) { EXPECT_FALSE(c.liftEnabled); };

// The two pairs (1, 2) and (3, 4), keyed as 2 ENTER 1 SIGMA+ 4 ENTER 3 SIGMA+.
const std::string kTwoPairs = "d2 enter d1 sigmaPlus d4 enter d3 sigmaPlus";

// The sums of the pairs (1, 2) and (3, 4), with a descriptor in register
// `reg` (none for -1).
Prepare sumsWithDescriptor(int reg) {
    return [reg](Calculator& c) {
        // In register order: n = 2, x 1 + 3 = 4, x squared 1 + 9 = 10, y 2 + 4 = 6, y squared 4 +
        // 16 = 20, xy 2 + 12 = 14.
        const int values[] = {2, 4, 10, 6, 20, 14};
        for (int k = 0; k < 6; ++k) c.registers[static_cast<std::size_t>(k + 2)] = Value(whole(values[k]));
        // Must follow the loop, which would otherwise overwrite the descriptor with a sum.
        if (reg >= 0) c.registers[static_cast<std::size_t>(reg)] = Value::descriptor(1);
    };
}

class StatisticsStack : public ::testing::TestWithParam<Scenario> {};
TEST_P(StatisticsStack, Stack) { runScenario(GetParam()); }
// Expected stacks read X Y Z T | last X. For the two pairs the deviation is sqrt((10 - 4 x 4 / 2)
// / 1) = 1.414213562, the slope (2 x 14 - 4 x 6) / (2 x 10 - 4 x 4) = 1 and the intercept (6 - 1 x
// 4) / 2 = 1, so the estimate at 5 is 6. A pair of results replaces n in X while lift is disabled;
// with lift enabled both are pushed and the old X ends in Z.
INSTANTIATE_TEST_SUITE_P(
    Keys, StatisticsStack,
    ::testing::Values(
        Scenario{"SigmaPlusAccumulates", kTwoPairs, "2 4 2 0 | 3", sumsAre("2", "4", "10", "6", "20", "14")},
        Scenario{"SigmaPlusLeavesLiftDisabled", kTwoPairs, "", liftDisabled},
        Scenario{"DigitAfterSigmaPlusOverwritesN", kTwoPairs + " d7", "7 4 2 0 | 3"},
        Scenario{"SigmaMinusRemoves", kTwoPairs + " d4 enter d3 shiftG sigmaPlus", "1 4 4 2 | 3",
                 sumsAre("1", "1", "1", "2", "4", "2")},
        Scenario{"SigmaMinusOfANewPairGoesNegative", "d5 enter d2 shiftG sigmaPlus", "-1 5 0 0 | 2",
                 sumsAre("-1", "-2", "-4", "-5", "-25", "-10")},
        Scenario{"MeanPushesAPair", kTwoPairs + " shiftG d0", "2 3 4 2 | 3"},
        Scenario{"MeanWithLiftEnabled", kTwoPairs + " d9 enter d8 shiftG d0", "2 3 8 9 | 3"},
        Scenario{"StandardDeviation", kTwoPairs + " shiftG dot", "1.414213562 1.414213562 4 2 | 3"},
        Scenario{"LinearRegression", kTwoPairs + " shiftF sigmaPlus", "1 1 4 2 | 3"},
        Scenario{"EstimateAndCorrelation", kTwoPairs + " d5 shiftF dot", "6 1 4 2 | 5"},
        Scenario{"RecallSums", kTwoPairs + " rcl sigmaPlus", "4 6 4 2 | 3"},
        Scenario{"RecallSumsWithLiftEnabled", kTwoPairs + " sqrt rcl sigmaPlus", "4 6 1.414213562 4 | 2"},
        Scenario{"MeanIgnoresADescriptorInSumOfSquares", "shiftG d0", "2 3 0 0 | 0", nullptr, sumsWithDescriptor(4)},
        Scenario{"ClearSigmaZeroesTheStackAndSums", kTwoPairs + " d9 sqrt d1 enter d2 shiftF gsb", "0 0 0 0 | 9",
                 sumsAre("0", "0", "0", "0", "0", "0")},
        Scenario{"ClearSigmaLeavesLiftAlone", kTwoPairs + " d1 enter shiftF gsb d5", "5 0 0 0 | 3"},
        Scenario{"SigmaPlusOverflowBlinks", "d1 enter d1 eex d6 d0 sigmaPlus", "1 1 0 0 | 1e60",
                 [](const Calculator& c) {
                     // The square of 1e60 leaves the range, so R4 is clamped to the largest number
                     // and flag 9 is set; the operation still completes, with n = 1 in X.
                     EXPECT_TRUE(c.flags[9]);
                     EXPECT_EQ(valueText(c.registers[4]), "9.999999999e99");
                 }}),
    scenarioName);

// A row gives the keys that set up the state, the keys that must fail, the error number and an
// optional preparation. Error 3 goes with too few registers, 1 with a descriptor where a number is
// needed, 2 with sums for which the statistic is undefined.
class StatisticsErrors : public ::testing::TestWithParam<ErrorScenario> {};
TEST_P(StatisticsErrors, NothingChanges) { runErrorScenario(GetParam()); }

// Too few data registers for sums that reach up to R7; CLEAR SIGMA must fail in this state too.
void sixRegisters(Calculator& c) { c.dataRegisters = 6; }
// Leaves the other registers alone. Where n = 0 could itself raise error 2, the rows use
// sumsWithDescriptor instead, so that the descriptor is the only possible cause.
Prepare descriptorIn(int reg) {
    return [reg](Calculator& c) { c.registers[static_cast<std::size_t>(reg)] = Value::descriptor(1); };
}
Prepare sums(const char* n, const char* sx, const char* sx2, const char* sy, const char* sy2, const char* sxy) {
    return [=](Calculator& c) {
        const char* values[] = {n, sx, sx2, sy, sy2, sxy};
        // Text values allow sums that no keyed data could produce: n = 2, x = 4 and x squared = 1
        // give 2 x 1 - 4 x 4 = -14, hence a negative variance.
        for (int k = 0; k < 6; ++k) c.registers[static_cast<std::size_t>(k + 2)] = Value(decimal(values[k]));
    };
}

// Among the error 2 rows, a single pair makes n - 1 zero, and equal xs of 2 give 2 x 8 - 4 x 4 = 0
// under the slope. Equal ys of 1 leave the slope defined but give 2 x 2 - 2 x 2 = 0 under r, so
// the estimate fails through its correlation.
INSTANTIATE_TEST_SUITE_P(
    Keys, StatisticsErrors,
    ::testing::Values(
        ErrorScenario{"SigmaPlusWithoutRegisters", "d2 enter d1", "sigmaPlus", 3, sixRegisters},
        ErrorScenario{"SigmaMinusWithoutRegisters", "d2 enter d1", "shiftG sigmaPlus", 3, sixRegisters},
        ErrorScenario{"MeanWithoutRegisters", "", "shiftG d0", 3, sixRegisters},
        ErrorScenario{"DeviationWithoutRegisters", "", "shiftG dot", 3, sixRegisters},
        ErrorScenario{"RegressionWithoutRegisters", "", "shiftF sigmaPlus", 3, sixRegisters},
        ErrorScenario{"EstimateWithoutRegisters", "d1", "shiftF dot", 3, sixRegisters},
        ErrorScenario{"RecallSumsWithoutRegisters", "", "rcl sigmaPlus", 3, sixRegisters},
        ErrorScenario{"ClearSigmaWithoutRegisters", "d5 enter d6", "shiftF gsb", 3, sixRegisters},
        ErrorScenario{"SigmaPlusWithDescriptorInX", "", "sigmaPlus", 1,
                      [](Calculator& c) { c.x = Value::descriptor(0); }},
        ErrorScenario{"SigmaPlusWithDescriptorInY", "", "sigmaPlus", 1,
                      [](Calculator& c) { c.y = Value::descriptor(0); }},
        ErrorScenario{"SigmaPlusWithDescriptorInSums", "d2 enter d1", "sigmaPlus", 1, descriptorIn(4)},
        ErrorScenario{"SigmaMinusWithDescriptorInSums", "d2 enter d1", "shiftG sigmaPlus", 1, descriptorIn(7)},
        ErrorScenario{"DeviationWithDescriptorInSums", "", "shiftG dot", 1, sumsWithDescriptor(4)},
        ErrorScenario{"RegressionWithDescriptorInSums", "", "shiftF sigmaPlus", 1, sumsWithDescriptor(4)},
        ErrorScenario{"RegressionWithDescriptorInSumXY", "", "shiftF sigmaPlus", 1, sumsWithDescriptor(7)},
        ErrorScenario{"EstimateWithDescriptorInSumYSquares", "d4", "shiftF dot", 1, sumsWithDescriptor(6)},
        ErrorScenario{"MeanWithDescriptorInN", "", "shiftG d0", 1, descriptorIn(2)},
        ErrorScenario{"EstimateWithDescriptorInX", "", "shiftF dot", 1,
                      [](Calculator& c) {
                          // Valid sums come first, so that only the descriptor in X can cause the
                          // error.
                          sumsWithDescriptor(-1)(c);
                          c.x = Value::descriptor(0);
                      }},
        ErrorScenario{"RecallSumsWithDescriptorInSumX", "", "rcl sigmaPlus", 1, descriptorIn(3)},
        ErrorScenario{"RecallSumsWithDescriptorInSumY", "", "rcl sigmaPlus", 1, descriptorIn(5)},
        ErrorScenario{"MeanOfNothing", "d7", "shiftG d0", 2},
        ErrorScenario{"MeanAfterRemovingEverything", "d2 enter d1 sigmaPlus d2 enter d1 shiftG sigmaPlus", "shiftG d0",
                      2},
        ErrorScenario{"DeviationOfOnePair", "d2 enter d1 sigmaPlus", "shiftG dot", 2},
        ErrorScenario{"DeviationOfNegativeVariance", "", "shiftG dot", 2, sums("2", "4", "1", "6", "20", "14")},
        ErrorScenario{"RegressionWithEqualXs", "d1 enter d2 sigmaPlus d3 enter d2 sigmaPlus", "shiftF sigmaPlus", 2},
        ErrorScenario{"EstimateWithEqualXs", "d1 enter d2 sigmaPlus d3 enter d2 sigmaPlus d4", "shiftF dot", 2},
        ErrorScenario{"EstimateWithEqualYs", "d1 enter d2 sigmaPlus d1 enter d3 sigmaPlus d4", "shiftF dot", 2},
        ErrorScenario{"EstimateOfNothing", "d4", "shiftF dot", 2}),
    errorScenarioName);

// One committed data set with its expected results.
struct DataSet {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    std::string name;
    // Each pair is (x, y), the reverse of the order in which it is keyed.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string xHat;
    std::vector<std::string> expected; // n, mean x, mean y, s x, s y, slope, intercept, r, y hat
};

void PrintTo(const DataSet& set, std::ostream* os) { *os << set.name; }

// Runs while googletest registers the tests, before any test body, since each set becomes a test
// of its own. A line reads name | x,y x,y ... | x hat | results, with the results in the order of
// DataSet::expected.
std::vector<DataSet> loadDataSets() {
    std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/statistics_sets.txt");
    std::vector<DataSet> sets;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string field;
        while (std::getline(parts, field, '|')) fields.push_back(field);
        // Fields 0 to 3 are indexed below, so a line with any other count must not get past this
        // check.
        if (fields.size() != 4) throw std::runtime_error("bad line: " + line);
        DataSet set;
        // Extraction with >> drops the blanks around the bars, which may not appear in a test
        // name.
        std::stringstream name(fields[0]);
        name >> set.name;
        std::stringstream data(fields[1]);
        std::string pair;
        while (data >> pair) {
            const std::size_t comma = pair.find(',');
            set.pairs.emplace_back(pair.substr(0, comma), pair.substr(comma + 1));
        }
        std::stringstream xHat(fields[2]);
        xHat >> set.xHat;
        std::stringstream results(fields[3]);
        std::string value;
        while (results >> value) set.expected.push_back(value);
        sets.push_back(set);
    }
    return sets;
}

// The error of a result in units of the tenth significant digit of the
// reference.
double unitsOff(const DecimalFloat& got, const std::string& reference) {
    const long double ref = std::strtold(reference.c_str(), nullptr);
    // The mantissa is a ten-digit integer and the exponent belongs to its first digit, hence the -
    // 9: 1414213562 with exponent 0 is 1.414213562.
    const long double value = (got.negative ? -1.0L : 1.0L) * static_cast<long double>(got.mantissa) *
                              std::pow(10.0L, static_cast<long double>(got.exponent - 9));
    // For a reference of 141.4 the floor of the logarithm is 2 and the unit 1e-7. The reference
    // must not be zero, which has no leading digit to count from.
    const long double unit = std::pow(10.0L, std::floor(std::log10(std::fabs(ref))) - 9);
    return static_cast<double>(std::fabs(value - ref) / unit);
}

class StatisticsOnDataSets : public ::testing::TestWithParam<DataSet> {
protected:
    // The calculator after CLEAR SIGMA and SIGMA+ of every pair (y ENTER x).
    static Calculator accumulated(const DataSet& set) {
        std::string keys = "shiftF gsb";
        for (const auto& [x, y] : set.pairs) keys += " " + numberKeys(y) + " enter " + numberKeys(x) + " sigmaPlus";
        return afterKeys(keys);
    }

    static void expectClose(const Value& got, const std::string& reference, const char* what) {
        // A failed ASSERT leaves only this helper, so the test goes on to compare its other
        // values; it also keeps a descriptor from being read as a number below.
        ASSERT_TRUE(got.isNumber()) << what;
        EXPECT_LE(unitsOff(*got.number(), reference), 1.0)
            << what << ": got " << valueText(got) << ", reference " << reference;
    }
};

TEST_P(StatisticsOnDataSets, WithinOneUnitOfTheTenthDigit) {
    const DataSet& set = GetParam();
    const Calculator c = accumulated(set);
    ASSERT_FALSE(c.error.has_value());
    expectClose(c.x, set.expected[0], "n");

    // Each statistic starts again from c, so none sees the stack left by another.
    const Calculator mean = afterKeys("shiftG d0", c);
    expectClose(mean.x, set.expected[1], "mean x");
    expectClose(mean.y, set.expected[2], "mean y");

    const Calculator deviation = afterKeys("shiftG dot", c);
    expectClose(deviation.x, set.expected[3], "s x");
    expectClose(deviation.y, set.expected[4], "s y");

    const Calculator line = afterKeys("shiftF sigmaPlus", c);
    // The slope comes back in Y and the intercept in X, so Y is checked first to follow the order
    // of the data file.
    expectClose(line.y, set.expected[5], "slope");
    expectClose(line.x, set.expected[6], "intercept");

    // The digits of x hat replace n in X, because SIGMA+ left lift disabled.
    const Calculator estimate = afterKeys(numberKeys(set.xHat) + " shiftF dot", c);
    expectClose(estimate.y, set.expected[7], "r");
    expectClose(estimate.x, set.expected[8], "y hat");
}

// Adding a pair and removing it again restores every sum exactly (the data
// values and the pair are short enough for exact sums).
TEST_P(StatisticsOnDataSets, SigmaMinusUndoesSigmaPlus) {
    const DataSet& set = GetParam();
    const Calculator c = accumulated(set);
    const Calculator undone = afterKeys("d3 enter d7 sigmaPlus d3 enter d7 shiftG sigmaPlus", c);
    // Only the sums are compared, since the added keys change the stack as well.
    for (int k = 2; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(undone.registers[static_cast<std::size_t>(k)] == c.registers[static_cast<std::size_t>(k)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Committed, StatisticsOnDataSets, ::testing::ValuesIn(loadDataSets()),
                         [](const ::testing::TestParamInfo<DataSet>& info) { return info.param.name; });

} // namespace
} // namespace vexor::test
