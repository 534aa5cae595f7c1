// SPDX-License-Identifier: GPL-3.0-or-later
// The registers window on a live face: the menu entry and its setting, the
// rows against the calculator's facts for a table of sessions, at most one
// reading per frame while a program runs, copying, read-only cells and what
// a screen reader finds.
#include "FaceFixture.h"

#include "engine/RegisterFacts.h"
#include "ui/panels/registers/RegisterTable.h"
#include "ui/panels/registers/RegistersMenu.h"
#include "ui/panels/registers/RegistersWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <sstream>

namespace vexor::test {
namespace {

// Matches the visible text exactly and gives null when there is no such entry, so callers check
// before they use it.
QAction* registersEntry(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("Show Registers")) return action;
    }
    return nullptr;
}

class RegistersFace : public FaceFixture {
protected:
    // Safe to call again while the window is shown: the entry toggles, so it is triggered only
    // when unchecked. The window is then found by its object name under the view, and may be null.
    RegistersWindow* open() {
        QAction* entry = registersEntry(*view->contextMenu());
        EXPECT_NE(entry, nullptr);
        // EXPECT_NE only records the failure and goes on, and ASSERT_NE can't be used in a
        // function that returns a value, hence the explicit return.
        if (entry == nullptr) return nullptr;
        if (!entry->isChecked()) entry->trigger();
        return view->findChild<RegistersWindow*>(QStringLiteral("registersWindow"));
    }

    // Names are split at white space, so "d4 sto d1" makes three clicks. An unknown name ends this
    // helper only; the calling test goes on with the failure recorded.
    void clickKeys(std::string_view names) {
        std::istringstream in{std::string(names)};
        for (std::string name; in >> name;) {
            const std::optional<Key> key = keyNamed(name);
            ASSERT_TRUE(key.has_value()) << name;
            clickKey(*key);
        }
    }

    // Waits for the frame's reading, by its own timer.
    static void settle(RegistersWindow& window) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.refreshPending(); }));
    }

    // The table as the view shows it, row by row: name, tab, value.
    static std::vector<std::string> shownRows(const QTableView& table) {
        std::vector<std::string> rows;
        const QAbstractItemModel& m = *table.model();
        for (int r = 0; r < m.rowCount(); ++r) {
            rows.push_back(
                (m.index(r, 0).data().toString() + QLatin1Char('\t') + m.index(r, 1).data().toString()).toStdString());
        }
        return rows;
    }

    // Asks the calculator at the moment of the call, while the table shows its last reading. After
    // keys or program steps, call settle() first, or the two may differ only because a reading is
    // still due.
    std::vector<std::string> expectedRows() const {
        std::vector<std::string> rows;
        for (const RegisterFact& fact : registerFacts(model->calculator(), MatrixElements::listed)) {
            rows.push_back(factLine(fact));
        }
        return rows;
    }
};

TEST_F(RegistersFace, EntryShowsATopLevelWindowAndTheSettingRemembersIt) {
    QAction* entry = registersEntry(*view->contextMenu());
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());
    RegistersWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(settings->registersShown());

    window->close(); // as the window's close button does
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(settings->registersShown());

    // Quitting closes every window, and the registers window is shown again
    // at the next launch.
    entry->trigger();
    // The event is handed straight to the menu's filter, since sending it to the application would
    // really quit it. It must come before close(): the same close() without it cleared the entry
    // and the setting above.
    QEvent quit(QEvent::Quit);
    auto* menu = static_cast<RegistersMenu*>(view->findChild<QObject*>(QStringLiteral("registersMenu")));
    ASSERT_NE(menu, nullptr);
    menu->eventFilter(QCoreApplication::instance(), &quit);
    window->close();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(settings->registersShown());
    relaunch();
    // The window is not created within relaunch() but once events are processed, so null is
    // expected here. Entry and window are looked up afresh from here on.
    EXPECT_EQ(view->findChild<RegistersWindow*>(QStringLiteral("registersWindow")), nullptr);
    QCoreApplication::processEvents(); // the launch's event loop starts
    RegistersWindow* again = view->findChild<RegistersWindow*>(QStringLiteral("registersWindow"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(registersEntry(*view->contextMenu())->isChecked());
}

// The keys are in the notation of clickKeys(), and the line has the form of shownRows(): name,
// tab, value.
struct Session {
    const char* name;
    const char* keys; // clicked on the face after the window is open
    const char* line; // one row known from the keys
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the fixture's.
class RegistersSessions : public RegistersFace, public ::testing::WithParamInterface<Session> {};

TEST_P(RegistersSessions, RowsEqualTheFactsOfTheCalculator) {
    RegistersWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownRows(*window->table()), expectedRows()) << "on opening";
    clickKeys(GetParam().keys);
    settle(*window);
    const std::vector<std::string> rows = shownRows(*window->table());
    EXPECT_EQ(rows, expectedRows());
    // A fixed row is needed as well: if the keys had no effect, table and calculator would still
    // agree with each other.
    EXPECT_NE(std::find(rows.begin(), rows.end(), GetParam().line), rows.end()) << GetParam().line;
}

// In Plain, 7 goes to R.4 after the sum 2 + 3. In ComplexMode, 1 and -2 become the one number 1-2i
// in X. In MatrixDimensioned, the first pair 2, 3 gives the size and the second the element that
// takes the 5. In ProgramTakesRegisters, a label and eight digits are keyed in as nine steps,
// which take 9 bytes.
INSTANTIATE_TEST_SUITE_P(
    Face, RegistersSessions,
    ::testing::Values(Session{"Plain", "d2 enter d3 add d7 sto dot d4", "R.4\t7"},
                      Session{"ComplexMode", "d1 enter d2 chs shiftF tan", "X\t1-2i"},
                      Session{"MatrixDimensioned",
                              "d2 enter d2 shiftF sin cos d2 enter d3 shiftF sin sqrt d5 sto chs sqrt", "A(2,3)\t5"},
                      Session{"ProgramTakesRegisters", "shiftG rs shiftF sst sqrt d1 d2 d3 d4 d5 d6 d7 d8 shiftG rs",
                              "MEM.PROGRAMBYTES\t9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RegistersFace, ARunningProgramIsReadAtMostOncePerFrame) {
    RegistersWindow* window = open();
    ASSERT_NE(window, nullptr);
    // LBL A, ISG 0 (R0 counts the steps), GTO A: a loop that never ends.
    clickKeys("shiftG rs shiftF sst sqrt shiftF d6 d0 gto sqrt shiftG rs gsb sqrt");
    ASSERT_TRUE(model->programRuns());
    // Finishes the reading caused by the keys, so that it isn't counted among those made during
    // the run.
    settle(*window);
    const int before = window->refreshCount();
    // Many slices, each of which notifies the observer, within one frame of
    // the window's own clock.
    for (int i = 0; i < 20; ++i) scheduler->advance(CalculatorModel::kSlicePause);
    // The Qt event loop gets no turn during the twenty slices, so the window's timer can't fire: a
    // reading is due, but the count stands still.
    EXPECT_TRUE(window->refreshPending());
    EXPECT_EQ(window->refreshCount(), before);
    settle(*window);
    EXPECT_EQ(window->refreshCount(), before + 1);
    // The program is still running, but it moves on only when the scheduler is advanced, so the
    // calculator holds still for the comparison.
    EXPECT_EQ(shownRows(*window->table()), expectedRows());
    clickKey(Key::rs); // stops the run
    scheduler->advance(CalculatorModel::kSlicePause);
    EXPECT_FALSE(model->programRuns());
}

TEST_F(RegistersFace, HiddenWindowReadsNothing) {
    RegistersWindow* window = open();
    ASSERT_NE(window, nullptr);
    registersEntry(*view->contextMenu())->trigger();
    ASSERT_FALSE(window->isVisible());
    // Taken after hiding, so that the reading made on opening is left out.
    const int before = window->refreshCount();
    clickKeys("d4 sto d1");
    EXPECT_FALSE(window->refreshPending());
    EXPECT_EQ(window->refreshCount(), before);
    registersEntry(*view->contextMenu())->trigger(); // shown again: read at once
    // No settle() comes before this: showing the window must itself bring in the 4 stored in R1
    // meanwhile.
    EXPECT_EQ(shownRows(*window->table()), expectedRows());
}

TEST_F(RegistersFace, ControlCCopiesTheSelectedRowsAsLines) {
    // Leaves 4 in R1 and -1.5 in X before the window exists, so its opening has to read both.
    clickKeys("d4 sto d1 d1 dot d5 chs");
    RegistersWindow* window = open();
    ASSERT_NE(window, nullptr);
    QTableView& table = *window->table();
    // Searches the name column from the top for one exact match, so "R1" can't stop at a longer
    // name that begins the same way. Gives -1 when nothing is found.
    const auto rowOf = [&](const QString& name) {
        const QModelIndexList found =
            table.model()->match(table.model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? -1 : found.first().row();
    };
    ASSERT_GE(rowOf(QStringLiteral("R1")), 0);
    table.selectRow(rowOf(QStringLiteral("X")));
    // Select without Clear adds R1 to the row of X already chosen, and Rows widens the one index
    // to the whole row.
    table.selectionModel()->select(table.model()->index(rowOf(QStringLiteral("R1")), 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table.setFocus();
    // Text left on the clipboard by something else could otherwise pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("X\t-1.5\nR1\t4\n"));
}

TEST_F(RegistersFace, CellsAreReadOnlyAndReadableByAScreenReader) {
    RegistersWindow* window = open();
    ASSERT_NE(window, nullptr);
    QTableView& table = *window->table();
    // Column 0 holds the names and column 1 the values; with no key pressed, the first row is X at
    // 0.
    const QModelIndex value = table.model()->index(0, 1);
    // Two separate guards: the model doesn't offer the cell for editing, and the view has no
    // trigger that would open an editor.
    EXPECT_FALSE(table.model()->flags(value) & Qt::ItemIsEditable);
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(value.data(Qt::AccessibleTextRole).toString(), QStringLiteral("X: 0"));

    // Qt keeps this interface in its own cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&table);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Table);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Registers"));
    QAccessibleTableInterface* cells = accessible->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), table.model()->rowCount());
    EXPECT_EQ(cells->columnCount(), 2);
    QAccessibleInterface* cell = cells->cellAt(0, 1);
    ASSERT_NE(cell, nullptr);
    // The cell's name has to be the model's accessible text; the bare "0" on display wouldn't tell
    // a listener which register it belongs to.
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("X: 0"));
}

} // namespace
} // namespace vexor::test
