// Copy and Paste on the face with real key events: Ctrl+C puts X on the
// system clipboard as other programs read it, Ctrl+V enters the clipboard's
// number as if keyed, and text the calculator cannot take beeps and changes
// nothing.
#include "FaceFixture.h"

#include "ui/display/DisplayText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

namespace vexor::test {
namespace {

class Clipboard : public FaceFixture {
protected:
    void SetUp() override {
        FaceFixture::SetUp();
        model->setBeep([this] { ++beeps; });
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }
    void copy() { QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier); }
    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier);
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

    int beeps = 0;
};

struct CopyRow {
    std::string name;
    QString typed;
    QString text;
};

class CopyX : public Clipboard, public testing::WithParamInterface<CopyRow> {};

TEST_P(CopyX, ControlCPutsXOnTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    type(GetParam().typed);
    copy();
    EXPECT_EQ(clipboard(), GetParam().text);
    EXPECT_EQ(beeps, 0);
}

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
    const char* display;
};

class PasteNumber : public Clipboard, public testing::WithParamInterface<PasteRow> {};

TEST_P(PasteNumber, ControlVEntersTheNumber) {
    type(QStringLiteral("9\n"));
    paste(GetParam().text);
    EXPECT_EQ(model->lcd().cells, displayFromText(GetParam().display).cells);
    EXPECT_EQ(beeps, 0);
    EXPECT_FALSE(model->calculator().entering);
}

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
    type(QStringLiteral("4*")); // a new number, not 2.54
    EXPECT_EQ(model->lcd().cells, displayFromText(" 10.0000").cells);
    EXPECT_EQ(model->calculator().y, Value(DecimalFloat{false, 9000000000, 0}));
}

struct RefusedRow {
    std::string name;
    QString typed; // keyed before the paste
    QString text;
};

class PasteRefused : public Clipboard, public testing::WithParamInterface<RefusedRow> {};

TEST_P(PasteRefused, BeepsAndChangesNothing) {
    type(GetParam().typed);
    const Calculator before = model->calculator();
    const int storesBefore = stores;
    paste(GetParam().text);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(model->calculator(), before);
    EXPECT_EQ(stores, storesBefore);
}

INSTANTIATE_TEST_SUITE_P(Refusals, PasteRefused,
                         testing::Values(RefusedRow{"Text", QStringLiteral("5"), QStringLiteral("five")},
                                         RefusedRow{"TooManyDigits", QStringLiteral("5"),
                                                    QStringLiteral("3.14159265358979")},
                                         RefusedRow{"ExponentOutOfRange", QStringLiteral("5"), QStringLiteral("1e100")},
                                         RefusedRow{"Empty", QStringLiteral("5"), QString()},
                                         RefusedRow{"ProgramMode", QStringLiteral("g "), QStringLiteral("12")},
                                         RefusedRow{"AfterStore", QStringLiteral("5s"), QStringLiteral("1")}),
                         [](const testing::TestParamInfo<RefusedRow>& info) { return info.param.name; });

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
    copyAction->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("42"));
    QGuiApplication::clipboard()->setText(QStringLiteral("8"));
    pasteAction->trigger();
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 8000000000, 0}));
    EXPECT_EQ(model->calculator().y, Value(DecimalFloat{false, 4200000000, 1}));
}

} // namespace
} // namespace vexor::test
