#pragma once

#include "engine/Calculator.h"
#include "engine/Fn.h"

#include <cstdint>

// What each function does, one row per function in FunctionTable.cpp: its
// kernel and its kernel for a matrix operand (its stack effect and matrix
// operand are its row in Fn.h). The rows follow the order of Fn and each must
// be complete, so a function without its row or without a kernel does not
// compile.

namespace vexor {

// Carries out a function on the calculator; `inProgram` is true for a
// program line. May raise Calculator::CalcError or Firmware::Failure.
using FnKernel = void (*)(Calculator& calculator, bool inProgram);

struct FnBehaviour {
    Fn fn;
    FnKernel kernel;       // the operands are numbers
    FnKernel matrixKernel; // null exactly when the function's matrix operand is none
};

const FnBehaviour& fnBehaviour(Fn fn) noexcept;

} // namespace vexor
