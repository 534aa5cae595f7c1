// SPDX-License-Identifier: GPL-3.0-or-later
// A logout, a service stop, a closed terminal and Ctrl+C reach the event
// loop as a quit, with the last state then written like after Quit.
#include "ui/window/QuitSignals.h"
#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "persistence/StateCodec.h"
#include "ui/stores/AppSettings.h"
#include "ui/stores/CalculatorStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace vexor::test {
namespace {

class QuitSignal : public ::testing::TestWithParam<int> {};

// Keys typed, the signal sent: the event loop ends through the quit, and
// the store, going as main's does after the loop, leaves the last key saved.
TEST_P(QuitSignal, EndsTheLoopAndTheLastKeyIsSaved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    AppSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    std::optional<std::string> document;
    {
        auto store = std::make_unique<CalculatorStore>(dir.path(), settings);
        auto scheduler = std::make_shared<ManualScheduler>();
        CalculatorModel model(scheduler, std::nullopt, store->storeFunction());
        QEventLoop loop;
        int received = 0;
        QuitSignals quitSignals([&](int number) {
            received = number;
            loop.quit();
        });
        ASSERT_TRUE(quitSignals.watching());
        for (const Key key : {Key::d4, Key::d2}) {
            model.keyDown(key);
            model.keyUp();
        }
        QTimer::singleShot(0, [] { std::raise(GetParam()); });
        QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); }); // never reached when it works
        EXPECT_EQ(loop.exec(), 0);
        EXPECT_EQ(received, GetParam());
    }
    document = CalculatorStore::peek(dir.path(), settings);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(decodeState(*document).x, Value(DecimalFloat{false, 4200000000, 1}));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT), [](const auto& info) {
    return std::string(info.param == SIGTERM ? "Term" : info.param == SIGHUP ? "Hangup" : "Interrupt");
});

} // namespace
} // namespace vexor::test
