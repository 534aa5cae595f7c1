/*
 * Pins down two predicates: whether an operation's operands could have come from the keys, and
 * whether an operation may be stored as a program line. Hand-built operations, some with operands
 * no key sequence gives, check the limits against an expected answer. A sweep then sends every
 * one- to three-key sequence through the decoder and puts each completed result to the same
 * operand check. The table therefore catches a check that accepts too much, the sweep one that
 * refuses too much.
 */
#include "engine/OpRanges.h"
#include "engine/Decoder.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using R = Register;
using D = Dimension;

struct RangeRow {
    const char* name;
    Op op;
    bool keyable;
};

// GoogleTest prints a failing parameter with this operator; without it the row would show up as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const RangeRow& row) { return out << row.name; }

class OperandRanges : public ::testing::TestWithParam<RangeRow> {};

TEST_P(OperandRanges, AcceptOnlyWhatTheKeysCanProduce) {
    EXPECT_EQ(hasKeyableOperands(GetParam().op), GetParam().keyable);
}

const RangeRow kRanges[] = {
    {"digit9", Op::Digit{9}, true},
    {"digit10", Op::Digit{10}, false},
    {"digitNegative", Op::Digit{-1}, false},
    {"stoPoint9", Op::Sto{R::Direct{19}, std::nullopt}, true},
    {"stoRegister20", Op::Sto{R::Direct{20}, std::nullopt}, false},
    {"rclMatrixF", Op::Rcl{R::Matrix{5}, Arithmetic::add}, false},
    {"exchangeI", Op::Exchange{R::Index{}}, true},
    {"isgNegative", Op::Isg{R::Direct{-1}}, false},
    {"stoElementFromI", Op::StoElement{std::nullopt}, true},
    {"rclElementF", Op::RclElement{5}, false},
    {"stoMatrixE", Op::StoMatrix{4}, true},
    {"resultNegative", Op::Result{-1}, false},
    {"dimMatrixF", Op::Dim{D::Matrix{5}}, false},
    {"rclDimRegisters", Op::RclDim{D::Registers{}}, true},
    {"fix9", Op::Display{DecimalFloat::Format::fix, 9}, true},
    {"fix10", Op::Display{DecimalFloat::Format::fix, 10}, false},
    {"engFromI", Op::Display{DecimalFloat::Format::eng, std::nullopt}, true},
    {"setFlag10", Op::SetFlag{10}, false},
    {"clearFlagFromI", Op::ClearFlag{std::nullopt}, true},
    {"test9", Op::Test{9}, true},
    {"test10", Op::Test{10}, false},
    {"matrix10", Op::Matrix{10}, false},
    {"labelE", Op::Label{24}, true},
    {"label25", Op::Label{25}, false},
    {"gtoFromI", Op::Gto{std::nullopt}, true},
    {"gsb25", Op::Gsb{25}, false},
    {"solveNegative", Op::Solve{-1}, false},
    {"gotoLine999", Op::GotoLine{999}, true},
    {"gotoLine1000", Op::GotoLine{1000}, false},
    {"enter", Op::Enter{}, true},
};
INSTANTIATE_TEST_SUITE_P(Operands, OperandRanges, ::testing::ValuesIn(kRanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Everything the decoder gives for two- and three-key sequences is keyable,
// so the check never refuses what the calculator itself produced.
TEST(OperandRanges, EverythingDecodedIsKeyable) {
    // User mode is passed to the decoder, so both settings are swept.
    for (bool userMode : {false, true}) {
        for (const KeyInfo& a : kKeyTable) {
            for (const KeyInfo& b : kKeyTable) {
                for (const KeyInfo& c : kKeyTable) {
                    const Key sequence[] = {a.key, b.key, c.key};
                    for (std::size_t n = 1; n <= 3; ++n) {
                        const Decoded decoded = decode(std::span<const Key>(sequence, n), userMode);
                        // Sequences that are still pending or rejected are skipped before their
                        // operation is read.
                        if (decoded.outcome != Decoded::Outcome::complete) continue;
                        EXPECT_TRUE(hasKeyableOperands(decoded.op))
                            << a.name << " " << b.name << " " << c.name << " -> " << opCaseName(decoded.op);
                    }
                }
            }
        }
    }
}

TEST(Programmable, OnlyTheKeyboardOnlyOperationsAreRefused) {
    const Op refused[] = {Op::Backspace{},    Op::GotoLine{1},   Op::Sst{},    Op::Bst{},  Op::ProgramMode{},
                          Op::ClearProgram{}, Op::ClearPrefix{}, Op::Memory{}, Op::User{}, Op::Imaginary{}};
    for (const Op& op : refused) EXPECT_FALSE(isProgrammable(op)) << opCaseName(op);
    const Op stored[] = {Op::Digit{0},
                         Op::Clx{},
                         Op::Fn{Fn::runStop},
                         Op::Gto{std::nullopt},
                         Op::Display{DecimalFloat::Format::sci, std::nullopt},
                         Op::RclSigma{}};
    for (const Op& op : stored) EXPECT_TRUE(isProgrammable(op)) << opCaseName(op);
}

} // namespace
} // namespace vexor
