// The face as assistive technology sees it, in-process through QAccessible:
// the display as text with its change events, each key a button named in
// words whose press action is a whole stroke through the model's tap.
#include "FaceFixture.h"

#include "ui/display/DisplayText.h"
#include "ui/accessibility/FaceAccessibility.h"

#include <QAccessible>
#include <QTest>

#include <algorithm>

namespace vexor::test {
namespace {

std::vector<std::pair<QAccessible::Event, QString>> recorded;

void record(QAccessibleEvent* event) {
    QString value;
    if (event->type() == QAccessible::ValueChanged) {
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    } else if (event->accessibleInterface() != nullptr) {
        value = event->accessibleInterface()->text(QAccessible::Name);
    }
    recorded.emplace_back(event->type(), value);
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
    ASSERT_EQ(face->childCount(), 40);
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
    EXPECT_NE(named(QStringLiteral("enter")), nullptr);
    EXPECT_NE(named(QStringLiteral("gold shift")), nullptr);
    EXPECT_TRUE(named(QStringLiteral("gold shift"))->text(QAccessible::Description).isEmpty());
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

TEST_F(Accessibility, DisplayChangesAreAnnounced) {
    QAccessible::setActive(true);
    recorded.clear();
    setAnnouncementSink(record);
    type(QStringLiteral("7"));
    press(QStringLiteral("enter"));
    setAnnouncementSink(nullptr);
    QAccessible::setActive(false);

    std::vector<QString> values;
    for (const auto& [type, value] : recorded) {
        if (type == QAccessible::ValueChanged) values.push_back(value);
    }
    // One announcement per change of what is read: the 7 on key-down (its
    // release changes nothing), then ENTER's 7.0000.
    EXPECT_EQ(values, (std::vector<QString>{QStringLiteral("7"), QStringLiteral("7.0000")}));
    const auto names = std::count_if(recorded.begin(), recorded.end(),
                                     [](const auto& e) { return e.first == QAccessible::NameChanged; });
    EXPECT_EQ(names, 2);
}

} // namespace
} // namespace vexor::test
