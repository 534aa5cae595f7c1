// SPDX-License-Identifier: GPL-3.0-or-later
// The program view: "Show Program" and Ctrl+P, its lines against the exported
// listing, the highlight following SST, BST, GTO and a run on virtual time,
// typed lines against the same lines keyed (memory, refusals, one undo step
// each), deleting, and breakpoints kept in the settings.

#include "FaceFixture.h"

#include "engine/Engine.h"
#include "engine/Listing.h"
#include "persistence/ProgramListing.h"
#include "ui/panels/program/ProgramPanel.h"
#include "ui/panels/program/ProgramTableModel.h"
#include "ui/panels/program/ProgramViewAction.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <sstream>

namespace vexor::test {
namespace {

using program::ProgramPanel;
using program::ProgramTableModel;

// Splits at any run of white space, so texts can be compared without regard to the listing's
// column padding.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Turns names such as "shiftG rs" into keys. An unknown name fails the test but is skipped, so the
// remaining keys are still pressed.
std::vector<Key> keysNamed(std::string_view names) {
    std::istringstream in{std::string(names)};
    std::vector<Key> keys;
    for (std::string name; in >> name;) {
        const std::optional<Key> key = keyNamed(name);
        if (!key) ADD_FAILURE() << "no key " << name;
        else keys.push_back(*key);
    }
    return keys;
}

// Joins the key codes of one instruction with single spaces, in the form the view shows them, for
// example "42 21 11" for LBL A.
std::string codesOf(const Op& op) {
    const Listing codes = listing(op);
    std::string text;
    for (std::size_t i = 0; i < codes.count; ++i) text += (i > 0 ? " " : "") + std::string(codes.codes[i].text());
    return text;
}

// Fixture for the program view. Tests act through the face's keys or the panel and then compare
// the panel's table with the model's calculator.
class ProgramView : public FaceFixture {
protected:
    void SetUp() override {
        FaceFixture::SetUp();
        showFace();
    }
    // Shortcuts such as Ctrl+P reach only an active window, so this waits until the face is
    // active. It has to be called again after relaunch().
    void showFace() {
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
    // Opens the view with Ctrl+P on the face, as a user would.
    ProgramPanel& open() {
        // The shortcut toggles the view, so open() may be called only while the view is hidden.
        QTest::keyClick(view.get(), Qt::Key_P, Qt::ControlModifier);
        ProgramPanel* panel = view->programView()->panel();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    void keys(std::string_view names) {
        for (Key key : keysNamed(names)) {
            model->keyDown(key);
            model->keyUp();
        }
    }
    void loadListing(const std::string& text) {
        // The import works on a copy. A refused listing leaves the model as it was, and only a
        // complete program is handed over.
        Calculator c = model->calculator();
        try {
            importListing(c, text);
        } catch (const ListingError& error) {
            FAIL() << error.what();
        }
        model->replaceCalculator(std::move(c), Command::importProgram);
    }
    // Virtual time for the model, then the panel's frame at once.
    void advance(int milliseconds) { scheduler->advance(std::chrono::milliseconds(milliseconds)); }
    std::string text(ProgramPanel& panel, int row, int column) {
        return panel.table().data(panel.table().index(row, column), Qt::DisplayRole).toString().toStdString();
    }
};

TEST_F(ProgramView, CtrlPShowsAndHidesItAndTheSettingsRememberIt) {
    ProgramPanel& panel = open();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.isWindow());
    EXPECT_TRUE(view->programView()->action()->isChecked());
    EXPECT_TRUE(ProgramPanel::wasShown(settingsPath()));
    QTest::keyClick(view.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(panel.isVisible());
    // Hiding the view by the shortcut is a choice and is remembered as hidden. Closing its window,
    // as below, leaves it remembered as shown, so it returns at the next start.
    EXPECT_FALSE(ProgramPanel::wasShown(settingsPath()));
    QTest::keyClick(view.get(), Qt::Key_P, Qt::ControlModifier);
    panel.close(); // as quitting closes every window
    EXPECT_TRUE(ProgramPanel::wasShown(settingsPath()));
    relaunch();
    showFace();
    QCoreApplication::processEvents(); // the view comes back after the face
    ASSERT_NE(view->programView()->panel(), nullptr);
    EXPECT_TRUE(view->programView()->panel()->isVisible());
}

// The parameter is either the name of a file in the examples directory or the text of a listing
// itself.
class ProgramViewLines : public ProgramView, public ::testing::WithParamInterface<const char*> {};

// Each row is the listing's line: the number, the codes the engine lists and
// the mnemonic the listing writes, the words in the listing's order.
TEST_P(ProgramViewLines, AreTheExportedListing) {
    QFile file(QStringLiteral(VEXOR_EXAMPLES_DIR "/") + QString::fromUtf8(GetParam()));
    std::string source;
    // A parameter that can't be opened as a file is taken as the listing. A misspelt file name
    // would thus be read as listing text.
    if (file.open(QIODevice::ReadOnly)) source = file.readAll().toStdString();
    else source = GetParam();
    loadListing(source);
    ProgramPanel& panel = open();
    panel.refresh();
    const std::vector<Calculator::Instruction>& program = model->calculator().program;
    const std::string listed = writeListing(program);
    std::istringstream in(listed);
    std::string line;
    std::getline(in, line); // the header
    ASSERT_EQ(panel.table().rowCount(), static_cast<int>(program.size()) + 1);
    EXPECT_EQ(text(panel, 0, ProgramTableModel::numberColumn), "000");
    for (int row = 1; std::getline(in, line); ++row) {
        ASSERT_LT(row, panel.table().rowCount());
        const std::string shown = text(panel, row, ProgramTableModel::numberColumn) + " " +
                                  text(panel, row, ProgramTableModel::codesColumn) + " " +
                                  text(panel, row, ProgramTableModel::mnemonicColumn);
        // Compared word by word because the listing pads its columns; the order of the words still
        // counts.
        EXPECT_EQ(wordsOf(shown), wordsOf(line)) << line;
        // Row 1 shows program[0], as row 0 holds no instruction.
        const Op& op = program[static_cast<std::size_t>(row - 1)].op;
        EXPECT_EQ(text(panel, row, ProgramTableModel::codesColumn), codesOf(op));
        EXPECT_EQ(text(panel, row, ProgramTableModel::mnemonicColumn), mnemonic(op));
        const bool isLabel = std::holds_alternative<Op::Label>(op.base());
        EXPECT_EQ(panel.table().data(panel.table().index(row, 1), Qt::FontRole).value<QFont>().bold(), isLabel);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramViewLines,
                         ::testing::Values("quadratic.txt", "loan-payment.txt", "linear-system.txt", "cos-minus-x.txt",
                                           "", "7\n48\n3\n26\n44 20 .3\n42 21 .5\n22 .5\n32 25\n43 32\n",
                                           "44 43 11\nu 44 11\nu 45 24\n42 7 25\n42 4 24\n43 4 3\n"));

TEST_F(ProgramView, LinksGoToTheirLabelsLine) {
    loadListing("42 21 11\n1\n32 12\n22 11\n42 21 12\n43 32\n22 13\n");
    ProgramPanel& panel = open();
    // Reads the line a branch leads to. The value is invalid when the row is no branch or its
    // label does not exist.
    const auto target = [&](int row) {
        return panel.table().data(panel.table().index(row, ProgramTableModel::mnemonicColumn),
                                  ProgramTableModel::TargetRole);
    };
    EXPECT_EQ(target(3), QVariant(5)); // GSB B
    EXPECT_EQ(target(4), QVariant(1)); // GTO A, found after wrapping around
    EXPECT_FALSE(target(7).isValid()); // GTO C: no such label
    EXPECT_FALSE(target(2).isValid());
    // In program mode a click on the link goes to the label's line.
    keys("shiftG rs");
    // Brings the table up to date at once instead of at the next frame, so the cell position used
    // for the click is right.
    panel.refresh();
    QTableView* table = panel.view();
    const QRect cell = table->visualRect(panel.table().index(4, ProgramTableModel::mnemonicColumn));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(model->calculator().pc, 1);
    EXPECT_EQ(panel.table().currentRow(), 1);
}

TEST_F(ProgramView, TheHighlightFollowsSstBstClicksAndARun) {
    loadListing("42 21 11\n1\n40\n22 11\n");
    ProgramPanel& panel = open();
    keys("shiftG rs");
    // Checks after each step that the current row equals the program line and is painted in the
    // palette's highlight colour. Rows and lines share their numbers, so no offset is needed.
    const auto follows = [&] {
        panel.refresh();
        EXPECT_EQ(panel.table().currentRow(), model->calculator().pc);
        const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
        EXPECT_EQ(panel.table()
                      .data(panel.table().index(panel.table().currentRow(), 2), Qt::BackgroundRole)
                      .value<QBrush>()
                      .color(),
                  highlight);
    };
    follows();
    for (Key key : {Key::sst, Key::sst, Key::sst}) {
        clickKey(key);
        follows();
    }
    EXPECT_EQ(model->calculator().pc, 3);
    clickKey(Key::shiftG);
    clickKey(Key::sst); // BST
    follows();
    EXPECT_EQ(model->calculator().pc, 2);
    // A click on a line goes to it, as GTO CHS nnn.
    QTableView* table = panel.view();
    // Clicks the number column, which goes to the clicked line itself; the mnemonic of this GTO
    // would lead to its label.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(panel.table().index(4, ProgramTableModel::numberColumn)).center());
    EXPECT_EQ(model->calculator().pc, 4);
    follows();
    // A run, slice by slice on the model's clock.
    keys("shiftG rs shiftG gsb rs");
    // Collects the rows the highlight visited. Without it the test would also pass if the run
    // stayed on one line all the time.
    std::set<int> seen;
    for (int slice = 0; slice < 20; ++slice) {
        advance(15);
        follows();
        seen.insert(panel.table().currentRow());
    }
    // The program loops from its last line back to the label, so it has to be running still after
    // 20 slices of 15 ms.
    EXPECT_TRUE(model->programRuns());
    EXPECT_GE(seen.size(), 2U);
}

TEST_F(ProgramView, ARunUpdatesTheTableAtMostOnceAFrame) {
    loadListing("42 21 11\n1\n40\n22 11\n");
    ProgramPanel& panel = open();
    keys("rs");
    // Counted after the start key, so only refreshes that follow it are measured.
    const int before = panel.refreshCount();
    for (int slice = 0; slice < 50; ++slice) advance(15); // fifty notifications
    EXPECT_EQ(panel.refreshCount(), before);              // none before the frame
    // The loop above moved virtual time only and never returned to the event loop. This line lets
    // real events run until the frame arrives, and all fifty notifications must end in that one
    // refresh.
    QTRY_COMPARE(panel.refreshCount(), before + 1);
    EXPECT_EQ(panel.table().currentRow(), model->calculator().pc);
    // Gives a surplus refresh the chance to show itself before the count is checked again.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.refreshCount(), before + 1);
}

// A typed line and the keys that must have the same effect. With userMode set, both start in USER
// mode, where some instructions need other keys.
struct TypedCase {
    const char* typed;
    const char* keyed; // key names; empty when the typed line is refused
    bool userMode = false;
};

class ProgramViewTyping : public ProgramView, public ::testing::WithParamInterface<TypedCase> {};

// Typed into the line edit, the line is what the keys make on a second
// calculator: the same program, line and memory, one undo step.
TEST_P(ProgramViewTyping, TypedLinesAreKeyedLines) {
    const TypedCase& c = GetParam();
    loadListing("42 21 11\n1\n43 32\n");
    ProgramPanel& panel = open();
    // USER mode is switched on before program mode, so that it is part of the state both
    // calculators start from.
    if (c.userMode) keys("shiftF rcl"); // USER
    keys("shiftG rs sst");
    const Calculator before = model->calculator();

    // The second calculator is driven by the engine's own functions, without model or view, and
    // serves as the reference for the typed line.
    Calculator keyed = before;
    for (Key key : keysNamed(c.keyed)) {
        press(keyed, key);
        releaseHeldKey(keyed);
    }

    QTest::keyClicks(panel.entry(), QString::fromUtf8(c.typed));
    QTest::keyClick(panel.entry(), Qt::Key_Return);
    panel.refresh();
    if (*c.keyed == '\0') {
        EXPECT_EQ(model->calculator(), before);
        EXPECT_FALSE(panel.message().isEmpty());
        // A refusal clears nothing: the calculator is unchanged, a message is shown, and the text
        // remains in the line edit.
        EXPECT_EQ(panel.entry()->text(), QString::fromUtf8(c.typed)); // kept for correcting
        return;
    }
    EXPECT_TRUE(panel.message().isEmpty()) << panel.message().toStdString();
    EXPECT_EQ(model->calculator().program, keyed.program);
    EXPECT_EQ(model->calculator().pc, keyed.pc);
    // Lines differ in the memory they take, so the free registers must agree as well as the
    // program.
    EXPECT_EQ(freeRegisters(model->calculator()), freeRegisters(keyed));
    EXPECT_EQ(panel.table().currentRow(), keyed.pc);
    EXPECT_TRUE(panel.entry()->text().isEmpty());
    // A line such as "sto + .3" stands for four keys, yet a single undo has to take it back.
    ASSERT_TRUE(model->undo());
    EXPECT_EQ(model->calculator().program, before.program);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ProgramViewTyping,
    ::testing::Values(TypedCase{"STO 1", "sto d1"}, TypedCase{"44 1", "sto d1"}, TypedCase{"f LBL B", "shiftF sst ex"},
                      TypedCase{"sto + .3", "sto add dot d3"}, TypedCase{"44 40 .3 STO + .3", "sto add dot d3"},
                      TypedCase{"g RTN", "shiftG gsb"}, TypedCase{"7", "d7"}, TypedCase{"hyp-1 cos", "shiftG gto cos"},
                      TypedCase{"GSB .5", "gsb dot d5"}, TypedCase{"stO g a", "sto shiftG sqrt"},
                      TypedCase{"u STO g A", ""}, TypedCase{"44", ""}, TypedCase{"STO 1 2", ""},
                      TypedCase{"44 1 RCL 1", ""}, TypedCase{"PARTY", ""}, TypedCase{"22 16 0 0 1", ""},
                      TypedCase{"u 44 1", ""}, TypedCase{"SQRT", "shiftF sqrt", true},
                      TypedCase{"f LBL A", "shiftF sst sqrt", true}, TypedCase{"u STO A", "sto sqrt", true},
                      TypedCase{"RCL (i)", "rcl cos", true}, TypedCase{"SQRT", "sqrt"}));

// The refusals are the importer's own words for the same text.
TEST_F(ProgramView, RefusalsAreTheImportersReasons) {
    ProgramPanel& panel = open();
    keys("shiftG rs");
    for (const char* typed : {"44", "44 1 RCL 1", "22 16 0 0 1", "u 44 1", "99"}) {
        // typeLine() returns the reason for a refusal, or an empty string when the line was taken.
        const QString refusal = panel.typeLine(QString::fromUtf8(typed));
        try {
            (void)readListing(typed);
            ADD_FAILURE() << typed << " was read";
        } catch (const ListingError& error) {
            std::string reason = error.what();
            reason = reason.substr(reason.find(": ") + 2);
            // Case is ignored because the view may begin its message with a capital, and it may
            // add words after the reason.
            EXPECT_TRUE(refusal.toLower().startsWith(QString::fromStdString(reason).toLower())) << typed;
        }
    }
}

TEST_F(ProgramView, FullMemoryRefusesAsTheImporterAndTheKeysDo) {
    ProgramPanel& panel = open();
    keys("d6 d5 shiftF sin cos shiftG rs"); // every register for data
    // Copied after the registers were given away, so the keys and the typed line meet the same
    // full memory.
    Calculator keyed = model->calculator();
    press(keyed, Key::sto);
    press(keyed, Key::d1);
    releaseHeldKey(keyed);
    EXPECT_TRUE(keyed.program.empty());
    EXPECT_TRUE(keyed.error); // the keys give Error 4

    const Calculator before = model->calculator();
    const QString refusal = panel.typeLine(QStringLiteral("STO 1"));
    // The keys put their calculator into an error state, but a refused typed line must leave the
    // model's calculator without any trace.
    EXPECT_EQ(model->calculator(), before);
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Program memory is full"))) << refusal.toStdString();
}

TEST_F(ProgramView, TypingNeedsProgramModeAndDeleteRemovesTheCurrentLine) {
    loadListing("42 21 11\n1\n2\n43 32\n");
    ProgramPanel& panel = open();
    const Calculator before = model->calculator();
    EXPECT_FALSE(panel.typeLine(QStringLiteral("STO 1")).isEmpty()); // run mode
    EXPECT_EQ(model->calculator(), before);
    keys("shiftG rs sst sst sst");
    // The Delete key is meant for the table, so the table gets the focus first; in the line edit
    // the key would edit text.
    panel.view()->setFocus();
    QTest::keyClick(panel.view(), Qt::Key_Delete);
    panel.refresh();
    ASSERT_EQ(model->calculator().program.size(), 3U);
    EXPECT_EQ(model->calculator().pc, 2);
    EXPECT_EQ(text(panel, 3, ProgramTableModel::mnemonicColumn), "RTN");
    ASSERT_TRUE(model->undo());
    EXPECT_EQ(model->calculator().program, before.program);
}

TEST_F(ProgramView, BreakpointsStopARunAndLiveInTheSettings) {
    loadListing("42 21 11\n1\n40\n22 11\n");
    ProgramPanel& panel = open();
    QTableView* table = panel.view();
    table->setFocus();
    table->setCurrentIndex(panel.table().index(3, ProgramTableModel::markColumn));
    QTest::keyClick(table, Qt::Key_Space);
    ASSERT_EQ(panel.table().breakpoints(), std::set<int>{3});
    keys("rs");
    advance(15);
    // The program is an endless loop, so only the breakpoint can have stopped it, and within a
    // single 15 ms slice.
    EXPECT_FALSE(model->programRuns());
    EXPECT_EQ(model->calculator().pc, 3);
    keys("rs");
    advance(15);
    EXPECT_FALSE(model->programRuns());
    // A run started on the marked line ends at that line again, since the loop comes back to it.
    EXPECT_EQ(model->calculator().pc, 3);
    // Kept with the view's settings, never in the calculator's state.
    EXPECT_EQ(QSettings(settingsPath(), QSettings::IniFormat).value("programView/breakpoints").toStringList(),
              QStringList{QStringLiteral("3")});
    relaunch();
    showFace();
    QCoreApplication::processEvents();
    ASSERT_NE(view->programView()->panel(), nullptr);
    // The new panel must have read the mark from the settings, as the old one is gone after
    // relaunch().
    EXPECT_EQ(view->programView()->panel()->table().breakpoints(), std::set<int>{3});
    // Hidden, the view stops nothing.
    view->programView()->action()->trigger();
    ASSERT_FALSE(view->programView()->panel()->isVisible());
    loadListing("42 21 11\n1\n40\n22 11\n");
    keys("rs");
    advance(15);
    EXPECT_TRUE(model->programRuns());
}

TEST_F(ProgramView, MarksStayWithTheirLinesThroughEdits) {
    loadListing("42 21 11\n1\n40\n22 11\n");
    ProgramPanel& panel = open();
    panel.table().setData(panel.table().index(3, ProgramTableModel::markColumn), Qt::Checked, Qt::CheckStateRole);
    keys("shiftG rs sst");
    ASSERT_TRUE(panel.typeLine(QStringLiteral("STO 1")).isEmpty());
    EXPECT_EQ(panel.table().breakpoints(), std::set<int>{4}); // "+" is line 4 now
    panel.deleteCurrentLine();                                // the STO 1 again
    panel.refresh();
    EXPECT_EQ(panel.table().breakpoints(), std::set<int>{3});
    keys("sst sst");
    panel.deleteCurrentLine(); // the marked line itself
    panel.refresh();
    EXPECT_TRUE(panel.table().breakpoints().empty());
    // The mark must go from the settings too, or it would come back at the next start on whatever
    // line is then number 3.
    EXPECT_TRUE(
        QSettings(settingsPath(), QSettings::IniFormat).value("programView/breakpoints").toStringList().isEmpty());
}

// A screen reader finds a table with a header and each line's cells as text.
TEST_F(ProgramView, IsATableForScreenReaders) {
    loadListing("42 21 11\n44 1\n43 32\n");
    ProgramPanel& panel = open();
    // No screen reader runs during the test, so accessibility is switched on by hand, and off
    // again at the end so that later tests are not affected.
    QAccessible::setActive(true);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(panel.view());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Program memory"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 4);
    EXPECT_EQ(cells->columnCount(), 4);
    EXPECT_EQ(cells->cellAt(2, ProgramTableModel::mnemonicColumn)->text(QAccessible::Name), QStringLiteral("STO 1"));
    EXPECT_EQ(cells->cellAt(1, ProgramTableModel::codesColumn)->text(QAccessible::Name), QStringLiteral("42 21 11"));
    EXPECT_EQ(cells->columnDescription(ProgramTableModel::mnemonicColumn), QStringLiteral("Instruction"));
    QAccessible::setActive(false);
}

} // namespace
} // namespace vexor::test
