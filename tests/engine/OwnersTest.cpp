/*
 * Runs operations through the three ways into the engine (direct execution, the keyboard
 * dispatcher, and the press, step and release calls) and looks for a std::logic_error, the sign
 * that nobody handles them. One table supplies a sample of each operation case, and separate tests
 * add operands and functions the samples do not cover. The two helpers turn exceptions into a yes
 * or no, so a test can gather the names of all unhandled operations before it compares.
 */
#include "EngineTestSupport.h"
#include "numbers/Failure.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

// Every operation reaches an owner that carries it out: an operation that
// found none would end in a programming error (std::logic_error) rather than
// in one of the calculator's own errors.

namespace vexor {
namespace {

using R = Register;
using D = Dimension;

// The calculator is taken by value, so what the operation does to it never reaches the caller or
// the next operation. The calculator's own errors count as success here, because only an owner can
// raise them.
bool executeFindsNoOwner(const Op& op, Calculator c = {}) {
    try {
        execute(c, op, false, false);
    } catch (const std::logic_error&) {
        return true;
    } catch (const Calculator::CalcError&) {
        // A built owner refusing the operand (GTO 1 with no such label).
    } catch (const Firmware::Failure&) {
        // A built function refusing the operand of a fresh calculator (1/x of 0).
    }
    return false;
}

// Only std::logic_error is caught; any other exception leaves this helper and fails the calling
// test.
bool keyboardFindsNoOwner(const Op& op) {
    Calculator c;
    try {
        performKeyboard(c, op);
    } catch (const std::logic_error&) {
        return true;
    }
    return false;
}

// One operation of every case (functions separately below).
std::vector<std::pair<const char*, Op>> everyCase() {
    return {
        {"digit", Op::Digit{1}},
        {"dot", Op::Dot{}},
        {"eex", Op::Eex{}},
        {"chs", Op::Chs{}},
        {"enter", Op::Enter{}},
        {"clx", Op::Clx{}},
        {"fn", Op::Fn{Fn::rollDown}},
        {"sto", Op::Sto{R::Direct{1}, std::nullopt}},
        {"rcl", Op::Rcl{R::Direct{1}, Arithmetic::add}},
        {"stoElement", Op::StoElement{0}},
        {"rclElement", Op::RclElement{std::nullopt}},
        {"stoMatrix", Op::StoMatrix{0}},
        {"rclMatrix", Op::RclMatrix{1}},
        {"stoResult", Op::StoResult{}},
        {"rclResult", Op::RclResult{}},
        {"stoRandom", Op::StoRandom{}},
        {"rclRandom", Op::RclRandom{}},
        {"rclSigma", Op::RclSigma{}},
        {"dim", Op::Dim{D::Matrix{0}}},
        {"rclDim", Op::RclDim{D::Registers{}}},
        {"exchange", Op::Exchange{R::Index{}}},
        {"dse", Op::Dse{R::Direct{2}}},
        {"isg", Op::Isg{R::Indirect{}}},
        {"display", Op::Display{DecimalFloat::Format::sci, 2}},
        {"setFlag", Op::SetFlag{1}},
        {"clearFlag", Op::ClearFlag{std::nullopt}},
        {"testFlag", Op::TestFlag{3}},
        {"test", Op::Test{0}},
        {"matrix", Op::Matrix{1}},
        {"result", Op::Result{2}},
        {"label", Op::Label{1}},
        {"gto", Op::Gto{1}},
        {"gsb", Op::Gsb{20}},
        {"solve", Op::Solve{0}},
        {"integrate", Op::Integrate{0}},
        {"hyperbolic", Op::Hyperbolic{Trig::sin}},
        {"inverseHyperbolic", Op::InverseHyperbolic{Trig::cos}},
        {"backspace", Op::Backspace{}},
        {"gotoLine", Op::GotoLine{0}},
        {"sst", Op::Sst{}},
        {"bst", Op::Bst{}},
        {"programMode", Op::ProgramMode{}},
        {"clearProgram", Op::ClearProgram{}},
        {"clearPrefix", Op::ClearPrefix{}},
        {"memory", Op::Memory{}},
        {"user", Op::User{}},
        {"imaginary", Op::Imaginary{}},
    };
}

TEST(Owners, ExecuteFindsOneForEveryCase) {
    const std::set<std::string> expected = {};
    const auto cases = everyCase();
    // A new operation case raises kOpCaseCount, and this stops the test until everyCase has a
    // sample for it.
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kOpCaseCount));
    std::set<std::string> throwing;
    for (const auto& [name, op] : cases) {
        // Ties the label to the case really held, so a mislabelled sample cannot stand in for
        // another.
        EXPECT_EQ(opCaseName(op), name);
        if (executeFindsNoOwner(op)) throwing.insert(name);
    }
    EXPECT_EQ(throwing, expected);
}

// everyCase holds Dim of a matrix and RclDim of the registers; these are the dimension kinds it
// leaves out.
TEST(Owners, BothDimensionOwnersAreReached) {
    EXPECT_FALSE(executeFindsNoOwner(Op::Dim{D::Registers{}}));
    EXPECT_FALSE(executeFindsNoOwner(Op::Dim{D::Index{}}));
    EXPECT_FALSE(executeFindsNoOwner(Op::RclDim{D::Matrix{2}}));
}

TEST(Owners, ExecuteFindsOneForEveryFunction) {
    for (const FnInfo& info : kFnTable) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_FALSE(executeFindsNoOwner(Op::Fn{info.fn}));
    }
}

// The table runs CHS with a number in X, so the path for a matrix descriptor needs its own call.
TEST(Owners, ChsOfADescriptorReachesTheMatrixOwner) {
    Calculator c;
    c.x = Value::descriptor(0);
    EXPECT_FALSE(executeFindsNoOwner(Op::Chs{}, c));
}

TEST(Owners, KeyboardProgramKeysReachTheirs) {
    const std::set<std::string> expected = {};
    std::set<std::string> throwing;
    // The names must match labels in everyCase exactly, since a misspelt one would match nothing
    // and pass unnoticed. Making each a std::string compares text, not pointers.
    for (const std::string name : {"gsb", "solve", "integrate", "sst", "bst"}) {
        for (const auto& [opName, op] : everyCase()) {
            if (opName == name && keyboardFindsNoOwner(op)) throwing.insert(name);
        }
    }
    // The table's only function sample is rollDown, so R/S is tried by hand.
    if (keyboardFindsNoOwner(Op::Fn{Fn::runStop})) throwing.insert("fn runStop");
    EXPECT_EQ(throwing, expected);
}

TEST(Owners, ProgramModeStepAndHeldStepAreReached) {
    Calculator c;
    c.programMode = true;
    EXPECT_NO_THROW(press(c, Key::d1));
    Calculator d;
    EXPECT_NO_THROW(step(d));
    Calculator e;
    e.heldAction = Calculator::HeldAction::step;
    EXPECT_NO_THROW(releaseHeldKey(e));
}

} // namespace
} // namespace vexor
