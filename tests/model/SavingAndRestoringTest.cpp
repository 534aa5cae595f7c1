// Saving after every change, and the calculator the model starts with: the
// saved one brought back stopped, or the new one when the document is
// missing or damaged, with the reason it was refused.

#include "ModelTestSupport.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace vexor {
namespace {

using test::ModelRig;

// Compares the count after each half of a stroke, so a skipped or doubled save fails at the key
// that caused it. The sequence includes unfinished entries such as STO before its digit, which
// must survive encoding and decoding as well.
TEST(Saving, EveryKeyDownAndKeyUpStoresTheWholeCalculator) {
    ModelRig rig;
    EXPECT_TRUE(rig.stored.empty()) << "construction stores nothing";
    std::size_t expected = 0;
    for (Key key : test::keys("d1 enter d2 add sto d3 shiftF d7 d2")) {
        SCOPED_TRACE(std::string(keyName(key)));
        rig.model().keyDown(key);
        ASSERT_EQ(rig.stored.size(), ++expected);
        EXPECT_EQ(decodeState(rig.stored.back()), rig.calculator());
        rig.model().keyUp();
        ASSERT_EQ(rig.stored.size(), ++expected);
        EXPECT_EQ(decodeState(rig.stored.back()), rig.calculator());
    }
}

TEST(Saving, KeyRepeatDoesNotSaveButItsReleaseDoes) {
    ModelRig rig;
    // Nine lines are more than the four the held key reaches, so the repeat stays inside the
    // program.
    rig.program("d1 d2 d3 d4 d5 d6 d7 d8 d9");
    rig.strokes("shiftG rs");
    rig.model().keyDown(Key::sst);
    // Taken after the key-down, which saves by itself; from here only the repeats could add to the
    // count.
    const std::size_t afterDown = rig.stored.size();
    rig.wait(1000); // the key-down's step, then 0.6, 0.75 and 0.9 s
    EXPECT_EQ(rig.calculator().pc, 4);
    EXPECT_EQ(rig.stored.size(), afterDown);
    rig.model().keyUp();
    ASSERT_EQ(rig.stored.size(), afterDown + 1);
    EXPECT_EQ(decodeState(rig.stored.back()).pc, 4);
}

TEST(Saving, ATapWithADelayedReleaseSavesAtTheDownAndAtTheRelease) {
    ModelRig rig;
    rig.program("shiftF sst sqrt d1");
    const std::size_t before = rig.stored.size();
    rig.model().tap(Key::rs);
    EXPECT_EQ(rig.stored.size(), before + 1);
    rig.wait(1199);
    EXPECT_EQ(rig.stored.size(), before + 1);
    rig.wait(1);
    // The release (running starts) and, in the same instant, the run's end.
    EXPECT_EQ(rig.stored.size(), before + 3);
    EXPECT_FALSE(decodeState(rig.stored.back()).running);
}

// --- restoring -----------------------------------------------------------------

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Builds the same state on every call, so documents encoded in separate calls can be compared.
// Storing 42 in register 1 puts the mantissa 4200000000 into the document, which a damage case
// then looks for.
Calculator someCalculator() {
    ModelRig rig;
    rig.strokes("d4 d2 sto d1 d7 enter shiftF d7 d2");
    return rig.calculator();
}

struct DamagedCase {
    const char* name;
    // A function rather than a string, so that the document is encoded when the test runs and not
    // while the cases are being registered.
    std::function<std::optional<std::string>()> document;
    const char* reasonPart; // nullptr: nothing was refused
};

class RestoringDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(RestoringDamaged, GivesTheNewCalculatorAndTellsWhy) {
    ModelRig rig(true, GetParam().document());
    EXPECT_EQ(rig.calculator(), Calculator{});
    if (GetParam().reasonPart) {
        ASSERT_TRUE(rig.model().refusal().has_value());
        EXPECT_NE(rig.model().refusal()->find(GetParam().reasonPart), std::string::npos) << *rig.model().refusal();
    } else {
        EXPECT_FALSE(rig.model().refusal().has_value());
    }
    // Refusing a document must not save the new calculator over it: nothing is stored until a key
    // is pressed.
    EXPECT_TRUE(rig.stored.empty());
    EXPECT_EQ(rig.notifications, 0);
    EXPECT_EQ(rig.scheduler().pending(), 0u);
    // A key after the refusal shows that the replacement calculator is usable, not merely equal to
    // a new one.
    rig.strokes("d3");
    EXPECT_EQ(rig.display(), " 3");
}

INSTANTIATE_TEST_SUITE_P(
    Model, RestoringDamaged,
    ::testing::Values(DamagedCase{"NoDocument", [] { return std::nullopt; }, nullptr},
                      DamagedCase{"Empty", [] { return std::string(); }, "it ends early, at byte 1"},
                      DamagedCase{"NotJson", [] { return std::string("calculator"); }, "unreadable at byte 1"},
                      DamagedCase{"EmptyObject", [] { return std::string("{}"); }, "x: missing"},
                      DamagedCase{"Truncated",
                                  [] {
                                      std::string document = encodeState(someCalculator());
                                      // Half the length cuts the document off before its closing
                                      // brace. The expected reason leaves out the byte number,
                                      // since that depends on the length of the encoding.
                                      document.resize(document.size() / 2);
                                      return document;
                                  },
                                  "it ends early, at byte "},
                      DamagedCase{"MantissaOutsideTheNormalForm",
                                  [] {
                                      // One more zero makes the mantissa eleven digits long
                                      // instead of ten, which is still valid JSON, so the refusal
                                      // has to come from the check of the number's form.
                                      return replaceFirst(encodeState(someCalculator()), "\"mantissa\":4200000000",
                                                          "\"mantissa\":42000000000");
                                  },
                                  "not in normal form"},
                      DamagedCase{"ProgramCounterPastMemory",
                                  [] { return replaceFirst(encodeState(someCalculator()), "\"pc\":0", "\"pc\":900"); },
                                  "pc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the cases built with replaceFirst: if the encoding changed its spelling of these fields,
// the replacement would do nothing and they would be handed an intact document. The last check
// shows that the undamaged document decodes to the calculator it came from.
TEST(Restoring, TheDamagedDocumentsAreDamagedIndeed) {
    // The cases above must differ from the saved document they came from.
    const std::string document = encodeState(someCalculator());
    EXPECT_NE(replaceFirst(document, "\"mantissa\":4200000000", "\"mantissa\":42000000000"), document);
    EXPECT_NE(replaceFirst(document, "\"pc\":0", "\"pc\":900"), document);
    EXPECT_EQ(decodeState(document), someCalculator());
}

TEST(Restoring, TheLastStoredDocumentGivesTheSameCalculator) {
    ModelRig first;
    first.program("shiftF sst sqrt d1 d2");
    first.strokes("d4 d2 sto d1 d7 enter shiftG d4 d3 shiftF d7 d2 shiftG tan");
    // The last document was stored at the final key-up, so it holds the state the first model
    // still has when the two are compared.
    ModelRig second(true, first.stored.back());
    EXPECT_EQ(second.calculator(), first.calculator());
    EXPECT_EQ(second.display(), first.display());
}

TEST(Restoring, AStateSavedWhileRunningInProgramModeComesBackStoppedWithNothingPending) {
    // Starts from a calculator with contents of its own and sets each field that belongs to an
    // interrupted activity. The expected value is a copy with just those fields cleared, so the
    // comparison also fails if restoring loses anything else, such as the registers or the stack.
    Calculator saved = someCalculator();
    saved.programMode = true;
    saved.running = true;
    saved.pausing = true;
    saved.transient = Calculator::Transient::Line{1};
    saved.heldAction = Calculator::HeldAction::run;
    saved.wakingWithOn = true;
    saved.entryKeys = test::keys("sto");
    saved.fAfterPrefix = true;
    ModelRig rig(true, encodeState(saved));

    Calculator expected = saved;
    expected.programMode = false;
    expected.running = false;
    expected.pausing = false;
    expected.transient.reset();
    expected.heldAction.reset();
    expected.wakingWithOn.reset();
    expected.entryKeys.clear();
    expected.fAfterPrefix.reset();
    EXPECT_EQ(rig.calculator(), expected);
    EXPECT_EQ(rig.scheduler().pending(), 0u) << "construction starts no task";
    EXPECT_FALSE(rig.model().lcd().f) << "no half-keyed prefix lights f";

    // The first key after launch is a key of its own, not the end of the
    // interrupted STO f sequence.
    rig.strokes("d1");
    // With STO still in the entry keys, the digit would be taken as part of that sequence instead
    // of starting a number.
    EXPECT_EQ(rig.display(), " 1");
    EXPECT_TRUE(rig.calculator().entering);
}

TEST(Restoring, FlagNineSavedSetBlinksOnlyOnceTheFaceAsksForIt) {
    Calculator saved = someCalculator();
    // A set flag 9 makes the display blink, as after an overflow, but the restored model waits for
    // updateBlinkTask before it starts the timer.
    saved.flags[9] = true;
    ModelRig rig(true, encodeState(saved));
    rig.wait(1000);
    EXPECT_TRUE(rig.model().blinkShown()) << "construction starts no blinking";
    EXPECT_EQ(rig.scheduler().pending(), 0u);
    const std::string steady = rig.display();
    // The blink begins with the display shown, so the text stays for 300 ms from this call before
    // it goes dark.
    rig.model().updateBlinkTask();
    rig.wait(299);
    EXPECT_EQ(rig.display(), steady);
    rig.wait(1);
    EXPECT_EQ(rig.display(), "");
    // Called at the moment the display has gone dark. The dark phase must still end 300 ms after
    // it began; a restart would show the display at once, and the check at 299 ms would fail.
    rig.model().updateBlinkTask();
    rig.wait(299);
    EXPECT_EQ(rig.display(), "") << "asking again leaves a blinking display alone";
    rig.wait(1);
    EXPECT_EQ(rig.display(), steady);
}

} // namespace
} // namespace vexor
