/*
 * Runs the root search from two starting estimates through runSolve, which evaluates a function at
 * the points the search asks for and returns the final status, the SolveState and those points.
 * The tests follow the possible endings: an exact zero, whose position is in sample; convergence,
 * described by near and far; and no root, with the best point in near. A status still at evaluate
 * means that the allowed evaluations ran out first.
 */
#include "SolverTestSupport.h"
#include "solver/WorkingArithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vexor {
namespace {

using test::dec;
using test::runSolve;
using test::toDouble;

struct RootCase {
    const char* name;
    test::Function f;
    double a;
    double b;
    double root; // the root the search must reach (closed form, or mpmath's findroot at 30 digits)
};

class RootFinderRoots : public ::testing::TestWithParam<RootCase> {};

// The result is the root to ten digits: either the function is exactly zero
// there, or `near` and `far` are neighbouring ten-digit numbers with the
// root between them (within rounding of the function's values), and
// `nearValue` is the function's value at `near`.
TEST_P(RootFinderRoots, ConvergesToTheRootToTenDigits) {
    const RootCase& c = GetParam();
    const test::SolveRun run = runSolve(c.f, dec(c.a), dec(c.b));
    ASSERT_NE(run.status, SolveStatus::evaluate) << "no answer within the bound";
    ASSERT_NE(run.status, SolveStatus::noRoot);
    const SolveState& s = run.state;
    if (run.status == SolveStatus::exactZero) {
        // The tolerance scales with the root: two units of the tenth digit are 2e-6 at 1000 but
        // 2e-9 at 1.414213562.
        EXPECT_NEAR(toDouble(s.sample), c.root, 2 * test::tenthDigitUnit(s.sample));
        // The value goes through dec before the test for zero, since the search works on the
        // ten-digit value and not on the double.
        EXPECT_TRUE(dec(c.f(toDouble(s.sample))).isZero());
        return;
    }
    // One step from near towards far lands on far, so no ten-digit number lies between them and
    // the search cannot narrow further.
    EXPECT_EQ(working::neighbourTowards(s.near, s.far), s.far);
    EXPECT_NEAR(toDouble(s.near), c.root, 2 * test::tenthDigitUnit(s.near));
    EXPECT_NEAR(toDouble(s.far), c.root, 2 * test::tenthDigitUnit(s.near));
    EXPECT_EQ(s.nearValue, dec(c.f(toDouble(s.near))));
}

// The estimates decide which root is reached when there are several. CubicBracketed is
// (x-1)(x-2)(x-3), and its values at 2.9 and 3.2, -0.171 and 0.528, differ in sign around 3 alone.
// Likewise -1 and -3 lead SquareMinusTwoNegativeSide to the negative root.
INSTANTIATE_TEST_SUITE_P(
    Polynomials, RootFinderRoots,
    ::testing::Values(
        RootCase{"SquareMinusTwo", [](double x) { return x * x - 2; }, 1, 2, std::sqrt(2.0)},
        RootCase{"SquareMinusTwoNegativeSide", [](double x) { return x * x - 2; }, -1, -3, -std::sqrt(2.0)},
        RootCase{"LinearFarBeyondBothEstimates", [](double x) { return x - 1000; }, 0, 1, 1000},
        RootCase{"CubicBracketed", [](double x) { return ((x - 6) * x + 11) * x - 6; }, 2.9, 3.2, 3},
        RootCase{"CubicOneRealRoot", [](double x) { return x * x * x + 2 * x - 5; }, 0, 1,
                 1.3282688556686084}, // x^3 + 2x - 5
        RootCase{"CubeRootOfMinusEight", [](double x) { return x * x * x + 8; }, -1, 0, -2},
        RootCase{"QuarticFromFarAway", [](double x) { return x * x * x * x - 10; }, 5, 6, 1.7782794100389228},
        RootCase{"TinyRoot", [](double x) { return x - 1e-50; }, 1, 2, 1e-50},
        RootCase{"EqualEstimates", [](double x) { return x * x - 7; }, 3, 3, std::sqrt(7.0)},
        RootCase{"EqualZeroEstimates", [](double x) { return std::exp(x) - 2; }, 0, 0, std::log(2.0)},
        RootCase{"CosineMinusX", [](double x) { return std::cos(x) - x; }, 0, 1, 0.73908513321516064}),
    [](const auto& info) { return std::string(info.param.name); });

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.name; }

TEST(RootFinder, SquareMinusTwoEndsOnTheTwoNeighboursOfTheRoot) {
    // No ten-digit number squares to exactly 2: the lower neighbour falls short by about 1.1e-9
    // and the upper one exceeds it by about 1.8e-9. The search therefore has to end as converged,
    // and either neighbour may be near.
    const test::SolveRun run = runSolve([](double x) { return x * x - 2; }, dec(1.0), dec(2.0));
    ASSERT_EQ(run.status, SolveStatus::converged);
    const DecimalFloat low{false, 1414213562, 0};
    const DecimalFloat high{false, 1414213563, 0};
    EXPECT_TRUE((run.state.near == low && run.state.far == high) || (run.state.near == high && run.state.far == low))
        << "near " << testing::PrintToString(run.state.near) << " far " << testing::PrintToString(run.state.far);
}

TEST(RootFinder, EqualEstimatesAreSeparatedAtTheSeventhDigit) {
    struct Row {
        const char* name;
        DecimalFloat estimate;
        DecimalFloat first;
    };
    // The seventh digit weighs 1000 in the mantissa, so 2 becomes 2.000001. A 9 there is lowered,
    // which avoids a carry, and a negative number grows in magnitude: -32500 becomes -32500.01.
    // Zero has no digit to change and gets 1e-7 instead.
    const Row rows[] = {
        {"Two", dec(2.0), {false, 2000001000, 0}},
        {"NineIsLowered", {false, 9999999000, 0}, {false, 9999998000, 0}},
        {"NegativeRaisesTheDigit", {true, 3250000000, 4}, {true, 3250001000, 4}},
        {"ZeroBecomesTenToTheMinusSeven", DecimalFloat::zero(), {false, 1000000000, -7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Stops after two evaluations, which is all this test looks at. The function's zero at
        // 12345 is far from each row, so neither point can end the search early.
        const test::SolveRun run = runSolve([](double x) { return x - 12345; }, row.estimate, row.estimate, 2);
        ASSERT_EQ(run.points.size(), 2u);
        EXPECT_EQ(run.points[0], row.first);
        EXPECT_EQ(run.points[1], row.estimate);
    }
}

TEST(RootFinder, ZeroAtTheFirstEstimateEndsAfterOneEvaluation) {
    const test::SolveRun run = runSolve([](double x) { return x - 3; }, dec(3.0), dec(5.0));
    EXPECT_EQ(run.status, SolveStatus::exactZero);
    // The second estimate, 5, is not evaluated once the first gives zero.
    EXPECT_EQ(run.points.size(), 1u);
    EXPECT_EQ(run.state.sample, dec(3.0));
}

// Functions without a real root: the search never finds a sign change, and
// it gives up (no root) within a bounded number of evaluations, reporting the
// best point it found.
TEST(RootFinder, NoSignChangeMeansNoRoot) {
    struct Row {
        const char* name;
        test::Function f;
        double a;
        double b;
        double best; // where |f| is smallest
        double slack;
    };
    // The slack follows the flatness of each function. Moving 0.1 from the minimum of the quartic
    // changes it by only 1e-4, so its position is loosely fixed, while for the constant each point
    // is equally good and 10 merely bounds the distance from the first estimate.
    const Row rows[] = {
        {"SquarePlusOne", [](double x) { return x * x + 1; }, 1, 2, 0, 1e-3},
        {"ShiftedParabola", [](double x) { return (x - 5) * (x - 5) + 0.5; }, 0, 1, 5, 1e-3},
        {"Constant", [](double) { return 4.0; }, 1, 2, 1, 10},
        {"EvenQuarticPlusTwo", [](double x) { return x * x * x * x + 2; }, -3, 2, 0, 0.1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const test::SolveRun run = runSolve(row.f, dec(row.a), dec(row.b));
        ASSERT_EQ(run.status, SolveStatus::noRoot) << run.points.size() << " evaluations";
        EXPECT_LE(std::abs(toDouble(run.state.nearValue)),
                  std::abs(row.f(row.a)) + 1e-9); // never worse than the first estimate
        EXPECT_NEAR(toDouble(run.state.near), row.best, row.slack);
        // near and nearValue must be updated together; this catches a value left over from another
        // point.
        EXPECT_EQ(run.state.nearValue, dec(row.f(toDouble(run.state.near))));
    }
}

} // namespace
} // namespace vexor
