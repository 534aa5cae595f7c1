// The menu entries for programs and calculators as files, driven through
// their actions with the path the dialog would give, and the full-speed
// switch.
#include "FaceFixture.h"

#include "persistence/ProgramListing.h"
#include "persistence/StateCodec.h"
#include "ui/menus/ProgramFilesMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

namespace vexor::test {
namespace {

// Fixture for the file entries of the context menu. It replaces the file dialog and the message
// box by callbacks, so a test supplies the path and reads the messages as strings.
class ProgramFiles : public FaceFixture {
protected:
    // Looks the menu up on each call instead of keeping a reference, so the tests can go on using
    // it after relaunch().
    ProgramFilesMenu& files() {
        ProgramFilesMenu* found = ProgramFilesMenu::of(*view->contextMenu());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Triggers an entry as if the dialog had given `path`; waits for its
    // disk work and collects what it reports.
    void trigger(QAction* action, const QString& path) {
        // The same path answers whichever dialog the entry would open. The lambda holds its own
        // copy, so it does not depend on the caller's string.
        files().setPathChooser([path](ProgramFilesMenu::Dialog) { return path; });
        files().setReporter(
            [this](const QString&, const QString& message) { reports.push_back(message.toStdString()); });
        action->trigger();
        // The entry's work may still be going on when trigger() returns. Only after this wait can
        // a test look at the files, the calculator or the reports.
        files().waitForJobs();
    }
    void strokes(std::initializer_list<Key> keys) {
        for (Key key : keys) {
            model->keyDown(key);
            model->keyUp();
        }
    }
    // LBL A, x^2, RTN in program memory, 5 in X.
    void keySquareProgram() {
        // The first and last shiftG rs enter and leave program mode. Without the last pair the 5
        // would become a fourth program line instead of the number in X.
        strokes({Key::shiftG, Key::rs, Key::shiftF, Key::sst, Key::sqrt, Key::shiftG, Key::sqrt, Key::shiftG, Key::gsb,
                 Key::shiftG, Key::rs, Key::d5});
    }
    // Gives a path inside the test's own directory; it neither creates the file nor checks that it
    // exists.
    QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Returns a marker text when the file can't be opened, so a comparison fails with a readable
    // value instead of looking like an empty file.
    static std::string contents(const QString& path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
        return f.readAll().toStdString();
    }
    // Writes with an explicit size, so NUL bytes get into the file too. The file is closed on
    // return, which puts all bytes in place before an action reads it.
    static void write(const QString& path, const std::string& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Names of the calculators kept when another one replaced them. The list is also empty when
    // the directory does not exist, which is what the tests for refused files expect.
    QStringList setAside() { return QDir(files().setAsideDirectory()).entryList(QDir::Files); }

    // Messages in order of arrival, without their titles. They add up over several trigger() calls
    // within a test, so a second failure makes the size 2.
    std::vector<std::string> reports;
};

TEST_F(ProgramFiles, ExportWritesTheListingOfTheProgram) {
    keySquareProgram();
    trigger(files().exportAction(), file("square.txt"));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(contents(file("square.txt")), writeListing(model->calculator().program));
    // The listing must begin with the whole header, which also fixes the header's length at 25
    // characters.
    EXPECT_EQ(contents(file("square.txt")).substr(0, 25), std::string(kListingHeader));
}

TEST_F(ProgramFiles, ImportReplacesTheProgramAndSetsTheOldCalculatorAside) {
    keySquareProgram();
    const Calculator before = model->calculator();
    // Only key codes, without line numbers: LBL A, 2, multiply and RTN, as the expected
    // instructions below spell out.
    write(file("double.txt"), "42 21 11\n2\n20\n43 32\n");
    trigger(files().importAction(), file("double.txt"));
    EXPECT_TRUE(reports.empty());
    const std::vector<Calculator::Instruction> expected = {
        {Op::Label{20}, false}, {Op::Digit{2}, false}, {Op::Fn{Fn::multiply}, false}, {Op::Fn{Fn::rtn}, false}};
    EXPECT_EQ(model->calculator().program, expected);
    EXPECT_EQ(model->calculator().pc, 0);
    // An import replaces the program and resets the line to 0, but the numbers the user has in the
    // calculator survive.
    EXPECT_EQ(model->calculator().x, before.x);
    // Forces the pending save to disk; reading the document before this could find an older state.
    store->flush();
    EXPECT_EQ(decodeState(contents(store->documentPath())), model->calculator()) << "saved as after a key";

    const QStringList aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    // What was set aside is the complete calculator from before the import, with the old program
    // in it, not just a listing.
    EXPECT_EQ(decodeState(contents(QDir(files().setAsideDirectory()).filePath(aside[0]))), before);
}

TEST_F(ProgramFiles, RefusedListingIsReportedAndChangesNothing) {
    keySquareProgram();
    const Calculator before = model->calculator();
    write(file("bad.txt"), "# a listing\n001 42 21 11\n002 47\n");
    trigger(files().importAction(), file("bad.txt"));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("line 3: there is no key with the code 47"), std::string::npos) << reports[0];
    EXPECT_EQ(model->calculator(), before);
    EXPECT_TRUE(setAside().isEmpty());
}

// A refused file's text reaches the dialog only as a short escaped excerpt:
// a terminal title sequence stays inert, a NUL byte does not cut the
// message, and a 1 MB line does not make the dialog taller than a screen.
TEST_F(ProgramFiles, RefusedTextIsQuotedShortAndEscaped) {
    keySquareProgram();
    const Calculator before = model->calculator();
    // The NUL is appended as a string of length 1, because a string built from a literal would end
    // at it.
    const std::string line = std::string("\033]0;owned\007") + std::string(1, '\0') + std::string(1'000'000, 'x');
    write(file("hostile.txt"), line + "\n");
    trigger(files().importAction(), file("hostile.txt"));
    ASSERT_EQ(reports.size(), 1U);
    // The excerpt holds 60 characters of the file: ESC, the 8 of "]0;owned", BEL and NUL make 11,
    // and 49 x follow before the ellipsis. The limit counts characters before escaping, so the
    // escapes make the message somewhat longer.
    EXPECT_EQ(reports[0], file("hostile.txt").toStdString() +
                              " is not a program listing Vexor can read: line 1: no key codes where a program line "
                              "belongs: \"\\x1B]0;owned\\x07\\x00" +
                              std::string(49, 'x') + "\u2026\".\n\nYour calculator has not changed.");
    EXPECT_EQ(model->calculator(), before);
}

TEST_F(ProgramFiles, SavedCalculatorOpensAgainAfterChangesAndTheChangedOneIsKept) {
    keySquareProgram();
    trigger(files().saveAction(), file("job.json"));
    const Calculator saved = model->calculator();
    EXPECT_EQ(decodeState(contents(file("job.json"))), saved);

    // A 9 keyed, and CLEAR PRGM in program mode.
    strokes({Key::d9, Key::shiftG, Key::rs, Key::shiftF, Key::rollDown, Key::shiftG, Key::rs});
    // Makes sure the keys really cleared the program; otherwise opening the saved file would prove
    // little.
    ASSERT_TRUE(model->calculator().program.empty());
    const Calculator changed = model->calculator();

    trigger(files().openAction(), file("job.json"));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(model->calculator(), saved);
    const QStringList aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    // The file set aside holds the state just before Open, with the cleared program, and not the
    // state that was saved earlier.
    EXPECT_EQ(decodeState(contents(QDir(files().setAsideDirectory()).filePath(aside[0]))), changed);
}

TEST_F(ProgramFiles, AFileThatIsNoCalculatorIsReportedAndNothingIsSetAside) {
    keySquareProgram();
    const Calculator before = model->calculator();
    // Well-formed JSON, so the refusal comes from the missing parts and the message can name the
    // first one, x.
    write(file("notes.json"), "{\"not\":\"a calculator\"}");
    trigger(files().openAction(), file("notes.json"));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], file("notes.json").toStdString() +
                              " is not a Vexor calculator: a part is missing or has the wrong form (x: missing).\n\n"
                              "Your calculator has not changed.");
    // A file that does not exist takes the same way out: one more report, and no change to the
    // calculator.
    trigger(files().openAction(), file("missing.json"));
    EXPECT_EQ(reports.size(), 2U);
    EXPECT_EQ(model->calculator(), before);
    EXPECT_TRUE(setAside().isEmpty());
}

TEST_F(ProgramFiles, AFailedWriteIsReported) {
    keySquareProgram();
    // Saving does not create the missing folders, so this write has to fail, and the report must
    // name the file.
    trigger(files().saveAction(), file("no/such/folder/job.json"));
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("job.json"), std::string::npos) << reports[0];
}

TEST_F(ProgramFiles, ACancelledDialogDoesNothing) {
    keySquareProgram();
    const Calculator before = model->calculator();
    // An empty path stands for a cancelled dialog. It is not an error, so nothing may be reported
    // either.
    trigger(files().openAction(), QString());
    trigger(files().importAction(), QString());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(model->calculator(), before);
    EXPECT_TRUE(setAside().isEmpty());
}

// The Undo entry as the menu shows it when it opens.
QString undoEntry(QMenu& menu) {
    // The menu is never opened here, so the signal is sent by hand to let the entry take its
    // current text.
    emit menu.aboutToShow();
    for (QAction* action : menu.actions()) {
        if (action->text().startsWith(QStringLiteral("Undo"))) return action->text();
    }
    return {};
}

TEST_F(ProgramFiles, OpenAndImportAreEachOneUndoStep) {
    strokes({Key::d2});
    trigger(files().saveAction(), file("two.json"));
    const Calculator two = model->calculator();
    strokes({Key::d7, Key::enter, Key::d8, Key::multiply});
    const Calculator product = model->calculator();

    trigger(files().openAction(), file("two.json"));
    ASSERT_TRUE(reports.empty());
    // Taken as a new reference for undo and redo; against the saved calculator only X is compared.
    const Calculator opened = model->calculator();
    EXPECT_EQ(opened.x, two.x);
    EXPECT_EQ(undoEntry(*view->contextMenu()), QStringLiteral("Undo Open Calculator"));
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->calculator(), product) << "the calculator as it was before Open";
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(model->calculator(), opened) << "redo brings the opened one back";

    write(file("double.txt"), "42 21 11\n2\n20\n43 32\n");
    trigger(files().importAction(), file("double.txt"));
    ASSERT_TRUE(reports.empty());
    EXPECT_EQ(undoEntry(*view->contextMenu()), QStringLiteral("Undo Import Program"));
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    // One undo takes back the import alone: the result is the opened calculator, not the product
    // from before Open.
    EXPECT_EQ(model->calculator(), opened);
}

TEST_F(ProgramFiles, KeysTypedWhileTheFileIsReadAreSetAsideWithTheCalculator) {
    keySquareProgram();
    trigger(files().saveAction(), file("job.json"));
    const Calculator saved = model->calculator();
    files().setReporter([this](const QString&, const QString& message) { reports.push_back(message.toStdString()); });
    // Called directly because trigger() would wait for the job, leaving no moment in which to
    // type.
    files().openCalculator(file("job.json"));
    // Keys typed before the opened calculator arrives.
    strokes({Key::d9, Key::enter});
    const Calculator typed = model->calculator();
    files().waitForJobs();
    ASSERT_TRUE(reports.empty());
    EXPECT_EQ(model->calculator(), saved);
    const QStringList aside = setAside();
    ASSERT_EQ(aside.size(), 1);
    // The copy is made when the opened calculator takes over, not when Open was chosen, so the 9
    // and ENTER typed in between are not lost.
    EXPECT_EQ(decodeState(contents(QDir(files().setAsideDirectory()).filePath(aside[0]))), typed);
    ASSERT_TRUE(model->undo());
    EXPECT_EQ(model->calculator(), typed);
}

TEST_F(ProgramFiles, ARunningProgramIsNeverReplaced) {
    keySquareProgram();
    trigger(files().saveAction(), file("job.json"));
    write(file("double.txt"), "42 21 11\n2\n20\n43 32\n");
    // LBL A, 1, +, GTO A keyed over the square program, and started.
    strokes({Key::shiftG, Key::rs, Key::shiftF, Key::rollDown, Key::shiftF, Key::sst, Key::sqrt, Key::d1, Key::add,
             Key::gto, Key::sqrt, Key::shiftG, Key::rs, Key::gsb, Key::sqrt});
    // The loop never ends by itself, so the program is certain to be running when both entries are
    // tried.
    ASSERT_TRUE(model->programRuns());
    const Calculator running = model->calculator();
    trigger(files().openAction(), file("job.json"));
    trigger(files().importAction(), file("double.txt"));
    ASSERT_EQ(reports.size(), 2U);
    for (const std::string& report : reports)
        EXPECT_NE(report.find("A program is running"), std::string::npos) << report;
    // The model runs on the test's virtual time, which nobody advances here, so even a running
    // calculator can be compared exactly.
    EXPECT_EQ(model->calculator(), running);
    EXPECT_TRUE(setAside().isEmpty());
}

TEST_F(ProgramFiles, TheLastFolderChosenIsRemembered) {
    EXPECT_TRUE(settings->lastFolder().isEmpty());
    ASSERT_TRUE(QDir().mkpath(file("programs")));
    trigger(files().exportAction(), file("programs/square.txt"));
    // Reads through a new AppSettings on the same path, which shows that the folder was stored and
    // not just kept in the object in use. The folder is remembered, not the file name.
    EXPECT_EQ(AppSettings(settingsPath()).lastFolder(), QFileInfo(file("programs/square.txt")).absolutePath());
}

TEST_F(ProgramFiles, FullSpeedIsOffByDefaultAndRemembered) {
    EXPECT_FALSE(settings->fullSpeed());
    EXPECT_FALSE(files().fullSpeedAction()->isChecked());
    EXPECT_FALSE(model->fullSpeed());
    files().fullSpeedAction()->trigger();
    EXPECT_TRUE(model->fullSpeed());
    EXPECT_TRUE(AppSettings(settingsPath()).fullSpeed());
    // Checks the other direction: after a new start the stored setting must reach both the menu's
    // check mark and the model.
    relaunch();
    EXPECT_TRUE(files().fullSpeedAction()->isChecked());
    EXPECT_TRUE(model->fullSpeed());
    files().fullSpeedAction()->trigger();
    EXPECT_FALSE(model->fullSpeed());
    EXPECT_FALSE(AppSettings(settingsPath()).fullSpeed());
}

} // namespace
} // namespace vexor::test
