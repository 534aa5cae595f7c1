// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's window with a full tape of 10,000 lines: opening it (made,
// laid out and drawn once) and one frame of scrolling (the list moved by a
// page and drawn), off screen.

#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "ui/panels/tape/TapeWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QScrollBar>

namespace {

using namespace vexor;

// Widgets need a QApplication; made once, headless unless the environment
// chooses a platform. False when another benchmark made a plain
// QGuiApplication first.
bool ensureWidgets() {
    static int argc = 1;
    static char name[] = "vexor-bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) return qobject_cast<QApplication*>(QCoreApplication::instance());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    return app != nullptr;
}

std::unique_ptr<CalculatorModel> fullTape() {
    auto model = std::make_unique<CalculatorModel>(std::make_shared<ManualScheduler>(), std::nullopt, nullptr);
    model->tap(Key::d1);
    model->tap(Key::enter);
    while (model->tape().size() < Tape::kMaxLines) model->tap(model->tape().size() % 2 ? Key::add : Key::sqrt);
    return model;
}

void BM_TapeWindowOpensWithAFullTape(benchmark::State& state) {
    if (!ensureWidgets()) {
        state.SkipWithError("needs a QApplication; run with --benchmark_filter=TapeWindow");
        return;
    }
    const std::unique_ptr<CalculatorModel> model = fullTape();
    for (auto _ : state) {
        TapeWindow window(*model);
        window.show();
        const QPixmap frame = window.grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}

void BM_TapeWindowScrollFrame(benchmark::State& state) {
    if (!ensureWidgets()) {
        state.SkipWithError("needs a QApplication; run with --benchmark_filter=TapeWindow");
        return;
    }
    const std::unique_ptr<CalculatorModel> model = fullTape();
    TapeWindow window(*model);
    window.show();
    QScrollBar* bar = window.list()->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + bar->pageStep() * 37) % (bar->maximum() + 1);
        bar->setValue(value);
        const QPixmap frame = window.list()->viewport()->grab();
        benchmark::DoNotOptimize(frame.cacheKey());
    }
}

BENCHMARK(BM_TapeWindowOpensWithAFullTape)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_TapeWindowScrollFrame)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
