/*
 * Maps each operand-free function to its behaviour: a kernel that does the work, its effect on
 * stack lift, and for a few functions a second kernel for matrix descriptors. executeFunction
 * looks up the row, inspects X and sometimes Y for a descriptor, and runs exactly one of the two
 * kernels. The kernels fetch their own operands from the calculator and place their own results.
 * The Lift value is not applied here; callers reach it through fnBehaviour. Static assertions
 * check the order and completeness of the rows, so the lookups need no run-time tests.
 */
#include "engine/FunctionTable.h"

#include "engine/FunctionKernels.h"
#include "engine/FunctionRules.h"
#include "engine/Owners.h"
#include "engine/RoundToDisplay.h"
#include "engine/Stack.h"
#include "engine/StatisticsRegisters.h"
#include "numbers/firmware/Real.h"

#include <array>
#include <cstddef>

namespace vexor {

namespace {

using Firmware::Complex;
using Firmware::Result;
using TrigMode = Calculator::TrigMode;

// DecimalFloat operations as real-part kernels: FRAC, INT and RND never
// overflow.
Result fractionPart(const DecimalFloat& x) { return {DecimalFloat::fractionPart(x), DecimalFloat::zero(), false}; }
// The wrapper gives a plain DecimalFloat result the Firmware::Result shape that realPartOnly
// expects. The zero imaginary part only fills the field: realPartOnly leaves the imaginary part of
// X as it is, so INT in complex mode does not clear it.
Result integerPart(const DecimalFloat& x) { return {DecimalFloat::truncated(x), DecimalFloat::zero(), false}; }

// Marks a row without a matrix form and goes together with MatrixOperand::none. Such a row runs
// its ordinary kernel even when X holds a descriptor, so that kernel must decide whether to accept
// it; RND, for instance, refuses one through numberInX with error 1.
constexpr FnKernel kNoMatrixKernel = nullptr;

// One row per function, in the order of Fn.
constexpr std::array<FnBehaviour, kFnCount> kBehaviour{{
    {Fn::sqrt, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::squareRoot, Firmware::squareRoot); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::exp, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::exp, Firmware::exp); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::tenX, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::tenX, Firmware::tenX); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::power, Lift::enabled, [](Calculator& c, bool) { power(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::reciprocal, Lift::enabled,
     [](Calculator& c, bool) { oneOperand(c, Firmware::reciprocal, Firmware::reciprocal); }, MatrixOperand::x,
     [](Calculator& c, bool p) { matrixInverse(c, p); }},
    {Fn::sin, Lift::enabled, [](Calculator& c, bool) { angular(c, Firmware::sin, Firmware::sin); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::cos, Lift::enabled, [](Calculator& c, bool) { angular(c, Firmware::cos, Firmware::cos); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::tan, Lift::enabled, [](Calculator& c, bool) { angular(c, Firmware::tan, Firmware::tan); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::add, Lift::enabled, [](Calculator& c, bool) { arithmetic(c, DecimalFloat::add, Firmware::add); },
     MatrixOperand::xOrY, [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::add, p); }},
    {Fn::subtract, Lift::enabled,
     [](Calculator& c, bool) { arithmetic(c, DecimalFloat::subtract, Firmware::subtract); }, MatrixOperand::xOrY,
     [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::subtract, p); }},
    {Fn::multiply, Lift::enabled,
     [](Calculator& c, bool) { arithmetic(c, DecimalFloat::multiply, Firmware::multiply); }, MatrixOperand::xOrY,
     [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::multiply, p); }},
    {Fn::divide, Lift::enabled, [](Calculator& c, bool) { arithmetic(c, exactQuotient, Firmware::divide); },
     MatrixOperand::xOrY, [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::divide, p); }},
    {Fn::rollDown, Lift::enabled, [](Calculator& c, bool) { rollDown(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::swap, Lift::enabled, [](Calculator& c, bool) { swapXY(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::sigmaPlus, Lift::disabled, [](Calculator& c, bool) { accumulateStatistics(c, false); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::runStop, Lift::unchanged, [](Calculator& c, bool p) { runStopFunction(c, p); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::pse, Lift::unchanged, [](Calculator& c, bool p) { pauseFunction(c, p); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::clearSigma, Lift::unchanged, [](Calculator& c, bool) { clearStatistics(c); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::clearReg, Lift::unchanged, [](Calculator& c, bool) { clearRegisters(c); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::random, Lift::enabled, [](Calculator& c, bool) { pushRandom(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::toRectangular, Lift::enabled, [](Calculator& c, bool) { polarConversion(c, Firmware::toRectangular); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::toHMS, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, Firmware::toHMS); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::toRadians, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, Firmware::toRadians); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::reIm, Lift::enabled, [](Calculator& c, bool) { exchangeRealImaginary(c); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::frac, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, fractionPart); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::factorial, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, Firmware::factorial); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::yHat, Lift::enabled, [](Calculator& c, bool) { statisticsEstimate(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::linearRegression, Lift::enabled, [](Calculator& c, bool) { statisticsLinearRegression(c); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::permutations, Lift::enabled, [](Calculator& c, bool) { choose(c, Firmware::permutations); }, MatrixOperand::x,
     [](Calculator& c, bool) { matrixToPartitioned(c); }},
    {Fn::complexI, Lift::enabled, [](Calculator& c, bool) { formComplex(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::square, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::square, Firmware::square); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::ln, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::ln, Firmware::ln); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::log, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::log, Firmware::log); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::percent, Lift::enabled, [](Calculator& c, bool) { percentage(c, Firmware::percent); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::deltaPercent, Lift::enabled, [](Calculator& c, bool) { percentage(c, Firmware::deltaPercent); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::abs, Lift::enabled, [](Calculator& c, bool) { oneOperand(c, Firmware::abs, Firmware::abs); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::deg, Lift::unchanged, [](Calculator& c, bool) { setTrigMode(c, TrigMode::degrees); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::rad, Lift::unchanged, [](Calculator& c, bool) { setTrigMode(c, TrigMode::radians); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::grad, Lift::unchanged, [](Calculator& c, bool) { setTrigMode(c, TrigMode::grads); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::xLessEqualY, Lift::enabled, [](Calculator& c, bool p) { testXLessEqualY(c, p); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::asin, Lift::enabled, [](Calculator& c, bool) { angular(c, Firmware::asin, Firmware::asin); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::acos, Lift::enabled, [](Calculator& c, bool) { angular(c, Firmware::acos, Firmware::acos); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::atan, Lift::enabled, [](Calculator& c, bool) { angular(c, Firmware::atan, Firmware::atan); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::pi, Lift::enabled, [](Calculator& c, bool) { pushPi(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::xEqualZero, Lift::enabled, [](Calculator& c, bool p) { testXEqualZero(c, p); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::rtn, Lift::enabled, [](Calculator& c, bool p) { returnFunction(c, p); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::rollUp, Lift::enabled, [](Calculator& c, bool) { rollUp(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::round, Lift::enabled,
     [](Calculator& c, bool) {
         // Both steps that read the calculator finish before anything is stored. A descriptor in X
         // therefore raises error 1 while X and LAST X still hold their old values. The digits
         // kept depend on the current display format and places, so the same X can round
         // differently after a format change.
         const DecimalFloat::Rounded r = roundToDisplay(numberInX(c), c.format, c.places);
         // Rounding acts on the real part alone, so this uses replaceRealX and not replaceX, which
         // would also overwrite the imaginary part. LAST X still receives both parts of the old
         // value.
         replaceRealX(c, r.value, r.overflow);
     },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::lastX, Lift::enabled, [](Calculator& c, bool) { recallLastX(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::toPolar, Lift::enabled, [](Calculator& c, bool) { polarConversion(c, Firmware::toPolar); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::toHours, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, Firmware::toHours); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::toDegrees, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, Firmware::toDegrees); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::int_, Lift::enabled, [](Calculator& c, bool) { realPartOnly(c, integerPart); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::mean, Lift::enabled, [](Calculator& c, bool) { statisticsMean(c); }, MatrixOperand::none, kNoMatrixKernel},
    {Fn::standardDeviation, Lift::enabled, [](Calculator& c, bool) { statisticsStandardDeviation(c); },
     MatrixOperand::none, kNoMatrixKernel},
    {Fn::sigmaMinus, Lift::disabled, [](Calculator& c, bool) { accumulateStatistics(c, true); }, MatrixOperand::none,
     kNoMatrixKernel},
    {Fn::combinations, Lift::enabled, [](Calculator& c, bool) { choose(c, Firmware::combinations); }, MatrixOperand::x,
     [](Calculator& c, bool) { matrixToComplex(c); }},
}};

// Every function has its row, in place, with a kernel, and a matrix kernel
// exactly when a matrix operand can reach one. Every kernel is a lambda, so
// that its address is a constant in every build (the sanitizers make the
// address of a function defined elsewhere unknown at compile time).
static_assert(
    [] {
        // Runs at compile time over the whole table, so a mistake in a row stops the build instead
        // of surfacing when its key is pressed.
        for (std::size_t i = 0; i < kBehaviour.size(); ++i) {
            const FnBehaviour& row = kBehaviour[i];
            // A row in the wrong place would make one key perform another's function: with sin and
            // cos exchanged, index 5 would hold Fn::cos (6) and fail here. A row left out fails
            // too, because the value-initialized row at the end has a null kernel.
            if (static_cast<std::size_t>(row.fn) != i || row.kernel == nullptr) return false;
            // The two sides must agree. The reciprocal row names operand x and has a kernel, so
            // both are false and it passes. A row with operand x and no kernel gives false against
            // true and fails; without this, executeFunction would call a null pointer.
            if ((row.matrixOperand == MatrixOperand::none) != (row.matrixKernel == nullptr)) return false;
        }
        return true;
    }(),
    "every function has one complete row, in the order of Fn");

// A descriptor where the function's matrix kernel takes over.
bool takesMatrix(const Calculator& c, MatrixOperand operand) noexcept {
    // Decides from the kinds of value in X and Y alone, before any kernel has moved the stack. The
    // switch has no default, so compilers that warn about unhandled enumerators can point here
    // when MatrixOperand gains a value.
    switch (operand) {
    case MatrixOperand::none: return false;
    // One descriptor is enough: with the number 2 in X and a matrix in Y, multiply goes to
    // matrixArithmetic, which must therefore cope with a number on either side.
    case MatrixOperand::xOrY: return !c.x.isNumber() || !c.y.isNumber();
    // Y is not consulted. With a number in X and a descriptor in Y, the reciprocal runs its
    // ordinary kernel on X.
    case MatrixOperand::x: return !c.x.isNumber();
    }
    // Reached only by a value outside the enumerators; it also gives every path a return value.
    return false;
}

} // namespace

// The reference points into a constant table that lives as long as the program, so callers may
// keep it. The index is unchecked: fn must be a declared enumerator.
const FnBehaviour& fnBehaviour(Fn fn) noexcept { return kBehaviour[static_cast<std::size_t>(fn)]; }

// Catches nothing, so a CalcError or numeric failure from a kernel passes to the caller.
void executeFunction(Calculator& c, Fn fn, bool inProgram) {
    const FnBehaviour& row = fnBehaviour(fn);
    // No null test is needed, because takesMatrix is false for rows with operand none and the
    // assertion gives all others a matrix kernel. inProgram goes to either kernel, but many ignore
    // it; the conditional tests, R/S, PSE, RTN, matrix inversion and matrix arithmetic pass it on.
    if (takesMatrix(c, row.matrixOperand)) row.matrixKernel(c, inProgram);
    else row.kernel(c, inProgram);
}

} // namespace vexor
