#pragma once

#include "engine/CaseNames.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace vexor {

// Storage-arithmetic operator of STO and RCL, listed by the operator key's
// code: add 40, subtract 30, multiply 20, divide 10.
enum class Arithmetic : std::uint8_t { add, subtract, multiply, divide };

template <>
struct EnumNames<Arithmetic> {
    static constexpr std::array<std::string_view, 4> names{"add", "subtract", "multiply", "divide"};
};

// The trigonometric selector of HYP and HYP-1, listed as 23, 24, 25.
enum class Trig : std::uint8_t { sin, cos, tan };

template <>
struct EnumNames<Trig> {
    static constexpr std::array<std::string_view, 3> names{"sin", "cos", "tan"};
};

// The cases of Register and Dimension. Use them through the enclosing type:
// Register::Direct{5}, Dimension::Matrix{0}. The fields are the payload values
// in payload order.
namespace registercase {
struct Direct {
    int number = 0; // 0-9 for R0-R9, 10-19 for R.0-R.9; higher only through (i)
    friend bool operator==(const Direct&, const Direct&) = default;
};
struct Index {
    friend bool operator==(const Index&, const Index&) = default;
};
struct Indirect {
    friend bool operator==(const Indirect&, const Indirect&) = default;
};
struct Matrix {
    int matrix = 0; // 0-4 for A-E: the element addressed by R0 and R1
    friend bool operator==(const Matrix&, const Matrix&) = default;
};
} // namespace registercase

// The operand of STO, RCL, x-exchange, DSE and ISG: a storage register, the
// index register I, the register whose number is in I ((i)), or an element of
// a matrix addressed by the row and column registers.
struct Register
    : std::variant<registercase::Direct, registercase::Index, registercase::Indirect, registercase::Matrix> {
    using Direct = registercase::Direct;
    using Index = registercase::Index;
    using Indirect = registercase::Indirect;
    using Matrix = registercase::Matrix;
    using Base = std::variant<Direct, Index, Indirect, Matrix>;
    using Base::Base;

    const Base& base() const noexcept { return *this; }
    friend bool operator==(const Register&, const Register&) = default;
};

inline constexpr std::array<std::string_view, 4> kRegisterCaseNames{"direct", "index", "indirect", "matrix"};

namespace dimensioncase {
struct Matrix {
    int matrix = 0; // 0-4 for A-E
    friend bool operator==(const Matrix&, const Matrix&) = default;
};
struct Index {
    friend bool operator==(const Index&, const Index&) = default;
};
struct Registers {
    friend bool operator==(const Registers&, const Registers&) = default;
};
} // namespace dimensioncase

// The operand of DIM and RCL DIM: a matrix, the matrix whose descriptor is in
// I, or the number of storage registers ((i)).
struct Dimension : std::variant<dimensioncase::Matrix, dimensioncase::Index, dimensioncase::Registers> {
    using Matrix = dimensioncase::Matrix;
    using Index = dimensioncase::Index;
    using Registers = dimensioncase::Registers;
    using Base = std::variant<Matrix, Index, Registers>;
    using Base::Base;

    const Base& base() const noexcept { return *this; }
    friend bool operator==(const Dimension&, const Dimension&) = default;
};

inline constexpr std::array<std::string_view, 3> kDimensionCaseNames{"matrix", "index", "registers"};

} // namespace vexor
