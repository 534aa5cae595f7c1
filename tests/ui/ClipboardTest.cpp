// Copy and Paste on the face with real key events: Ctrl+C puts X on the
// system clipboard as other programs read it, Ctrl+V enters the clipboard's
// number as if keyed (in complex mode both parts, so that whatever Copy
// writes Paste reads back), and text the calculator cannot take beeps,
// changes nothing and shows a note saying why.
#include "FaceFixture.h"

#include "ui/display/DisplayText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace vexor::test {
namespace {

// Replaces the model's beep with a counter, so a test can demand silence or exactly one beep. Copy
// and paste go through the view's keyboard shortcuts and the real system clipboard.
class Clipboard : public FaceFixture {
protected:
    // The base part runs first because model and view are used straight after it. If the window
    // does not become active, the ASSERT fails SetUp and GoogleTest skips the test body.
    void SetUp() override {
        FaceFixture::SetUp();
        model->setBeep([this] { ++beeps; });
        view->show();
        view->activateWindow();
        // Keyboard shortcuts act in the active window. Sent earlier, Ctrl+C could be lost, and the
        // test would blame Copy for it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
    void copy() { QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier); }
    // Overwrites the clipboard before the key is sent, so anything a preceding copy() left there
    // is gone. Passing clipboard() as the argument is fine, since the text is read before it is
    // set.
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    int beeps = 0;
};

struct CopyRow {
    std::string name;
    // Keys as characters: a newline is Enter, n changes the sign, e starts the exponent and /
    // divides.
    QString typed;
    QString text;
};

class CopyX : public Clipboard, public testing::WithParamInterface<CopyRow> {};

TEST_P(CopyX, ControlCPutsXOnTheClipboard) {
    // A known text beforehand, so that a Ctrl+C which does nothing leaves "before" and fails.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    type(GetParam().typed);
    copy();
    EXPECT_EQ(clipboard(), GetParam().text);
    EXPECT_EQ(beeps, 0);
}

// 2 ÷ 3 is copied with all ten digits although the face shows four decimals. An n while the
// exponent is being keyed turns 1.5e20 into 1.5e-20; after Enter it negates the number and gives
// -1.5e20. An exponent with no digits yet is left out, so "7e" copies as 7.
INSTANTIATE_TEST_SUITE_P(Numbers, CopyX,
                         testing::Values(CopyRow{"AllTenDigitsNotTheFourShown", "2\n3/", "0.6666666667"},
                                         CopyRow{"Integer", "1234\n", "1234"},
                                         CopyRow{"NumberBeingKeyed", "12.5", "12.5"},
                                         CopyRow{"ExponentAsE", "1.5e20n", "1.5e-20"},
                                         CopyRow{"NegativeNumber", "1.5e20\nn", "-1.5e20"},
                                         CopyRow{"ExponentBeingKeyed", "7e", "7"}),
                         [](const testing::TestParamInfo<CopyRow>& info) { return info.param.name; });

TEST_F(Clipboard, ComplexModeCopiesBothParts) {
    type(QStringLiteral("3\n4"));
    clickKey(Key::shiftF);
    clickKey(Key::tan); // I: 3 + 4i, complex mode on
    // Flag 8 is the calculator's mark for complex mode. Without it the copy below would give a
    // single number and the failure would point at the wrong step.
    ASSERT_TRUE(model->calculator().flags[8]);
    copy();
    EXPECT_EQ(clipboard(), QStringLiteral("3+4i"));
    type(QStringLiteral("n")); // CHS changes the real part only
    copy();
    EXPECT_EQ(clipboard(), QStringLiteral("-3+4i"));
}

struct PasteRow {
    std::string name;
    QString text;
    // The display as text, starting with the sign's place: a space there means positive.
    const char* display;
};

class PasteNumber : public Clipboard, public testing::WithParamInterface<PasteRow> {};

TEST_P(PasteNumber, ControlVEntersTheNumber) {
    // Leaves 9 in X, a value no row expects, so a paste that did nothing cannot pass.
    type(QStringLiteral("9\n"));
    paste(GetParam().text);
    EXPECT_EQ(model->lcd().cells, displayFromText(GetParam().display).cells);
    EXPECT_EQ(beeps, 0);
    // The pasted number must be closed. Left open, the next digit keyed would be added to it.
    EXPECT_FALSE(model->calculator().entering);
}

// Blanks and a line end around a cell, commas between groups, the typographic minus U+2212 and the
// thin space U+2009 are all accepted. 1,234,567.891 has exactly ten digits, so it is shown in full
// and not cut to four decimals.
INSTANTIATE_TEST_SUITE_P(Forms, PasteNumber,
                         testing::Values(PasteRow{"Plain", QStringLiteral("42"), " 42.0000"},
                                         PasteRow{"SpreadsheetCell", QStringLiteral(" -1234.5\n"), "-1,234.5000"},
                                         PasteRow{"DisplayGrouping", QStringLiteral("1,234,567.891"), " 1,234,567.891"},
                                         PasteRow{"UnicodeMinusAndExponent", QStringLiteral("\u22122.5E-7"),
                                                  "-2.5000  -07"},
                                         PasteRow{"ThinSpaces", QStringLiteral("12\u2009345"), " 12,345.0000"}),
                         [](const testing::TestParamInfo<PasteRow>& info) { return info.param.name; });

TEST_F(Clipboard, APastedNumberIsCompleteLikeAKeyedOne) {
    type(QStringLiteral("9\n"));
    paste(QStringLiteral("2.5"));
    // The 4 pushes 2.5 up to Y and the 9 above it. Multiplying gives 4 × 2.5 = 10 and drops the
    // stack, which brings the 9 back to Y.
    type(QStringLiteral("4*")); // a new number, not 2.54
    EXPECT_EQ(model->lcd().cells, displayFromText(" 10.0000").cells);
    EXPECT_EQ(model->calculator().y, Value(DecimalFloat{false, 9000000000, 0}));
}

struct RefusedRow {
    std::string name;
    QString typed; // keyed before the paste
    QString text;
    const char* note; // what the face says about it
};

class PasteRefused : public Clipboard, public testing::WithParamInterface<RefusedRow> {};

TEST_P(PasteRefused, BeepsAndChangesNothing) {
    type(GetParam().typed);
    // Both are taken after the typing, so a difference can come only from the paste. The
    // calculator is copied by value; a reference would follow the model and compare equal to
    // itself.
    const Calculator before = model->calculator();
    const int storesBefore = stores;
    paste(GetParam().text);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(model->calculator(), before);
    EXPECT_EQ(stores, storesBefore);
    // Beside the beep, which many desktops silence, the face says why.
    const auto* note = view->findChild<QLabel*>(QStringLiteral("faceNote"));
    // The label is looked up by its object name, so a missing one gives null and must stop the
    // test before it is dereferenced.
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text().toStdString(), GetParam().note);
}

// Too many digits are refused and not rounded: 3.14159265358979 has fifteen. The last three rows
// hold texts that are well formed but do not fit the calculator's present mode; after s it is
// still waiting to learn where to store.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PasteRefused,
    testing::Values(RefusedRow{"Text", QStringLiteral("5"), QStringLiteral("five"), "Not pasted: not a number"},
                    RefusedRow{"TooManyDigits", QStringLiteral("5"), QStringLiteral("3.14159265358979"),
                               "Not pasted: more than ten digits"},
                    RefusedRow{"ExponentOutOfRange", QStringLiteral("5"), QStringLiteral("1e100"),
                               "Not pasted: too large or too small"},
                    RefusedRow{"Empty", QStringLiteral("5"), QString(), "Not pasted: not a number"},
                    RefusedRow{"ComplexInRealMode", QStringLiteral("5"), QStringLiteral("3+4i"),
                               "Not pasted: a complex number needs complex mode"},
                    RefusedRow{"ProgramMode", QStringLiteral("g "), QStringLiteral("12"),
                               "Not pasted: not in program mode"},
                    RefusedRow{"AfterStore", QStringLiteral("5s"), QStringLiteral("1"),
                               "Not pasted: the calculator cannot take a number now"}),
    [](const testing::TestParamInfo<RefusedRow>& info) { return info.param.name; });

// In complex mode, whatever Copy writes Paste reads back to the same number.
struct ComplexRow {
    std::string name;
    QString real;      // keyed as the real part
    QString imaginary; // keyed as the imaginary part
    QString text;      // what Copy writes
};

class ComplexRoundTrip : public Clipboard, public testing::WithParamInterface<ComplexRow> {};

TEST_P(ComplexRoundTrip, PasteReadsWhatCopyWrote) {
    // Both parts may bring their own sign and exponent keys: "1.5ne7" keys 1.5, negates it, then
    // adds the exponent, giving -1.5e7.
    type(GetParam().real + QStringLiteral("\n") + GetParam().imaginary);
    clickKey(Key::shiftF);
    clickKey(Key::tan); // I: complex mode on
    ASSERT_TRUE(model->calculator().flags[8]);
    // The values are kept as well as the text, because two different numbers could in principle be
    // written alike.
    const Value x = model->calculator().x;
    const DecimalFloat xi = model->calculator().xi;
    copy();
    EXPECT_EQ(clipboard(), GetParam().text);
    // Moves another number into X first. Otherwise the original would still be there and a paste
    // that did nothing would pass.
    type(QStringLiteral("7\n"));
    paste(clipboard());
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(model->calculator().x, x);
    EXPECT_EQ(model->calculator().xi, xi);
    copy();
    EXPECT_EQ(clipboard(), GetParam().text);
}

// A part that fits in ten digits is written out, so -1.5e7 becomes -15000000, while 2e12 keeps its
// exponent. In "-1.25e-8-3e-7i" the minus after an e belongs to the exponent, and the one after
// the 8 separates the parts. A zero part is still written, as in "6+0i".
INSTANTIATE_TEST_SUITE_P(
    Complex, ComplexRoundTrip,
    testing::Values(ComplexRow{"BothPositive", QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("3+4i")},
                    ComplexRow{"NegativeImaginary", QStringLiteral("3"), QStringLiteral("4n"), QStringLiteral("3-4i")},
                    ComplexRow{"ZeroReal", QStringLiteral("0"), QStringLiteral("2.5"), QStringLiteral("0+2.5i")},
                    ComplexRow{"ZeroImaginary", QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("6+0i")},
                    ComplexRow{"Exponents", QStringLiteral("1.5ne7"), QStringLiteral("2ne12"),
                               QStringLiteral("-15000000-2e12i")},
                    ComplexRow{"NegativeExponents", QStringLiteral("1.25ne8n"), QStringLiteral("3ne7n"),
                               QStringLiteral("-1.25e-8-3e-7i")}),
    [](const testing::TestParamInfo<ComplexRow>& info) { return info.param.name; });

TEST_F(Clipboard, ComplexModeReadsThePurelyImaginaryForm) {
    type(QStringLiteral("1\n1"));
    clickKey(Key::shiftF);
    clickKey(Key::tan);
    paste(QStringLiteral("-4i"));
    EXPECT_EQ(beeps, 0);
    // number() returns a pointer that is null when X holds no number, so it is tested before
    // isZero is called.
    EXPECT_TRUE(model->calculator().x.number() != nullptr && model->calculator().x.number()->isZero());
    EXPECT_EQ(model->calculator().xi, (DecimalFloat{true, 4000000000, 0}));
    copy();
    // Copy writes the missing real part as 0, so the short form is read but not written back.
    EXPECT_EQ(clipboard(), QStringLiteral("0-4i"));
}

// While the display shows no number, Copy is greyed in the menu and the key
// copies nothing and says so.
TEST_F(Clipboard, NothingIsCopiedWhileAnErrorShows) {
    // 5 ÷ 0 puts the calculator in its error state, where the display holds a message and no
    // number to copy.
    type(QStringLiteral("5\n0/"));
    ASSERT_TRUE(model->calculator().error.has_value());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    copy();
    EXPECT_EQ(clipboard(), QStringLiteral("before"));
    const auto* note = view->findChild<QLabel*>(QStringLiteral("faceNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    QAction* copyAction = nullptr;
    for (QAction* action : view->contextMenu()->actions()) {
        if (action->text() == QStringLiteral("Copy")) copyAction = action;
    }
    ASSERT_NE(copyAction, nullptr);
    // Emitted by hand, so the menu need not really open. The enabled state is read after this
    // signal, and aboutToHide follows each time as it would for a real menu.
    emit view->contextMenu()->aboutToShow();
    EXPECT_FALSE(copyAction->isEnabled());
    emit view->contextMenu()->aboutToHide();
    clickKey(Key::bsp); // the error cleared
    // The signal is sent again because the action is expected to be up to date when the menu
    // opens, not at the moment the error goes.
    emit view->contextMenu()->aboutToShow();
    EXPECT_TRUE(copyAction->isEnabled());
    emit view->contextMenu()->aboutToHide();
}

TEST_F(Clipboard, TheMenuOffersCopyAndPaste) {
    type(QStringLiteral("6\n7*"));
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    for (QAction* action : view->contextMenu()->actions()) {
        if (action->text() == QStringLiteral("Copy")) copyAction = action;
        if (action->text() == QStringLiteral("Paste")) pasteAction = action;
    }
    ASSERT_NE(copyAction, nullptr);
    ASSERT_NE(pasteAction, nullptr);
    // QAction::trigger does nothing on a disabled action, so this also depends on Copy being
    // enabled while a number shows.
    copyAction->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("42"));
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    pasteAction->trigger();
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 8000000000, 0}));
    // The 42 was a finished result, so the paste pushes it up to Y, just as keying an 8 would.
    EXPECT_EQ(model->calculator().y, Value(DecimalFloat{false, 4200000000, 1}));
}

} // namespace
} // namespace vexor::test
