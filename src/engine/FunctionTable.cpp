/*
 * Maps each function of the calculator to the code that carries it out, and dispatches to it. The
 * table is a constant array indexed by the value of Fn, so a lookup is one array access without a
 * search. executeFunction picks the row, asks takesMatrix whether the operands on the stack call
 * for the matrix kernel, and runs one of the row's two kernels on the calculator. The kernels hold
 * no state: everything they read or change is in the Calculator they are given. A compile-time
 * check ties the table to Fn.h, and the dispatch relies on it instead of testing for null
 * pointers.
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
// The zero imaginary part only completes the Result. Both wrappers are run through realPartOnly,
// which keeps the imaginary part of X, so the zero does not reach the stack in complex mode.
Result integerPart(const DecimalFloat& x) { return {DecimalFloat::truncated(x), DecimalFloat::zero(), false}; }

// Marks a row whose matrix operand in Fn.h is none. The dispatch does not call it, because
// takesMatrix answers false for such a function whatever the stack holds.
constexpr FnKernel kNoMatrixKernel = nullptr;

// Each function's kernels, in the order of Fn; its other facts are its row
// in Fn.h.
constexpr std::array<FnBehaviour, kFnCount> kBehaviour{{
    {Fn::sqrt, [](Calculator& c, bool) { oneOperand(c, Firmware::squareRoot, Firmware::squareRoot); }, kNoMatrixKernel},
    {Fn::exp, [](Calculator& c, bool) { oneOperand(c, Firmware::exp, Firmware::exp); }, kNoMatrixKernel},
    {Fn::tenX, [](Calculator& c, bool) { oneOperand(c, Firmware::tenX, Firmware::tenX); }, kNoMatrixKernel},
    {Fn::power, [](Calculator& c, bool) { power(c); }, kNoMatrixKernel},
    {Fn::reciprocal, [](Calculator& c, bool) { oneOperand(c, Firmware::reciprocal, Firmware::reciprocal); },
     [](Calculator& c, bool p) { matrixInverse(c, p); }},
    {Fn::sin, [](Calculator& c, bool) { angular(c, Firmware::sin, Firmware::sin); }, kNoMatrixKernel},
    {Fn::cos, [](Calculator& c, bool) { angular(c, Firmware::cos, Firmware::cos); }, kNoMatrixKernel},
    {Fn::tan, [](Calculator& c, bool) { angular(c, Firmware::tan, Firmware::tan); }, kNoMatrixKernel},
    {Fn::add, [](Calculator& c, bool) { arithmetic(c, DecimalFloat::add, Firmware::add); },
     [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::add, p); }},
    {Fn::subtract, [](Calculator& c, bool) { arithmetic(c, DecimalFloat::subtract, Firmware::subtract); },
     [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::subtract, p); }},
    {Fn::multiply, [](Calculator& c, bool) { arithmetic(c, DecimalFloat::multiply, Firmware::multiply); },
     [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::multiply, p); }},
    {Fn::divide, [](Calculator& c, bool) { arithmetic(c, exactQuotient, Firmware::divide); },
     [](Calculator& c, bool p) { matrixArithmetic(c, ElementOperator::divide, p); }},
    {Fn::rollDown, [](Calculator& c, bool) { rollDown(c); }, kNoMatrixKernel},
    {Fn::swap, [](Calculator& c, bool) { swapXY(c); }, kNoMatrixKernel},
    {Fn::sigmaPlus, [](Calculator& c, bool) { accumulateStatistics(c, false); }, kNoMatrixKernel},
    {Fn::runStop, [](Calculator& c, bool p) { runStopFunction(c, p); }, kNoMatrixKernel},
    {Fn::pse, [](Calculator& c, bool p) { pauseFunction(c, p); }, kNoMatrixKernel},
    {Fn::clearSigma, [](Calculator& c, bool) { clearStatistics(c); }, kNoMatrixKernel},
    {Fn::clearReg, [](Calculator& c, bool) { clearRegisters(c); }, kNoMatrixKernel},
    {Fn::random, [](Calculator& c, bool) { pushRandom(c); }, kNoMatrixKernel},
    {Fn::toRectangular, [](Calculator& c, bool) { polarConversion(c, Firmware::toRectangular); }, kNoMatrixKernel},
    {Fn::toHMS, [](Calculator& c, bool) { realPartOnly(c, Firmware::toHMS); }, kNoMatrixKernel},
    {Fn::toRadians, [](Calculator& c, bool) { realPartOnly(c, Firmware::toRadians); }, kNoMatrixKernel},
    {Fn::reIm, [](Calculator& c, bool) { exchangeRealImaginary(c); }, kNoMatrixKernel},
    {Fn::frac, [](Calculator& c, bool) { realPartOnly(c, fractionPart); }, kNoMatrixKernel},
    {Fn::factorial, [](Calculator& c, bool) { realPartOnly(c, Firmware::factorial); }, kNoMatrixKernel},
    {Fn::yHat, [](Calculator& c, bool) { statisticsEstimate(c); }, kNoMatrixKernel},
    {Fn::linearRegression, [](Calculator& c, bool) { statisticsLinearRegression(c); }, kNoMatrixKernel},
    {Fn::permutations, [](Calculator& c, bool) { choose(c, Firmware::permutations); },
     [](Calculator& c, bool) { matrixToPartitioned(c); }},
    {Fn::complexI, [](Calculator& c, bool) { formComplex(c); }, kNoMatrixKernel},
    {Fn::square, [](Calculator& c, bool) { oneOperand(c, Firmware::square, Firmware::square); }, kNoMatrixKernel},
    {Fn::ln, [](Calculator& c, bool) { oneOperand(c, Firmware::ln, Firmware::ln); }, kNoMatrixKernel},
    {Fn::log, [](Calculator& c, bool) { oneOperand(c, Firmware::log, Firmware::log); }, kNoMatrixKernel},
    {Fn::percent, [](Calculator& c, bool) { percentage(c, Firmware::percent); }, kNoMatrixKernel},
    {Fn::deltaPercent, [](Calculator& c, bool) { percentage(c, Firmware::deltaPercent); }, kNoMatrixKernel},
    {Fn::abs, [](Calculator& c, bool) { oneOperand(c, Firmware::abs, Firmware::abs); }, kNoMatrixKernel},
    {Fn::deg, [](Calculator& c, bool) { setTrigMode(c, TrigMode::degrees); }, kNoMatrixKernel},
    {Fn::rad, [](Calculator& c, bool) { setTrigMode(c, TrigMode::radians); }, kNoMatrixKernel},
    {Fn::grad, [](Calculator& c, bool) { setTrigMode(c, TrigMode::grads); }, kNoMatrixKernel},
    {Fn::xLessEqualY, [](Calculator& c, bool p) { testXLessEqualY(c, p); }, kNoMatrixKernel},
    {Fn::asin, [](Calculator& c, bool) { angular(c, Firmware::asin, Firmware::asin); }, kNoMatrixKernel},
    {Fn::acos, [](Calculator& c, bool) { angular(c, Firmware::acos, Firmware::acos); }, kNoMatrixKernel},
    {Fn::atan, [](Calculator& c, bool) { angular(c, Firmware::atan, Firmware::atan); }, kNoMatrixKernel},
    {Fn::pi, [](Calculator& c, bool) { pushPi(c); }, kNoMatrixKernel},
    {Fn::xEqualZero, [](Calculator& c, bool p) { testXEqualZero(c, p); }, kNoMatrixKernel},
    {Fn::rtn, [](Calculator& c, bool p) { returnFunction(c, p); }, kNoMatrixKernel},
    {Fn::rollUp, [](Calculator& c, bool) { rollUp(c); }, kNoMatrixKernel},
    {Fn::round,
     [](Calculator& c, bool) {
         // Written out here because the result depends on the display format and number of places
         // in the calculator, which a RealFunction does not receive. numberInX raises CalcError 1
         // for a matrix descriptor before anything has changed.
         const DecimalFloat::Rounded r = roundToDisplay(numberInX(c), c.format, c.places);
         // Placing comes last, after the check and the rounding. Unlike FRAC and INT, rounding
         // reports an overflow of its own, so the flag is handed on with the value.
         replaceRealX(c, r.value, r.overflow);
     },
     kNoMatrixKernel},
    {Fn::lastX, [](Calculator& c, bool) { recallLastX(c); }, kNoMatrixKernel},
    {Fn::toPolar, [](Calculator& c, bool) { polarConversion(c, Firmware::toPolar); }, kNoMatrixKernel},
    {Fn::toHours, [](Calculator& c, bool) { realPartOnly(c, Firmware::toHours); }, kNoMatrixKernel},
    {Fn::toDegrees, [](Calculator& c, bool) { realPartOnly(c, Firmware::toDegrees); }, kNoMatrixKernel},
    {Fn::int_, [](Calculator& c, bool) { realPartOnly(c, integerPart); }, kNoMatrixKernel},
    {Fn::mean, [](Calculator& c, bool) { statisticsMean(c); }, kNoMatrixKernel},
    {Fn::standardDeviation, [](Calculator& c, bool) { statisticsStandardDeviation(c); }, kNoMatrixKernel},
    {Fn::sigmaMinus, [](Calculator& c, bool) { accumulateStatistics(c, true); }, kNoMatrixKernel},
    {Fn::combinations, [](Calculator& c, bool) { choose(c, Firmware::combinations); },
     [](Calculator& c, bool) { matrixToComplex(c); }},
}};

// Every function has its row, in place, with a kernel, and a matrix kernel
// exactly when a matrix operand can reach one. Every kernel is a lambda, so
// that its address is a constant in every build (the sanitizers make the
// address of a function defined elsewhere unknown at compile time).
static_assert(
    [] {
        // The array type fixes the number of rows, so a surplus row does not compile, while a
        // forgotten one leaves a zeroed row at the end whose null kernel is caught here.
        for (std::size_t i = 0; i < kBehaviour.size(); ++i) {
            const FnBehaviour& row = kBehaviour[i];
            // The index test catches swapped, doubled or omitted rows. Without the row of Fn::exp,
            // for example, the row of Fn::tenX (value 2) would sit at index 1 and the build would
            // stop.
            if (static_cast<std::size_t>(row.fn) != i || row.kernel == nullptr) return false;
            // Comparing the two truth values rejects both kinds of mismatch: a matrix kernel on a
            // function that takes no matrix, and a matrix operand without a kernel to receive it.
            if ((fnInfo(row.fn).matrixOperand == MatrixOperand::none) != (row.matrixKernel == nullptr)) return false;
        }
        return true;
    }(),
    "every function has one complete row, in the order of Fn");

// A descriptor where the function's matrix kernel takes over.
bool takesMatrix(const Calculator& c, MatrixOperand operand) noexcept {
    // A value that matches no case leaves the switch and gets false, which selects the number
    // kernel.
    switch (operand) {
    // False even when X or Y holds a descriptor. The number kernel then deals with it: the one for
    // Fn::round, for instance, raises CalcError 1 through numberInX.
    case MatrixOperand::none: return false;
    // One descriptor is enough: with 2 in X and a matrix in Y the matrix kernel runs, and it has
    // to sort out which operand is the matrix.
    case MatrixOperand::xOrY: return !c.x.isNumber() || !c.y.isNumber();
    // Y is ignored here, so a number in X with a matrix in Y still goes to the number kernel.
    case MatrixOperand::x: return !c.x.isNumber();
    }
    return false;
}

} // namespace

// The index is not range-checked, so `fn` must be a real enumerator below kFnCount. The reference
// is to constant static data and stays valid for the whole run.
const FnBehaviour& fnBehaviour(Fn fn) noexcept { return kBehaviour[static_cast<std::size_t>(fn)]; }

// `inProgram` is passed through unchanged. Only some kernels use it, such as those for run/stop,
// pause, return, the two tests and matrix arithmetic; the others leave the parameter unnamed.
// Errors raised by a kernel pass straight to the caller.
void executeFunction(Calculator& c, Fn fn, bool inProgram) {
    const FnBehaviour& row = fnBehaviour(fn);
    // Called without a null test: takesMatrix is true only for a matrix operand other than none,
    // and the check on the table guarantees that such a row has a matrix kernel.
    if (takesMatrix(c, fnInfo(fn).matrixOperand)) row.matrixKernel(c, inProgram);
    else row.kernel(c, inProgram);
}

} // namespace vexor
