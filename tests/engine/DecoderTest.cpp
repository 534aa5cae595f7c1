/*
 * Checks how decode turns a key sequence and the user mode setting into a finished operation, a
 * prefix that still waits for keys, or a rejection. Rows spell their keys as text, test::keys
 * converts the text, and one parameterized body compares the outcome and, for finished sequences,
 * the operation. The rows are split into five tables, run by the same body under different
 * prefixes. The last test works without rows and walks the key table itself. No calculator is
 * involved: decode gets nothing but the keys and the mode.
 */
#include "engine/Decoder.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using test::keys;

// One sequence and its expected result. The keys are names separated by spaces and stand for key
// positions, so "sqrt" is also the key that means label A after gto or matrix A after sto.
struct DecodeRow {
    const char* name;
    const char* keys;
    bool userMode;
    Decoded expected;
};

// Keeps the table rows short by wrapping an operation as a complete result. It and the two
// constants below have to come before the tables, which use them while they are being initialized.
Decoded op(Op o) { return Decoded::complete(std::move(o)); }
const Decoded kIncomplete = Decoded::incomplete();
const Decoded kInvalid = Decoded::invalid();

// Lets GoogleTest show the row name when it prints a failing parameter.
std::ostream& operator<<(std::ostream& out, const DecodeRow& row) { return out << row.name; }

// Carries the row type for the single test body that all five tables share.
class DecodeTable : public ::testing::TestWithParam<DecodeRow> {};

// The key text is added to the failure messages because the row name alone does not show which
// keys were decoded.
TEST_P(DecodeTable, GivesTheExpectedOutcome) {
    const DecodeRow& row = GetParam();
    const std::vector<Key> sequence = keys(row.keys);
    const Decoded decoded = decode(sequence, row.userMode);
    EXPECT_EQ(decoded.outcome, row.expected.outcome) << row.keys;
    // An operation is expected only of a complete sequence. For incomplete and invalid rows the
    // outcome is the whole answer, and the op in the expected value is not looked at.
    if (row.expected.outcome == Decoded::Outcome::complete) {
        EXPECT_EQ(decoded.op, row.expected.op) << row.keys << " gave " << opCaseName(decoded.op);
    }
}

using R = Register;
using D = Dimension;
using F = DecimalFloat::Format;

// Single keys without a shift. User mode changes the letter keys: sqrt then calls label 20 (A) and
// inv label 24 (E). The shifts alone are incomplete, as they wait for another key, while ON is
// invalid because it is no operation. In keysAfterComplete the first digit already finishes a
// sequence, so the second makes the whole input invalid; a caller must therefore decode after each
// key and start afresh once an operation is complete.
const DecodeRow kUnshifted[] = {
    {"digit7", "d7", false, op(Op::Digit{7})},
    {"digit0", "d0", false, op(Op::Digit{0})},
    {"dot", "dot", false, op(Op::Dot{})},
    {"eex", "eex", false, op(Op::Eex{})},
    {"chs", "chs", false, op(Op::Chs{})},
    {"enter", "enter", false, op(Op::Enter{})},
    {"backArrow", "bsp", false, op(Op::Backspace{})},
    {"sst", "sst", false, op(Op::Sst{})},
    {"sqrt", "sqrt", false, op(Op::Fn{Fn::sqrt})},
    {"reciprocal", "inv", false, op(Op::Fn{Fn::reciprocal})},
    {"userSqrtIsGsbA", "sqrt", true, op(Op::Gsb{20})},
    {"userInvIsGsbE", "inv", true, op(Op::Gsb{24})},
    {"divide", "divide", false, op(Op::Fn{Fn::divide})},
    {"add", "add", false, op(Op::Fn{Fn::add})},
    {"tan", "tan", false, op(Op::Fn{Fn::tan})},
    {"runStop", "rs", false, op(Op::Fn{Fn::runStop})},
    {"rollDown", "rollDown", false, op(Op::Fn{Fn::rollDown})},
    {"swap", "swap", false, op(Op::Fn{Fn::swap})},
    {"sigmaPlus", "sigmaPlus", false, op(Op::Fn{Fn::sigmaPlus})},
    {"onAlone", "on", false, kInvalid},
    {"fAlone", "shiftF", false, kIncomplete},
    {"gAlone", "shiftG", false, kIncomplete},
    {"keysAfterComplete", "d1 d2", false, kInvalid},
};
// Row names must be unique within their table. The prefix, here Unshifted, keeps the tables apart
// in the full test names.
INSTANTIATE_TEST_SUITE_P(Unshifted, DecodeTable, ::testing::ValuesIn(kUnshifted),
                         [](const auto& info) { return std::string(info.param.name); });

const DecodeRow kLabels[] = {
    {"gtoAlone", "gto", false, kIncomplete},
    {"gto3", "gto d3", false, op(Op::Gto{3})},
    {"gtoA", "gto sqrt", false, op(Op::Gto{20})},
    {"gtoE", "gto inv", false, op(Op::Gto{24})},
    {"gtoPoint3", "gto dot d3", false, op(Op::Gto{13})},
    {"gtoPointAlone", "gto dot", false, kIncomplete},
    {"gtoPointLetter", "gto dot sqrt", false, kInvalid},
    {"gtoI", "gto tan", false, op(Op::Gto{std::nullopt})},
    {"gtoLine123", "gto chs d1 d2 d3", false, op(Op::GotoLine{123})},
    {"gtoLine005", "gto chs d0 d0 d5", false, op(Op::GotoLine{5})},
    {"gtoLineTwoDigits", "gto chs d1 d2", false, kIncomplete},
    {"gtoLineLetter", "gto chs d1 sqrt", false, kInvalid},
    {"gtoCos", "gto cos", false, kInvalid},
    {"gsb5", "gsb d5", false, op(Op::Gsb{5})},
    {"gsbB", "gsb ex", false, op(Op::Gsb{21})},
    {"gsbI", "gsb tan", false, op(Op::Gsb{std::nullopt})},
    {"gsbChsInvalid", "gsb chs", false, kInvalid},
    {"gsbInUserModeStillLabels", "gsb sqrt", true, op(Op::Gsb{20})},
    {"labelA", "shiftF sst sqrt", false, op(Op::Label{20})},
    {"labelPoint9", "shiftF sst dot d9", false, op(Op::Label{19})},
    {"labelIInvalid", "shiftF sst tan", false, kInvalid},
    {"solve1", "shiftF divide d1", false, op(Op::Solve{1})},
    {"integrateC", "shiftF multiply tenx", false, op(Op::Integrate{22})},
    {"integrateAlone", "shiftF multiply", false, kIncomplete},
};
INSTANTIATE_TEST_SUITE_P(Labels, DecodeTable, ::testing::ValuesIn(kLabels),
                         [](const auto& info) { return std::string(info.param.name); });

// Registers follow the same digit scheme, so "sto dot d5" is direct register 15, while the letter
// keys give matrices 0 to 4, tan the index register and cos the indirect one. An arithmetic key
// may stand between sto or rcl and the register. The prefix chs selects a whole matrix and shiftG
// an element, and both refuse digits. Sto and rcl are not mirror images: sigmaPlus and sin are
// valid after rcl only. User mode does not alter a letter key that follows sto.
const DecodeRow kStorage[] = {
    {"sto5", "sto d5", false, op(Op::Sto{R::Direct{5}, std::nullopt})},
    {"stoPoint5", "sto dot d5", false, op(Op::Sto{R::Direct{15}, std::nullopt})},
    {"stoAdd5", "sto add d5", false, op(Op::Sto{R::Direct{5}, Arithmetic::add})},
    {"stoMultiplyPoint3", "sto multiply dot d3", false, op(Op::Sto{R::Direct{13}, Arithmetic::multiply})},
    {"stoA", "sto sqrt", false, op(Op::Sto{R::Matrix{0}, std::nullopt})},
    {"stoI", "sto tan", false, op(Op::Sto{R::Index{}, std::nullopt})},
    {"stoIndirect", "sto cos", false, op(Op::Sto{R::Indirect{}, std::nullopt})},
    {"stoDivideIndirect", "sto divide cos", false, op(Op::Sto{R::Indirect{}, Arithmetic::divide})},
    {"stoSubtractAlone", "sto subtract", false, kIncomplete},
    {"stoSubtractEnter", "sto subtract enter", false, kInvalid},
    {"stoMatrixB", "sto chs ex", false, op(Op::StoMatrix{1})},
    {"stoMatrixDigit", "sto chs d1", false, kInvalid},
    {"stoElementA", "sto shiftG sqrt", false, op(Op::StoElement{0})},
    {"stoElementIndirect", "sto shiftG cos", false, op(Op::StoElement{std::nullopt})},
    {"stoElementDigit", "sto shiftG d7", false, kInvalid},
    {"stoResult", "sto eex", false, op(Op::StoResult{})},
    {"stoRandom", "sto enter", false, op(Op::StoRandom{})},
    {"stoSigmaInvalid", "sto sigmaPlus", false, kInvalid},
    {"stoDimInvalid", "sto sin", false, kInvalid},
    {"stoAlone", "sto", false, kIncomplete},
    {"stoPointAlone", "sto dot", false, kIncomplete},
    {"stoInUserModeKeepsRegisters", "sto sqrt", true, op(Op::Sto{R::Matrix{0}, std::nullopt})},
    {"rcl0", "rcl d0", false, op(Op::Rcl{R::Direct{0}, std::nullopt})},
    {"rclDivide5", "rcl divide d5", false, op(Op::Rcl{R::Direct{5}, Arithmetic::divide})},
    {"rclMatrixE", "rcl chs inv", false, op(Op::RclMatrix{4})},
    {"rclElementD", "rcl shiftG yx", false, op(Op::RclElement{3})},
    {"rclElementIndirect", "rcl shiftG cos", false, op(Op::RclElement{std::nullopt})},
    {"rclResult", "rcl eex", false, op(Op::RclResult{})},
    {"rclRandom", "rcl enter", false, op(Op::RclRandom{})},
    {"rclSigma", "rcl sigmaPlus", false, op(Op::RclSigma{})},
    {"rclDimA", "rcl sin sqrt", false, op(Op::RclDim{D::Matrix{0}})},
    {"rclDimI", "rcl sin tan", false, op(Op::RclDim{D::Index{}})},
    {"rclDimRegisters", "rcl sin cos", false, op(Op::RclDim{D::Registers{}})},
    {"rclDimDigit", "rcl sin d1", false, kInvalid},
    {"rclSst", "rcl sst", false, kInvalid},
};
INSTANTIATE_TEST_SUITE_P(Storage, DecodeTable, ::testing::ValuesIn(kStorage),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys after f. User mode swaps the two meanings of a letter key: "shiftF sqrt" is normally Gsb 20
// and becomes the square root in user mode, the reverse of the unshifted key. Some shifted keys
// are prefixes themselves: "shiftF d7" waits for the number of places, takes a digit or tan
// (nullopt) and refuses a dot. A second shift key is invalid to decode, so whoever collects the
// keys has to deal with a changed shift.
const DecodeRow kGold[] = {
    {"fSqrtIsGsbA", "shiftF sqrt", false, op(Op::Gsb{20})},
    {"fYxIsGsbD", "shiftF yx", false, op(Op::Gsb{23})},
    {"userFSqrtIsSqrt", "shiftF sqrt", true, op(Op::Fn{Fn::sqrt})},
    {"userFInvIsReciprocal", "shiftF inv", true, op(Op::Fn{Fn::reciprocal})},
    {"matrix5", "shiftF chs d5", false, op(Op::Matrix{5})},
    {"matrixI", "shiftF chs tan", false, kInvalid},
    {"fix4", "shiftF d7 d4", false, op(Op::Display{F::fix, 4})},
    {"sci2", "shiftF d8 d2", false, op(Op::Display{F::sci, 2})},
    {"engI", "shiftF d9 tan", false, op(Op::Display{F::eng, std::nullopt})},
    {"fixAlone", "shiftF d7", false, kIncomplete},
    {"fixDot", "shiftF d7 dot", false, kInvalid},
    {"hyperbolicCos", "shiftF gto cos", false, op(Op::Hyperbolic{Trig::cos})},
    {"hyperbolicDigit", "shiftF gto d1", false, kInvalid},
    {"dimB", "shiftF sin ex", false, op(Op::Dim{D::Matrix{1}})},
    {"dimI", "shiftF sin tan", false, op(Op::Dim{D::Index{}})},
    {"dimRegisters", "shiftF sin cos", false, op(Op::Dim{D::Registers{}})},
    {"imaginary", "shiftF cos", false, op(Op::Imaginary{})},
    {"resultC", "shiftF eex tenx", false, op(Op::Result{2})},
    {"exchange2", "shiftF d4 d2", false, op(Op::Exchange{R::Direct{2}})},
    {"dsePoint1", "shiftF d5 dot d1", false, op(Op::Dse{R::Direct{11}})},
    {"isgI", "shiftF d6 tan", false, op(Op::Isg{R::Index{}})},
    {"isgA", "shiftF d6 sqrt", false, op(Op::Isg{R::Matrix{0}})},
    {"clearProgram", "shiftF rollDown", false, op(Op::ClearProgram{})},
    {"clearPrefix", "shiftF bsp", false, op(Op::ClearPrefix{})},
    {"user", "shiftF rcl", false, op(Op::User{})},
    {"complexI", "shiftF tan", false, op(Op::Fn{Fn::complexI})},
    {"pse", "shiftF rs", false, op(Op::Fn{Fn::pse})},
    {"clearSigma", "shiftF gsb", false, op(Op::Fn{Fn::clearSigma})},
    {"clearReg", "shiftF swap", false, op(Op::Fn{Fn::clearReg})},
    {"random", "shiftF enter", false, op(Op::Fn{Fn::random})},
    {"toRectangular", "shiftF d1", false, op(Op::Fn{Fn::toRectangular})},
    {"toHMS", "shiftF d2", false, op(Op::Fn{Fn::toHMS})},
    {"toRadians", "shiftF d3", false, op(Op::Fn{Fn::toRadians})},
    {"reIm", "shiftF subtract", false, op(Op::Fn{Fn::reIm})},
    {"frac", "shiftF sto", false, op(Op::Fn{Fn::frac})},
    {"factorial", "shiftF d0", false, op(Op::Fn{Fn::factorial})},
    {"yHat", "shiftF dot", false, op(Op::Fn{Fn::yHat})},
    {"linearRegression", "shiftF sigmaPlus", false, op(Op::Fn{Fn::linearRegression})},
    {"permutations", "shiftF add", false, op(Op::Fn{Fn::permutations})},
    {"fF", "shiftF shiftF", false, kInvalid},
    {"fG", "shiftF shiftG", false, kInvalid},
    {"fOn", "shiftF on", false, kInvalid},
};
INSTANTIATE_TEST_SUITE_P(Gold, DecodeTable, ::testing::ValuesIn(kGold),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys after g. User mode has no effect on the letter key tested here: "shiftG sqrt" is the square
// in both modes. The flag operations take a digit or tan, which gives nullopt, whereas the
// numbered tests take a digit but not tan.
const DecodeRow kBlue[] = {
    {"bst", "shiftG sst", false, op(Op::Bst{})},
    {"inverseHyperbolicTan", "shiftG gto tan", false, op(Op::InverseHyperbolic{Trig::tan})},
    {"setFlag3", "shiftG d4 d3", false, op(Op::SetFlag{3})},
    {"clearFlagI", "shiftG d5 tan", false, op(Op::ClearFlag{std::nullopt})},
    {"testFlag9", "shiftG d6 d9", false, op(Op::TestFlag{9})},
    {"setFlagDot", "shiftG d4 dot", false, kInvalid},
    {"test7", "shiftG subtract d7", false, op(Op::Test{7})},
    {"testI", "shiftG subtract tan", false, kInvalid},
    {"testAlone", "shiftG subtract", false, kIncomplete},
    {"programMode", "shiftG rs", false, op(Op::ProgramMode{})},
    {"clx", "shiftG bsp", false, op(Op::Clx{})},
    {"memory", "shiftG rcl", false, op(Op::Memory{})},
    {"square", "shiftG sqrt", false, op(Op::Fn{Fn::square})},
    {"userSquareUnchanged", "shiftG sqrt", true, op(Op::Fn{Fn::square})},
    {"ln", "shiftG ex", false, op(Op::Fn{Fn::ln})},
    {"log", "shiftG tenx", false, op(Op::Fn{Fn::log})},
    {"percent", "shiftG yx", false, op(Op::Fn{Fn::percent})},
    {"deltaPercent", "shiftG inv", false, op(Op::Fn{Fn::deltaPercent})},
    {"abs", "shiftG chs", false, op(Op::Fn{Fn::abs})},
    {"deg", "shiftG d7", false, op(Op::Fn{Fn::deg})},
    {"rad", "shiftG d8", false, op(Op::Fn{Fn::rad})},
    {"grad", "shiftG d9", false, op(Op::Fn{Fn::grad})},
    {"xLessEqualY", "shiftG divide", false, op(Op::Fn{Fn::xLessEqualY})},
    {"asin", "shiftG sin", false, op(Op::Fn{Fn::asin})},
    {"acos", "shiftG cos", false, op(Op::Fn{Fn::acos})},
    {"atan", "shiftG tan", false, op(Op::Fn{Fn::atan})},
    {"pi", "shiftG eex", false, op(Op::Fn{Fn::pi})},
    {"xEqualZero", "shiftG multiply", false, op(Op::Fn{Fn::xEqualZero})},
    {"rtn", "shiftG gsb", false, op(Op::Fn{Fn::rtn})},
    {"rollUp", "shiftG rollDown", false, op(Op::Fn{Fn::rollUp})},
    {"round", "shiftG swap", false, op(Op::Fn{Fn::round})},
    {"lastX", "shiftG enter", false, op(Op::Fn{Fn::lastX})},
    {"toPolar", "shiftG d1", false, op(Op::Fn{Fn::toPolar})},
    {"toHours", "shiftG d2", false, op(Op::Fn{Fn::toHours})},
    {"toDegrees", "shiftG d3", false, op(Op::Fn{Fn::toDegrees})},
    {"int", "shiftG sto", false, op(Op::Fn{Fn::int_})},
    {"mean", "shiftG d0", false, op(Op::Fn{Fn::mean})},
    {"standardDeviation", "shiftG dot", false, op(Op::Fn{Fn::standardDeviation})},
    {"sigmaMinus", "shiftG sigmaPlus", false, op(Op::Fn{Fn::sigmaMinus})},
    {"combinations", "shiftG add", false, op(Op::Fn{Fn::combinations})},
    {"gF", "shiftG shiftF", false, kInvalid},
    {"gOn", "shiftG on", false, kInvalid},
};
INSTANTIATE_TEST_SUITE_P(Blue, DecodeTable, ::testing::ValuesIn(kBlue),
                         [](const auto& info) { return std::string(info.param.name); });

// Every key but ON has a meaning after f and after g, so no shifted key is
// rejected on its own account.
TEST(DecodeShifted, EveryKeyButTheShiftsAndOnHasAShiftedMeaning) {
    // Walking kKeyTable and not a fixed list means that a key added to the table is checked
    // without touching this test.
    for (const KeyInfo& info : kKeyTable) {
        for (Key shift : {Key::shiftF, Key::shiftG}) {
            // The loops have no row name to report, so the trace adds the shift and key to any
            // failure message, for example which shift came before which key.
            SCOPED_TRACE(std::string(keyName(shift)) + " " + std::string(info.name));
            // Exactly two keys are given, so prefixes such as "shiftF d7" come back incomplete.
            // That counts as having a meaning, since only the invalid outcome is looked for.
            const Key sequence[] = {shift, info.key};
            const Decoded decoded = decode(sequence, false);
            // Covers both orders of the shifts as well as the same shift pressed twice.
            const bool mustBeInvalid = info.key == Key::on || info.key == Key::shiftF || info.key == Key::shiftG;
            // Comparing two booleans checks both directions: the three excluded keys have to be
            // rejected, and no other key may be.
            EXPECT_EQ(decoded.outcome == Decoded::Outcome::invalid, mustBeInvalid);
        }
    }
}

} // namespace
} // namespace vexor
