// SPDX-License-Identifier: GPL-3.0-or-later
// The face from the keyboard alone: every key with "Type Every Key", the
// application's shortcuts kept apart from it, the menu opened by keys, the
// computer keys shown while Ctrl is held and the keys' tooltips.
#include "FaceFixture.h"

#include "ui/display/DisplayText.h"
#include "ui/face/FaceStyle.h"
#include "ui/face/KeyOverlay.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QToolTip>

namespace vexor::test {
namespace {

// Leaves the annunciators out of the comparison, so a lit one does not disturb it.
DisplayCells cellsOf(std::string_view text) { return displayFromText(text).cells; }

class FaceKeyboard : public FaceFixture {
protected:
    // Stores the choice first and then relaunches, so the new view starts with it as after a real
    // start. Menus and actions fetched from the view before this call are gone afterwards.
    void everyKey(bool on) {
        settings->setTypeEveryKey(on);
        relaunch();
        view->show();
    }
    // Only the newline needs a key code of its own; the other characters are sent as they are.
    void typeKeys(std::string_view typed) {
        for (const char c : typed) {
            if (c == '\n') QTest::keyClick(view.get(), Qt::Key_Return);
            else QTest::keyClick(view.get(), c);
        }
    }
};

struct EveryKeyCase {
    const char* name;
    const char* typed;
    const char* display;
};

class FaceEveryKey : public FaceKeyboard, public ::testing::WithParamInterface<EveryKeyCase> {};

TEST_P(FaceEveryKey, TypedFunctionsReachTheCalculator) {
    everyKey(true);
    typeKeys(GetParam().typed);
    // Moves the virtual clock on without waiting. Only the row with a program needs it; for the
    // others the display is already final.
    scheduler->advance(std::chrono::seconds(10)); // a program runs to its end
    EXPECT_EQ(model->lcd().cells, cellsOf(GetParam().display)) << GetParam().name;
}

// In rollDown 1, 2 and 3 fill the stack, and rolling it brings the 2 down into the display. In
// program the space is the R/S key, which g turns into P/R, and q is the square root key, which
// serves as label A after f l and after b. The final b calls the label with 21 in the display, and
// 21 * 2 is 42.
INSTANTIATE_TEST_SUITE_P(
    Face, FaceEveryKey,
    ::testing::Values(EveryKeyCase{"power", "2\n3^", " 8.0000"}, EveryKeyCase{"squareRoot", "9q", " 3.0000"},
                      EveryKeyCase{"reciprocal", "4v", " 0.2500"}, EveryKeyCase{"tenToTheX", "2p", " 100.0000"},
                      EveryKeyCase{"swap", "1\n2\\", " 1.0000"}, EveryKeyCase{"rollDown", "1\n2\n3d", " 2.0000"},
                      EveryKeyCase{"cosineOfZero", "0c", " 1.0000"}, EveryKeyCase{"sineOfZero", "0i", " 0.0000"},
                      EveryKeyCase{"tangentOfZero", "0t", " 0.0000"}, EveryKeyCase{"eToTheZero", "0x", " 1.0000"},
                      EveryKeyCase{"sigmaPlus", "3\n4a", " 1.0000"},
                      // A program keyed and run: g P/R, f LBL A, 2, *, g RTN,
                      // g P/R, then 21 GSB A.
                      EveryKeyCase{"program", "g flq2*gbg 21bq", " 42.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceKeyboard, WithTheShortMapTheAddedKeysDoNothing) {
    everyKey(false);
    // Each of these characters stands for a key in the other map. If just the q were read, the
    // display would show 3.0000 instead of the 9 still being entered.
    typeKeys("9qvpicdxa\\^");
    EXPECT_EQ(model->lcd().cells, cellsOf(" 9"));
}

TEST_F(FaceKeyboard, OTurnsTheCalculatorOffAndOn) {
    everyKey(true);
    // The 5 shows that the calculator is on and taking keys before the o switches it off.
    typeKeys("5o");
    EXPECT_FALSE(model->calculator().isOn);
    // The key has to be read while the calculator is off, otherwise it could not be switched on
    // from the keyboard.
    typeKeys("o");
    EXPECT_TRUE(model->calculator().isOn);
}

// The setting is in the menu, off at first, and kept for the next launch.
TEST_F(FaceKeyboard, TheSettingIsInTheMenuAndRemembered) {
    view->show();
    // Belongs to this view, which is why the test asks for the action again after the relaunch
    // instead of using this pointer.
    QAction* action = view->typeEveryKeyAction();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(view->contextMenu()->actions().contains(action));
    EXPECT_TRUE(action->isCheckable());
    EXPECT_FALSE(action->isChecked());
    EXPECT_EQ(view->keyMapChoice(), KeyMapChoice::shortMap);
    action->trigger();
    // The choice applies at once in the running view; the relaunch below checks only that it was
    // kept.
    EXPECT_EQ(view->keyMapChoice(), KeyMapChoice::everyKey);
    relaunch();
    EXPECT_TRUE(view->typeEveryKeyAction()->isChecked());
    EXPECT_EQ(view->keyMapChoice(), KeyMapChoice::everyKey);
}

// The shortcuts keep their letters with every key typed: none reaches the
// calculator as a key.
TEST_F(FaceKeyboard, ShortcutsAreNotCalculatorKeys) {
    everyKey(true);
    typeKeys("7");
    // Taken after the 7, whose own key-down and key-up have already been counted.
    const int before = stores;
    // Without Ctrl every one of these would be read as a calculator key here, T as tan and 0 as a
    // digit. The unchanged count and the 7 on the display show that Ctrl holds them all back.
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_P, Qt::Key_F, Qt::Key_Q, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_0,
                              Qt::Key_C, Qt::Key_I, Qt::Key_D}) {
        QTest::keyClick(view.get(), key, Qt::ControlModifier);
    }
    EXPECT_EQ(stores, before);
    EXPECT_EQ(model->lcd().cells, cellsOf(" 7"));
}

// The numeric keypad's decimal key gives the point even where it types a
// comma; a digit typed with Shift (as on AZERTY) is the digit.
class FaceEitherMap : public FaceKeyboard, public ::testing::WithParamInterface<bool> {};

// The comma gives the point only because of the keypad modifier; typed on the main keyboard,
// neither map reads it. With Shift on the 1 the three keys make 1.5.
TEST_P(FaceEitherMap, KeypadAndShiftedDigits) {
    everyKey(GetParam());
    QTest::keyClick(view.get(), Qt::Key_1, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_Comma, Qt::KeypadModifier);
    QTest::keyClick(view.get(), Qt::Key_5, Qt::KeypadModifier);
    EXPECT_EQ(model->lcd().cells, cellsOf(" 1.5"));
}

// Runs the test once with the short map and once with every key typed.
INSTANTIATE_TEST_SUITE_P(Face, FaceEitherMap, ::testing::Bool());

struct MenuKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class FaceMenuKeys : public FaceKeyboard, public ::testing::WithParamInterface<MenuKeyCase> {};

TEST_P(FaceMenuKeys, OpenTheMenuAtTheFace) {
    view->show();
    QTest::keyClick(view.get(), GetParam().key, GetParam().modifiers);
    QMenu* menu = view->contextMenu();
    // The menu may open a little after the key event, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    // One pixel is added on each side for rounding, since the corner of the menu may lie right on
    // the edge of the view.
    EXPECT_TRUE(view->frameGeometry().adjusted(-1, -1, 1, 1).contains(menu->pos()))
        << menu->pos().x() << "," << menu->pos().y();
    // It starts on its first entry that can be chosen (Undo and Redo are
    // disabled on a new calculator).
    ASSERT_NE(menu->activeAction(), nullptr);
    EXPECT_EQ(menu->activeAction()->text(), QStringLiteral("About Vexor"));
    menu->hide();
    EXPECT_EQ(stores, 0);
}

INSTANTIATE_TEST_SUITE_P(Face, FaceMenuKeys,
                         ::testing::Values(MenuKeyCase{"shiftF10", Qt::Key_F10, Qt::ShiftModifier},
                                           MenuKeyCase{"menuKey", Qt::Key_Menu, Qt::NoModifier}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceKeyboard, TheMenuKeysContextEventOpensTheMenuAtTheFace) {
    view->show();
    // The event carries the view's top left corner as its position. A menu that simply opened
    // there would fail, because for the keyboard the place has to come from the face.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), view->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(view.get(), &event);
    QMenu* menu = view->contextMenu();
    // Checked without waiting: the menu has to be open by the time sendEvent returns.
    ASSERT_TRUE(menu->isVisible());
    // The lower left corner of the display, scaled from face units to the size of the view and
    // then moved to screen coordinates.
    const QPoint expected = view->mapToGlobal(
        QPointF(face::kLCD.left() * view->width() / face::kWidth, face::kLCD.bottom() * view->height() / face::kHeight)
            .toPoint());
    // Two pixels, across and down together, are allowed for rounding.
    EXPECT_LE((menu->pos() - expected).manhattanLength(), 2);
    menu->hide();
}

// One fixed format for every picture, so they can be compared as a whole and pixel by pixel.
QImage grabbed(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// Holding Ctrl shows the computer keys on the caps, in gold on the panel's
// colour; its release, or any other key with it, hides them.
TEST_F(FaceKeyboard, HoldingCtrlShowsTheComputerKeys) {
    for (const bool on : {false, true}) {
        everyKey(on);
        const KeyMapChoice map = on ? KeyMapChoice::everyKey : KeyMapChoice::shortMap;
        // Taken before Ctrl goes down; it is the reference for what the overlay changes and for
        // its complete removal.
        const QImage plain = grabbed(*view);
        QTest::keyPress(view.get(), Qt::Key_Control, Qt::ControlModifier);
        ASSERT_TRUE(view->showsKeyOverlay());
        const QImage shown = grabbed(*view);
        QTest::keyRelease(view.get(), Qt::Key_Control, Qt::NoModifier);
        EXPECT_FALSE(view->showsKeyOverlay());
        // Compares the entire view, so any trace of a tag left behind after the release fails.
        EXPECT_EQ(grabbed(*view), plain);

        // Factors from face units to view pixels, needed because the key rectangles come in face
        // units and the pictures in pixels.
        const double sx = view->width() / face::kWidth;
        const double sy = view->height() / face::kHeight;
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            const Key key = static_cast<Key>(i);
            // Empty for a key that has no computer key in this map, as the square root has none in
            // the short map.
            const std::optional<QString> caption = face::overlayCaption(key, map);
            const QRectF cap = face::keyHitRect(key);
            const QRect capPixels = QRectF(cap.left() * sx, cap.top() * sy, cap.width() * sx, cap.height() * sy)
                                        .toAlignedRect()
                                        .intersected(view->rect());
            // Works both ways: a cap with a caption must look different, and a cap without one
            // must not change in a single pixel, not even through a neighbour's tag.
            EXPECT_EQ(shown.copy(capPixels) != plain.copy(capPixels), caption.has_value()) << i;
            if (!caption) continue;
            // Its edge and letters are gold, its ground the dark panel, not
            // the grey of the cap.
            const QRectF tag = face::overlayTagRect(key);
            const QRect tagPixels =
                QRectF(tag.left() * sx, tag.top() * sy, tag.width() * sx, tag.height() * sy).toAlignedRect();
            // Counts pixels in a range around gold, red above 170, green from 111 to 189 and blue
            // below 100, because smoothed edges and letters don't have one exact colour. More than
            // 20 are required, so a few blended pixels are not enough.
            int gold = 0;
            for (int y = tagPixels.top(); y <= tagPixels.bottom(); ++y) {
                for (int x = tagPixels.left(); x <= tagPixels.right(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    if (c.red() > 170 && c.green() > 110 && c.green() < 190 && c.blue() < 100) ++gold;
                }
            }
            EXPECT_GT(gold, 20) << i;
            // Four pixels in from the left at half height, past the gold edge. A red value below
            // 45 tells the dark ground from the lighter grey of the cap.
            const QColor ground = shown.pixelColor(tagPixels.left() + 4, tagPixels.center().y());
            EXPECT_LT(ground.red(), 45) << i;
        }
    }
}

TEST_F(FaceKeyboard, ControlWithAnotherKeyHidesTheComputerKeys) {
    view->show();
    QTest::keyPress(view.get(), Qt::Key_Control, Qt::ControlModifier);
    ASSERT_TRUE(view->showsKeyOverlay());
    // Ctrl is still held here, so it is the second key and not a release that hides the overlay.
    QTest::keyClick(view.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(view->showsKeyOverlay());
    QTest::keyPress(view.get(), Qt::Key_Control, Qt::ControlModifier);
    // When the window loses the focus, the release of Ctrl goes elsewhere and the view never sees
    // it. The overlay therefore has to go with the focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(view.get(), &focusOut);
    EXPECT_FALSE(view->showsKeyOverlay());
}

// Sends the tooltip event directly, so no test waits for the mouse to rest. Gives an empty string
// when no tooltip is shown.
QString toolTipAt(QWidget& view, QPoint where) {
    QHelpEvent help(QEvent::ToolTip, where, view.mapToGlobal(where));
    QApplication::sendEvent(&view, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(FaceKeyboard, ATooltipNamesTheKeyItsFunctionsAndItsComputerKey) {
    everyKey(false);
    // In the short map this key has no computer key, so the last line points to the setting
    // instead of naming one. With every key typed the same place below says "^".
    EXPECT_EQ(toolTipAt(*view, keyCentre(Key::yx)),
              QStringLiteral("y to the x\ngold f: label D\nblue g: percent\n"
                             "keyboard: none (Type Every Key in the menu gives it one)"));
    EXPECT_EQ(toolTipAt(*view, keyCentre(Key::enter)),
              QStringLiteral("enter\ngold f: random number\nblue g: last x\nkeyboard: Return or keypad Enter"));
    everyKey(true);
    EXPECT_EQ(toolTipAt(*view, keyCentre(Key::yx)),
              QStringLiteral("y to the x\ngold f: label D\nblue g: percent\nkeyboard: ^"));
    // ON has no shifted functions, so the gold and blue lines are left out altogether and not
    // shown empty.
    EXPECT_EQ(toolTipAt(*view, keyCentre(Key::on)), QStringLiteral("on\nkeyboard: O"));
    // The tooltip belongs to the whole application and not to this view, so it is hidden here
    // before it can reach into another test.
    QToolTip::hideText();
}

} // namespace
} // namespace vexor::test
