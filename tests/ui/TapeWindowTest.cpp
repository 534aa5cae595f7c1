// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's window with real events: Show Tape and Ctrl+T remembered, the
// lines, the moment of a line, Go Back Here, Enter to enter X, Find, Copy,
// export, markers, Clear and private mode.
#include "FaceFixture.h"

#include "engine/NumberText.h"
#include "ui/panels/tape/TapeExport.h"
#include "ui/panels/tape/TapeMenu.h"
#include "ui/panels/tape/TapeStore.h"
#include "ui/panels/tape/TapeWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace vexor::test {
namespace {

using TapePanel = FaceFixture;

// Looks only at the menu's own actions, not inside submenus, and compares the English text, so it
// finds the entry only while no translation is loaded. Gives null when there is no such entry,
// which the callers check first.
QAction* showTape(const QMenu& menu) {
    for (QAction* action : menu.actions()) {
        if (action->text() == QStringLiteral("Show Tape")) return action;
    }
    return nullptr;
}

// The tape's window among the top-level widgets (found by name, as it
// declares no meta-object of its own).
TapeWindow* tapeWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The name is all that vouches for the static_cast, so no other kind of top-level widget
        // may carry it.
        if (widget->objectName() == QStringLiteral("tapeWindow")) return static_cast<TapeWindow*>(widget);
    }
    return nullptr;
}

// Opens the tape through its menu entry, as a user would. The entry is checkable and a trigger
// flips it, so call this once in a test, while the tape is hidden. A missing entry and a missing
// window both give null.
TapeWindow* openTape(CalculatorView& view) {
    QAction* action = showTape(*view.contextMenu());
    if (!action) return nullptr;
    action->trigger();
    return tapeWindow();
}

// The lines as the list shows them, oldest first, with three spaces between the instruction and X.
// Copied and stored lines have a tab there instead.
QStringList rows(const TapeWindow& window) {
    QStringList texts;
    const QAbstractItemModel* lines = window.list()->model();
    for (int r = 0; r < lines->rowCount(); ++r) texts << lines->index(r, 0).data().toString();
    return texts;
}

// Opens the tape by its shortcut and closes it by its window. Both ways must keep the entry's
// check mark and the stored setting in step with what is on the screen.
TEST_F(TapePanel, ShowTapeOpensAWindowOfItsOwnAndIsRemembered) {
    QAction* action = showTape(*view->contextMenu());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    view->show();
    // Qt matches shortcuts in the active window, so the view has to be on the screen before Ctrl+T
    // is sent.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QTest::keyClick(view.get(), Qt::Key_T, Qt::ControlModifier);
    TapeWindow* window = tapeWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(action->isChecked());
    EXPECT_TRUE(QSettings(settingsPath(), QSettings::IniFormat).value("tapeShown").toBool());
    window->close();
    // Lets anything that closing has posted run before the check mark and the setting are read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(QSettings(settingsPath(), QSettings::IniFormat).value("tapeShown").toBool());
}

// One tape carried through several actions, each building on the lines and the selection the last
// one left, so the order of the steps matters. The keys make three lines: 2 ENTER, then 2 + 3 = 5,
// then 5 × 4 = 20.
TEST_F(TapePanel, LinesMomentsGoingBackAndEnteringX) {
    TapeWindow* window = openTape(*view);
    ASSERT_NE(window, nullptr);
    type(QStringLiteral("2\n3+4*"));
    EXPECT_EQ(rows(*window), (QStringList{QStringLiteral("2 ENTER   2.0000"), QStringLiteral("3 +   5.0000"),
                                          QStringLiteral("4 ×   20.0000")}));
    // A click on the first line shows its stack.
    QListView* list = window->list();
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list itself.
    const QRect first = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    const QLabel* moment = window->findChild<QLabel*>(QStringLiteral("moment"));
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->text(), QStringLiteral("X: 2\nY: 2\nZ: 0\nT: 0\nLAST X: 0"));
    // Go Back Here makes the calculator what it was then, as one undo step.
    window->goBackHere();
    // The first line is still the current one from the click, so X returns to 2. Going back is
    // written on the tape as a line of its own.
    EXPECT_EQ(textOfX(model->calculator()), "2");
    EXPECT_EQ(rows(*window).last(), QStringLiteral("Go Back Here   2.0000"));
    // A single undo has to bring back the whole calculator, here the 20 that 4 × left in X.
    ASSERT_TRUE(model->undo());
    EXPECT_EQ(textOfX(model->calculator()), "20");
    // Enter on the second line enters its X as if pasted.
    list->setCurrentIndex(list->model()->index(1, 0));
    // The second line is 3 +, whose X was 5.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(textOfX(model->calculator()), "5");
    // The entered value lifts the stack: the 20 that was in X moves to Y. std::get throws if Y
    // holds anything but a Number, which also fails the test.
    EXPECT_EQ(numberText(std::get<valuecase::Number>(model->calculator().y).value), "20");
    EXPECT_EQ(rows(*window).last(), QStringLiteral("Paste   5.0000"));
    // Make Program from the first three lines; the paste cannot be one.
    list->selectionModel()->clearSelection();
    // Select adds to the selection without clearing it, so the three rows end up selected
    // together.
    for (int r : {0, 1, 2}) list->selectionModel()->select(list->model()->index(r, 0), QItemSelectionModel::Select);
    EXPECT_TRUE(window->makeProgram().isEmpty());
    // Digits and operations count as separate steps: 2, ENTER, 3, +, 4 and × make six.
    EXPECT_EQ(model->calculator().program.size(), 6U);
    // The paste was the last row until the program was made, which added a line after it, so it is
    // now the last but one.
    list->selectionModel()->select(list->model()->index(rows(*window).size() - 2, 0), QItemSelectionModel::Select);
    EXPECT_EQ(window->makeProgram(),
              QStringLiteral("These lines cannot be program lines: Paste. Nothing was changed."));
    // A refusal is all or nothing: the program of six steps from before is still there.
    EXPECT_EQ(model->calculator().program.size(), 6U);
}

TEST_F(TapePanel, FindCopyExportMarkersClearAndPrivate) {
    TapeWindow* window = openTape(*view);
    ASSERT_NE(window, nullptr);
    type(QStringLiteral("9\n2\n"));
    window->addMarker(QStringLiteral("=cost"));
    type(QStringLiteral("3+"));
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* find = window->findChild<QLineEdit*>();
    ASSERT_NE(find, nullptr);
    QTest::keyClicks(find, QStringLiteral("enter"));
    // The search ignores case, and typing the whole word leaves the first match current. Only
    // findNext moves on, to the ENTER of the second line.
    EXPECT_EQ(window->list()->currentIndex().row(), 0);
    EXPECT_TRUE(window->findNext(QStringLiteral("enter")));
    EXPECT_EQ(window->list()->currentIndex().row(), 1);
    EXPECT_FALSE(window->findNext(QStringLiteral("nowhere")));

    window->list()->selectAll();
    QTest::keyClick(window->list(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n');
    // Four lines, each ended by a line break, split into five parts, the last of them empty.
    ASSERT_EQ(copied.size(), 5);
    EXPECT_EQ(copied[2], QStringLiteral("# =cost"));
    EXPECT_EQ(copied[3], QStringLiteral("3 +\t5.0000"));

    const QString path = dir_.filePath(QStringLiteral("tape.csv"));
    window->exportTo(path, true);
    // The file is read only after the pool's threads have finished; processEvents then runs what
    // they posted back to this thread.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> csv = file.readAll().split('\n');
    // The rows end in CR LF, so splitting at LF leaves a CR on each. The header is part 0, which
    // puts the tape's row 2, the marker, at part 3.
    ASSERT_GE(csv.size(), 5);
    EXPECT_EQ(csv[0], QByteArray("time,instruction,x,full x\r"));
    // A marker has no X, so both number columns are empty. The time in front varies from run to
    // run and is left out by comparing only the end.
    EXPECT_TRUE(csv[3].endsWith(",\"# =cost\",\"\",\"\"\r"));
    EXPECT_TRUE(csv[4].endsWith("\"3 +\",\"5.0000\",\"5\"\r"));

    window->setPrivate(true);
    type(QStringLiteral("7*"));
    // Private mode keeps the line off the tape, but the calculator still works it out: 5 × 7 = 35.
    EXPECT_EQ(rows(*window).size(), 4);
    window->setPrivate(false);
    window->clear();
    EXPECT_TRUE(rows(*window).isEmpty());
    type(QStringLiteral("1+"));
    // Clear empties the tape and leaves the stack alone, so 1 + adds to the 35 from private mode
    // and gives 36.
    EXPECT_EQ(rows(*window), QStringList{QStringLiteral("1 +   36.0000")});
}

// A tape of the keys `names` on a calculator of its own, kept in `folder`.
std::vector<std::string> keptLines(const QString& folder, const std::vector<Key>& keys, QString* notice = nullptr) {
    CalculatorModel model(std::make_shared<ManualScheduler>(), std::nullopt, {});
    // The store fills the tape from the folder as it is made, before a key is tapped. Declared
    // after the model, it is destroyed first, while the tape it refers to still exists.
    TapeStore store(folder, model.tape());
    if (notice) *notice = store.notice();
    for (const Key key : keys) model.tap(key);
    std::vector<std::string> lines;
    // Counts from the tape's start, so lines from earlier launches come back too, ahead of the new
    // ones.
    for (std::size_t i = 0; i < model.tape().size(); ++i) lines.push_back(tapeText(model.tape().line(i)));
    return lines;
}

// Three launches over one folder: the first writes two lines, the second adds one, and the third
// goes back to a line it never calculated itself.
TEST(TapeStoreFile, TheTapeIsKeptAcrossLaunchesWithItsStates) {
    QTemporaryDir folder;
    EXPECT_EQ(keptLines(folder.path(), {Key::d2, Key::enter, Key::d3, Key::add}),
              (std::vector<std::string>{"2 ENTER\t2.0000", "3 +\t5.0000"}));
    // The next launch finds them and goes on (on a new calculator here: the
    // calculator's own file is not part of this test).
    QString notice;
    // The new calculator has 0 in X, so the root is 0 although the tape's last line shows 5.
    EXPECT_EQ(keptLines(folder.path(), {Key::sqrt}, &notice),
              (std::vector<std::string>{"2 ENTER\t2.0000", "3 +\t5.0000", "√x\t0.0000"}));
    EXPECT_TRUE(notice.isEmpty());
    CalculatorModel model(std::make_shared<ManualScheduler>(), std::nullopt, {});
    TapeStore store(folder.path(), model.tape());
    ASSERT_EQ(model.tape().size(), 3U);
    ASSERT_TRUE(model.goBackTo(1));
    EXPECT_EQ(textOfX(model.calculator()), "5");
    EXPECT_GT(model.tape().line(0).time, 0);
}

TEST(TapeStoreFile, ADamagedTapeIsSetAsideWithOneNoticeAndANewTapeStarts) {
    QTemporaryDir folder;
    QFile damaged(TapeStore::pathIn(folder.path()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // JSON that breaks off inside its first line, as a write cut short would leave it.
    damaged.write("{\"version\":1,\"first\":0,\"lines\":[{\"kind\"");
    damaged.close();
    QString notice;
    // Nothing of the damaged file is taken over: the first line is the new 4 √x.
    EXPECT_EQ(keptLines(folder.path(), {Key::d4, Key::sqrt}, &notice), std::vector<std::string>{"4 √x\t2.0000"});
    EXPECT_TRUE(notice.startsWith(QStringLiteral("The tape from the last session could not be read")))
        << notice.toStdString();
    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("tape.refused-*")}, QDir::Files);
    EXPECT_EQ(aside.size(), 1);
    // The new tape was kept in its place.
    QString second;
    // With no keys tapped, the line can only have come from the file, and a readable file gives no
    // notice.
    EXPECT_EQ(keptLines(folder.path(), {}, &second), std::vector<std::string>{"4 √x\t2.0000"});
    EXPECT_TRUE(second.isEmpty());
}

} // namespace
} // namespace vexor::test
