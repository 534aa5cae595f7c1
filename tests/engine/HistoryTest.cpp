// The history on its own: states distinguished by their display places, a ring
// of three levels, redo forgotten by recording, and the keys of a keystroke.

#include "engine/History.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

// Two of these compare equal only when `places` matches, so one small number is enough to name a
// state.
Calculator placed(int places) {
    Calculator c;
    c.places = places;
    return c;
}

// A fresh calculator has no pending entry keys, so the keystroke holds this one key and nothing
// before it.
Keystroke single(Key key) { return keystrokeOf(Calculator{}, key); }

TEST(History, UndoAndRedoWalkTheRecordedStates) {
    History history(3);
    Calculator current = placed(1);
    history.record(current, single(Key::d1)); // the state before d1
    current = placed(2);
    history.record(current, single(Key::d2));
    current = placed(3);

    // State 3 was never recorded, yet the last redo below must bring it back, so undo has to keep
    // the state it is handed before replacing it.
    ASSERT_TRUE(history.undo(current));
    EXPECT_TRUE(current == placed(2));
    EXPECT_EQ(history.redoStep(), single(Key::d2));
    EXPECT_EQ(history.undoStep(), single(Key::d1));
    ASSERT_TRUE(history.undo(current));
    EXPECT_TRUE(current == placed(1));
    // With nothing left to undo, the call returns false and leaves `current` as it was.
    EXPECT_FALSE(history.undo(current));
    EXPECT_TRUE(current == placed(1));
    ASSERT_TRUE(history.redo(current));
    ASSERT_TRUE(history.redo(current));
    EXPECT_TRUE(current == placed(3));
    EXPECT_FALSE(history.redo(current));
    EXPECT_TRUE(current == placed(3));
}

TEST(History, AFullRingForgetsTheOldest) {
    History history(3);
    // Five states go into three levels: 1 and 2 are pushed out, and 3, 4 and 5 remain to be undone
    // in reverse order.
    for (int digit = 1; digit <= 5; ++digit) {
        Calculator before = placed(digit);
        history.record(before, single(Key::d0));
    }
    EXPECT_EQ(history.undoCount(), 3u);
    Calculator current = placed(6);
    for (int digit = 5; digit >= 3; --digit) {
        ASSERT_TRUE(history.undo(current));
        EXPECT_TRUE(current == placed(digit));
    }
    EXPECT_FALSE(history.undo(current));
    EXPECT_EQ(history.redoCount(), 3u);
}

TEST(History, RecordingForgetsEveryRedo) {
    History history(4);
    Calculator current = placed(1);
    history.record(current, single(Key::d1));
    current = placed(2);
    ASSERT_TRUE(history.undo(current));
    ASSERT_EQ(history.redoCount(), 1u);
    Calculator before = current;
    // After the undo, state 1 is current again and d1 could be redone. Recording d7 drops that
    // branch.
    history.record(before, single(Key::d7));
    EXPECT_EQ(history.redoCount(), 0u);
    EXPECT_FALSE(history.redo(current));
    EXPECT_EQ(history.undoStep(), single(Key::d7));
}

TEST(History, AKeystrokeIsThePendingKeysThenTheKey) {
    Calculator c;
    c.entryKeys = {Key::sto, Key::add};
    const Keystroke stroke = keystrokeOf(c, Key::d1);
    ASSERT_EQ(stroke.count, 3);
    EXPECT_EQ(stroke.keys[0], Key::sto);
    EXPECT_EQ(stroke.keys[1], Key::add);
    EXPECT_EQ(stroke.keys[2], Key::d1);

    // A sequence longer than the record keeps its last keys and the key.
    c.entryKeys.assign(Keystroke::kMaxKeys + 3, Key::d5);
    // The different last pending key shows which end is cut: keeping the first keys would leave d5
    // in the second-to-last slot.
    c.entryKeys.back() = Key::d6;
    const Keystroke longStroke = keystrokeOf(c, Key::d7);
    ASSERT_EQ(longStroke.count, Keystroke::kMaxKeys);
    EXPECT_EQ(longStroke.keys[Keystroke::kMaxKeys - 2], Key::d6);
    EXPECT_EQ(longStroke.keys[Keystroke::kMaxKeys - 1], Key::d7);
}

} // namespace
} // namespace vexor
