// SPDX-License-Identifier: GPL-3.0-or-later
// A program running on the Qt event loop (the application's scheduler, real
// time) with and without the program view shown and following it, at the
// described pace and at full speed. The view's rows must keep at least 95 %
// of the steps per second of the rows without it.
//
//   BM_RunWithProgramView/paceNoView, .../paceView,
//   .../fullSpeedNoView, .../fullSpeedView   steps/s (and the view's frames/s)

#include "engine/Key.h"
#include "model/CalculatorModel.h"
#include "numbers/DD.h"
#include "ui/panels/program/ProgramPanel.h"
#include "ui/window/QtScheduler.h"

#include "QtApplication.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <memory>

namespace {

using vexor::CalculatorModel;
using vexor::Key;

void strokes(CalculatorModel& model, std::initializer_list<Key> keys) {
    for (Key key : keys) {
        model.keyDown(key);
        model.keyUp();
    }
}

double xOf(const CalculatorModel& model) {
    const vexor::DecimalFloat* x = model.calculator().x.number();
    return x == nullptr ? 0.0 : vexor::DecimalFloat::toDD(*x).hi;
}

// LBL A, 1, +, GTO A: four steps a round, X counts the rounds.
void BM_RunWithProgramView(benchmark::State& state, bool fullSpeed, bool withView) {
    vexor::bench::ensureApplication();
    QTemporaryDir dir;
    auto scheduler = std::make_shared<vexor::QtScheduler>();
    CalculatorModel model(scheduler, std::nullopt, {});
    model.setFullSpeed(fullSpeed);
    std::unique_ptr<vexor::program::ProgramPanel> panel;
    if (withView) {
        panel = std::make_unique<vexor::program::ProgramPanel>(model, dir.filePath(QStringLiteral("settings.ini")));
        panel->show();
        model.setObserver([&panel] { panel->modelChanged(); });
    }
    strokes(model, {Key::shiftG, Key::rs, Key::shiftF, Key::sst, Key::sqrt, Key::d1, Key::add, Key::gto, Key::sqrt,
                    Key::shiftG, Key::rs, Key::shiftG, Key::gsb, Key::rs});
    const auto span = fullSpeed ? std::chrono::milliseconds(500) : std::chrono::milliseconds(1500);
    double steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double before = xOf(model);
        const auto start = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer::singleShot(span, &loop, &QEventLoop::quit);
        loop.exec();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        steps += 4 * (xOf(model) - before);
        seconds += elapsed.count();
    }
    if (!model.calculator().running) state.SkipWithError("the loop stopped");
    state.counters["steps/s"] = steps / seconds;
    if (panel) state.counters["frames/s"] = panel->refreshCount() / seconds;
    model.setObserver({});
}
BENCHMARK_CAPTURE(BM_RunWithProgramView, paceNoView, false, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_RunWithProgramView, paceView, false, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_RunWithProgramView, fullSpeedNoView, true, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK_CAPTURE(BM_RunWithProgramView, fullSpeedView, true, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

} // namespace
