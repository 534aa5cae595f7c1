#pragma once

#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "ui/sound/KeySound.h"
#include "ui/stores/AppSettings.h"
#include "ui/stores/CalculatorStore.h"
#include "ui/window/CalculatorView.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

namespace vexor::test {

// A face on a fresh calculator, with its settings in a temporary INI file and
// its store in a temporary data folder, the model on virtual time, and the
// shell's actions recorded instead of carried out. `stores` counts the states
// handed to the store (one per key-down and key-up).
class FaceFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Restarts the model from what the settings hold (as a new launch does).
    void relaunch();

    // Clicks the centre of a key's cap with the mouse.
    void clickKey(Key key);
    // Types the characters one key event pair each ("\n" is Return).
    void type(const QString& characters);
    // The centre of a key's cap in view coordinates.
    QPoint keyCentre(Key key) const;

    QString settingsPath() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    QString dataFolder() const { return dir_.filePath(QStringLiteral("data")); }

    QTemporaryDir dir_;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<CalculatorStore> store;
    std::shared_ptr<ManualScheduler> scheduler;
    std::unique_ptr<CalculatorModel> model;
    std::unique_ptr<KeySound> sound;
    std::unique_ptr<CalculatorView> view;
    int stores = 0;
    std::vector<std::string> shellCalls;
    bool updatesConfigured = false; // what the shell says of an update feed
};

} // namespace vexor::test
