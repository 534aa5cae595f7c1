#include "EngineTestSupport.h"
#include "engine/NotYetBuilt.h"
#include "numbers/Failure.h"

#include <gtest/gtest.h>

#include <set>

// Which operations still reach an owner that is not written yet. When an
// owner is written, these lists must change with it: an operation never does
// nothing silently.

namespace vexor {
namespace {

using R = Register;
using D = Dimension;

bool executeThrowsNotYetBuilt(const Op& op, Calculator c = {}) {
    try {
        execute(c, op, false, false);
    } catch (const NotYetBuilt&) {
        return true;
    } catch (const Calculator::CalcError&) {
        // A built owner refusing the operand (GTO 1 with no such label).
    } catch (const Firmware::Failure&) {
        // A built function refusing the operand of a fresh calculator (1/x of 0).
    }
    return false;
}

bool keyboardThrowsNotYetBuilt(const Op& op) {
    Calculator c;
    try {
        performKeyboard(c, op);
    } catch (const NotYetBuilt&) {
        return true;
    }
    return false;
}

// One operation of every case (functions separately below).
std::vector<std::pair<const char*, Op>> everyCase() {
    return {
        {"digit", Op::Digit{1}}, {"dot", Op::Dot{}}, {"eex", Op::Eex{}}, {"chs", Op::Chs{}},
        {"enter", Op::Enter{}}, {"clx", Op::Clx{}}, {"fn", Op::Fn{Fn::rollDown}},
        {"sto", Op::Sto{R::Direct{1}, std::nullopt}}, {"rcl", Op::Rcl{R::Direct{1}, Arithmetic::add}},
        {"stoElement", Op::StoElement{0}}, {"rclElement", Op::RclElement{std::nullopt}},
        {"stoMatrix", Op::StoMatrix{0}}, {"rclMatrix", Op::RclMatrix{1}},
        {"stoResult", Op::StoResult{}}, {"rclResult", Op::RclResult{}},
        {"stoRandom", Op::StoRandom{}}, {"rclRandom", Op::RclRandom{}}, {"rclSigma", Op::RclSigma{}},
        {"dim", Op::Dim{D::Matrix{0}}}, {"rclDim", Op::RclDim{D::Registers{}}},
        {"exchange", Op::Exchange{R::Index{}}}, {"dse", Op::Dse{R::Direct{2}}}, {"isg", Op::Isg{R::Indirect{}}},
        {"display", Op::Display{DecimalFloat::Format::sci, 2}}, {"setFlag", Op::SetFlag{1}},
        {"clearFlag", Op::ClearFlag{std::nullopt}}, {"testFlag", Op::TestFlag{3}}, {"test", Op::Test{0}},
        {"matrix", Op::Matrix{1}}, {"result", Op::Result{2}}, {"label", Op::Label{1}},
        {"gto", Op::Gto{1}}, {"gsb", Op::Gsb{20}}, {"solve", Op::Solve{0}}, {"integrate", Op::Integrate{0}},
        {"hyperbolic", Op::Hyperbolic{Trig::sin}}, {"inverseHyperbolic", Op::InverseHyperbolic{Trig::cos}},
        {"backspace", Op::Backspace{}}, {"gotoLine", Op::GotoLine{0}}, {"sst", Op::Sst{}}, {"bst", Op::Bst{}},
        {"programMode", Op::ProgramMode{}}, {"clearProgram", Op::ClearProgram{}},
        {"clearPrefix", Op::ClearPrefix{}}, {"memory", Op::Memory{}}, {"user", Op::User{}},
        {"imaginary", Op::Imaginary{}},
    };
}

TEST(NotYetBuiltOwners, ExecuteReachesThemForExactlyTheseCases) {
    const std::set<std::string> expected = {};
    const auto cases = everyCase();
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kOpCaseCount));
    std::set<std::string> throwing;
    for (const auto& [name, op] : cases) {
        EXPECT_EQ(opCaseName(op), name);
        if (executeThrowsNotYetBuilt(op)) throwing.insert(name);
    }
    EXPECT_EQ(throwing, expected);
}

TEST(NotYetBuiltOwners, BothDimensionOwnersAreReached) {
    EXPECT_FALSE(executeThrowsNotYetBuilt(Op::Dim{D::Registers{}}));
    EXPECT_FALSE(executeThrowsNotYetBuilt(Op::Dim{D::Index{}}));
    EXPECT_FALSE(executeThrowsNotYetBuilt(Op::RclDim{D::Matrix{2}}));
}

TEST(NotYetBuiltOwners, ExecuteOfFunctionsReachesThemOnlyForTheseFunctions) {
    const std::set<Fn> notBuilt = {};
    for (const FnInfo& info : kFnTable) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_EQ(executeThrowsNotYetBuilt(Op::Fn{info.fn}), notBuilt.count(info.fn) == 1);
    }
}

TEST(NotYetBuiltOwners, ChsOfADescriptorReachesTheMatrixOwner) {
    Calculator c;
    c.x = Value::descriptor(0);
    EXPECT_FALSE(executeThrowsNotYetBuilt(Op::Chs{}, c));
}

TEST(NotYetBuiltOwners, KeyboardProgramKeysReachNone) {
    const std::set<std::string> expected = {};
    std::set<std::string> throwing;
    for (const std::string name : {"gsb", "solve", "integrate", "sst", "bst"}) {
        for (const auto& [opName, op] : everyCase()) {
            if (opName == name && keyboardThrowsNotYetBuilt(op)) throwing.insert(name);
        }
    }
    if (keyboardThrowsNotYetBuilt(Op::Fn{Fn::runStop})) throwing.insert("fn runStop");
    EXPECT_EQ(throwing, expected);
}

TEST(NotYetBuiltOwners, ProgramModeStepAndHeldStepAreBuilt) {
    Calculator c;
    c.programMode = true;
    EXPECT_NO_THROW(press(c, Key::d1));
    Calculator d;
    EXPECT_NO_THROW(step(d));
    Calculator e;
    e.heldAction = Calculator::HeldAction::step;
    EXPECT_NO_THROW(releaseHeldKey(e));
}

TEST(NotYetBuiltOwners, MessageNamesTheOperation) {
    EXPECT_STREQ(NotYetBuilt(opCaseName(Op::Solve{0})).what(), "not built yet: solve");
}

} // namespace
} // namespace vexor
