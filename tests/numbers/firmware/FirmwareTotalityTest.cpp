// Every function on arguments from the whole range, the extremes included:
// it either fails with code 0 or returns parts in the one normal form, and an
// overflow flag always comes with a clamped part.
#include "OracleTable.h"

#include "numbers/Failure.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace vexor::Firmware::Oracle {
namespace {

// The fixed values sit where functions change their behaviour: zero, plus and minus one, the
// largest and smallest magnitudes, the neighbours of 1, and 70, the first whole number whose
// factorial overflows. 230.2585093 is about 100 ln 10, where exp reaches 1e100. Forty random
// values follow, from a fixed seed so that a failure can be repeated.
std::vector<DecimalFloat> argumentPool() {
    std::vector<DecimalFloat> pool{
        DecimalFloat{},
        DecimalFloat::one(),
        DecimalFloat::one().negated(),
        DecimalFloat::largest(false),
        DecimalFloat::largest(true),
        {false, DecimalFloat::kMinMantissa, -99},
        {true, DecimalFloat::kMinMantissa, -99},
        {false, 9'999'999'999ULL, -1},
        {false, 1'000'000'001ULL, 0},
        {false, 5'000'000'000ULL, -1},
        {false, 2'302'585'093ULL, 2},
        {true, 2'302'585'093ULL, 2},
        {false, 7'000'000'000ULL, 1},
        {false, 1'000'000'000ULL, 2},
    };
    std::mt19937_64 rng(99);
    std::uniform_int_distribution<std::uint64_t> mantissa(DecimalFloat::kMinMantissa, DecimalFloat::kMaxMantissa);
    std::uniform_int_distribution<int> exponent(-99, 99);
    std::bernoulli_distribution negative(0.5);
    // A braced list is evaluated from left to right, so the three draws come in a fixed order.
    for (int i = 0; i < 40; ++i) pool.push_back({negative(rng), mantissa(rng), exponent(rng)});
    return pool;
}

// Writes a pool value in the form that parseArgument reads. The point goes after the first digit
// because the exponent belongs to that digit: 70 becomes 7.000000000e1.
std::string text(const DecimalFloat& x) {
    if (x.isZero()) return "0";
    std::string digits = std::to_string(x.mantissa);
    return (x.negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(x.exponent);
}

// One template case per function and mode of the reference table.
std::vector<Case> templates() {
    std::vector<Case> out;
    std::set<std::string> seen;
    for (const Case& c : loadTable(std::string(VEXOR_TEST_DATA_DIR) + "/firmware_oracle.txt")) {
        // A template supplies only the function, the mode and the number of arguments, and cases
        // that fail are passed over for it.
        if (c.fails) continue;
        if (seen.insert(c.function + " " + c.mode).second) out.push_back(c);
    }
    return out;
}

class FirmwareTotality : public ::testing::TestWithParam<Case> {};

TEST_P(FirmwareTotality, FailsCleanlyOrGivesNormalParts) {
    static const std::vector<DecimalFloat> pool = argumentPool();
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    Case c = GetParam();
    for (int round = 0; round < 300; ++round) {
        // Replaces the texts in place, so the function still gets as many arguments as it needs.
        // The expected values left in the case no longer belong to them and are not read.
        for (auto& a : c.arguments) a = text(pool[pick(rng)]);
        SCOPED_TRACE(c.describe());
        std::optional<Result> r;
        // evaluate turns a Failure into an empty result, so whatever still escapes is another kind
        // of exception.
        ASSERT_NO_THROW(r = evaluate(c));
        if (!r) continue;
        EXPECT_TRUE(r->re.isNormal() || r->re.isZero());
        EXPECT_TRUE(r->im.isNormal() || r->im.isZero());
        if (r->overflow) {
            // Compares magnitudes, because a clamped part may be negative.
            EXPECT_TRUE(r->re.magnitude() == DecimalFloat::largest() || r->im.magnitude() == DecimalFloat::largest());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, FirmwareTotality, ::testing::ValuesIn(templates()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.function;
                             if (info.param.mode != "-") name += "_" + info.param.mode;
                             return name;
                         });

} // namespace
} // namespace vexor::Firmware::Oracle
