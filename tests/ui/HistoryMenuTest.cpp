// Undo and redo on the face: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y as QTest key
// events, the menu entries naming their keystroke, and the names themselves.
#include "FaceFixture.h"

#include "engine/Calculator.h"
#include "engine/History.h"
#include "ui/menus/HistoryMenu.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace vexor::test {
namespace {

using FaceHistory = FaceFixture;

// Matches on the start of the text because the rest changes with the keystroke, as in "Undo SIN".
// Gives the first match, or null when there is none.
QAction* entryStartingWith(const QMenu& menu, const QString& start) {
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(start)) return action;
    }
    return nullptr;
}

// The menu's two entries as the user sees them when it opens.
std::pair<QString, QString> openedEntries(const QMenu& menu) {
    // Emitting the signal stands in for opening the menu, so the entries are read as they would be
    // shown without a popup on screen. The cast is needed because signals are not const.
    emit const_cast<QMenu&>(menu).aboutToShow();
    QAction* undo = entryStartingWith(menu, QStringLiteral("Undo"));
    QAction* redo = entryStartingWith(menu, QStringLiteral("Redo"));
    EXPECT_NE(undo, nullptr);
    EXPECT_NE(redo, nullptr);
    // ASSERT macros can't be used in a function that returns a value, so a missing entry is
    // recorded above and an empty pair returned before the null pointer is used.
    if (!undo || !redo) return {};
    // A disabled entry is put in parentheses, so one string comparison checks both the name and
    // the state: "(Redo)" is a bare, disabled Redo.
    return {undo->isEnabled() ? undo->text() : QStringLiteral("(") + undo->text() + QStringLiteral(")"),
            redo->isEnabled() ? redo->text() : QStringLiteral("(") + redo->text() + QStringLiteral(")")};
}

TEST_F(FaceHistory, ControlKeysUndoAndRedoTheLastKeystrokes) {
    type(QStringLiteral("2\n3"));
    const Calculator beforeAdd = model->calculator();
    type(QStringLiteral("+"));
    const Calculator afterAdd = model->calculator();
    // If the key had changed nothing, the comparisons below would hold even with an undo that did
    // nothing.
    ASSERT_FALSE(afterAdd == beforeAdd);

    // Typing may already have stored, so the count is compared with its value just before the
    // undo.
    const int storesBefore = stores;
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(model->calculator() == beforeAdd);
    EXPECT_EQ(stores, storesBefore + 1); // the restored state is saved
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(model->calculator() == afterAdd);
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(model->calculator() == beforeAdd);
    // Ctrl+Y must reach the same state as Ctrl+Shift+Z; the undo just before gives it something to
    // redo.
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(model->calculator() == afterAdd);
}

TEST_F(FaceHistory, MenuEntriesNameTheKeystrokeAndAreDisabledWithoutOne) {
    const QMenu& menu = *view->contextMenu();
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("(Undo)"), QStringLiteral("(Redo)")));

    // Two steps result: the digit 7, then STO with its register. Only the newer one is named.
    type(QStringLiteral("7s1"));
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("Undo STO 1"), QStringLiteral("(Redo)")));
    clickKey(Key::sin);
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("Undo SIN"), QStringLiteral("(Redo)")));

    // SIN moves to the redo side and STO 1 becomes the next step to undo.
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("Undo STO 1"), QStringLiteral("Redo SIN")));

    // The entries act like the keys.
    entryStartingWith(menu, QStringLiteral("Undo"))->trigger();
    // STO 1 is taken back whole, its STO included.
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("Undo 7"), QStringLiteral("Redo STO 1")));
    entryStartingWith(menu, QStringLiteral("Redo"))->trigger();
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("Undo STO 1"), QStringLiteral("Redo SIN")));

    // A new key leaves nothing to redo.
    type(QStringLiteral("4"));
    EXPECT_EQ(openedEntries(menu), std::make_pair(QStringLiteral("Undo 4"), QStringLiteral("(Redo)")));
}

// A prefix and the keys that complete its instruction are one step, named
// after the whole instruction, and one Ctrl+Z takes all of it back.
TEST_F(FaceHistory, AnInstructionWithItsPrefixesIsOneStep) {
    const QMenu& menu = *view->contextMenu();
    type(QStringLiteral("9"));
    const Calculator nine = model->calculator();
    type(QStringLiteral("f83")); // SCI 3
    EXPECT_EQ(openedEntries(menu).first, QStringLiteral("Undo SCI 3"));
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->calculator(), nine);

    // The same check with a shift that selects a function instead of a prefix that waits for a
    // digit.
    clickKey(Key::shiftG);
    clickKey(Key::sqrt);
    EXPECT_EQ(openedEntries(menu).first, QStringLiteral("Undo x²"));
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->calculator(), nine) << "no g left pending";
    // Checked apart from the state comparison so that a failure points at the leftover prefix.
    EXPECT_TRUE(model->calculator().entryKeys.empty());
    EXPECT_EQ(openedEntries(menu).second, QStringLiteral("Redo x²"));
}

// One row: key names separated by single spaces, in the order pressed, and the expected label in
// UTF-8.
struct Named {
    const char* keys;
    const char* label;
};

class KeystrokeLabel : public ::testing::TestWithParam<Named> {};

// No key is pressed here. All keys but the last are placed in entryKeys as the pending
// instruction, and the last is handed to keystrokeOf as the one that completes it.
TEST_P(KeystrokeLabel, ReadsAsTheLegends) {
    Calculator c;
    std::vector<Key> keys;
    std::string names = GetParam().keys;
    // For "sto d1" the first space is at 3, giving "sto" and a next start of 4; then no space is
    // found, min gives the length 6, "d1" is taken and 7 ends the loop.
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = std::min(names.find(' ', at), names.size());
        // The result is dereferenced unchecked, so each name in the rows must be one keyNamed
        // knows.
        keys.push_back(*keyNamed(names.substr(at, end - at)));
        at = end + 1;
    }
    const Key last = keys.back();
    keys.pop_back();
    c.entryKeys = keys;
    EXPECT_EQ(keystrokeLabel(keystrokeOf(c, last)), QString::fromUtf8(GetParam().label));
}

// The same key reads differently by what precedes it: sqrt is "x²" after shiftG but "A" after sto.
// A lone shiftF has no pending keys and is named by its own legend.
INSTANTIATE_TEST_SUITE_P(
    Face, KeystrokeLabel,
    ::testing::Values(Named{"sin", "SIN"}, Named{"shiftG sin", "SIN⁻¹"}, Named{"sto d1", "STO 1"},
                      Named{"sto add d1", "STO + 1"}, Named{"shiftF d7 d2", "FIX 2"}, Named{"shiftF d8 d3", "SCI 3"},
                      Named{"sto sqrt", "STO A"}, Named{"rcl cos", "RCL (i)"}, Named{"sto tan", "STO I"},
                      Named{"shiftF gto cos", "HYP COS"}, Named{"shiftG gto tan", "HYP⁻¹ TAN"},
                      Named{"shiftG sqrt", "x²"}, Named{"yx", "yˣ"}, Named{"sto dot d1", "STO . 1"},
                      Named{"shiftF", "f"}, Named{"shiftF sin sqrt", "DIM A"},
                      Named{"gto chs d1 d2 d3", "GTO CHS 1 2 3"}, Named{"rs", "R/S"}, Named{"shiftG bsp", "CLx"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "sto d1" becomes sto_d1.
        std::string name;
        for (const char c : std::string(info.param.keys)) name += c == ' ' ? '_' : c;
        return name;
    });

} // namespace
} // namespace vexor::test
