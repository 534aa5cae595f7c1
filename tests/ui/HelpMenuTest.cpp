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
    void SetUp() override {
        FaceFixture::SetUp();
        help = HelpMenu::of(*view->contextMenu());
        ASSERT_NE(help, nullptr);
        help->setOpener([this](const QUrl& url) {
            opened << url;
            return opens;
        });
        help->setReporter([this](const QString&, const QString& message) { reports << message; });
    }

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
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    help->setGuidePath(page);
    help->guideAction()->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(page)});
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(HelpEntry, SaysWhereAMissingGuideWasLookedFor) {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("missing/index.html"));
    help->setGuidePath(page);
    help->guideAction()->trigger();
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
    EXPECT_EQ(opened.size(), 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.front().contains(page));
}

TEST(HelpMenuPath, IsTheDataFolderBesideTheProgram) {
    EXPECT_TRUE(HelpMenu::guidePath().endsWith(QStringLiteral("/share/vexor/guide/index.html")));
}

} // namespace
} // namespace vexor::test
