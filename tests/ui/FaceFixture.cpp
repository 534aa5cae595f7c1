/*
 * Builds the face with everything behind it for a test, and can take it down and build it again to
 * act out a new launch. SetUp makes the settings and leaves the rest to relaunch, which creates
 * the parts in the order they need each other: settings, clock, store, model, sound, view. The
 * model starts from the document the store has saved, and each state it hands over is counted
 * before it goes to the store. Clicks and typing go to the current view, so pointers taken from it
 * are stale after a relaunch.
 */
#include "FaceFixture.h"

#include "ui/face/FaceStyle.h"

#include <QTest>

namespace vexor::test {

void FaceFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    settings = std::make_unique<AppSettings>(settingsPath());
    relaunch();
}

void FaceFixture::TearDown() {
    // The view goes first because it was given references to the model and the sound; the store
    // goes last because the model's callback writes to it.
    view.reset();
    model.reset();
    sound.reset();
    store.reset();
}

void FaceFixture::relaunch() {
    view.reset();
    model.reset();
    sound.reset();
    store.reset(); // writes the last state, as quitting does
    // Comes after the old store is gone, since that store was given a reference to the old
    // settings.
    settings = std::make_unique<AppSettings>(settingsPath());
    scheduler = std::make_shared<ManualScheduler>();
    store = std::make_unique<CalculatorStore>(dataFolder(), *settings);
    // A reference into the store, and the model receives just a view of the text, so the store has
    // to stay alive while the model is built.
    const std::optional<std::string>& saved = store->savedDocument();
    model = std::make_unique<CalculatorModel>(scheduler, saved ? std::optional<std::string_view>(*saved) : std::nullopt,
                                              [this, save = store->storeFunction()](const Calculator& calculator) {
                                                  ++stores;
                                                  save(calculator);
                                              });
    store->adopt(*model);
    sound = std::make_unique<KeySound>([this] { return settings->keyClick(); });
    ShellActions actions;
    actions.about = [this] { shellCalls.push_back("about"); };
    actions.hide = [this] { shellCalls.push_back("hide"); };
    actions.quit = [this] { shellCalls.push_back("quit"); };
    actions.refreshShadow = [this](double seconds) { shellCalls.push_back("shadow " + std::to_string(seconds)); };
    actions.canCheckForUpdates = [this] { return updatesConfigured; };
    actions.checkForUpdates = [this] { shellCalls.push_back("updates"); };
    view = std::make_unique<CalculatorView>(*model, *sound, *settings, actions);
    // Reset last, so states handed over during the launch don't count. shellCalls is not cleared
    // and runs on across launches.
    stores = 0;
}

QPoint FaceFixture::keyCentre(Key key) const {
    const QPointF centre = face::keyHitRect(key).center();
    return QPoint(static_cast<int>(centre.x()), static_cast<int>(centre.y()));
}

void FaceFixture::clickKey(Key key) { QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, keyCentre(key)); }

void FaceFixture::type(const QString& characters) {
    for (const QChar c : characters) {
        // Return is sent by its key code; the other characters go through Latin-1, so text outside
        // that range can't be typed with this helper.
        if (c == u'\n') QTest::keyClick(view.get(), Qt::Key_Return);
        else QTest::keyClick(view.get(), c.toLatin1());
    }
}

} // namespace vexor::test
