// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's User Guide entry: it opens the installed page, or says why not.
#include "FaceFixture.h"

#include "ui/menus/HelpMenu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace vexor::test {
namespace {

class HelpEntry : public FaceFixture {
protected:
    // The base set-up runs first because the menu is reached through view. Both outside effects
    // are then replaced by recorders, so a test can read what the entry tried to open and what it
    // told the user.
    void SetUp() override {
        FaceFixture::SetUp();
        help = HelpMenu::of(*view->contextMenu());
        // A fatal failure in SetUp keeps the test body from running, so the tests use help without
        // checking it again.
        ASSERT_NE(help, nullptr);
        // The lambda captures this, so opens is read at the moment of the call and a test may
        // change it after set-up.
        help->setOpener([this](const QUrl& url) {
            opened << url;
            return opens;
        });
        help->setReporter([this](const QString&, const QString& message) { reports << message; });
    }

    // Found through the view's menu and not owned here.
    HelpMenu* help = nullptr;
    QList<QUrl> opened;
    QStringList reports;
    bool opens = true;
};

TEST_F(HelpEntry, FollowsAboutWithTheHelpKey) {
    const QList<QAction*> actions = view->contextMenu()->actions();
    const auto about = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction* a) { return a->text() == QStringLiteral("About Vexor"); });
    ASSERT_NE(about, actions.end());
    // The entry after About is dereferenced next, which would be invalid if About were the last
    // one.
    ASSERT_NE(about + 1, actions.end());
    EXPECT_EQ(*(about + 1), help->guideAction());
    EXPECT_EQ(help->guideAction()->text(), QStringLiteral("User Guide"));
    EXPECT_EQ(help->guideAction()->shortcut(), QKeySequence(QKeySequence::HelpContents));
    EXPECT_TRUE(view->actions().contains(help->guideAction())); // the key works on the face
}

TEST_F(HelpEntry, OpensTheInstalledPage) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("index.html"));
    QFile file(page);
    // Opening for writing creates the file, and an empty one is enough for the entry to count the
    // guide as present.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    help->setGuidePath(page);
    help->guideAction()->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(HelpEntry, SaysWhereAMissingGuideWasLookedFor) {
    QTemporaryDir dir;
    // The folder "missing" is never created, so neither it nor the page exists.
    const QString page = dir.filePath(QStringLiteral("missing/index.html"));
    help->setGuidePath(page);
    help->guideAction()->trigger();
    // With no file the opener isn't even asked; the report alone answers the user.
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(page));
}

TEST_F(HelpEntry, SaysWhereThePageIsWhenNothingCanShowIt) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("index.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    help->setGuidePath(page);
    opens = false;
    help->guideAction()->trigger();
    // Here the opener was tried once and refused, and the report follows from that refusal.
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(page));
}

TEST(HelpMenuPath, IsTheDataFolderBesideTheProgram) {
    // Only the tail is compared, since the front depends on where the program runs.
    EXPECT_TRUE(HelpMenu::guidePath().endsWith(QStringLiteral("/share/vexor/guide/index.html")));
}

struct PageRow {
    const char* locale;
    const char* page; // the one chosen among index.html, index.de.html, index.pt_BR.html, index.zh_CN.html
};

class GuideInLanguage : public ::testing::TestWithParam<PageRow> {};

TEST_P(GuideInLanguage, IsThePageInTheUsersLanguageWhenThereIsOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // All four pages exist for every row, so the locale alone decides the result.
    for (const char* name : {"index.html", "index.de.html", "index.pt_BR.html", "index.zh_CN.html"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString page = HelpMenu::pageIn(folder.filePath(QStringLiteral("index.html")),
                                          QLocale(QString::fromLatin1(GetParam().locale)));
    EXPECT_EQ(page, folder.filePath(QString::fromLatin1(GetParam().page)));
}

// A territory without its own page falls back to the plain language, as de_AT does to
// index.de.html. pt_PT gets index.html because only the Brazilian page exists, and a Brazilian
// page isn't offered for another territory.
INSTANTIATE_TEST_SUITE_P(Pages, GuideInLanguage,
                         ::testing::Values(PageRow{"de_DE", "index.de.html"}, PageRow{"de_AT", "index.de.html"},
                                           PageRow{"pt_BR", "index.pt_BR.html"}, PageRow{"pt_PT", "index.html"},
                                           PageRow{"zh_CN", "index.zh_CN.html"}, PageRow{"fr_FR", "index.html"},
                                           PageRow{"en_US", "index.html"}, PageRow{"C", "index.html"}),
                         [](const auto& info) { return std::string(info.param.locale); });

} // namespace
} // namespace vexor::test
