// The face as assistive technology sees it, in-process through QAccessible:
// the display as text with its change events, the face carrying the display,
// each key a button named in words whose press action is a whole stroke
// through the model's tap, the button that turns the calculator over, the
// spoken messages, the menu and the window.
#include "FaceFixture.h"

#include "ui/accessibility/FaceAccessibility.h"
#include "ui/display/DisplayText.h"
#include "ui/window/MainWindow.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTest>

#include <algorithm>

namespace vexor::test {
namespace {

struct Recorded {
    QAccessible::Event type;
    QAccessible::Role role; // of the object the event is about
    QString text;           // its description for a description change, else its name
};
std::vector<Recorded> recorded;

void record(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    if (object == nullptr) {
        recorded.push_back({event->type(), QAccessible::NoRole, QString()});
        return;
    }
    const QAccessible::Text text =
        event->type() == QAccessible::DescriptionChanged ? QAccessible::Description : QAccessible::Name;
    recorded.push_back({event->type(), object->role(), object->text(text)});
}

// The texts of the recorded events of one type about objects of one role.
std::vector<QString> recordedTexts(QAccessible::Event type, QAccessible::Role role) {
    std::vector<QString> texts;
    for (const Recorded& r : recorded) {
        if (r.type == type && r.role == role) texts.push_back(r.text);
    }
    return texts;
}

class Accessibility : public FaceFixture {
protected:
    void SetUp() override {
        FaceFixture::SetUp();
        view->show();
        face = QAccessible::queryAccessibleInterface(view.get());
        ASSERT_NE(face, nullptr);
    }

    // The child named `name`.
    QAccessibleInterface* named(const QString& name) const {
        for (int i = 0; i < face->childCount(); ++i) {
            if (face->child(i)->text(QAccessible::Name) == name) return face->child(i);
        }
        return nullptr;
    }
    void press(const QString& name) {
        QAccessibleInterface* key = named(name);
        ASSERT_NE(key, nullptr) << name.toStdString();
        ASSERT_NE(key->actionInterface(), nullptr);
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QString display() const { return face->child(0)->text(QAccessible::Name); }

    QAccessibleInterface* face = nullptr;
};

TEST_F(Accessibility, TheFaceHasTheDisplayAndEveryKey) {
    ASSERT_EQ(face->childCount(), 42);
    QAccessibleInterface* lcd = face->child(0);
    EXPECT_EQ(lcd->role(), QAccessible::StaticText);
    EXPECT_EQ(lcd->text(QAccessible::Name), QStringLiteral("0.0000"));
    EXPECT_EQ(lcd->parent(), face);
    EXPECT_EQ(face->indexOfChild(lcd), 0);
    for (int i = 1; i < 40; ++i) {
        QAccessibleInterface* key = face->child(i);
        EXPECT_EQ(key->role(), QAccessible::Button);
        EXPECT_EQ(face->indexOfChild(key), i);
        EXPECT_FALSE(key->text(QAccessible::Name).isEmpty());
        EXPECT_TRUE(key->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Each key's place on the screen is its cap, found again by position.
        const QRect r = key->rect();
        EXPECT_EQ(face->childAt(r.center().x(), r.center().y()), key) << i;
    }
    QAccessibleInterface* root = named(QStringLiteral("square root"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(QAccessible::Description), QStringLiteral("gold: label A; blue: x squared"));
    // A key with a computer key names it, in the map in use.
    EXPECT_EQ(named(QStringLiteral("enter"))->text(QAccessible::Description),
              QStringLiteral("gold: random number; blue: last x; keyboard: Return or keypad Enter"));
    view->typeEveryKeyAction()->trigger();
    EXPECT_EQ(root->text(QAccessible::Description), QStringLiteral("gold: label A; blue: x squared; keyboard: Q"));
    EXPECT_EQ(named(QStringLiteral("on"))->text(QAccessible::Description), QStringLiteral("keyboard: O"));
    EXPECT_NE(named(QStringLiteral("enter")), nullptr);
    EXPECT_NE(named(QStringLiteral("gold shift")), nullptr);
    EXPECT_EQ(named(QStringLiteral("gold shift"))->text(QAccessible::Description), QStringLiteral("keyboard: F"));
}

TEST_F(Accessibility, PressingKeysByNameComputes) {
    for (const char* name : {"two", "enter", "three", "y to the x"}) press(QString::fromLatin1(name));
    EXPECT_EQ(display(), QStringLiteral("8.0000"));
    // Each press is a whole stroke: a key-down and a key-up, both saved.
    EXPECT_EQ(stores, 8);
    press(QStringLiteral("blue shift"));
    EXPECT_EQ(display(), QStringLiteral("8.0000, g"));
    press(QStringLiteral("square root")); // g: x squared
    EXPECT_EQ(display(), QStringLiteral("64.0000"));
}

// A key that shows something while held keeps it for the tap's 1.2 s.
TEST_F(Accessibility, APressHoldsATemporaryDisplayForTheTapRelease) {
    press(QStringLiteral("blue shift"));
    press(QStringLiteral("run stop")); // g R/S: program mode
    press(QStringLiteral("gold shift"));
    press(QStringLiteral("single step")); // f SST: LBL, waits for its label
    press(QStringLiteral("e to the x"));  // LBL B stored as line 001
    press(QStringLiteral("blue shift"));
    press(QStringLiteral("run stop"));    // back to run mode
    press(QStringLiteral("single step")); // shows line 001 until the release
    ASSERT_TRUE(model->calculator().transient.has_value());
    const LCD held = model->lcd();
    scheduler->advance(CalculatorModel::kTapRelease - std::chrono::milliseconds(1));
    EXPECT_EQ(model->lcd(), held);
    EXPECT_TRUE(model->calculator().transient.has_value());
    scheduler->advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(model->calculator().transient.has_value());
}

TEST_F(Accessibility, KeysCannotBePressedWhileTheBackShows) {
    view->turnOver();
    EXPECT_TRUE(face->child(1)->state().invisible);
    press(QStringLiteral("seven"));
    EXPECT_EQ(stores, 0);
    EXPECT_EQ(display(), QStringLiteral("0.0000"));
}

class Listening : public Accessibility {
protected:
    void SetUp() override {
        Accessibility::SetUp();
        QAccessible::setActive(true);
        recorded.clear();
        setAnnouncementSink(record);
    }
    void TearDown() override {
        setAnnouncementSink(nullptr);
        QAccessible::setActive(false);
        Accessibility::TearDown();
    }
    QString message() const { return face->child(41)->text(QAccessible::Name); }
};

// What a key computes is spoken without being asked: the focused face's
// description changes to it. The digits being keyed are not (the screen
// reader echoes them as they are typed), and nothing is sent as a value
// change, which the toolkit's bridge can only carry for numbers.
TEST_F(Listening, ResultsAreAnnouncedAndTypedDigitsAreNot) {
    type(QStringLiteral("2"));
    press(QStringLiteral("enter"));
    type(QStringLiteral("3+"));
    EXPECT_EQ(recordedTexts(QAccessible::DescriptionChanged, QAccessible::Grouping),
              (std::vector<QString>{QStringLiteral("2.0000"), QStringLiteral("5.0000")}));
    // The display child is renamed at every change of what it reads.
    EXPECT_EQ(recordedTexts(QAccessible::NameChanged, QAccessible::StaticText),
              (std::vector<QString>{QStringLiteral("2"), QStringLiteral("2.0000"), QStringLiteral("3"),
                                    QStringLiteral("5.0000")}));
    EXPECT_TRUE(std::none_of(recorded.begin(), recorded.end(),
                             [](const Recorded& r) { return r.type == QAccessible::ValueChanged; }));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("5.0000"));
    // Each is shown as the face's message, which readers speak at once.
    EXPECT_EQ(recordedTexts(QAccessible::ObjectShow, QAccessible::Notification),
              (std::vector<QString>{QStringLiteral("2.0000"), QStringLiteral("5.0000")}));
}

// An error is a message too.
TEST_F(Listening, AnErrorIsShownAsAMessage) {
    type(QStringLiteral("1\n0/"));
    EXPECT_EQ(recordedTexts(QAccessible::ObjectShow, QAccessible::Notification),
              (std::vector<QString>{QStringLiteral("1.0000"), QStringLiteral("Error 0")}));
    EXPECT_EQ(face->child(41)->role(), QAccessible::Notification);
    EXPECT_FALSE(face->child(41)->state().invisible);
}

TEST_F(Listening, TheDisplayReadsOffWhenOff) {
    press(QStringLiteral("on"));
    EXPECT_EQ(display(), QStringLiteral("off"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("off"));
    EXPECT_EQ(recordedTexts(QAccessible::DescriptionChanged, QAccessible::Grouping),
              std::vector<QString>{QStringLiteral("off")});
    press(QStringLiteral("on"));
    EXPECT_EQ(display(), QStringLiteral("0.0000"));
}

// The badge and the back are one button: on the front it is the badge, on
// the back the whole case, and either way it turns the calculator over.
TEST_F(Listening, TurnOverAndBackByTheButton) {
    QAccessibleInterface* turn = face->child(40);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->role(), QAccessible::Button);
    EXPECT_EQ(turn->text(QAccessible::Name), QStringLiteral("Turn over"));
    const QRect badge = turn->rect();
    EXPECT_EQ(face->childAt(badge.center().x(), badge.center().y()), turn);
    turn->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(view->showingBack());
    EXPECT_FALSE(turn->state().invisible);
    EXPECT_TRUE(turn->rect().contains(view->mapToGlobal(view->rect().center())));
    EXPECT_EQ(message(), QStringLiteral("the back of the calculator; Turn over returns to the keys"));
    turn->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(view->showingBack());
    EXPECT_EQ(message(), QStringLiteral("the front of the calculator: the display reads 0.0000"));
    EXPECT_EQ(recordedTexts(QAccessible::ObjectShow, QAccessible::Notification).size(), 2u);
}

struct SpokenCase {
    const char* name;
    const char* typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* message;
};

class SpokenActions : public Listening, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenActions, SayWhatTheyDid) {
    view->activateWindow(); // for the window's shortcuts (Copy)
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    type(QString::fromLatin1(GetParam().typed));
    QTest::keyClick(view.get(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(message(), QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(recordedTexts(QAccessible::ObjectShow, QAccessible::Notification).empty());
}

INSTANTIATE_TEST_SUITE_P(Face, SpokenActions,
                         ::testing::Values(SpokenCase{"undo", "9", Qt::Key_Z, Qt::ControlModifier, "undid 9"},
                                           SpokenCase{"nothingToUndo", "", Qt::Key_Z, Qt::ControlModifier,
                                                      "nothing to undo"},
                                           SpokenCase{"copy", "8\n", Qt::Key_C, Qt::ControlModifier, "copied 8.0000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Listening, RedoByKeyAndUndoFromTheMenuSayWhatTheyDid) {
    type(QStringLiteral("4"));
    QTest::keyClick(view.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(message(), QStringLiteral("redid 4"));
    QAction* undo = view->contextMenu()->actions().value(0);
    ASSERT_NE(undo, nullptr);
    view->contextMenu()->aboutToShow(); // the entries name the keystroke when the menu opens
    undo->trigger();
    EXPECT_EQ(message(), QStringLiteral("undid 4"));
}

// The open menu is a named popup whose parent, the application, lists it
// while it is open; its submenus stay children of the menu alone.
TEST_F(Accessibility, TheMenuIsANamedPopupListedByItsParent) {
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    const int windows = application->childCount();
    view->openMenuAtFace();
    QMenu* menu = view->contextMenu();
    ASSERT_TRUE(menu->isVisible());
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
    EXPECT_EQ(popup->text(QAccessible::Name), QStringLiteral("Vexor menu"));
    ASSERT_EQ(popup->parent(), application);
    const int index = application->indexOfChild(popup);
    ASSERT_GE(index, 0);
    EXPECT_EQ(application->child(index), popup);
    EXPECT_EQ(application->childCount(), windows + 1);
    // Its first item is its first child, with its shortcut.
    QAccessibleInterface* first = popup->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->role(), QAccessible::MenuItem);
    menu->hide();
    EXPECT_EQ(application->childCount(), windows);
    EXPECT_EQ(application->role(), QAccessible::Application);
}

TEST(AccessibleWindow, IsAFrameNamedVexor) {
    installFaceAccessibility();
    MainWindow window;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Vexor"));
}

} // namespace
} // namespace vexor::test
