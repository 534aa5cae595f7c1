// Where the application keeps the calculator: its own file, the move from
// the old settings value, refused documents kept aside with a message, and
// failed saves shown once per episode.

#include "ui/stores/CalculatorStore.h"
#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "persistence/DocumentFile.h"
#include "persistence/StateCodec.h"
#include "ui/stores/AppSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <functional>
#include <sys/stat.h>

namespace vexor::test {
namespace {

// A launch of the application on a data folder and a settings file: the
// store, then the model from what the store read, as main() does.
struct Launch {
    // Settings come before the store in the initializer list because the store is built on them.
    // The model is made in the body, since it depends on what the store read.
    Launch(const QString& folder, const QString& settingsPath,
           CalculatorStore::Access access = CalculatorStore::Access::save)
        : settings(settingsPath), store(folder, settings, access) {
        // A reference, not a copy: the string_view made below points into the string the store
        // holds, so that string must stay unchanged while the model is being built.
        const std::optional<std::string>& saved = store.savedDocument();
        // The ternary spells out optional<string_view> because a view and nullopt have no common
        // type by themselves. Nullopt means there was no document at all, which differs from an
        // empty one.
        model = std::make_unique<CalculatorModel>(std::make_shared<ManualScheduler>(),
                                                  saved ? std::optional<std::string_view>(*saved) : std::nullopt,
                                                  store.storeFunction());
        // Comes last because it needs the finished model. The tests look at results such as the
        // refusal path and the notices only once this has run.
        store.adopt(*model);
    }
    // Drives the model directly, without a window. Each key is released before the next goes down,
    // so the list reads as one-finger typing in order.
    void strokes(std::initializer_list<Key> keys) {
        for (Key key : keys) {
            model->keyDown(key);
            model->keyUp();
        }
    }

    // Declaration order matters. Members are destroyed in reverse, so the model, which was given
    // the store's function, goes first, then the store, then the settings the store was built on.
    AppSettings settings;
    CalculatorStore store;
    std::unique_ptr<CalculatorModel> model;
};

class CalculatorStoreTest : public ::testing::Test {
protected:
    // Only a path; nothing here creates the folder. Tests that plant a document call mkpath first,
    // while the others start from a missing folder and so also cover its creation on the first
    // save.
    QString folder() const { return dir.filePath(QStringLiteral("data")); }
    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.ini")); }
    std::string documentPath() const { return folder().toStdString() + "/calculator.json"; }
    // Hidden entries are included so that a leftover temporary or dot file would show up in a
    // comparison, and sorting by name keeps the list stable. A missing folder gives an empty list.
    QStringList folderEntries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files. Two launches
    // within one test share this directory, which is how a restart is played out.
    QTemporaryDir dir;
};

Calculator withFortyTwo() {
    Calculator c;
    c.x = Value(DecimalFloat{false, 4'200'000'000, 1});
    c.registers[3] = Value(DecimalFloat{false, 7'000'000'000, 0});
    return c;
}

TEST_F(CalculatorStoreTest, KeysAreSavedToTheFileAndRestoredAtTheNextLaunch) {
    {
        Launch first(folder(), settingsPath());
        EXPECT_FALSE(first.store.savedDocument().has_value());
        // Enter copies 42 up to Y and the 7 then replaces X, so the next launch must bring back
        // two different stack levels, and also a number whose keying was never finished.
        first.strokes({Key::d4, Key::d2, Key::enter, Key::d7});
        // Quitting writes the last state: the launch ends here.
    }
    Launch second(folder(), settingsPath());
    EXPECT_EQ(second.model->calculator().x, Value(DecimalFloat{false, 7'000'000'000, 0}));
    EXPECT_EQ(second.model->calculator().y, Value(DecimalFloat{false, 4'200'000'000, 1}));
    // The whole listing is compared, so a temporary file left by saving, or a document set aside
    // without cause, fails here.
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("calculator.json")});
}

// Another running calculator holds the state: this one shows it as saved,
// says it does not save, and never touches the file.
TEST_F(CalculatorStoreTest, AReadOnlyLaunchReadsTheStateAndNeverWritesIt) {
    {
        Launch first(folder(), settingsPath());
        first.strokes({Key::d5});
        // Forces the pending save out now, so the snapshot below is taken from a settled file.
        first.store.flush();
    }
    const std::optional<std::string> before = readDocumentFile(documentPath());
    ASSERT_TRUE(before.has_value());
    {
        Launch second(folder(), settingsPath(), CalculatorStore::Access::readOnly);
        EXPECT_FALSE(second.store.saving());
        EXPECT_EQ(second.model->calculator().x, Value(DecimalFloat{false, 5000000000, 0}));
        // Declared after the launch, so it is destroyed first and the store outlives the window it
        // was given.
        QWidget window;
        second.store.showNoticesOn(&window);
        ASSERT_NE(second.store.readOnlyNotice(), nullptr);
        EXPECT_TRUE(second.store.readOnlyNotice()->text().contains(QStringLiteral("Nothing you do here is saved")));
        second.strokes({Key::d9, Key::d9});
    }
    // Checked after the second launch has ended, so a write made on quitting would be caught as
    // well as one made by the keys.
    EXPECT_EQ(readDocumentFile(documentPath()), before);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("calculator.json")});
}

TEST_F(CalculatorStoreTest, TheOldSettingsValueMovesToTheFileOnce) {
    // The temporary settings object is gone at the end of this statement, before the launch opens
    // the same file.
    AppSettings(settingsPath()).storeCalculatorState(encodeState(withFortyTwo()));
    {
        Launch first(folder(), settingsPath());
        // No key is pressed and nothing is flushed in this block: the move has to be complete once
        // the launch is constructed.
        EXPECT_EQ(first.model->calculator(), withFortyTwo());
        EXPECT_FALSE(first.model->refusal().has_value());
        // Written before the old value went.
        EXPECT_EQ(decodeState(*readDocumentFile(documentPath())), withFortyTwo());
        EXPECT_EQ(AppSettings(settingsPath()).calculatorState(), std::nullopt);
    }
    // With the old value gone, the file is the only place left from which 42 can come.
    Launch second(folder(), settingsPath());
    EXPECT_EQ(second.model->calculator(), withFortyTwo());
}

TEST_F(CalculatorStoreTest, AMoveThatCannotWriteTheFileKeepsTheOldValueUntilAFileExists) {
    AppSettings(settingsPath()).storeCalculatorState(encodeState(withFortyTwo()));
    // The data folder's parent is a regular file: unwritable even for root.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A path through a regular file cannot be created, so each save fails whatever the permissions
    // are.
    const QString blocked = blocker + QStringLiteral("/data");
    {
        Launch first(blocked, settingsPath());
        EXPECT_EQ(first.model->calculator(), withFortyTwo());
        // The failure is reported through the event loop, hence the wait of up to five seconds. No
        // window has been given to the store here, so this notice, unlike the refusal one, exists
        // without showNoticesOn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return first.store.saveFailureNotice() != nullptr; }, 5000));
        EXPECT_TRUE(AppSettings(settingsPath()).calculatorState().has_value()) << "nothing holds it elsewhere yet";

        // The file must go before mkpath, because a folder cannot take a name that a file still
        // holds.
        ASSERT_TRUE(QFile::remove(blocker));
        ASSERT_TRUE(QDir().mkpath(blocked));
        first.strokes({Key::d9});
        first.store.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return first.store.saveFailureNotice() == nullptr; }, 5000));
    }
    Launch second(blocked, settingsPath());
    // The 9 keyed after the repair wins over the old 42, which shows that the file was read and
    // not the settings value.
    EXPECT_EQ(second.model->calculator().x, Value(DecimalFloat{false, 9'000'000'000, 0}));
    EXPECT_EQ(AppSettings(settingsPath()).calculatorState(), std::nullopt);
}

TEST_F(CalculatorStoreTest, AFileBeatsAnOldSettingsValue) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeDocumentFile(documentPath(), encodeState(withFortyTwo()));
    // The two sources hold different calculators, so the result tells which one was read: 42 from
    // the file, an empty calculator from the settings.
    AppSettings(settingsPath()).storeCalculatorState(encodeState(Calculator{}));
    Launch launch(folder(), settingsPath());
    EXPECT_EQ(launch.model->calculator(), withFortyTwo());
}

struct RefusedCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits and must be
    // unique in the list.
    const char* name;
    // Puts a document the calculator refuses where the store looks.
    std::function<void(const std::string& file, const QString& settingsPath)> place;
    // Matched as a substring of the notice, so the wording around it can change freely.
    const char* reasonPart;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// ::testing::Test and a second such base would be ambiguous.
class RefusedDocument : public CalculatorStoreTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDocument, IsKeptAsideTheUserIsToldOnceAndANewCalculatorStarts) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    GetParam().place(documentPath(), settingsPath());
    const QStringList before = folderEntries();

    Launch launch(folder(), settingsPath());
    EXPECT_EQ(launch.model->calculator(), Calculator{});
    ASSERT_TRUE(launch.store.setAsidePath().has_value());
    const QString aside = *launch.store.setAsidePath();
    // Only the prefix is fixed; the rest of the name is left to the store, and so the test reads
    // the path from it.
    EXPECT_TRUE(QFileInfo(aside).fileName().startsWith(QStringLiteral("calculator.refused-"))) << aside.toStdString();
    EXPECT_EQ(QFileInfo(aside).absolutePath(), QFileInfo(folder()).absoluteFilePath());
    EXPECT_EQ(AppSettings(settingsPath()).calculatorState(), std::nullopt);

    // The message waits for the window, then names the file.
    EXPECT_EQ(launch.store.refusalNotice(), nullptr);
    QWidget window;
    window.show();
    launch.store.showNoticesOn(&window);
    QMessageBox* notice = launch.store.refusalNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(aside)) << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains(QString::fromUtf8(GetParam().reasonPart))) << notice->text().toStdString();
    // A second call for the same window must leave the same box in place, so the pointers are
    // compared and not just the text.
    launch.store.showNoticesOn(&window);
    EXPECT_EQ(launch.store.refusalNotice(), notice) << "told once";

    // The first key saves a new calculator; the refused one is still there.
    launch.strokes({Key::d5});
    // Saving under the usual name has to work again in each case, including AFolder, where a
    // directory held that name until it was set aside.
    launch.store.flush();
    EXPECT_EQ(decodeState(*readDocumentFile(documentPath())).x, Value(DecimalFloat{false, 5'000'000'000, 0}));
    EXPECT_TRUE(QFileInfo::exists(aside));
}

// Byte positions count from 1. The Damaged text is 11 bytes long, so "byte 12" is the place just
// past its end.
INSTANTIATE_TEST_SUITE_P(
    Store, RefusedDocument,
    ::testing::Values(RefusedCase{"Damaged",
                                  [](const std::string& f, const QString&) { writeDocumentFile(f, "{\"x\": [1, 2"); },
                                  "could not be restored: it ends early, at byte 12."},
                      // A later version would write cases this one does not know.
                      RefusedCase{"FromALaterVersion",
                                  [](const std::string& f, const QString&) {
                                      std::string document = encodeState(withFortyTwo());
                                      const std::string from = "\"trigMode\":\"degrees\"";
                                      const std::size_t at = document.find(from);
                                      // An ASSERT inside a lambda returns from the lambda alone.
                                      // The test then runs on without a planted document and fails
                                      // at setAsidePath.
                                      ASSERT_NE(at, std::string::npos);
                                      document.replace(at, from.size(), "\"trigMode\":\"turns\"");
                                      writeDocumentFile(f, document);
                                  },
                                  "trigMode"},
                      RefusedCase{"AFolder", [](const std::string& f, const QString&) { ::mkdir(f.c_str(), 0700); },
                                  "is a directory"},
                      RefusedCase{"OldSettingsValueDamaged",
                                  [](const std::string&, const QString& settings) {
                                      // The one case that plants its document in the settings.
                                      // Byte 4 is the "o" of "not": the "n" before it could still
                                      // begin a JSON null.
                                      AppSettings(settings).storeCalculatorState("{ not a calculator");
                                  },
                                  "unreadable at byte 4"},
                      RefusedCase{"OfANewerFormat",
                                  [](const std::string& f, const QString&) {
                                      std::string document = encodeState(withFortyTwo());
                                      // Twelve characters cover the brace, the quoted name, the
                                      // colon and one digit. This relies on version being the
                                      // first member and having a single digit; the rest of the
                                      // document stays valid.
                                      document.replace(0, 12, "{\"version\":2");
                                      writeDocumentFile(f, document);
                                  },
                                  "it was saved by a newer version of Vexor"},
                      RefusedCase{"WithAMemberThisVersionDoesNotKnow",
                                  [](const std::string& f, const QString&) {
                                      std::string document = encodeState(withFortyTwo());
                                      // Index 1 is just after the opening brace, and the trailing
                                      // comma joins the new member to those that follow, so the
                                      // JSON stays well formed and only the unknown name is at
                                      // issue.
                                      document.insert(1, "\"comment\":\"mine\",");
                                      writeDocumentFile(f, document);
                                  },
                                  "this version of Vexor does not know, which would be lost (\"comment\": unknown "
                                  "member)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalculatorStoreTest, TheRefusedDocumentKeepsItsBytes) {
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeDocumentFile(documentPath(), "{\"x\": [1, 2");
    Launch launch(folder(), settingsPath());
    ASSERT_TRUE(launch.store.setAsidePath().has_value());
    // The text is broken JSON, so decoding and encoding it again could not reproduce it. An
    // unreadable file gives nullopt, which never equals the literal.
    EXPECT_EQ(readDocumentFile(launch.store.setAsidePath()->toStdString()), "{\"x\": [1, 2");
}

TEST_F(CalculatorStoreTest, AFailedSaveIsShownOncePerEpisodeAndClearedWhenSavingWorks) {
    // The data folder's parent is a regular file: unwritable even for root.
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString blocked = blocker + QStringLiteral("/data");
    Launch launch(blocked, settingsPath());
    QWidget window;
    window.show();
    launch.store.showNoticesOn(&window);

    launch.strokes({Key::d1});
    launch.store.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return launch.store.saveFailureNotice() != nullptr; }, 5000));
    QMessageBox* notice = launch.store.saveFailureNotice();
    EXPECT_TRUE(notice->isVisible());
    // The system's own wording for a path that runs through a regular file, so the notice carries
    // the real cause.
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Not a directory"))) << notice->text().toStdString();

    launch.strokes({Key::d2, Key::d3});
    launch.store.flush();
    // There is no event to wait for when nothing should happen, so the loop runs for 50 ms to let
    // a second notice appear if one were coming.
    QTest::qWait(50);
    EXPECT_EQ(launch.store.saveFailureNotice(), notice) << "one message for the episode";

    // Saving works again: the message goes, and the newest state is on disk.
    ASSERT_TRUE(QFile::remove(blocker));
    ASSERT_TRUE(QDir().mkpath(blocked));
    launch.strokes({Key::d4});
    launch.store.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return launch.store.saveFailureNotice() == nullptr; }, 5000));
    // 1234 is 1.234 × 10³. The digits 1, 2 and 3 were keyed while saving failed, so they must have
    // survived in the model and reached the disk with the 4.
    EXPECT_EQ(decodeState(*readDocumentFile(blocked.toStdString() + "/calculator.json")).x,
              Value(DecimalFloat{false, 1'234'000'000, 3}));
}

} // namespace
} // namespace vexor::test
