#pragma once

#include "engine/Fn.h"
#include "engine/Operands.h"
#include "numbers/DecimalFloat.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

namespace vexor {

// Every case of Op is of one kind, which it declares as `kind`: a stored
// instruction can be a program line (it has a listing, a mnemonic and an
// effect when it runs); a keyboard-only one acts the moment it is keyed and
// never becomes a program line. Code that handles the cases one by one ends
// with kNoHandlerFor, so a new case that no branch covers does not compile.
enum class OpKind : std::uint8_t { stored, keyboardOnly };

template <class Case>
inline constexpr bool kKeyboardOnly = Case::kind == OpKind::keyboardOnly;

// For the last branch of an `if constexpr` chain over the cases.
template <class Case>
inline constexpr bool kNoHandlerFor = false;

// The cases of Op, one struct each, named after the case with its payload
// values as fields in payload order. Use them through Op: Op::Sto{...}.
//
// Numbering of payloads: a label or subroutine number is 0-9 for the digits,
// 10-19 for .0-.9 and 20-24 for A-E; a matrix number is 0-4 for A-E; an
// optional number that is absent is taken from I when the operation runs.
namespace opcase {
#define VEXOR_OP_EMPTY_CASE(Name, Kind)                                                                                \
    struct Name {                                                                                                      \
        static constexpr OpKind kind = OpKind::Kind;                                                                   \
        friend bool operator==(const Name&, const Name&) = default;                                                    \
    }
#define VEXOR_OP_CASE(Name, Kind, Type, field)                                                                         \
    struct Name {                                                                                                      \
        static constexpr OpKind kind = OpKind::Kind;                                                                   \
        Type field{};                                                                                                  \
        friend bool operator==(const Name&, const Name&) = default;                                                    \
    }

VEXOR_OP_CASE(Digit, stored, int, digit); // 0-9
VEXOR_OP_EMPTY_CASE(Dot, stored);
VEXOR_OP_EMPTY_CASE(Eex, stored);
VEXOR_OP_EMPTY_CASE(Chs, stored);
VEXOR_OP_EMPTY_CASE(Enter, stored);
VEXOR_OP_EMPTY_CASE(Clx, stored);
VEXOR_OP_CASE(Fn, stored, vexor::Fn, function);
struct Sto {
    static constexpr OpKind kind = OpKind::stored;
    Register reg;
    std::optional<Arithmetic> arithmetic;
    friend bool operator==(const Sto&, const Sto&) = default;
};
struct Rcl {
    static constexpr OpKind kind = OpKind::stored;
    Register reg;
    std::optional<Arithmetic> arithmetic;
    friend bool operator==(const Rcl&, const Rcl&) = default;
};
VEXOR_OP_CASE(StoElement, stored, std::optional<int>, matrix); // absent: the matrix named in I
VEXOR_OP_CASE(RclElement, stored, std::optional<int>, matrix);
VEXOR_OP_CASE(StoMatrix, stored, int, matrix);
VEXOR_OP_CASE(RclMatrix, stored, int, matrix);
VEXOR_OP_EMPTY_CASE(StoResult, stored);
VEXOR_OP_EMPTY_CASE(RclResult, stored);
VEXOR_OP_EMPTY_CASE(StoRandom, stored);
VEXOR_OP_EMPTY_CASE(RclRandom, stored);
VEXOR_OP_EMPTY_CASE(RclSigma, stored);
VEXOR_OP_CASE(Dim, stored, Dimension, dimension);
VEXOR_OP_CASE(RclDim, stored, Dimension, dimension);
VEXOR_OP_CASE(Exchange, stored, Register, reg);
VEXOR_OP_CASE(Dse, stored, Register, reg);
VEXOR_OP_CASE(Isg, stored, Register, reg);
struct Display {
    static constexpr OpKind kind = OpKind::stored;
    DecimalFloat::Format format = DecimalFloat::Format::fix;
    std::optional<int> places; // 0-9; absent: from I
    friend bool operator==(const Display&, const Display&) = default;
};
VEXOR_OP_CASE(SetFlag, stored, std::optional<int>, flag); // absent: the flag number in I
VEXOR_OP_CASE(ClearFlag, stored, std::optional<int>, flag);
VEXOR_OP_CASE(TestFlag, stored, std::optional<int>, flag);
VEXOR_OP_CASE(Test, stored, int, number);     // conditional test 0-9
VEXOR_OP_CASE(Matrix, stored, int, function); // matrix function 0-9
VEXOR_OP_CASE(Result, stored, int, matrix);
VEXOR_OP_CASE(Label, stored, int, label);
VEXOR_OP_CASE(Gto, stored, std::optional<int>, label); // absent: from I
VEXOR_OP_CASE(Gsb, stored, std::optional<int>, label);
VEXOR_OP_CASE(Solve, stored, int, label);
VEXOR_OP_CASE(Integrate, stored, int, label);
VEXOR_OP_CASE(Hyperbolic, stored, Trig, trig);
VEXOR_OP_CASE(InverseHyperbolic, stored, Trig, trig);
VEXOR_OP_EMPTY_CASE(Backspace, keyboardOnly);
VEXOR_OP_CASE(GotoLine, keyboardOnly, int, line);
VEXOR_OP_EMPTY_CASE(Sst, keyboardOnly);
VEXOR_OP_EMPTY_CASE(Bst, keyboardOnly);
VEXOR_OP_EMPTY_CASE(ProgramMode, keyboardOnly);
VEXOR_OP_EMPTY_CASE(ClearProgram, keyboardOnly);
VEXOR_OP_EMPTY_CASE(ClearPrefix, keyboardOnly);
VEXOR_OP_EMPTY_CASE(Memory, keyboardOnly);
VEXOR_OP_EMPTY_CASE(User, keyboardOnly);
VEXOR_OP_EMPTY_CASE(Imaginary, keyboardOnly);

#undef VEXOR_OP_CASE
#undef VEXOR_OP_EMPTY_CASE
} // namespace opcase

// A complete operation: what a key sequence produces and what a program line
// stores. The variant's alternatives are in case declaration order, so
// index() is the case number and kOpCaseNames[index()] its name.
struct Op : std::variant<opcase::Digit, opcase::Dot, opcase::Eex, opcase::Chs, opcase::Enter, opcase::Clx, opcase::Fn,
                         opcase::Sto, opcase::Rcl, opcase::StoElement, opcase::RclElement, opcase::StoMatrix,
                         opcase::RclMatrix, opcase::StoResult, opcase::RclResult, opcase::StoRandom, opcase::RclRandom,
                         opcase::RclSigma, opcase::Dim, opcase::RclDim, opcase::Exchange, opcase::Dse, opcase::Isg,
                         opcase::Display, opcase::SetFlag, opcase::ClearFlag, opcase::TestFlag, opcase::Test,
                         opcase::Matrix, opcase::Result, opcase::Label, opcase::Gto, opcase::Gsb, opcase::Solve,
                         opcase::Integrate, opcase::Hyperbolic, opcase::InverseHyperbolic, opcase::Backspace,
                         opcase::GotoLine, opcase::Sst, opcase::Bst, opcase::ProgramMode, opcase::ClearProgram,
                         opcase::ClearPrefix, opcase::Memory, opcase::User, opcase::Imaginary> {
    using Digit = opcase::Digit;
    using Dot = opcase::Dot;
    using Eex = opcase::Eex;
    using Chs = opcase::Chs;
    using Enter = opcase::Enter;
    using Clx = opcase::Clx;
    using Fn = opcase::Fn;
    using Sto = opcase::Sto;
    using Rcl = opcase::Rcl;
    using StoElement = opcase::StoElement;
    using RclElement = opcase::RclElement;
    using StoMatrix = opcase::StoMatrix;
    using RclMatrix = opcase::RclMatrix;
    using StoResult = opcase::StoResult;
    using RclResult = opcase::RclResult;
    using StoRandom = opcase::StoRandom;
    using RclRandom = opcase::RclRandom;
    using RclSigma = opcase::RclSigma;
    using Dim = opcase::Dim;
    using RclDim = opcase::RclDim;
    using Exchange = opcase::Exchange;
    using Dse = opcase::Dse;
    using Isg = opcase::Isg;
    using Display = opcase::Display;
    using SetFlag = opcase::SetFlag;
    using ClearFlag = opcase::ClearFlag;
    using TestFlag = opcase::TestFlag;
    using Test = opcase::Test;
    using Matrix = opcase::Matrix;
    using Result = opcase::Result;
    using Label = opcase::Label;
    using Gto = opcase::Gto;
    using Gsb = opcase::Gsb;
    using Solve = opcase::Solve;
    using Integrate = opcase::Integrate;
    using Hyperbolic = opcase::Hyperbolic;
    using InverseHyperbolic = opcase::InverseHyperbolic;
    using Backspace = opcase::Backspace;
    using GotoLine = opcase::GotoLine;
    using Sst = opcase::Sst;
    using Bst = opcase::Bst;
    using ProgramMode = opcase::ProgramMode;
    using ClearProgram = opcase::ClearProgram;
    using ClearPrefix = opcase::ClearPrefix;
    using Memory = opcase::Memory;
    using User = opcase::User;
    using Imaginary = opcase::Imaginary;

    using Base = std::variant<Digit, Dot, Eex, Chs, Enter, Clx, Fn, Sto, Rcl, StoElement, RclElement, StoMatrix,
                              RclMatrix, StoResult, RclResult, StoRandom, RclRandom, RclSigma, Dim, RclDim, Exchange,
                              Dse, Isg, Display, SetFlag, ClearFlag, TestFlag, Test, Matrix, Result, Label, Gto, Gsb,
                              Solve, Integrate, Hyperbolic, InverseHyperbolic, Backspace, GotoLine, Sst, Bst,
                              ProgramMode, ClearProgram, ClearPrefix, Memory, User, Imaginary>;
    using Base::Base;

    // Hands visitors the variant itself by reference, without a copy, so the result must not
    // outlive the Op.
    const Base& base() const noexcept { return *this; }
    friend bool operator==(const Op&, const Op&) = default;
};

// Sizes the name table as well, so it has to change together with the variant.
inline constexpr int kOpCaseCount = 47;
// Compares the number of cases only. The order of the names is not checked: two swapped entries
// would still compile and give both cases the wrong persisted name.
static_assert(std::variant_size_v<Op::Base> == kOpCaseCount);

// The case names in declaration order (the persisted names).
inline constexpr std::array<std::string_view, kOpCaseCount> kOpCaseNames{
    "digit",
    "dot",
    "eex",
    "chs",
    "enter",
    "clx",
    "fn",
    "sto",
    "rcl",
    "stoElement",
    "rclElement",
    "stoMatrix",
    "rclMatrix",
    "stoResult",
    "rclResult",
    "stoRandom",
    "rclRandom",
    "rclSigma",
    "dim",
    "rclDim",
    "exchange",
    "dse",
    "isg",
    "display",
    "setFlag",
    "clearFlag",
    "testFlag",
    "test",
    "matrix",
    "result",
    "label",
    "gto",
    "gsb",
    "solve",
    "integrate",
    "hyperbolic",
    "inverseHyperbolic",
    "backspace",
    "gotoLine",
    "sst",
    "bst",
    "programMode",
    "clearProgram",
    "clearPrefix",
    "memory",
    "user",
    "imaginary",
};

// Sto, for example, is alternative 7 and yields "sto". The view refers to a string literal, so it
// stays valid after op is gone.
inline std::string_view opCaseName(const Op& op) noexcept { return kOpCaseNames[op.index()]; }

} // namespace vexor
