/*
 * Checks how single key presses gather into operations. Each row feeds keys to gatherKey on a new
 * calculator, which keeps an unfinished sequence in entryKeys and hands back an operation once one
 * is complete. The tests compare the operations, the keys still pending and the f mark that can
 * follow a prefix. Nothing is executed, so only the gathering is under test.
 */
#include "EngineTestSupport.h"
#include "engine/Decoder.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using test::keys;
using R = Register;

// A row gives the keys and the complete outcome, including what must remain pending, because a
// dropped prefix can be seen only there.
struct CollectRow {
    const char* name;
    const char* keys;
    bool userMode;
    std::vector<Op> completed; // operations the keys completed, in order
    const char* pending;       // entryKeys afterwards
    bool fAfterPrefix;         // fAfterPrefix is true afterwards
    bool lastAccepted = true;  // what the last key yielded
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show raw bytes.
std::ostream& operator<<(std::ostream& out, const CollectRow& row) { return out << row.name; }

class CollectTable : public ::testing::TestWithParam<CollectRow> {};

TEST_P(CollectTable, KeepsThePendingSequenceAndCompletesOperations) {
    const CollectRow& row = GetParam();
    Calculator c;
    c.userMode = row.userMode;
    std::vector<Op> completed;
    bool accepted = true;
    for (Key key : keys(row.keys)) {
        Gathered gathered = gatherKey(c, key);
        // Overwritten by each key, so after the loop it holds the answer for the last one.
        accepted = gathered.accepted;
        if (gathered.op) completed.push_back(*gathered.op);
    }
    // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
    // counter.
    ASSERT_EQ(completed.size(), row.completed.size());
    for (std::size_t i = 0; i < completed.size(); ++i) {
        EXPECT_EQ(completed[i], row.completed[i]) << "operation " << i << " is " << opCaseName(completed[i]);
    }
    EXPECT_EQ(c.entryKeys, keys(row.pending));
    // The mark has three states: unset, true and false. Comparing with true treats unset as not
    // marked, and the next check rules out a stored false, so the only two states left are unset
    // and true.
    EXPECT_EQ(c.fAfterPrefix == true, row.fAfterPrefix);
    EXPECT_FALSE(c.fAfterPrefix == false) << "fAfterPrefix is never false";
    EXPECT_EQ(accepted, row.lastAccepted);
}

const CollectRow kRows[] = {
    {"digitsAreSeparateOperations", "d1 d2", false, {Op::Digit{1}, Op::Digit{2}}, "", false},
    {"stoWaitsForItsOperand", "sto", false, {}, "sto", false},
    {"stoFCosIsStoCos", "sto shiftF cos", false, {Op::Sto{R::Indirect{}, std::nullopt}}, "", false},
    {"stoFLightsFInsidePrefix", "sto shiftF", false, {}, "sto", true},
    {"stoF4AbandonsStoForExchange", "sto shiftF d4", false, {}, "shiftF d4", false},
    {"stoFMatrixLetterKeepsSto", "sto shiftF chs ex", false, {Op::StoMatrix{1}}, "", false},
    {"fThenFLeavesOneF", "shiftF shiftF", false, {}, "shiftF", false},
    {"fThenGLeavesG", "shiftF shiftG", false, {}, "shiftG", false},
    {"gThenStoIsInt", "shiftG sto", false, {Op::Fn{Fn::int_}}, "", false},
    {"stoGLetterIsElement", "sto shiftG sqrt", false, {Op::StoElement{0}}, "", false},
    {"rclGCosIsElementFromI", "rcl shiftG cos", false, {Op::RclElement{std::nullopt}}, "", false},
    {"stoG7KeepsGAndGivesDeg", "sto shiftG d7", false, {Op::Fn{Fn::deg}}, "", false},
    {"gAfterOtherPrefixRestarts", "gto shiftG", false, {}, "shiftG", false},
    {"stoFThenGRestartsWithG", "sto shiftF shiftG", false, {}, "shiftG", false},
    {"fHypThenFSinIsDimPrefix", "shiftF gto shiftF sin", false, {}, "shiftF sin", false},
    {"gHypThenFCosIsImaginary", "shiftG gto shiftF cos", false, {Op::Imaginary{}}, "", false},
    {"gtoFChsIsMatrixPrefix", "gto shiftF chs", false, {}, "shiftF chs", false},
    {"gtoFTanIsGtoI", "gto shiftF tan", false, {Op::Gto{std::nullopt}}, "", false},
    {"gtoFSqrtIsGtoA", "gto shiftF sqrt", false, {Op::Gto{20}}, "", false},
    {"fixFTanIsFixI", "shiftF d7 shiftF tan", false, {Op::Display{DecimalFloat::Format::fix, std::nullopt}}, "", false},
    {"fixFEnterInvalidRestartsWithF", "shiftF d7 shiftF enter", false, {Op::Fn{Fn::random}}, "", false},
    {"labelTanIsTangent", "shiftF sst tan", false, {Op::Fn{Fn::tan}}, "", false},
    {"testThenAddDropsTest", "shiftG subtract add", false, {Op::Fn{Fn::add}}, "", false},
    {"matrixThenLetterIsPlainLetter", "shiftF chs sqrt", false, {Op::Fn{Fn::sqrt}}, "", false},
    {"matrixThenLetterInUserMode", "shiftF chs sqrt", true, {Op::Gsb{20}}, "", false},
    {"stoThenEnterIsStoRandom", "sto enter", false, {Op::StoRandom{}}, "", false},
    {"stoThenSstIsSst", "sto sst", false, {Op::Sst{}}, "", false},
    {"gtoChsTwoDigitsWaits", "gto chs d1 d2", false, {}, "gto chs d1 d2", false},
    {"gtoChsLine", "gto chs d0 d1 d2", false, {Op::GotoLine{12}}, "", false},
    {"gtoChsLetterRestarts", "gto chs d1 sqrt", false, {Op::Fn{Fn::sqrt}}, "", false},
    {"userModeSqrtIsGsbA", "sqrt", true, {Op::Gsb{20}}, "", false},
    {"userModeFSqrtIsSqrt", "shiftF sqrt", true, {Op::Fn{Fn::sqrt}}, "", false},
    {"fPrefixInsideIncompleteOperand", "sto dot shiftF d5", false, {}, "shiftF d5", false},
    {"fAfterFPrefixKeepsCount", "shiftF d7 shiftF", false, {}, "shiftF d7", true},
};
INSTANTIATE_TEST_SUITE_P(Sequences, CollectTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ON yields no operation, leaves nothing pending and is the one key shown here that comes back as
// not accepted.
TEST(Collect, OnIsNeverCollectedAndRejectsAlone) {
    Calculator c;
    const Gathered gathered = gatherKey(c, Key::on);
    EXPECT_FALSE(gathered.accepted);
    EXPECT_FALSE(gathered.op.has_value());
    EXPECT_TRUE(c.entryKeys.empty());
}

} // namespace
} // namespace vexor
