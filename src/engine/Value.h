#pragma once

#include "numbers/DecimalFloat.h"

#include <array>
#include <string_view>
#include <variant>

namespace vexor {

namespace valuecase {
struct Number {
    DecimalFloat value;
    friend bool operator==(const Number&, const Number&) = default;
};
struct Matrix {
    int matrix = 0; // 0-4 for A-E
    friend bool operator==(const Matrix&, const Matrix&) = default;
};
} // namespace valuecase

// What a stack level, LAST X, a storage register or I holds: a number, or the
// descriptor of one of the matrices A-E, which names the matrix and does not
// copy it. The default is the number 0.
struct Value : std::variant<valuecase::Number, valuecase::Matrix> {
    using Number = valuecase::Number;
    using Matrix = valuecase::Matrix;
    using Base = std::variant<Number, Matrix>;
    using Base::Base;

    Value() noexcept = default;
    Value(const DecimalFloat& number) noexcept : Base(Number{number}) {}

    static Value descriptor(int matrix) noexcept { return Value(Matrix{matrix}); }

    // The number held, or null for a descriptor.
    const DecimalFloat* number() const noexcept {
        const Number* n = std::get_if<Number>(this);
        return n ? &n->value : nullptr;
    }
    // The matrix named by a descriptor, or -1 for a number.
    int matrixIndex() const noexcept {
        const Matrix* m = std::get_if<Matrix>(this);
        return m ? m->matrix : -1;
    }
    bool isNumber() const noexcept { return index() == 0; }

    const Base& base() const noexcept { return *this; }
    friend bool operator==(const Value&, const Value&) = default;
};

inline constexpr std::array<std::string_view, 2> kValueCaseNames{"number", "matrix"};

} // namespace vexor
