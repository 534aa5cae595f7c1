// The face driven with real mouse clicks and key events: what reaches the
// calculator and what the display then shows.
#include "FaceFixture.h"

#include "ui/display/DisplayText.h"
#include "ui/face/FaceStyle.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTest>
#include <QToolTip>

namespace vexor::test {
namespace {

// Compares cells only, so an annunciator that is lit does not make a test fail.
DisplayCells cellsOf(std::string_view text) { return displayFromText(text).cells; }

using FaceInput = FaceFixture;

struct ClickCase {
    const char* name;
    std::vector<Key> keys;
    const char* display;
};

// Takes WithParamInterface and not TestWithParam, because FaceFixture already derives from
// testing::Test and a second such base would be ambiguous.
class FaceMouse : public FaceFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FaceMouse, ClickedKeysReachTheCalculator) {
    view->show();
    for (const Key key : GetParam().keys) clickKey(key);
    EXPECT_EQ(model->lcd().cells, cellsOf(GetParam().display)) << GetParam().name;
    // Every click is one key-down and one key-up, each saved.
    EXPECT_EQ(stores, 2 * static_cast<int>(GetParam().keys.size()));
}

// In fixTwo the 7 and 2 after the f shift choose two decimals, so 5.0000 turns into 5.00 instead
// of 72 being entered. In squareWithG the g shift makes the square root key square its number: 9
// gives 81.
INSTANTIATE_TEST_SUITE_P(
    Face, FaceMouse,
    ::testing::Values(ClickCase{"addition", {Key::d2, Key::enter, Key::d3, Key::add}, " 5.0000"},
                      ClickCase{
                          "fixTwo", {Key::d2, Key::enter, Key::d3, Key::add, Key::shiftF, Key::d7, Key::d2}, " 5.00"},
                      ClickCase{"squareWithG", {Key::d9, Key::shiftG, Key::sqrt}, " 81.0000"},
                      ClickCase{"negativeEntry", {Key::d4, Key::chs}, "-4"},
                      ClickCase{"divideByZeroError", {Key::d1, Key::enter, Key::d0, Key::divide}, "  Error  0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TypeCase {
    const char* name;
    const char* typed;
    const char* display;
};

class FaceTyping : public FaceFixture, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(FaceTyping, TypedKeysReachTheCalculator) {
    view->show();
    // Return and Backspace are sent by key code, everything else as the character itself.
    for (const char c : std::string_view(GetParam().typed)) {
        if (c == '\n') QTest::keyClick(view.get(), Qt::Key_Return);
        else if (c == '\b') QTest::keyClick(view.get(), Qt::Key_Backspace);
        else QTest::keyClick(view.get(), c);
    }
    EXPECT_EQ(model->lcd().cells, cellsOf(GetParam().display)) << GetParam().name;
}

// These rows run with the short map. In storeRecall 8 goes to register 1, 0 is entered, and r1
// brings the 8 back, so the sum is 0 + 8. In ignoredLetters x, q and z are read by no key of this
// map, and the entry stays 5.
INSTANTIATE_TEST_SUITE_P(
    Face, FaceTyping,
    ::testing::Values(TypeCase{"addition", "2\n3+", " 5.0000"}, TypeCase{"product", "6\n7*", " 42.0000"},
                      TypeCase{"quotient", "1\n4/", " 0.2500"}, TypeCase{"difference", "2\n5-", "-3.0000"},
                      TypeCase{"fShiftedFix", "2\n3+f72", " 5.00"}, TypeCase{"capitalFShift", "2\n3+F72", " 5.00"},
                      TypeCase{"chsLower", "7n", "-7"}, TypeCase{"chsUpper", "7N", "-7"},
                      TypeCase{"eexLower", "2e3", " 2       03"}, TypeCase{"eexUpper", "2E3", " 2       03"},
                      TypeCase{"point", "1.5", " 1.5"}, TypeCase{"backspace", "123\b", " 12"},
                      TypeCase{"storeRecall", "8s1\n0r1+", " 8.0000"}, TypeCase{"ignoredLetters", "5xqz", " 5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceInput, AMouseKeyDraggedOffReleasesOnce) {
    view->show();
    const QPoint on = keyCentre(Key::d7);
    QTest::mousePress(view.get(), Qt::LeftButton, Qt::NoModifier, on);
    EXPECT_EQ(view->pressedKey(), Key::d7);
    // The state for key-down is handed over at the press and does not wait for the release.
    EXPECT_EQ(stores, 1);
    // Leaving the key and letting go of the button could each release it. Together they may hand
    // over just one more state, which brings the count to two.
    QTest::mouseMove(view.get(), QPoint(5, 5));
    QTest::mouseRelease(view.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(view->pressedKey(), std::nullopt);
    EXPECT_EQ(stores, 2);
    EXPECT_EQ(model->lcd().cells, cellsOf(" 7"));
}

// The events are built by hand because the last argument, the auto-repeat flag, has to be set. If
// the repeats counted, the display would show 3333 and more than two states would be stored.
TEST_F(FaceInput, AnAutoRepeatedKeyPressesOnce) {
    view->show();
    QKeyEvent first(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), false);
    QApplication::sendEvent(view.get(), &first);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), true);
        QApplication::sendEvent(view.get(), &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"), false);
    QApplication::sendEvent(view.get(), &release);
    EXPECT_EQ(model->lcd().cells, cellsOf(" 3"));
    EXPECT_EQ(stores, 2);
}

TEST_F(FaceInput, ControlWAndControlQQuitAndOtherControlKeysAreLeftAlone) {
    view->show();
    // Plain 2 is a calculator key, so this shows that Ctrl keeps it from the model without causing
    // an action of the shell.
    QTest::keyClick(view.get(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(stores, 0);
    EXPECT_TRUE(shellCalls.empty());
    QTest::keyClick(view.get(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(shellCalls, std::vector<std::string>{"quit"});
    QTest::keyClick(view.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(shellCalls, (std::vector<std::string>{"quit", "quit"})) << "Ctrl+Q quits like Ctrl+W";
    // Ctrl with Alt is not the shortcut, and the count stays at two. On Windows AltGr arrives as
    // this pair, so typing with it must not quit.
    QTest::keyClick(view.get(), Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(shellCalls.size(), 2U);
}

TEST_F(FaceInput, TheBadgeTurnsTheCalculatorOverAndTheBackTurnsItBack) {
    view->show();
    const QPoint badge = face::kBadge.center().toPoint();
    // The click uses face coordinates as view coordinates, as keyCentre does too.
    QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, badge);
    EXPECT_TRUE(view->showingBack());
    ASSERT_EQ(shellCalls.size(), 1u);
    // rfind with position 0 tests for a prefix. It is needed because std::to_string writes 0.65 as
    // 0.650000.
    EXPECT_EQ(shellCalls[0].rfind("shadow 0.65", 0), 0u);
    // The turn takes real time, not the model's virtual time, so the test lets the event loop run
    // until the angle arrives.
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->angle() == 180; }));

    // With the back showing, keys do nothing, typed or clicked.
    type(QStringLiteral("42"));
    clickKey(Key::d9); // this click lands on the back: it turns the calculator back
    // Covers both attempts: neither the typed 42 nor the click where the 9 lies in front has
    // reached the model.
    EXPECT_EQ(stores, 0);
    EXPECT_FALSE(view->showingBack());
    // Waits for the front to be fully back before typing again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->angle() == 0; }));
    EXPECT_EQ(model->lcd().cells, cellsOf(" 0.0000"));

    type(QStringLiteral("42"));
    EXPECT_EQ(model->lcd().cells, cellsOf(" 42"));
}

// Holding "." on the computer keyboard while ON switches the calculator on
// exchanges the point and the digit-group marks; the release of that "."
// then belongs to the combination: no click, no key event for the model.
TEST_F(FaceInput, AKeyTakenByOnSendsNothingOnRelease) {
    view->show();
    // With the click sound off, the check below that no click is queued would prove nothing.
    settings->setKeyClick(true);
    clickKey(Key::on); // off
    QTest::keyPress(view.get(), '.');
    clickKey(Key::on); // on again, with "." held
    // Stops here if ON did not take the key, since the release that follows would then be an
    // ordinary one.
    ASSERT_EQ(model->keyTakenByOn(), Key::dot);
    // Both counts are taken after the two ON clicks, so any difference later comes from the
    // release alone.
    const int storesBefore = stores;
    const int clicksBefore = sound->queuedClicks();
    QTest::keyRelease(view.get(), '.');
    EXPECT_EQ(stores, storesBefore);
    EXPECT_EQ(sound->queuedClicks(), clicksBefore);
    EXPECT_EQ(model->keyTakenByOn(), std::nullopt);
    // The exchange of the marks outlasts the release: 0.0000 now reads 0,0000.
    EXPECT_EQ(model->lcd().cells, cellsOf(" 0,0000"));
}

// A change of the display redraws only its window; drawn alone, the band
// around it looks exactly as in a full drawing of the face.
TEST_F(FaceInput, TheBandDrawnAloneMatchesTheWholeFace) {
    view->show();
    // Gives the display something other than the 0.0000 of a new calculator, so a band drawn from
    // an old state would differ.
    type(QStringLiteral("1.25\n"));
    const QImage whole = view->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage band(view->size(), QImage::Format_ARGB32_Premultiplied);
    band.fill(Qt::transparent);
    // toAlignedRect rounds outward to whole pixels, which could reach past the view; the
    // intersection keeps the region inside it.
    const QRect bandRect = face::kBand.toAlignedRect().intersected(view->rect());
    // The target offset equals the region's own corner, so every pixel lands at the same
    // coordinates as in the whole picture and the two can be compared directly.
    view->render(&band, bandRect.topLeft(), QRegion(bandRect));
    // Leaves out the outermost pixels, which the outward rounding may have covered only in part.
    const QRect inner = bandRect.adjusted(1, 1, -1, -1);
    int differing = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (whole.pixel(x, y) != band.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << whole.size().width() << "x" << whole.size().height() << " dpr "
                            << whole.devicePixelRatio();
    // And it is the display of the model, not the one of the new calculator.
    view->render(&band, bandRect.topLeft(), QRegion(bandRect));
    type(QStringLiteral("3"));
    // A new image, not the old one drawn over, so that band still holds the picture from before
    // the 3 was typed.
    QImage after(view->size(), QImage::Format_ARGB32_Premultiplied);
    after.fill(Qt::transparent);
    view->render(&after, bandRect.topLeft(), QRegion(bandRect));
    // The counterpart of the comparison above: a drawing that ignored the model would pass that
    // one but fail here.
    EXPECT_NE(after.copy(inner), band.copy(inner));
}

TEST_F(FaceInput, ThePressesOutsideKeysSendNothing) {
    view->show();
    // Points on the face that belong to no key and not to the badge, which is why the view must
    // not turn over either.
    const std::vector<QPoint> points{{3, 3}, {400, 10}, {30, 300}, {120, 540}};
    for (const QPoint& p : points) QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(stores, 0);
    EXPECT_FALSE(view->showingBack());
}

} // namespace
} // namespace vexor::test
