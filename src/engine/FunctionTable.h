#pragma once

#include "engine/Calculator.h"
#include "engine/Fn.h"

#include <cstdint>

// What each function does, one row per function in FunctionTable.cpp: its
// kernel, its kernel for a matrix operand, and what it leaves for stack lift.
// The rows follow the order of Fn and each must be complete, so a function
// without its row or without a kernel does not compile.

namespace vexor {

// What a successful operation does to stack lift.
enum class Lift : std::uint8_t { enabled, unchanged, disabled };

// The operand that sends a function to its matrix kernel: none, a descriptor
// in X or Y (the arithmetic keys), or a descriptor in X.
enum class MatrixOperand : std::uint8_t { none, xOrY, x };

// Carries out a function on the calculator; `inProgram` is true for a
// program line. May raise Calculator::CalcError or Firmware::Failure.
using FnKernel = void (*)(Calculator& calculator, bool inProgram);

struct FnBehaviour {
    Fn fn;
    Lift lift;
    FnKernel kernel;             // the operands are numbers
    MatrixOperand matrixOperand; // when the matrix kernel takes over
    FnKernel matrixKernel;       // null exactly when matrixOperand is none
};

const FnBehaviour& fnBehaviour(Fn fn) noexcept;

} // namespace vexor
