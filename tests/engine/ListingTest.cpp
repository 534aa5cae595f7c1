/*
 * Checks how operations appear as key codes and how many bytes they take in program memory. One
 * table feeds each operation to listing and byteSize, and another feeds whole program lines to
 * programLineCells and compares the display text. Two plain tests tie the function table to the
 * key table: each function must list as its own shift and key, and looking up that shift and key
 * must give the function back. The cases share no state, so rows can be added or reordered freely.
 */
#include "engine/Listing.h"
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using R = Register;
using D = Dimension;
using F = DecimalFloat::Format;

// One operation with its expected codes and size. The user mark goes to byteSize alone, because
// listing takes only the operation; a row with the mark set therefore tests the size, not the
// codes.
struct ListingRow {
    const char* name;
    Op op;
    bool user;
    std::vector<std::string> codes;
    int bytes;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ListingRow& row) { return out << row.name; }

class ListingTable : public ::testing::TestWithParam<ListingRow> {};

// Codes are compared as a whole vector, so a missing, extra or misplaced code fails the row just
// as a wrong one does.
TEST_P(ListingTable, ListsAndSizes) {
    const ListingRow& row = GetParam();
    EXPECT_EQ(listing(row.op).strings(), row.codes);
    EXPECT_EQ(byteSize(row.op, row.user), row.bytes);
}

// Registers and labels 10 to 19 are written with a point, so Direct{13} lists as .3 and Label{11}
// as .1, while labels from 20 on are letters, so Label{20} lists as 11, the code of A.
// Neighbouring rows pin the size limits: exchange with register 1 takes one byte but with register
// 2 two, and an indirect store grows from one byte to two with the user mark. The rows with an
// empty code list still expect a size of 1.
const ListingRow kListings[] = {
    {"digit", Op::Digit{7}, false, {"7"}, 1},
    {"dot", Op::Dot{}, false, {"48"}, 1},
    {"eex", Op::Eex{}, false, {"26"}, 1},
    {"chs", Op::Chs{}, false, {"16"}, 1},
    {"enter", Op::Enter{}, false, {"36"}, 1},
    {"clx", Op::Clx{}, false, {"43", "35"}, 1},
    {"sqrt", Op::Fn{Fn::sqrt}, false, {"11"}, 1},
    {"square", Op::Fn{Fn::square}, false, {"43", "11"}, 1},
    {"pse", Op::Fn{Fn::pse}, false, {"42", "31"}, 1},
    {"factorial", Op::Fn{Fn::factorial}, false, {"42", "0"}, 1},
    {"mean", Op::Fn{Fn::mean}, false, {"43", "0"}, 1},
    {"stoMultiplyPoint3", Op::Sto{R::Direct{13}, Arithmetic::multiply}, false, {"44", "20", ".3"}, 2},
    {"sto5", Op::Sto{R::Direct{5}, std::nullopt}, false, {"44", "5"}, 1},
    {"stoI", Op::Sto{R::Index{}, std::nullopt}, false, {"44", "25"}, 1},
    {"stoIndirect", Op::Sto{R::Indirect{}, std::nullopt}, false, {"44", "24"}, 1},
    {"stoIndirectUser", Op::Sto{R::Indirect{}, std::nullopt}, true, {"44", "24"}, 2},
    {"stoAUser", Op::Sto{R::Matrix{0}, std::nullopt}, true, {"44", "11"}, 2},
    {"stoA", Op::Sto{R::Matrix{0}, std::nullopt}, false, {"44", "11"}, 1},
    {"rclAddE", Op::Rcl{R::Matrix{4}, Arithmetic::add}, false, {"45", "40", "15"}, 2},
    {"rclSubtractI", Op::Rcl{R::Index{}, Arithmetic::subtract}, false, {"45", "30", "25"}, 2},
    {"rclDividePoint0", Op::Rcl{R::Direct{10}, Arithmetic::divide}, false, {"45", "10", ".0"}, 2},
    {"stoElementB", Op::StoElement{1}, false, {"44", "43", "12"}, 1},
    {"stoElementI", Op::StoElement{std::nullopt}, false, {"44", "43", "24"}, 2},
    {"rclElementC", Op::RclElement{2}, false, {"45", "43", "13"}, 1},
    {"rclElementI", Op::RclElement{std::nullopt}, false, {"45", "43", "24"}, 2},
    {"stoMatrixD", Op::StoMatrix{3}, false, {"44", "16", "14"}, 2},
    {"rclMatrixA", Op::RclMatrix{0}, false, {"45", "16", "11"}, 1},
    {"stoResult", Op::StoResult{}, false, {"44", "26"}, 1},
    {"rclResult", Op::RclResult{}, false, {"45", "26"}, 1},
    {"stoRandom", Op::StoRandom{}, false, {"44", "36"}, 1},
    {"rclRandom", Op::RclRandom{}, false, {"45", "36"}, 1},
    {"rclSigma", Op::RclSigma{}, false, {"45", "49"}, 1},
    {"dimA", Op::Dim{D::Matrix{0}}, false, {"42", "23", "11"}, 1},
    {"dimI", Op::Dim{D::Index{}}, false, {"42", "23", "25"}, 1},
    {"dimRegisters", Op::Dim{D::Registers{}}, false, {"42", "23", "24"}, 1},
    {"rclDimE", Op::RclDim{D::Matrix{4}}, false, {"45", "23", "15"}, 1},
    {"exchange1", Op::Exchange{R::Direct{1}}, false, {"42", "4", "1"}, 1},
    {"exchange2", Op::Exchange{R::Direct{2}}, false, {"42", "4", "2"}, 2},
    {"dseA", Op::Dse{R::Matrix{0}}, false, {"42", "5", "11"}, 2},
    {"isgI", Op::Isg{R::Index{}}, false, {"42", "6", "25"}, 1},
    {"isgIndirect", Op::Isg{R::Indirect{}}, false, {"42", "6", "24"}, 1},
    {"isgPoint2", Op::Isg{R::Direct{12}}, false, {"42", "6", ".2"}, 2},
    {"eng3", Op::Display{F::eng, 3}, false, {"42", "9", "3"}, 2},
    {"fixI", Op::Display{F::fix, std::nullopt}, false, {"42", "7", "25"}, 2},
    {"sci0", Op::Display{F::sci, 0}, false, {"42", "8", "0"}, 2},
    {"setFlag8", Op::SetFlag{8}, false, {"43", "4", "8"}, 2},
    {"clearFlagI", Op::ClearFlag{std::nullopt}, false, {"43", "5", "25"}, 2},
    {"testFlag0", Op::TestFlag{0}, false, {"43", "6", "0"}, 2},
    {"test5", Op::Test{5}, false, {"43", "30", "5"}, 1},
    {"matrix9", Op::Matrix{9}, false, {"42", "16", "9"}, 2},
    {"resultB", Op::Result{1}, false, {"42", "26", "12"}, 1},
    {"labelA", Op::Label{20}, false, {"42", "21", "11"}, 1},
    {"labelPoint1", Op::Label{11}, false, {"42", "21", ".1"}, 2},
    {"label3", Op::Label{3}, false, {"42", "21", "3"}, 1},
    {"gtoI", Op::Gto{std::nullopt}, false, {"22", "25"}, 1},
    {"gtoPoint5", Op::Gto{15}, false, {"22", ".5"}, 2},
    {"gtoC", Op::Gto{22}, false, {"22", "13"}, 1},
    {"gsbE", Op::Gsb{24}, false, {"32", "15"}, 1},
    {"gsbPoint0", Op::Gsb{10}, false, {"32", ".0"}, 2},
    {"solveA", Op::Solve{20}, false, {"42", "10", "11"}, 2},
    {"integrate0", Op::Integrate{0}, false, {"42", "20", "0"}, 2},
    {"hyperbolicSin", Op::Hyperbolic{Trig::sin}, false, {"42", "22", "23"}, 1},
    {"inverseHyperbolicTan", Op::InverseHyperbolic{Trig::tan}, false, {"43", "22", "25"}, 1},
    {"backspace", Op::Backspace{}, false, {}, 1},
    {"gotoLine", Op::GotoLine{5}, false, {}, 1},
    {"sst", Op::Sst{}, false, {}, 1},
    {"bst", Op::Bst{}, false, {}, 1},
    {"programMode", Op::ProgramMode{}, false, {}, 1},
    {"clearProgram", Op::ClearProgram{}, false, {}, 1},
    {"clearPrefix", Op::ClearPrefix{}, false, {}, 1},
    {"memory", Op::Memory{}, false, {}, 1},
    {"user", Op::User{}, false, {}, 1},
    {"imaginary", Op::Imaginary{}, false, {}, 1},
};
// The row name becomes part of the test name, so it must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ops, ListingTable, ::testing::ValuesIn(kListings),
                         [](const auto& info) { return std::string(info.param.name); });

// Each function lists as the keys that produce it.
TEST(FunctionListing, IsItsKeySequence) {
    for (const FnInfo& info : kFnTable) {
        SCOPED_TRACE(std::string(info.name));
        std::vector<std::string> expected;
        // At most one shift code precedes the key code; an unshifted function lists as a single
        // code.
        if (info.shift == Shift::f) expected.push_back("42");
        if (info.shift == Shift::g) expected.push_back("43");
        expected.push_back(std::to_string(keyCode(info.key)));
        EXPECT_EQ(listing(Op::Fn{info.fn}).strings(), expected);
        // The reverse lookup catches two functions entered under the same shift and key, since one
        // lookup can return only one of them.
        EXPECT_EQ(fnForKey(info.shift, info.key), info.fn);
    }
}

// Counts the functions that can be reached under each shift by trying every key in the key table.
// A function added, removed or moved to another shift changes a total, so the expected numbers
// must change with it.
TEST(FunctionTables, HoldSixteenFourteenAndTwentySevenEntries) {
    int counts[3] = {0, 0, 0};
    for (const KeyInfo& key : kKeyTable) {
        for (int shift = 0; shift < 3; ++shift) {
            if (fnForKey(static_cast<Shift>(shift), key.key)) ++counts[shift];
        }
    }
    EXPECT_EQ(counts[0], 16);
    EXPECT_EQ(counts[1], 14);
    EXPECT_EQ(counts[2], 27);
}

// One program line with its number, operation and user mark, and the exact text of the display,
// blanks included.
struct LineRow {
    const char* name;
    int line;
    Op op;
    bool user;
    const char* display;
};

std::ostream& operator<<(std::ostream& out, const LineRow& row) { return out << row.name; }

class ProgramLineTable : public ::testing::TestWithParam<LineRow> {};

TEST_P(ProgramLineTable, PlacesTheCodes) {
    const LineRow& row = GetParam();
    // The operation is passed by address, and the row outlives the call because the parameter is
    // held by reference.
    EXPECT_EQ(test::displayText(programLineCells(row.line, &row.op, row.user)), row.display);
}

const LineRow kLines[] = {
    {"threeCodesWithPointedRegister", 1, Op::Sto{R::Direct{13}, Arithmetic::multiply}, false, " 001-44,20, .3"},
    {"labelA", 2, Op::Label{20}, false, " 002-42,21,11"},
    {"labelPoint1", 12, Op::Label{11}, false, " 012-42,21, .1"},
    {"oneShortCodeAmongThree", 3, Op::Display{F::eng, 3}, false, " 003-42, 9, 3"},
    {"twoCodes", 4, Op::Gto{std::nullopt}, false, " 004- 22 25"},
    {"twoCodesPointedLabel", 5, Op::Gto{15}, false, " 005-   22.5"},
    {"twoCodesShortLast", 6, Op::Fn{Fn::factorial}, false, " 006-  42 0"},
    {"oneCode", 7, Op::Fn{Fn::sqrt}, false, " 007-    11"},
    {"oneDigit", 100, Op::Digit{7}, false, " 100-     7"},
    {"userLine", 448, Op::Sto{R::Matrix{0}, std::nullopt}, true, " 448u 44 11"},
    {"lineZeroShowsNoCodes", 0, Op::Digit{7}, false, " 000-      "},
};
// This suite has its own fixture class, so its row names may repeat those of the listing table, as
// labelA does.
INSTANTIATE_TEST_SUITE_P(Lines, ProgramLineTable, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor
