/*
 * Exercises what a key does when it goes down, through press, and what ends when it comes up,
 * through releaseHeldKey. The tests put a Calculator into a state by keys or by setting fields,
 * then compare fields, the display text or the whole object. Because press alone leaves the key
 * held, displays and actions that last only during the hold can be seen before releaseHeldKey ends
 * them. The ON key comes first, with its combinations, followed by keys that only clear an error
 * or stop a program, pending sequences, releases and the operations of the keyboard dispatcher.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

using test::displayText;
using test::stroke;
using test::whole;

// Switching off ends program mode, flag 9 and a half-keyed sequence, but the stack survives: the
// 42 keyed at the start is still in X and Y after switching on again.
TEST(Press, OnSwitchesOffAndOnKeepingMemory) {
    Calculator c;
    stroke(c, "d4 d2 enter");
    c.programMode = true;
    c.flags[9] = true;
    c.entryKeys = {Key::sto};
    EXPECT_TRUE(press(c, Key::on));
    EXPECT_FALSE(c.isOn);
    // wakingWithOn has three states: empty when ON is not held, false while ON is held but no
    // combination is possible, and true while ON is held after switching on, when another key can
    // still combine with it.
    EXPECT_EQ(c.wakingWithOn, std::optional<bool>(false));
    EXPECT_FALSE(c.programMode);
    EXPECT_FALSE(c.flags[9]);
    EXPECT_TRUE(c.entryKeys.empty());
    EXPECT_EQ(lcd(c), LCD{}) << "switched off: all blank";
    releaseHeldKey(c);
    EXPECT_FALSE(c.wakingWithOn.has_value());

    EXPECT_TRUE(press(c, Key::d7)) << "keys of a switched-off calculator are accepted and ignored";
    EXPECT_EQ(c.x, Value(whole(42)));

    press(c, Key::on);
    EXPECT_TRUE(c.isOn);
    EXPECT_EQ(c.wakingWithOn, std::optional<bool>(true));
    EXPECT_EQ(lcd(c), LCD{}) << "blank while ON is held after switching on";
    releaseHeldKey(c);
    EXPECT_EQ(c.x, Value(whole(42)));
    EXPECT_EQ(c.y, Value(whole(42)));
    EXPECT_EQ(displayText(c), " 42.0000    ");
}

// The first ON switches off and is released; the second switches on and stays held, so subtract
// arrives as a combination and not as an ordinary key.
TEST(Press, OnWithSubtractClearsAllMemory) {
    Calculator c;
    stroke(c, "d4 d2 enter");
    c.dataRegisters = 30;
    c.program.push_back({Op::Digit{1}, false});
    press(c, Key::on);
    releaseHeldKey(c);
    press(c, Key::on);
    press(c, Key::subtract);
    // Comparing with a new Calculator that differs in only two fields proves that everything else,
    // including the 30 data registers and the stored line, went back to its initial value.
    Calculator expected;
    expected.powerError = true;
    expected.wakingWithOn = false;
    EXPECT_EQ(c, expected);
    releaseHeldKey(c);
    EXPECT_EQ(displayText(c), "  Pr Error ");
    EXPECT_TRUE(press(c, Key::d5));
    EXPECT_FALSE(c.powerError);
    EXPECT_EQ(c.x, Value(whole(0))) << "the key only removed the notice";
    EXPECT_EQ(displayText(c), " 0.0000     ");
}

TEST(Press, OnWithPointExchangesTheMarks) {
    Calculator c;
    press(c, Key::on);
    // A new Calculator is already on, so the first ON switches it off and this one switches it on.
    // It is not released before the point is pressed, which is what makes the point a combination
    // key.
    press(c, Key::on);
    press(c, Key::dot);
    EXPECT_TRUE(c.marksSwapped);
    releaseHeldKey(c);
    EXPECT_EQ(displayText(c), " 0,0000     ");
}

TEST(Press, OnWithAnyOtherKeyDoesNothing) {
    Calculator c;
    press(c, Key::on);
    press(c, Key::on);
    Calculator before = c;
    press(c, Key::d5);
    // The first key after waking uses up the chance to combine, so true becomes false. That is the
    // only change: no 5 is entered.
    before.wakingWithOn = false;
    EXPECT_EQ(c, before);
    // A second key during the same hold does nothing either, even the
    // combination keys.
    press(c, Key::subtract);
    EXPECT_EQ(c, before);
}

// The key that clears an error also drops the half-keyed sequence and is itself lost, so X stays 5
// instead of becoming 57.
TEST(Press, AKeyOnlyClearsAnError) {
    Calculator c;
    stroke(c, "d5");
    c.error = ErrorCode::improperLineOrLabel;
    c.entryKeys = {Key::sto};
    c.fAfterPrefix = true;
    EXPECT_TRUE(press(c, Key::d7));
    EXPECT_FALSE(c.error.has_value());
    EXPECT_TRUE(c.entryKeys.empty());
    EXPECT_FALSE(c.fAfterPrefix.has_value());
    EXPECT_EQ(c.x, Value(whole(5)));
}

TEST(Press, AKeyStopsARunningProgramAndIsIgnored) {
    Calculator c;
    c.running = true;
    c.pausing = true;
    EXPECT_TRUE(press(c, Key::d7));
    EXPECT_FALSE(c.running);
    EXPECT_FALSE(c.pausing);
    EXPECT_EQ(c.x, Value(whole(0)));
}

// Other keys are used up by stopping the program, but ON does both jobs in one press.
TEST(Press, OnStopsARunningProgramAsItSwitchesOff) {
    Calculator c;
    c.running = true;
    EXPECT_TRUE(press(c, Key::on));
    EXPECT_FALSE(c.isOn);
    EXPECT_FALSE(c.running);
}

// A run action left over from an earlier key must not survive a new press, or the next release
// would start the program.
TEST(Press, EveryKeyClearsTransientAndHeldAction) {
    Calculator c;
    test::setTransient(c, Calculator::Transient::Text{"hello"});
    c.heldAction = Calculator::HeldAction::run;
    press(c, Key::enter);
    EXPECT_FALSE(c.transient.has_value());
    EXPECT_FALSE(c.heldAction.has_value());
}

// Every key but ON has a plain meaning, so no key reaching the collector
// through press is rejected; shifts and prefixes are accepted while pending.
TEST(Press, KeysOfPendingSequencesAreAccepted) {
    Calculator c;
    for (Key key : test::keys("shiftG shiftF shiftF d7 shiftF")) EXPECT_TRUE(press(c, key));
    // A later shift replaces an earlier one, so "shiftG shiftF shiftF" leaves a single shiftF
    // before the d7. The shiftF after d7 is not stored as a key but noted in fAfterPrefix.
    EXPECT_EQ(c.entryKeys, test::keys("shiftF d7"));
    EXPECT_EQ(c.fAfterPrefix, std::optional<bool>(true));
    EXPECT_TRUE(press(c, Key::tan)) << "FIX f I is FIX I";
    EXPECT_EQ(c.places, 0);
    for (Key key : test::keys("gto chs d0 d0 d1")) EXPECT_TRUE(press(c, key));
    EXPECT_EQ(errorNumber(c.error), std::optional<int>(4)) << "GTO CHS 001 in empty memory";
}

// All three hold-related fields are set at once to show that a single release carries out the
// action and clears each of them.
TEST(Release, RunActionStartsRunning) {
    Calculator c;
    test::setTransient(c, Calculator::Transient::Line{1});
    c.heldAction = Calculator::HeldAction::run;
    c.wakingWithOn = true;
    releaseHeldKey(c);
    EXPECT_TRUE(c.running);
    EXPECT_FALSE(c.transient.has_value());
    EXPECT_FALSE(c.heldAction.has_value());
    EXPECT_FALSE(c.wakingWithOn.has_value());
}

TEST(Release, NothingHeldOnlyClearsTransient) {
    Calculator c;
    test::setTransient(c, Calculator::Transient::Imaginary{});
    releaseHeldKey(c);
    EXPECT_FALSE(c.transient.has_value());
    EXPECT_FALSE(c.running);
}

struct KeyboardRow {
    const char* name;
    const char* keys;
    // Error number expected after the last key, empty when the operation succeeds.
    std::optional<int> error;
    const char* display; // while the last key is held
};

// Lets GoogleTest print a failing row by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const KeyboardRow& row) { return out << row.name; }

class KeyboardOperation : public ::testing::TestWithParam<KeyboardRow> {};

// Run-mode operations the keyboard dispatcher carries out itself, on a
// calculator with X = 1234.5 and a three-line program.
TEST_P(KeyboardOperation, ShowsWhileHeld) {
    const KeyboardRow& row = GetParam();
    Calculator c;
    c.x = Value(test::number(false, 1234500000, 3));
    c.program = {{Op::Digit{1}, false}, {Op::Digit{2}, false}, {Op::Fn{Fn::add}, false}};
    const std::vector<Key> sequence = test::keys(row.keys);
    // No release follows, so the last key is still down when the display is read.
    for (Key key : sequence) press(c, key);
    EXPECT_EQ(errorNumber(c.error), row.error);
    EXPECT_EQ(displayText(c), row.display);
}

const KeyboardRow kKeyboardRows[] = {
    {"clearPrefixShowsMantissa", "shiftF bsp", std::nullopt, " 1234500000"},
    {"memoryReport", "shiftG rcl", std::nullopt, " 19 45  1-4"},
    {"imaginaryWithoutComplexMode", "shiftF cos", 3, "  Error  3 "},
    {"gotoLineBeyondProgram", "gto chs d0 d0 d4", 4, "  Error  4 "},
    {"gotoLineInside", "gto chs d0 d0 d3 shiftG rs", std::nullopt, " 003-    40"},
    {"programModeShowsLine", "shiftG rs", std::nullopt, " 000-      "},
};
INSTANTIATE_TEST_SUITE_P(RunMode, KeyboardOperation, ::testing::ValuesIn(kKeyboardRows),
                         [](const auto& info) { return std::string(info.param.name); });

// In run mode these keys only go back to the top. Pending returns and a suspended SOLVE or
// integration are dropped with the old position, while the stored line stays.
TEST(KeyboardDispatcher, ClearProgramInRunModeKeepsTheProgram) {
    Calculator c;
    c.program = {{Op::Digit{1}, false}};
    c.pc = 1;
    c.returnStack = {1, -1};
    c.solve = SolveState{};
    c.integrate = IntegrateState{};
    stroke(c, "shiftF rollDown");
    EXPECT_EQ(c.pc, 0);
    EXPECT_TRUE(c.returnStack.empty());
    EXPECT_FALSE(c.solve.has_value());
    EXPECT_FALSE(c.integrate.has_value());
    EXPECT_EQ(c.program.size(), 1u);
}

TEST(KeyboardDispatcher, UserTogglesUserMode) {
    Calculator c;
    stroke(c, "shiftF rcl");
    EXPECT_TRUE(c.userMode);
    EXPECT_TRUE(lcd(c).user);
    stroke(c, "shiftF rcl");
    EXPECT_FALSE(c.userMode);
}

// Only the display changes: X is still 0 and shows again on release.
TEST(KeyboardDispatcher, ImaginaryShowsXiWhileHeld) {
    Calculator c;
    c.flags[8] = true;
    c.xi = whole(7);
    press(c, Key::shiftF);
    press(c, Key::cos);
    EXPECT_EQ(displayText(c), " 7.0000     ");
    releaseHeldKey(c);
    EXPECT_EQ(displayText(c), " 0.0000     ");
}

// If entry stayed open, the 2 would extend the 1 to 12. Instead the 1 is completed and lifts to Y
// when the 2 starts a new number.
TEST(KeyboardDispatcher, OwnOperationsEndDigitEntry) {
    for (const char* keys : {"shiftF bsp", "shiftG rcl", "shiftF rcl", "shiftF rollDown"}) {
        SCOPED_TRACE(keys);
        Calculator c;
        stroke(c, "d1");
        stroke(c, keys);
        EXPECT_FALSE(c.entering);
        stroke(c, "d2");
        EXPECT_EQ(c.x, Value(whole(2)));
        EXPECT_EQ(c.y, Value(whole(1)));
    }
}

TEST(DisplayFormat, FromTheIndexRegister) {
    struct Row {
        const char* name;
        Value i;
        std::optional<int> error;
        int places;
    };
    // The places are held within 0 to 9: -3 gives 0, while 12.7 and 1e50 both give 9. A descriptor
    // is no number, so it raises error 1 and leaves the initial format of FIX with 4 places.
    const Row rows[] = {
        {"negative", Value(whole(-3)), std::nullopt, 0},
        {"fraction", Value(test::number(false, 1270000000, 1)), std::nullopt, 9},
        {"five", Value(whole(5)), std::nullopt, 5},
        {"huge", Value(test::number(false, 1000000000, 50)), std::nullopt, 9},
        {"descriptor", Value::descriptor(0), 1, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c;
        c.indexRegister = row.i;
        stroke(c, "shiftF d8 tan");
        EXPECT_EQ(errorNumber(c.error), row.error);
        EXPECT_EQ(c.places, row.places);
        EXPECT_EQ(c.format, row.error ? DecimalFloat::Format::fix : DecimalFloat::Format::sci);
    }
}

} // namespace
} // namespace vexor
