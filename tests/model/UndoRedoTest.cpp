// Undo and redo through the model: keystroke sequences taken back and put
// back again and compared field by field with the states seen along the way,
// the level limit, redo forgotten by a new key, a program run as one step,
// and the names of the keystrokes the next undo and redo act on.

#include "ModelTestSupport.h"

#include "model/History.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexor {
namespace {

// LBL A, 1, 2, RTN: leaves 12 in X.
constexpr const char* kTwelve = "shiftF sst sqrt d1 d2 shiftG gsb";
// LBL A, 1, +, GTO A: counts up for ever.
constexpr const char* kCounter = "shiftF sst sqrt d1 add gto sqrt";

struct Sequence {
    const char* name;
    const char* program; // keyed in program mode first (none when empty)
    const char* strokes; // the keystrokes whose states are recorded
    const char* moves;   // "u" undo, "r" redo, in turn
};

const std::vector<Sequence>& sequences() {
    static const std::vector<Sequence> table{
        {"Arithmetic", "", "d2 enter d3 add", "u u u u r r r r"},
        {"StoreOverARegister", "", "d5 sto d1 d7 sto d1", "u u r u u u r r r r"},
        {"StoreArithmetic", "", "d5 sto d1 d2 sto add d1", "u u u r r r"},
        {"ClearRegisters", "", "d4 sto d2 d9 sto d3 shiftF swap", "u r u u r"},
        {"ClearX", "", "d4 d2 shiftG bsp", "u r u u"},
        {"ModesAndFlags", "", "shiftG d8 shiftF d8 d3 shiftG d4 d1", "u u u u u u u r r r r r r r"},
        {"ProgramModeEdits", "", "shiftG rs shiftF sst sqrt d1 d2 bsp shiftG rs", "u u u r u u u r r r r"},
        {"ProgramLineDeleted", kTwelve, "shiftG rs sst sst bsp shiftG rs", "u u r r u u u"},
        {"MatrixDimensionAndElements", "", "d2 enter shiftF sin sqrt shiftF chs d1 d5 sto sqrt", "u u u u r r r r u u"},
        {"ComplexMode", "", "d1 enter d2 shiftF tan d3 add", "u u u r r u r r"},
        {"SwitchedOffAndOn", "", "d6 on on d1", "u u u r r r"},
        {"NothingBeforeTheFirstKey", "", "d3", "u u r r u"},
        {"ErrorAndItsClearing", "", "d0 inv d1", "u u r r"},
    };
    return table;
}

class UndoRedoSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(UndoRedoSequence, EachMoveGivesBackTheStateRecordedThere) {
    const Sequence& row = GetParam();
    test::ModelRig rig;
    if (*row.program) rig.program(row.program);

    // states[i] is the calculator after the first i keystrokes of the row.
    std::vector<Calculator> states{rig.calculator()};
    for (Key key : test::keys(row.strokes)) {
        rig.model().keyDown(key);
        rig.model().keyUp();
        states.push_back(rig.calculator());
    }
    // The row's program, if any, is history too; no row's moves reach it.
    std::size_t at = states.size() - 1;
    for (const char move : std::string(row.moves)) {
        if (move == ' ') continue;
        SCOPED_TRACE(std::string("move ") + move + " from state " + std::to_string(at));
        const std::size_t storedBefore = rig.stored.size();
        if (move == 'u') {
            const bool possible = at > 0;
            EXPECT_EQ(rig.model().undo(), possible);
            if (possible) --at;
        } else {
            const bool possible = at + 1 < states.size();
            EXPECT_EQ(rig.model().redo(), possible);
            if (possible) ++at;
        }
        EXPECT_TRUE(rig.calculator() == states[at]);
        if (rig.stored.size() > storedBefore) {
            // A restored state is saved like any other.
            EXPECT_EQ(rig.stored.back(), encodeState(rig.calculator()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Model, UndoRedoSequence, ::testing::ValuesIn(sequences()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UndoRedo, KeepsAHundredLevelsAndForgetsTheOldest) {
    test::ModelRig rig;
    std::vector<Calculator> states{rig.calculator()};
    const std::vector<Key> digits = test::keys("d1 d2 d3 d4 d5 d6 d7 d8 d9 enter");
    for (int i = 0; i < 150; ++i) {
        rig.model().keyDown(digits[static_cast<std::size_t>(i) % digits.size()]);
        rig.model().keyUp();
        states.push_back(rig.calculator());
    }
    for (std::size_t n = 1; n <= History::kDefaultLevels; ++n) {
        ASSERT_TRUE(rig.model().undo()) << "undo " << n;
        ASSERT_TRUE(rig.calculator() == states[150 - n]) << "undo " << n;
    }
    EXPECT_FALSE(rig.model().undo());
    EXPECT_FALSE(rig.model().undoKeystroke().has_value());
    EXPECT_TRUE(rig.calculator() == states[50]);
    for (std::size_t n = 1; n <= History::kDefaultLevels; ++n) ASSERT_TRUE(rig.model().redo()) << "redo " << n;
    EXPECT_FALSE(rig.model().redo());
    EXPECT_TRUE(rig.calculator() == states[150]);
}

TEST(UndoRedo, ANewKeyForgetsWhatCouldBeRedone) {
    test::ModelRig rig;
    rig.strokes("d4 enter d5");
    ASSERT_TRUE(rig.model().undo());
    ASSERT_TRUE(rig.model().redoKeystroke().has_value());
    rig.strokes("d6");
    EXPECT_FALSE(rig.model().redoKeystroke().has_value());
    const Calculator afterNewKey = rig.calculator();
    EXPECT_FALSE(rig.model().redo());
    EXPECT_TRUE(rig.calculator() == afterNewKey);
    // The undo side is untouched by the dropped redo.
    ASSERT_TRUE(rig.model().undo());
    EXPECT_EQ(rig.display(), " 4.0000");
    ASSERT_TRUE(rig.model().undo());
    EXPECT_EQ(rig.display(), " 4");
}

TEST(UndoRedo, AProgramRunIsOneStep) {
    test::ModelRig rig;
    rig.program(kTwelve);
    rig.strokes("d7 gsb");
    const Calculator beforeRun = rig.calculator();
    rig.strokes("sqrt");
    rig.wait(1000);
    ASSERT_EQ(rig.display(), " 12.0000");
    ASSERT_FALSE(rig.calculator().running);
    EXPECT_TRUE(rig.model().undo());
    EXPECT_TRUE(rig.calculator() == beforeRun);
    EXPECT_TRUE(rig.model().redo());
    EXPECT_EQ(rig.display(), " 12.0000");
    EXPECT_FALSE(rig.calculator().running);
}

TEST(UndoRedo, WhileAProgramRunsUndoOnlyStopsIt) {
    test::ModelRig rig;
    rig.program(kCounter);
    rig.strokes("gsb");
    const Calculator beforeRun = rig.calculator();
    rig.strokes("sqrt");
    rig.wait(200);
    ASSERT_TRUE(rig.calculator().running);
    const std::size_t storedBefore = rig.stored.size();
    EXPECT_FALSE(rig.model().undo());
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_NE(rig.display(), "");
    EXPECT_GT(rig.stored.size(), storedBefore);
    // The counter got somewhere: the stop undid nothing.
    EXPECT_FALSE(rig.calculator() == beforeRun);
    const std::size_t pendingAfterStop = rig.scheduler().pending();
    rig.wait(1000);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_EQ(pendingAfterStop, 0u);
    // The next undo takes back the keystroke that started the run.
    EXPECT_TRUE(rig.model().undo());
    EXPECT_TRUE(rig.calculator() == beforeRun);
}

TEST(UndoRedo, AKeyThatStopsARunBelongsToTheRun) {
    test::ModelRig rig;
    rig.program(kCounter);
    rig.strokes("gsb");
    const Calculator beforeRun = rig.calculator();
    rig.strokes("sqrt");
    rig.wait(200);
    rig.strokes("d5");
    ASSERT_FALSE(rig.calculator().running);
    EXPECT_TRUE(rig.model().undo());
    EXPECT_TRUE(rig.calculator() == beforeRun);
}

TEST(UndoRedo, ATapWaitingForItsReleaseIsTakenBackWhole) {
    test::ModelRig rig;
    rig.program(kTwelve);
    rig.strokes("d3");
    const Calculator beforeTap = rig.calculator();
    rig.perform("tap:rs wait:500");
    ASSERT_EQ(rig.display(), " 001-42,21,11");
    ASSERT_TRUE(rig.model().undoKeystroke().has_value());
    EXPECT_EQ(rig.model().undoKeystroke()->sequence()[0], Key::rs);
    EXPECT_TRUE(rig.model().undo());
    EXPECT_TRUE(rig.calculator() == beforeTap);
    // The release that was due never comes: the program does not start.
    rig.wait(2000);
    EXPECT_FALSE(rig.calculator().running);
    EXPECT_EQ(rig.display(), " 3");
}

struct Named {
    const char* name;
    const char* strokes;
    const char* undoKeys; // the keys the next undo names
    const char* redoKeys; // after that undo, the keys the next redo names
};

class UndoRedoNames : public ::testing::TestWithParam<Named> {};

TEST_P(UndoRedoNames, TheNextUndoAndRedoNameTheirKeystroke) {
    const Named& row = GetParam();
    test::ModelRig rig;
    rig.strokes(row.strokes);
    const auto sequence = [](const std::optional<Keystroke>& keystroke) {
        EXPECT_TRUE(keystroke.has_value());
        return keystroke ? std::vector<Key>(keystroke->sequence().begin(), keystroke->sequence().end())
                         : std::vector<Key>{};
    };
    EXPECT_EQ(sequence(rig.model().undoKeystroke()), test::keys(row.undoKeys));
    EXPECT_FALSE(rig.model().redoKeystroke().has_value());
    ASSERT_TRUE(rig.model().undo());
    EXPECT_EQ(sequence(rig.model().redoKeystroke()), test::keys(row.redoKeys));
}

INSTANTIATE_TEST_SUITE_P(Model, UndoRedoNames,
                         ::testing::Values(Named{"OneKey", "d9 sin", "sin", "sin"},
                                           Named{"StoreWithItsRegister", "d1 sto d1", "sto d1", "sto d1"},
                                           Named{"APrefixAlone", "d1 sto", "sto", "sto"},
                                           Named{"ShiftedFunction", "d1 shiftG sin", "shiftG sin", "shiftG sin"},
                                           Named{"FormatWithPlaces", "shiftF d7 d2", "shiftF d7 d2", "shiftF d7 d2"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UndoRedo, NothingToUndoOrRedoAtTheStart) {
    test::ModelRig rig;
    EXPECT_FALSE(rig.model().undoKeystroke().has_value());
    EXPECT_FALSE(rig.model().redoKeystroke().has_value());
    EXPECT_FALSE(rig.model().undo());
    EXPECT_FALSE(rig.model().redo());
    EXPECT_TRUE(rig.stored.empty());
}

} // namespace
} // namespace vexor
