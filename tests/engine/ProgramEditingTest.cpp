// Program mode: keys in, program memory and current line out.

#include "EngineTestSupport.h"
#include "ProgramTestSupport.h"
#include "engine/Engine.h"
#include "engine/Listing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vexor {
namespace {

using test::keys;
using test::listingText;
using test::stroke;

struct EditingCase {
    const char* name;
    const char* keys;    // keyed after P/R, in program mode
    const char* listing; // program memory afterwards
    int pc;              // current line afterwards
    std::optional<int> error;
};

std::ostream& operator<<(std::ostream& out, const EditingCase& c) { return out << c.name; }

class ProgramEditing : public ::testing::TestWithParam<EditingCase> {};

TEST_P(ProgramEditing, KeysGiveListingAndCurrentLine) {
    const EditingCase& row = GetParam();
    Calculator c;
    stroke(c, "shiftG rs");
    ASSERT_TRUE(c.programMode);
    // Keys go in one press at a time, as in the machine; the error display
    // of a refused line stays until the next key.
    for (Key key : keys(row.keys)) press(c, key);
    EXPECT_EQ(listingText(c), row.listing);
    EXPECT_EQ(c.pc, row.pc);
    EXPECT_EQ(errorNumber(c.error), row.error);
    EXPECT_TRUE(c.programMode);
}

const EditingCase kEditingCases[] = {
    {"DigitsAndAddStoreThreeLines", "d2 d3 add", "2 / 3 / 40", 3, std::nullopt},
    {"OneLinePerKeySequence", "sto dot d5 rcl add d3 shiftF sst sqrt", "44,.5 / 45,40,3 / 42,21,11", 3, std::nullopt},
    {"ShiftedFunctions", "shiftG sqrt shiftF rs", "43,11 / 42,31", 2, std::nullopt},
    {"BstAtTopWrapsToLastLine", "d1 d2 d3 gto chs d0 d0 d0 shiftG sst", "1 / 2 / 3", 3, std::nullopt},
    {"SstAtLastLineWrapsToTop", "d1 d2 d3 sst", "1 / 2 / 3", 0, std::nullopt},
    {"SstMovesForward", "d1 d2 d3 gto chs d0 d0 d1 sst", "1 / 2 / 3", 2, std::nullopt},
    {"SstInEmptyMemoryStaysAtTop", "sst sst", "", 0, std::nullopt},
    {"BstInEmptyMemoryStaysAtTop", "shiftG sst", "", 0, std::nullopt},
    {"BackArrowDeletesCurrentLine", "d1 d2 d3 gto chs d0 d0 d2 bsp", "1 / 3", 1, std::nullopt},
    {"BackArrowAtTopDoesNothing", "d1 d2 gto chs d0 d0 d0 bsp", "1 / 2", 0, std::nullopt},
    {"BackArrowOnFirstLineShowsTop", "d1 d2 gto chs d0 d0 d1 bsp", "2", 0, std::nullopt},
    {"GotoLineMovesWithoutStoring", "d1 d2 d3 d4 d5 gto chs d0 d0 d2", "1 / 2 / 3 / 4 / 5", 2, std::nullopt},
    {"GotoLineBeyondEndIsError4", "d1 d2 d3 d4 d5 gto chs d0 d0 d9", "1 / 2 / 3 / 4 / 5", 5, 4},
    {"InsertAfterCurrentLine", "d1 d2 d3 gto chs d0 d0 d1 d9", "1 / 9 / 2 / 3", 2, std::nullopt},
    {"InsertAtTopBecomesLine1", "d1 d2 gto chs d0 d0 d0 d9", "9 / 1 / 2", 1, std::nullopt},
    {"ClearProgramEmptiesMemory", "d1 d2 shiftF rollDown", "", 0, std::nullopt},
    {"UserModeStoOfMatrixIsFlagged", "shiftF rcl sto sqrt", "u44,11", 1, std::nullopt},
    {"UserModeStoOfIndirectIsFlagged", "shiftF rcl rcl cos", "u45,24", 1, std::nullopt},
    {"UserModeStorageArithmeticIsNotFlagged", "shiftF rcl sto add sqrt", "44,40,11", 1, std::nullopt},
    {"UserModeStoOfRegisterIsNotFlagged", "shiftF rcl sto d1", "44,1", 1, std::nullopt},
    {"UserModeLetterKeyStoresGsb", "shiftF rcl sqrt shiftF sqrt", "32,11 / 11", 2, std::nullopt},
    {"NeverStoredOperations", "d1 shiftG rcl shiftF bsp shiftF cos", "1", 1, std::nullopt},
    {"LabelsJumpsAndFlags", "shiftF sst dot d3 gto tan gsb inv shiftG d4 d8 shiftG d6 tan shiftG subtract d7",
     "42,21,.3 / 22,25 / 32,15 / 43,4,8 / 43,6,25 / 43,30,7", 6, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Scenarios, ProgramEditing, ::testing::ValuesIn(kEditingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramEditing, UserFlagMakesTheLineTakeTwoBytes) {
    Calculator c;
    stroke(c, "shiftG rs shiftF rcl sto sqrt");
    ASSERT_EQ(c.program.size(), 1u);
    EXPECT_TRUE(c.program[0].user);
    EXPECT_EQ(programBytes(c), 2);
}

TEST(ProgramEditing, EditingLeavesStackEntryAndLiftAlone) {
    Calculator c;
    stroke(c, "d4 d2 enter");
    const Calculator before = c;
    stroke(c, "shiftG rs d1 d2 add bsp shiftG sst sst gto chs d0 d0 d1 shiftG rs");
    EXPECT_EQ(c.x, before.x);
    EXPECT_EQ(c.y, before.y);
    EXPECT_EQ(c.liftEnabled, before.liftEnabled);
    EXPECT_EQ(c.entering, before.entering);
}

TEST(ProgramEditing, MemoryReportShowsWhileHeld) {
    Calculator c;
    stroke(c, "shiftG rs d1 d2 d3");
    stroke(c, "shiftG");
    press(c, Key::rcl);
    EXPECT_EQ(test::displayText(c), " 19 45  1-4");
    releaseHeldKey(c);
    EXPECT_EQ(test::displayText(c), " 003-     3");
    EXPECT_EQ(c.program.size(), 3u);
}

TEST(ProgramEditing, ClearProgramInRunModeOnlyReturnsToTop) {
    Calculator c = test::programmed("d1 d2 d3");
    c.pc = 2;
    c.returnStack = {1};
    stroke(c, "shiftF rollDown");
    EXPECT_EQ(listingText(c), "1 / 2 / 3");
    EXPECT_EQ(c.pc, 0);
    EXPECT_TRUE(c.returnStack.empty());
}

TEST(ProgramEditing, ProgramModeStartsAtTheLineWhereExecutionWouldContinue) {
    Calculator c = test::programmed("d1 d2 d3");
    c.pc = 2;
    stroke(c, "shiftG rs");
    EXPECT_EQ(test::displayText(c), " 002-     2");
}

// The pool of free registers is shared: a line is refused when it needs a
// program register that the data registers, matrices or complex mode have
// taken. (A SOLVE or integration in progress also holds registers, but the
// first line stored ends it: see ProgramEditEndsSuspendedCalls.)
struct PoolCase {
    const char* name;
    void (*arrange)(Calculator&);
    int oneByteLinesThatFit;
};

std::ostream& operator<<(std::ostream& out, const PoolCase& c) { return out << c.name; }

class ProgramMemoryFull : public ::testing::TestWithParam<PoolCase> {};

TEST_P(ProgramMemoryFull, RefusesTheLineThatDoesNotFit) {
    const PoolCase& row = GetParam();
    Calculator c;
    row.arrange(c);
    stroke(c, "shiftG rs");
    for (int i = 0; i < row.oneByteLinesThatFit; ++i) {
        press(c, Key::d1);
        ASSERT_FALSE(c.error) << "line " << i + 1;
    }
    ASSERT_EQ(static_cast<int>(c.program.size()), row.oneByteLinesThatFit);
    EXPECT_EQ(freeRegisters(c), 0);

    press(c, Key::d2);
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_EQ(static_cast<int>(c.program.size()), row.oneByteLinesThatFit);
    EXPECT_EQ(c.pc, row.oneByteLinesThatFit);

    // The error display takes the next key; deleting a line makes room.
    press(c, Key::bsp);
    EXPECT_FALSE(c.error);
    press(c, Key::bsp);
    press(c, Key::d2);
    EXPECT_FALSE(c.error);
    EXPECT_EQ(static_cast<int>(c.program.size()), row.oneByteLinesThatFit);
}

const PoolCase kPoolCases[] = {
    {"FreshCalculator", [](Calculator&) {}, 46 * 7},
    {"SixtyDataRegisters", [](Calculator& c) { c.dataRegisters = 60; }, 5 * 7},
    {"MatrixOfSixElements",
     [](Calculator& c) {
         c.matrices[1].rows = 2;
         c.matrices[1].columns = 3;
     },
     40 * 7},
    {"ComplexMode", [](Calculator& c) { c.flags[8] = true; }, 41 * 7},
};

INSTANTIATE_TEST_SUITE_P(Pool, ProgramMemoryFull, ::testing::ValuesIn(kPoolCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Editing program memory (storing a line, deleting one) ends a suspended
// SOLVE or integration and drops the pending returns: the label line, the
// line to resume at and the return lines they hold belong to the program as
// it was. Moving about (SST, BST, GTO CHS), a line refused for memory and
// the back-arrow at line 000 change nothing in memory and keep them.
struct SuspendedCase {
    const char* name;
    const char* keys; // keyed in program mode at line 002 of LBL A, x^2, 2, -
    bool ended;
};

std::ostream& operator<<(std::ostream& out, const SuspendedCase& c) { return out << c.name; }

class ProgramEditEndsSuspendedCalls : public ::testing::TestWithParam<SuspendedCase> {};

TEST_P(ProgramEditEndsSuspendedCalls, OnlyWhenMemoryChanges) {
    Calculator c = test::programmed("shiftF sst sqrt shiftG sqrt d2 subtract");
    c.solve = SolveState{};
    c.solve->line = 1;
    c.integrate = IntegrateState{};
    c.integrate->line = 1;
    c.returnStack = {-2, 3, -1};
    c.pc = 2;
    stroke(c, "shiftG rs");
    stroke(c, GetParam().keys);
    EXPECT_EQ(!c.solve, GetParam().ended);
    EXPECT_EQ(!c.integrate, GetParam().ended);
    EXPECT_EQ(c.returnStack.empty(), GetParam().ended);
}

const SuspendedCase kSuspendedCases[] = {
    {"StoringALine", "d7", true},
    {"DeletingALine", "bsp", true},
    {"DeletingTheLabel", "gto chs d0 d0 d1 bsp", true},
    {"ClearingProgramMemory", "shiftF rollDown", true},
    {"SingleSteps", "sst sst shiftG sst", false},
    {"GoingToALine", "gto chs d0 d0 d4", false},
    {"BackArrowAtLineZero", "gto chs d0 d0 d0 bsp", false},
    {"LeavingProgramMode", "shiftG rs", false},
};

INSTANTIATE_TEST_SUITE_P(Edits, ProgramEditEndsSuspendedCalls, ::testing::ValuesIn(kSuspendedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line refused for memory changes nothing, so a SOLVE in progress (whose
// five registers filled the pool) goes on; deleting a line ends it and gives
// its registers back.
TEST(ProgramEditEndsSuspendedCalls, ARefusedLineKeepsTheSolve) {
    Calculator c;
    c.solve = SolveState{};
    c.solve->line = 1;
    for (int i = 0; i < 41 * 7; ++i) c.program.push_back({Op::Digit{1}, false});
    c.pc = static_cast<int>(c.program.size());
    ASSERT_EQ(freeRegisters(c), 0);
    stroke(c, "shiftG rs d2");
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_TRUE(c.solve);
    EXPECT_EQ(c.program.size(), 41u * 7u);
    stroke(c, "bsp bsp"); // the first clears the error
    EXPECT_FALSE(c.solve);
    EXPECT_EQ(freeRegisters(c), 5);
}

TEST(ProgramMemoryFull, TwoByteLineNeedsANewRegister) {
    Calculator c;
    c.dataRegisters = 64; // one free register: seven bytes
    stroke(c, "shiftG rs d1 d2 d3 d4 d5 d6");
    ASSERT_EQ(c.program.size(), 6u);
    stroke(c, "sto add d1"); // two bytes: would need an eighth byte
    EXPECT_EQ(errorNumber(c.error), 4);
    EXPECT_EQ(c.program.size(), 6u);
    press(c, Key::d9); // clears the error
    stroke(c, "d7");   // the seventh byte still fits
    EXPECT_FALSE(c.error);
    EXPECT_EQ(c.program.size(), 7u);
}

// A run-mode single step of the last line leaves the program counter one past
// it. Program mode then works on the last line: it shows it, inserts after it
// and deletes it, never anything beyond the end of memory.
TEST(ProgramCounterPastTheEnd, ProgramModeShowsTheLastLine) {
    Calculator c = test::programmed("d1 d2");
    c.pc = 2;
    stroke(c, "sst");
    ASSERT_EQ(c.pc, 3);
    ASSERT_FALSE(c.running);
    stroke(c, "shiftG rs");
    EXPECT_EQ(test::displayText(c), " 002-     2");
}

TEST(ProgramCounterPastTheEnd, InsertAppendsAfterTheLastLine) {
    Calculator c = test::programmed("d1 d2");
    c.pc = 3;
    stroke(c, "shiftG rs d7");
    EXPECT_EQ(listingText(c), "1 / 2 / 7");
    EXPECT_EQ(c.pc, 3);
}

TEST(ProgramCounterPastTheEnd, BackArrowDeletesTheLastLine) {
    Calculator c = test::programmed("d1 d2");
    c.pc = 3;
    stroke(c, "shiftG rs bsp");
    EXPECT_EQ(listingText(c), "1");
    EXPECT_EQ(c.pc, 1);
}

TEST(ProgramCounterPastTheEnd, StepsWrapFromTheLastLine) {
    Calculator c = test::programmed("d1 d2");
    c.pc = 3;
    stroke(c, "shiftG rs sst");
    EXPECT_EQ(c.pc, 0);
    c.pc = 3;
    stroke(c, "shiftG sst");
    EXPECT_EQ(c.pc, 1);
}

} // namespace
} // namespace vexor
