// The face's context menu, the key click setting and the saved calculator.
#include "FaceFixture.h"
#include "persistence/DocumentFile.h"

#include "ui/display/DisplayText.h"
#include "ui/window/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

namespace vexor::test {
namespace {

using FaceMenu = FaceFixture;

// Renders the menu as plain text, with a dash standing for each separator, so one list comparison
// pins both the wording and the grouping. Visibility is not looked at: a hidden entry is listed
// like the others.
QStringList menuTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

// Returns the first action whose text is exactly `text`, ellipsis character included, or null when
// there is none. A renamed entry therefore shows up as null, which is why callers assert on the
// result before using it.
QAction* actionNamed(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions()) {
        if (action->text() == text) return action;
    }
    return nullptr;
}

TEST_F(FaceMenu, ItemsInOrder) {
    const QStringList expected{QStringLiteral("Undo"),
                               QStringLiteral("Redo"),
                               QStringLiteral("—"),
                               QStringLiteral("About Vexor"),
                               QStringLiteral("User Guide"),
                               QStringLiteral("Keyboard…"),
                               QStringLiteral("Check for Updates…"),
                               QStringLiteral("Hide Vexor"),
                               QStringLiteral("—"),
                               QStringLiteral("Copy"),
                               QStringLiteral("Paste"),
                               QStringLiteral("—"),
                               QStringLiteral("Import Program…"),
                               QStringLiteral("Export Program…"),
                               QStringLiteral("—"),
                               QStringLiteral("Open Calculator…"),
                               QStringLiteral("Save Calculator As…"),
                               QStringLiteral("—"),
                               QStringLiteral("Run Programs at Full Speed"),
                               QStringLiteral("Show Program"),
                               QStringLiteral("Show Tape"),
                               QStringLiteral("Key Click"),
                               QStringLiteral("Type Every Key"),
                               QStringLiteral("Show Registers"),
                               QStringLiteral("—"),
                               QStringLiteral("Quit Vexor")};
    // "Check for Updates…" belongs to this list although it is invisible without a feed, because
    // the comparison covers the actions the menu holds and not those it displays.
    EXPECT_EQ(menuTexts(*view->contextMenu()), expected);
    EXPECT_TRUE(view->keyClickAction()->isCheckable());
}

// `item` is the UTF-8 text of the menu entry and `call` the word expected in `shellCalls` after
// triggering it. `call` also becomes the end of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct ShellItem {
    const char* item;
    const char* call;
};

class FaceMenuItems : public FaceFixture, public ::testing::WithParamInterface<ShellItem> {};

TEST_P(FaceMenuItems, EachItemAsksTheShell) {
    QAction* action = actionNamed(*view->contextMenu(), QString::fromUtf8(GetParam().item));
    ASSERT_NE(action, nullptr);
    action->trigger();
    // Comparing the whole vector demands exactly one call: a second request to the shell fails the
    // test just as a missing one does.
    EXPECT_EQ(shellCalls, std::vector<std::string>{GetParam().call});
}

INSTANTIATE_TEST_SUITE_P(Face, FaceMenuItems,
                         ::testing::Values(ShellItem{"About Vexor", "about"}, ShellItem{"Hide Vexor", "hide"},
                                           ShellItem{"Quit Vexor", "quit"}),
                         [](const auto& info) { return std::string(info.param.call); });

// Goes through both states of the update entry: present but invisible without a feed, then
// visible, enabled and wired to the shell once `updatesConfigured` is set and the application is
// launched again.
TEST_F(FaceMenu, TheUpdateEntryIsAbsentWithoutAFeed) {
    QAction* updates = actionNamed(*view->contextMenu(), QStringLiteral("Check for Updates…"));
    ASSERT_NE(updates, nullptr);
    EXPECT_FALSE(updates->isVisible());
    // Sends the signal a menu gives just before it opens, so that work done at that moment is
    // shown not to bring the entry back.
    emit view->contextMenu()->aboutToShow();
    EXPECT_FALSE(updates->isVisible());

    updatesConfigured = true;
    relaunch();
    // Looked up afresh after relaunch(), since the pointer found earlier belongs to the menu of
    // the previous launch.
    updates = actionNamed(*view->contextMenu(), QStringLiteral("Check for Updates…"));
    ASSERT_NE(updates, nullptr);
    EXPECT_TRUE(updates->isVisible());
    EXPECT_TRUE(updates->isEnabled());
    updates->trigger();
    EXPECT_EQ(shellCalls, std::vector<std::string>{"updates"});
}

// Every entry that has a key shows it beside its name.
TEST_F(FaceMenu, EntriesShowTheirKeys) {
    // The keys are written in Qt's portable form, which toString() returns by default, so the
    // comparison does not depend on how a platform or language displays them.
    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("Undo"), QStringLiteral("Ctrl+Z")},
        {QStringLiteral("Redo"), QStringLiteral("Ctrl+Shift+Z")},
        {QStringLiteral("Copy"), QStringLiteral("Ctrl+C")},
        {QStringLiteral("Paste"), QStringLiteral("Ctrl+V")},
        {QStringLiteral("Quit Vexor"), QStringLiteral("Ctrl+Q")},
    };
    for (const auto& [name, keys] : expected) {
        const QAction* action = actionNamed(*view->contextMenu(), name);
        ASSERT_NE(action, nullptr) << name.toStdString();
        EXPECT_EQ(action->shortcut().toString(), keys) << name.toStdString();
    }
}

// Follows the running count of queued clicks: '1' with the setting off leaves it at 0, '2' after
// the toggle makes it 1, and a mouse press on the 3 key makes it 2. The second launch then checks
// the way back to off.
TEST_F(FaceMenu, KeyClickIsOffByDefaultAndTheToggleIsKept) {
    EXPECT_FALSE(settings->keyClick());
    EXPECT_FALSE(view->keyClickAction()->isChecked());
    view->show();
    QTest::keyClick(view.get(), '1');
    EXPECT_EQ(sound->queuedClicks(), 0);

    view->keyClickAction()->trigger();
    EXPECT_TRUE(AppSettings(settingsPath()).keyClick()); // stored, as another launch reads it
    QTest::keyClick(view.get(), '2');
    EXPECT_EQ(sound->queuedClicks(), 1); // takes effect at the next key
    clickKey(Key::d3);
    EXPECT_EQ(sound->queuedClicks(), 2); // mouse presses click too

    // The check mark has to come from the stored setting here. Triggering the action again then
    // clears it, which shows that off is written as well as on.
    relaunch();
    EXPECT_TRUE(view->keyClickAction()->isChecked());
    view->keyClickAction()->trigger();
    EXPECT_FALSE(AppSettings(settingsPath()).keyClick());
}

// Reads the document file between keys to see that it changes with each digit, then launches again
// and compares the display. The absent file at the start proves that what is read later was
// written by these key presses.
TEST_F(FaceMenu, TheCalculatorIsSavedAfterEveryKeyAndRestored) {
    view->show();
    const std::string file = store->documentPath().toStdString();
    EXPECT_EQ(readDocumentFile(file), std::nullopt);
    QTest::keyClick(view.get(), '4');
    // Flushed before reading, so the file is compared only after the store has been told to write
    // what it still holds.
    store->flush();
    const std::optional<std::string> afterFirst = readDocumentFile(file);
    ASSERT_TRUE(afterFirst.has_value());
    QTest::keyClick(view.get(), '2');
    store->flush();
    const std::optional<std::string> afterSecond = readDocumentFile(file);
    ASSERT_TRUE(afterSecond.has_value());
    // Different contents show that the second digit reached the file too; a store that saved only
    // once would leave both reads equal.
    EXPECT_NE(*afterFirst, *afterSecond);
    QTest::keyClick(view.get(), Qt::Key_Return);

    // The keys 4, 2 and Return give 42, shown with four decimals. The test itself does not flush
    // after Return, so the state following that last key has to survive the relaunch by the
    // application's own means.
    relaunch();
    EXPECT_EQ(model->lcd().cells, displayFromText(" 42.0000").cells);
}

// Builds the window by hand instead of through the fixture, as the link between face and shadow is
// what matters here: the face asks through `actions.refreshShadow`, and the window does the
// refreshing.
TEST(MainWindow, FramelessFixedSizeAroundTheFaceAndTheShadowFollowsForAWhile) {
    QTemporaryDir dir;
    AppSettings settings(dir.filePath(QStringLiteral("s.ini")));
    CalculatorModel model(std::make_shared<ManualScheduler>(), std::nullopt, {});
    KeySound sound([] { return false; });
    // Declared after the settings, model and sound, so it is destroyed before them, and the face
    // it was given can use them up to its end.
    MainWindow window;
    ShellActions actions;
    actions.refreshShadow = [&window](double seconds) { window.refreshShadow(seconds); };
    window.setFace(new CalculatorView(model, sound, settings, actions));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vexor"));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.size(), QSize(802 + 2 * MainWindow::kShadowMargin, 562 + 2 * MainWindow::kShadowMargin));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    window.show();
    EXPECT_FALSE(window.shadowRefreshing());
    window.face()->turnOver();
    EXPECT_TRUE(window.shadowRefreshing());
    // Runs the event loop while waiting, which timers need to make progress, and gives up after
    // five seconds. The count checked next shows that the shadow was really refreshed in that time
    // and the period did not merely run out.
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.shadowRefreshing(); }, 5000));
    EXPECT_GT(window.shadowRefreshes(), 0);
}

// Puts text that cannot be decoded in the document's place before a launch. The calculator must
// start new, showing 0.0000, and the unreadable text must still be found, unchanged, at the path
// where it was set aside.
TEST_F(FaceMenu, AnUndecodableSavedStateGivesTheNewCalculator) {
    writeDocumentFile(store->documentPath().toStdString(), "{ this is not a calculator");
    relaunch();
    EXPECT_EQ(model->lcd().cells, displayFromText(" 0.0000").cells);
    ASSERT_TRUE(store->setAsidePath().has_value());
    EXPECT_EQ(readDocumentFile(store->setAsidePath()->toStdString()), "{ this is not a calculator");
}

} // namespace
} // namespace vexor::test
