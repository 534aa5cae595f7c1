// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke to pixels: the real calculator window (CalculatorView on its
// model) beside a plain QLineEdit, both shown on the off-screen platform
// and both sent the same keys (1, Return, 2, +) as QTest key events, the
// two measured alternately in one run so both see the same machine. A
// keystroke is the key press, the events it leaves (the paint of what it
// changed, flushed to the window's backing store), the key release and its
// events again: what the window's thread does for one key. The figures are
// that thread's CPU time per keystroke (mean, median and 99th percentile)
// and the ratio of the means, calculator over text field (target: at most
// 1.0). `*_paints` counts the paint events per keystroke, so that a run
// that painted nothing cannot pass for a fast one, and `*_painted_px` the
// pixels they covered. It runs hot (key after key) and paced (one key to
// each every 40 ms, as a fast typist, so that caches and threads have gone
// cold between keys). The model has no store here: what handing the state
// to the writer costs is measured by BM_KeystrokeModelWithStore.

#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "ui/sound/KeySound.h"
#include "ui/stores/AppSettings.h"
#include "ui/window/CalculatorView.h"

#include "QtApplication.h"

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <time.h>

namespace {

using namespace vexor;

double threadCpuNanoseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Counts the paint events a widget receives and the pixels they cover.
class PaintCounter : public QObject {
public:
    int paints = 0;
    double pixels = 0;
    void reset() {
        paints = 0;
        pixels = 0;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) pixels += double(r.width()) * r.height();
        }
        return false;
    }
};

struct Key {
    Qt::Key key;
    char text;
};
constexpr std::array<Key, 4> kKeys{{{Qt::Key_1, '1'}, {Qt::Key_Return, '\r'}, {Qt::Key_2, '2'}, {Qt::Key_Plus, '+'}}};

// One keystroke into `widget`, its events handled; the thread CPU time.
double stroke(QWidget* widget, const Key& key) {
    const double start = threadCpuNanoseconds();
    QTest::keyPress(widget, key.key, Qt::NoModifier);
    QCoreApplication::processEvents();
    QTest::keyRelease(widget, key.key, Qt::NoModifier);
    QCoreApplication::processEvents();
    return threadCpuNanoseconds() - start;
}

struct Figures {
    std::vector<double> ns;
    double total = 0;
    void add(double v) {
        ns.push_back(v);
        total += v;
    }
    double mean() const { return total / static_cast<double>(ns.size()); }
    double quantile(double q) {
        std::sort(ns.begin(), ns.end());
        return ns[std::min(ns.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ns.size())))];
    }
};

void keystrokeToPixels(benchmark::State& state, bool paced) {
    bench::ensureApplication();
    QTemporaryDir dir;
    AppSettings settings(dir.filePath(QStringLiteral("settings.ini")));
    CalculatorModel model(std::make_shared<ManualScheduler>(), std::nullopt, {});
    KeySound sound([] { return false; });
    CalculatorView view(model, sound, settings, ShellActions{});
    QLineEdit field;
    field.resize(400, 40);
    PaintCounter viewPaints, fieldPaints;
    view.installEventFilter(&viewPaints);
    field.installEventFilter(&fieldPaints);
    view.show();
    field.show();
    if (!QTest::qWaitForWindowExposed(&view) || !QTest::qWaitForWindowExposed(&field)) {
        state.SkipWithError("the windows were not shown");
        return;
    }
    // The first paints and the first keys (fonts, the face's picture) are
    // not what a keystroke costs.
    for (int i = 0; i < 40; ++i) {
        stroke(&view, kKeys[i % kKeys.size()]);
        stroke(&field, kKeys[i % kKeys.size()]);
    }
    field.clear();
    QCoreApplication::processEvents();
    viewPaints.reset();
    fieldPaints.reset();
    Figures vexor, text;
    std::size_t next = 0;
    auto due = std::chrono::steady_clock::now();
    const auto pace = [&] {
        if (!paced) return;
        due += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(due);
    };
    for (auto _ : state) {
        const Key& key = kKeys[next];
        pace();
        const double own = stroke(&view, key);
        vexor.add(own);
        pace();
        text.add(stroke(&field, key));
        state.SetIterationTime(own / 1e9);
        next = (next + 1) % kKeys.size();
        // The field, like the display, holds a few characters only; its
        // clearing is not timed.
        if (field.text().size() > 12) {
            const int paints = fieldPaints.paints;
            const double pixels = fieldPaints.pixels;
            field.clear();
            QCoreApplication::processEvents();
            fieldPaints.paints = paints;
            fieldPaints.pixels = pixels;
        }
    }
    const auto keys = static_cast<double>(state.iterations());
    if (viewPaints.paints == 0 || fieldPaints.paints == 0) {
        state.SkipWithError("a window painted nothing");
        return;
    }
    state.counters["vexor_mean_us"] = vexor.mean() / 1e3;
    state.counters["vexor_median_us"] = vexor.quantile(0.5) / 1e3;
    state.counters["vexor_p99_us"] = vexor.quantile(0.99) / 1e3;
    state.counters["field_mean_us"] = text.mean() / 1e3;
    state.counters["field_median_us"] = text.quantile(0.5) / 1e3;
    state.counters["field_p99_us"] = text.quantile(0.99) / 1e3;
    state.counters["ratio"] = vexor.mean() / text.mean();
    state.counters["vexor_paints"] = viewPaints.paints / keys;
    state.counters["field_paints"] = fieldPaints.paints / keys;
    state.counters["vexor_painted_px"] = viewPaints.pixels / std::max(1, viewPaints.paints);
    state.counters["field_painted_px"] = fieldPaints.pixels / std::max(1, fieldPaints.paints);
}
void BM_KeystrokeToPixelsBesideTextField(benchmark::State& state) { keystrokeToPixels(state, false); }
void BM_KeystrokeToPixelsBesideTextFieldPaced40ms(benchmark::State& state) { keystrokeToPixels(state, true); }
BENCHMARK(BM_KeystrokeToPixelsBesideTextField)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_KeystrokeToPixelsBesideTextFieldPaced40ms)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(150);

} // namespace
