// Undo and redo through the model: sequences of keystrokes (an instruction
// with its prefixes is one), pastes, opened calculators and imported
// programs taken back and put back again and compared field by field with
// the states seen along the way and the names of their steps,
// the level limit, redo forgotten by a new key, a program run as one step,
// and the names of the keystrokes the next undo and redo act on.

#include "ModelTestSupport.h"

#include "engine/History.h"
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
    // The steps whose states are recorded, separated by "|": the keys of one
    // instruction ("shiftF d8 d3" is SCI 3), "paste:TEXT", "open" (a
    // calculator whose X is 2 replaces the live one) or "import" (the live
    // calculator with the twelve program in its program memory).
    const char* steps;
    const char* moves; // "u" undo, "r" redo, in turn
};

const std::vector<Sequence>& sequences() {
    static const std::vector<Sequence> table{
        {"Arithmetic", "", "d2 | enter | d3 | add", "u u u u r r r r"},
        {"StoreOverARegister", "", "d5 | sto d1 | d7 | sto d1", "u u r u u u r r r r"},
        {"StoreArithmetic", "", "d5 | sto d1 | d2 | sto add d1", "u u u r r r"},
        {"ClearRegisters", "", "d4 | sto d2 | d9 | sto d3 | shiftF swap", "u r u u r"},
        {"ClearX", "", "d4 | d2 | shiftG bsp", "u r u u"},
        {"ModesAndFlags", "", "shiftG d8 | shiftF d8 d3 | shiftG d4 d1", "u u u u r r r r"},
        {"ProgramModeEdits", "", "shiftG rs | shiftF sst sqrt | d1 | d2 | bsp | shiftG rs", "u u u r u u u r r r r"},
        {"ProgramLineDeleted", kTwelve, "shiftG rs | sst | sst | bsp | shiftG rs", "u u r r u u u"},
        {"MatrixDimensionAndElements", "", "d2 | enter | shiftF sin sqrt | shiftF chs d1 | d5 | sto sqrt",
         "u u u u r r r r u u"},
        {"ComplexMode", "", "d1 | enter | d2 | shiftF tan | d3 | add", "u u u r r u r r"},
        {"SwitchedOffAndOn", "", "d6 | on | on | d1", "u u u r r r"},
        {"NothingBeforeTheFirstKey", "", "d3", "u u r r u"},
        {"ErrorAndItsClearing", "", "d0 | inv | d1", "u u r r"},
        {"ScientificWithItsPlaces", "", "d2 | shiftF d8 d3 | d4", "u u r u u r r r"},
        {"SquareAfterG", "", "d9 | shiftG sqrt | enter", "u u r r"},
        {"GoToALabel", kTwelve, "d1 | gto sqrt | d2", "u u u r r r"},
        {"PasteAfterArithmetic", "", "d2 | enter | d3 | add | paste:42", "u u r r u u u r r r r"},
        {"PasteComplex", "", "d1 | shiftF tan | paste:3-4i | add", "u u r u r r"},
        {"OpenAfterArithmetic", "", "d7 | enter | d8 | multiply | open", "u r u u r r r u r"},
        {"OpenThenKeys", "", "d5 | open | d3 | add", "u u u r r r u u r"},
        {"ImportOverKeys", "", "d1 | sto d1 | import | d2", "u u u r r r"},
        {"PasteOpenImport", "", "paste:5 | open | import | paste:6", "u u u u r r r r"},
    };
    return table;
}

std::vector<std::string> stepsOf(std::string_view text) {
    std::vector<std::string> steps;
    while (!text.empty()) {
        const std::size_t bar = std::min(text.find('|'), text.size());
        std::string_view step = text.substr(0, bar);
        while (!step.empty() && step.front() == ' ') step.remove_prefix(1);
        while (!step.empty() && step.back() == ' ') step.remove_suffix(1);
        steps.emplace_back(step);
        text.remove_prefix(std::min(bar + 1, text.size()));
    }
    return steps;
}

// Carries out one step of a row and yields what the history should call it.
Step perform(test::ModelRig& rig, const std::string& step) {
    if (step.starts_with("paste:")) {
        EXPECT_FALSE(rig.model().paste(step.substr(6)).has_value()) << step;
        return Step(Command::paste);
    }
    if (step == "open") {
        test::ModelRig other;
        other.strokes("d2");
        rig.model().replaceCalculator(other.calculator(), Command::openCalculator);
        return Step(Command::openCalculator);
    }
    if (step == "import") {
        test::ModelRig other;
        other.program(kTwelve);
        Calculator imported = rig.calculator();
        imported.program = other.calculator().program;
        rig.model().replaceCalculator(imported, Command::importProgram);
        return Step(Command::importProgram);
    }
    Keystroke keys;
    for (Key key : test::keys(step)) {
        rig.model().keyDown(key);
        rig.model().keyUp();
        keys.keys[keys.count++] = key;
    }
    return keys;
}

class UndoRedoSequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(UndoRedoSequence, EachMoveGivesBackTheStateRecordedThere) {
    const Sequence& row = GetParam();
    test::ModelRig rig;
    if (*row.program) rig.program(row.program);

    // states[i] is the calculator after the first i steps of the row, named
    // names[i - 1].
    std::vector<Calculator> states{rig.calculator()};
    std::vector<Step> names;
    for (const std::string& step : stepsOf(row.steps)) {
        names.push_back(perform(rig, step));
        states.push_back(rig.calculator());
        EXPECT_EQ(rig.model().undoStep(), names.back()) << "after " << step;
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
        if (at > 0) {
            EXPECT_EQ(rig.model().undoStep(), names[at - 1]);
        }
        if (at < names.size()) {
            EXPECT_EQ(rig.model().redoStep(), names[at]);
        }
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
    EXPECT_FALSE(rig.model().undoStep().has_value());
    EXPECT_TRUE(rig.calculator() == states[50]);
    for (std::size_t n = 1; n <= History::kDefaultLevels; ++n) ASSERT_TRUE(rig.model().redo()) << "redo " << n;
    EXPECT_FALSE(rig.model().redo());
    EXPECT_TRUE(rig.calculator() == states[150]);
}

TEST(UndoRedo, ANewKeyForgetsWhatCouldBeRedone) {
    test::ModelRig rig;
    rig.strokes("d4 enter d5");
    ASSERT_TRUE(rig.model().undo());
    ASSERT_TRUE(rig.model().redoStep().has_value());
    rig.strokes("d6");
    EXPECT_FALSE(rig.model().redoStep().has_value());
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
    rig.strokes("d7");
    // GSB A is one keystroke: undo goes back to before its GSB.
    const Calculator beforeRun = rig.calculator();
    rig.strokes("gsb sqrt");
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
    const Calculator beforeRun = rig.calculator();
    rig.strokes("gsb sqrt");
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
    const Calculator beforeRun = rig.calculator();
    rig.strokes("gsb sqrt");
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
    ASSERT_TRUE(rig.model().undoStep().has_value());
    EXPECT_EQ(rig.model().undoStep()->keystroke.sequence()[0], Key::rs);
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
    const auto sequence = [](const std::optional<Step>& step) {
        EXPECT_TRUE(step.has_value());
        return step ? std::vector<Key>(step->keystroke.sequence().begin(), step->keystroke.sequence().end())
                    : std::vector<Key>{};
    };
    EXPECT_EQ(sequence(rig.model().undoStep()), test::keys(row.undoKeys));
    EXPECT_FALSE(rig.model().redoStep().has_value());
    ASSERT_TRUE(rig.model().undo());
    EXPECT_EQ(sequence(rig.model().redoStep()), test::keys(row.redoKeys));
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
    EXPECT_FALSE(rig.model().undoStep().has_value());
    EXPECT_FALSE(rig.model().redoStep().has_value());
    EXPECT_FALSE(rig.model().undo());
    EXPECT_FALSE(rig.model().redo());
    EXPECT_TRUE(rig.stored.empty());
}

} // namespace
} // namespace vexor
