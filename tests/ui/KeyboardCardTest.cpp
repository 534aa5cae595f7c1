// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard card: its lines from the key map, the README's copy of them,
// the card's window and its menu entry on the face.
#include "FaceFixture.h"

#include "ui/menus/KeyboardCard.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

namespace vexor::test {
namespace {

struct CardLineCase {
    Key key;
    const char* name;
    const char* shortMap;
    const char* everyKey;
};

class KeyboardCardLines : public ::testing::TestWithParam<CardLineCase> {};

TEST_P(KeyboardCardLines, NameTheKeysOfBothMaps) {
    const std::vector<KeyboardCardLine> lines = keyboardCardLines();
    ASSERT_EQ(lines.size(), kKeyCount);
    const KeyboardCardLine& line = lines[static_cast<std::size_t>(GetParam().key)];
    EXPECT_EQ(line.key, GetParam().key);
    EXPECT_EQ(line.name, GetParam().name);
    EXPECT_EQ(line.shortMap, GetParam().shortMap);
    EXPECT_EQ(line.everyKey, GetParam().everyKey);
}

INSTANTIATE_TEST_SUITE_P(
    Card, KeyboardCardLines,
    ::testing::Values(CardLineCase{Key::sqrt, "square root", "", "Q"}, CardLineCase{Key::yx, "y to the x", "", "^"},
                      CardLineCase{Key::swap, "x exchange y", "", "\\"},
                      CardLineCase{Key::enter, "enter", "Return or keypad Enter", "Return or keypad Enter"},
                      CardLineCase{Key::dot, "decimal point", ". or keypad decimal key", ". or keypad decimal key"},
                      CardLineCase{Key::chs, "change sign", "N", "N"}, CardLineCase{Key::on, "on", "", "O"}));

// The README lists the map between two markers; it must be what the table
// gives, so the two cannot drift apart.
TEST(KeyboardCard, TheReadmeListsTheMap) {
    QFile readme(QStringLiteral(VEXOR_README_PATH));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const std::string text = readme.readAll().toStdString();
    const std::string begin = "<!-- keyboard map: begin -->\n";
    const std::string end = "<!-- keyboard map: end -->";
    const std::size_t from = text.find(begin);
    const std::size_t to = text.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string listed = text.substr(from + begin.size(), to - from - begin.size());
    EXPECT_EQ(listed, keyboardCardMarkdown()) << "put this between the README's markers:\n" << keyboardCardMarkdown();
}

using KeyboardHelp = FaceFixture;

TEST_F(KeyboardHelp, TheMenuEntryOpensTheCard) {
    view->show();
    QAction* keyboard = nullptr;
    for (QAction* action : view->contextMenu()->actions()) {
        if (action->text() == QStringLiteral("Keyboard…")) keyboard = action;
    }
    ASSERT_NE(keyboard, nullptr);
    keyboard->trigger();
    KeyboardCard* card = view->window()->findChild<KeyboardCard*>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    auto* table = card->findChild<QTableWidget*>(QStringLiteral("keyboardTable"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), static_cast<int>(kKeyCount));
    const int yx = static_cast<int>(Key::yx);
    EXPECT_EQ(table->item(yx, 0)->text(), QStringLiteral("y to the x"));
    EXPECT_EQ(table->item(yx, 1)->text(), QStringLiteral("—"));
    EXPECT_EQ(table->item(yx, 2)->text(), QStringLiteral("^"));
    // A second choice of the entry shows the same card, not another one.
    keyboard->trigger();
    EXPECT_EQ(view->window()->findChildren<KeyboardCard*>().size(), 1);
    card->close();
}

} // namespace
} // namespace vexor::test
