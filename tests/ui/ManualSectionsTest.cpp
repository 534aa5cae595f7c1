// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of vexor(1) read from the application: its real menu, the
// computer keys of the face, the kept files, and the program's hidden option
// that writes them.
#include "FaceFixture.h"

#include "ui/window/ManualSections.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

namespace vexor::test {
namespace {

using ManualMenu = FaceFixture;

TEST_F(ManualMenu, ListsTheEntriesAsBuiltWithTheirKeys) {
    // The section is built from the view's own context menu, so a renamed entry or a changed
    // shortcut shows up here.
    const QString section = manualMenuSection(*view->contextMenu());
    EXPECT_TRUE(section.startsWith(QStringLiteral("[MENU]\n")));
    EXPECT_TRUE(section.contains(QStringLiteral("\\fBUndo\\fR (Ctrl+Z)\n")));
    EXPECT_TRUE(section.contains(QStringLiteral("\\fBRedo\\fR (Ctrl+Shift+Z or Ctrl+Y)\n")));
    EXPECT_TRUE(section.contains(QStringLiteral("\\fBUser Guide\\fR (F1)\n")));
    // A checkable entry has a dash and a note after its name where others have their keys; only
    // the start of the note is checked.
    EXPECT_TRUE(section.contains(QStringLiteral("\\fBKey Click\\fR \\(em a switch")));
    // An ellipsis goes by its code, readable in any locale.
    EXPECT_TRUE(section.contains(QStringLiteral("\\fBImport Program\\[u2026]\\fR\n")));
    EXPECT_LT(section.indexOf(QStringLiteral("About Vexor")), section.indexOf(QStringLiteral("Quit Vexor")));
    EXPECT_FALSE(section.contains(QStringLiteral("\\&\\fB"))); // separators leave nothing
}

TEST_F(ManualMenu, LeavesOutWhatTheMenuHides) {
    // The entry is hidden first and the section built afterwards, because visibility is read when
    // the section is made. The test relies on contextMenu() giving the same menu on each call.
    for (QAction* action : view->contextMenu()->actions()) {
        if (action->text() == QStringLiteral("Hide Vexor")) action->setVisible(false);
    }
    EXPECT_FALSE(manualMenuSection(*view->contextMenu()).contains(QStringLiteral("Hide Vexor")));
}

TEST_F(ManualMenu, ASubmenuFollowsItsEntry) {
    // Added to the real menu, which owns it, so nothing needs to be deleted here.
    QMenu* more = view->contextMenu()->addMenu(QStringLiteral("More"));
    more->addAction(QStringLiteral("Inner"));
    const QString section = manualMenuSection(*view->contextMenu());
    const qsizetype entry = section.indexOf(QStringLiteral("\\fBMore\\fR"));
    ASSERT_GE(entry, 0);
    // The search starts at the entry, so an indented list belonging to an earlier entry can't
    // match. Being greater than entry also rules out −1, the result when nothing is found.
    EXPECT_EQ(section.indexOf(QStringLiteral(".RS\n.IP \\(en 3\n\\fBInner\\fR\n.RE\n"), entry) > entry, true);
}

// Rows: the computer keys as the page lists them, and the calculator key's
// legend on the line after.
struct KeyboardRow {
    const char* computerKeys;
    const char* calculatorKey;
};

class ManualKeyboard : public ::testing::TestWithParam<KeyboardRow> {};

// Looks for the whole three-line item. Because the line break before the keys and the one after
// them are part of the match, a row for one key can't be satisfied by an item that lists further
// keys.
TEST_P(ManualKeyboard, NamesTheKeys) {
    const QString line = QStringLiteral(".TP\n%1\n%2\n")
                             .arg(QLatin1String(GetParam().computerKeys), QString::fromUtf8(GetParam().calculatorKey));
    EXPECT_TRUE(manualKeyboardSection().contains(line)) << manualKeyboardSection().toStdString();
}

// A hyphen is escaped to print as a minus, and \& in front of the dot keeps roff from reading a
// line that begins with a dot as a request.
INSTANTIATE_TEST_SUITE_P(ManualSections, ManualKeyboard,
                         ::testing::Values(KeyboardRow{"\\fBReturn\\fR, \\fBEnter\\fR", "ENTER"},
                                           KeyboardRow{"\\fBBackspace\\fR", "\\[u2190]"},
                                           KeyboardRow{"\\fBSpace\\fR", "R/S"}, KeyboardRow{"\\fBe\\fR", "EEX"},
                                           KeyboardRow{"\\fB\\-\\fR", "\\[u2212]"}, KeyboardRow{"\\fB\\&.\\fR", "\\&."},
                                           KeyboardRow{"\\fB7\\fR", "7"}));

TEST(ManualSections, KeyboardSaysLettersWorkInEitherCase) {
    EXPECT_TRUE(manualKeyboardSection().endsWith(QStringLiteral(".PP\nLetters work in either case.\n")));
}

TEST(ManualSections, FilesUnderTheHomeAreWrittenWithATilde) {
    // One path lies under the home and one outside it: only the first is shortened, the second
    // stays absolute. The quotes keep a path with a space, such as A B.conf, together as one
    // argument of the macro.
    const QString section =
        manualFilesSection({{QDir::homePath() + QStringLiteral("/.config/A B.conf"), QStringLiteral("Settings.")},
                            {QStringLiteral("/elsewhere/x"), QStringLiteral("Other.")}});
    EXPECT_EQ(section,
              QStringLiteral("[FILES]\n.TP\n.I \"~/.config/A B.conf\"\nSettings.\n.TP\n.I \"/elsewhere/x\"\nOther.\n"));
}

// The program, as the build runs it: the default folders under a home of its
// own, nothing written there but the page's parts.
TEST(ManualSections, TheProgramWritesThemWithoutTouchingTheHome) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath(QStringLiteral("sections.h2m"));
    QProcess vexor;
    // Starts from the inherited environment so that the program still finds what it needs to run,
    // then drops the XDG variables, which would take precedence over the folders under HOME, and
    // the platform choice of the test run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    vexor.setProcessEnvironment(environment);
    vexor.start(QStringLiteral(VEXOR_APP_PATH), {QStringLiteral("--manual-sections"), out});
    // False when the program couldn't be started or is still running after a minute; the exit code
    // means something only once it has finished.
    ASSERT_TRUE(vexor.waitForFinished(60000));
    EXPECT_EQ(vexor.exitCode(), 0) << vexor.readAllStandardError().toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Looks for each part anywhere in the text, so their order isn't checked. The leading line
    // break makes the later headings start a line of their own.
    for (const char* part :
         {"[MENU]\n", "\n[KEYBOARD]\n", "\n[FILES]\n", "\\fBQuit Vexor\\fR",
          ".I \"~/.local/share/Vexor/Vexor/calculator.json\"", ".I \"~/.config/Vexor/Vexor.conf\""}) {
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part;
    }
    // Hidden entries are included because the settings and data folders begin with a dot; if the
    // program had created either one, the list would hold more than the output file.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("sections.h2m")});
}

} // namespace
} // namespace vexor::test
