/*
 * Tests the uncertainty given to a single function value, then whole integrations run through
 * runIntegration, which returns the answer together with the sample points and the estimates seen
 * on the way. The display format is an input throughout, because it sets how uncertain each
 * function value is and so how much work the integrator does. The reference suite takes its rows
 * from a text file, read when the suite is registered, before the tests run.
 */
#include "SolverTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vexor {
namespace {

using test::dec;
using test::runIntegration;
using test::toDouble;
using Format = DecimalFloat::Format;

// Adds an overload for Extended beside the one brought in from test. The mantissa has thirteen
// digits with the point after the first, hence the 12: 5'000'000'000'000 with exponent -5 gives
// 5e-5.
double toDouble(const Extended& x) {
    return (x.negative ? -1.0 : 1.0) * static_cast<double>(x.mantissa) *
           std::pow(10.0, static_cast<double>(x.exponent - 12));
}

TEST(ValueUncertainty, IsHalfAUnitInTheLastDisplayedDigit) {
    struct Row {
        const char* name;
        double y;
        Format format;
        int places;
        double expected;
    };
    // In fix the last digit shown is 10^-places until ten digits are used up. 1234567 has exponent
    // 6, and 6 + 4 exceeds 9, so its last digit is 10^(6-9) and half of that is 0.5e-3. In sci and
    // eng it follows the value: 0.00025 with 3 places gives 10^(-4-3), halved to 0.5e-7. The sci
    // row for zero corresponds to an exponent of -99.
    const Row rows[] = {
        {"Fix4SmallValue", 0.123, Format::fix, 4, 0.5e-4},
        {"Fix4Zero", 0.0, Format::fix, 4, 0.5e-4},
        {"Fix2Large", 12345.0, Format::fix, 2, 0.5e-2},
        {"Fix4TenDigitsShown", 123456.0, Format::fix, 4, 0.5e-4},   // e + m = 9
        {"Fix4BeyondTenDigits", 1234567.0, Format::fix, 4, 0.5e-3}, // e + m = 10
        {"Fix0Huge", 1e20, Format::fix, 0, 0.5e11},
        {"Sci3RelativeToTheValue", 0.00025, Format::sci, 3, 0.5e-7},
        {"Sci3Negative", -7.5e12, Format::sci, 3, 0.5e9},
        {"Eng2LikeSci", 123.0, Format::eng, 2, 0.5},
        {"Sci6Zero", 0.0, Format::sci, 6, 0.5e-105},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double got = toDouble(valueUncertainty(dec(row.y), row.format, row.places));
        // The tolerance is relative because the expected values run from 0.5e-105 to 0.5e11, and
        // no fixed one would suit both ends.
        EXPECT_NEAR(got, row.expected, row.expected * 1e-12);
    }
}

TEST(Integrator, ConstantOneFromZeroToTwoFinishesAfterSevenEvaluations) {
    // The uncertainty expected below is 2 x 5e-5 = 1e-4 plus 5e-10, half of the tenth-digit unit
    // of 2, which makes 1.000005e-4.
    const test::IntegrationRun run = runIntegration([](double) { return 1.0; }, dec(0.0), dec(2.0), Format::fix, 4);
    ASSERT_TRUE(run.answer.finished);
    EXPECT_EQ(run.points.size(), 7u);
    EXPECT_EQ(run.answer.integral, dec(2.0));
    // Each value is uncertain by half a unit of the fourth place; for a
    // constant the propagated uncertainty of the mean stays exactly that
    // (5e-5), times the width 2, plus half a unit in the tenth digit of 2.
    EXPECT_EQ(run.answer.uncertainty, dec("1.000005e-4"));
    EXPECT_FALSE(run.answer.overflow);
}

TEST(Integrator, AnOverflowingIntegralIsClampedAndFlagged) {
    // Each function value is representable; it is the width of 10 that takes the integral to
    // 9e100, beyond the largest exponent of 99.
    const test::IntegrationRun run = runIntegration([](double) { return 9e99; }, dec(0.0), dec(10.0), Format::fix, 4);
    ASSERT_TRUE(run.answer.finished);
    EXPECT_TRUE(run.answer.overflow);
    EXPECT_EQ(run.answer.integral, DecimalFloat::largest());
}

TEST(Integrator, SamplePointsNeverReachTheLimits) {
    const test::IntegrationRun run = runIntegration([](double x) { return x * x; }, dec(0.0), dec(1.0), Format::fix, 4);
    ASSERT_TRUE(run.answer.finished);
    ASSERT_GE(run.points.size(), 3u);
    EXPECT_EQ(run.points[0], dec(0.5));
    // These points are not evenly spaced: they equal t*t*(3 - 2t) at t = 0.25 and 0.75, which
    // crowds samples towards the limits.
    EXPECT_EQ(run.points[1], dec(0.15625));
    EXPECT_EQ(run.points[2], dec(0.84375));
    // Because the limits are left out, a function such as log, which is infinite at 0, can be
    // integrated from 0.
    for (const DecimalFloat& p : run.points) {
        EXPECT_GT(toDouble(p), 0.0);
        EXPECT_LT(toDouble(p), 1.0);
    }
}

TEST(Integrator, TheEstimateSeenByTheFunctionTracksTheIntegral) {
    const test::IntegrationRun run = runIntegration([](double x) { return x * x; }, dec(0.0), dec(3.0), Format::fix, 6);
    ASSERT_TRUE(run.answer.finished);
    ASSERT_FALSE(run.estimates.empty());
    // After the centre: (b - a) times the centre value, 3 x 2.25.
    EXPECT_EQ(run.estimates.front(), dec(6.75));
    EXPECT_NEAR(toDouble(run.estimates.back()), 9.0, 1e-3);
}

TEST(Integrator, AFinerDisplayFormatTakesMoreEvaluations) {
    const auto evaluations = [](Format format, int places) {
        const test::IntegrationRun run =
            runIntegration([](double x) { return std::exp(x); }, dec(0.0), dec(3.0), format, places);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this lambda
        // returns a count.
        EXPECT_TRUE(run.answer.finished);
        return run.points.size();
    };
    EXPECT_LT(evaluations(Format::fix, 2), evaluations(Format::fix, 6));
    EXPECT_LT(evaluations(Format::sci, 2), evaluations(Format::sci, 8));
}

// Reference integrals from tests/data/integrals.txt (mpmath, closed forms).
struct IntegralCase {
    std::string name;
    std::string function;
    std::string lower;
    std::string upper;
    Format format = Format::fix;
    int places = 0;
    double exact = 0;
};

// Each row reads name | function | lower | upper | format places | exact, with spaces around the
// bars, since each bar is read as a word of its own. A file that cannot be opened gives an empty
// list.
std::vector<IntegralCase> loadIntegrals() {
    std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/integrals.txt");
    std::vector<IntegralCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        IntegralCase c;
        std::string bar, format, exact;
        fields >> c.name >> bar >> c.function >> bar >> c.lower >> bar >> c.upper >> bar >> format >> c.places >> bar >>
            exact;
        // A word other than fix or sci is taken as eng.
        c.format = format == "fix" ? Format::fix : format == "sci" ? Format::sci : Format::eng;
        // A row that ends early leaves this text empty, and stod then throws.
        c.exact = std::stod(exact);
        cases.push_back(c);
    }
    return cases;
}

test::Function functionNamed(const std::string& name) {
    static const std::map<std::string, test::Function> table = {
        {"square", [](double x) { return x * x; }},
        {"cube_minus_x", [](double x) { return x * x * x - x; }},
        {"exp", [](double x) { return std::exp(x); }},
        {"sin", [](double x) { return std::sin(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"inverse_1px2", [](double x) { return 1 / (1 + x * x); }},
        {"gauss", [](double x) { return std::exp(-x * x); }},
        {"log", [](double x) { return std::log(x); }},
        {"constant", [](double) { return 1.0; }},
    };
    // An unknown name throws std::out_of_range, so a misspelt row fails its test.
    return table.at(name);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntegralCase; without it, failures would print raw bytes.
void PrintTo(const IntegralCase& c, std::ostream* os) { *os << c.name; }

class IntegratorReference : public ::testing::TestWithParam<IntegralCase> {};

// The integral agrees with the exact value within the uncertainty that the
// integrator itself reports (which follows the display format).
TEST_P(IntegratorReference, AgreesWithTheExactIntegralWithinTheReportedUncertainty) {
    const IntegralCase& c = GetParam();
    const test::IntegrationRun run =
        runIntegration(functionNamed(c.function), dec(c.lower), dec(c.upper), c.format, c.places);
    ASSERT_TRUE(run.answer.finished);
    const double value = toDouble(run.answer.integral);
    const double uncertainty = toDouble(run.answer.uncertainty);
    EXPECT_LE(std::abs(value - c.exact), uncertainty)
        << "integral " << value << " uncertainty " << uncertainty << " after " << run.points.size() << " evaluations";
}

// The row names become test names, so in the data file they must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, IntegratorReference, ::testing::ValuesIn(loadIntegrals()),
                         [](const auto& info) { return info.param.name; });

// Without the data file the table above would silently hold no rows.
TEST(IntegratorReferenceTable, DataFileIsReadable) {
    EXPECT_FALSE(loadIntegrals().empty()) << VEXOR_TEST_DATA_DIR "/integrals.txt";
}

} // namespace
} // namespace vexor
