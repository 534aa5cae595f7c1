// Redraw of the display at its size on the face (400 points wide) on a
// screen of device pixel ratio 2: the glass, the shadow and ink passes of
// the cells' path and the annunciator words, into an 800 × 176 pixel image.

#include "ui/display/DisplayText.h"
#include "ui/display/LCDGeometry.h"
#include "ui/display/LCDPainter.h"

#include "QtApplication.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace vexor;

void redraw(benchmark::State& state, const LCD& lcd) {
    bench::ensureApplication();
    const double width = 400, dpr = 2;
    const QRectF rect(0, 0, width, width / lcd::kAspectRatio);
    QImage image(QSize(800, 176), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        QPainter painter(&image);
        lcd::paintLCD(painter, lcd, rect);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_LCDRedrawNewCalculator(benchmark::State& state) { redraw(state, displayFromText(" 0.0000")); }

void BM_LCDRedrawEverySegmentAndAnnunciator(benchmark::State& state) {
    LCD lcd = displayFromText("-8,8,8,8,8,8,8,8,8,8.");
    lcd.user = lcd.f = lcd.g = lcd.rad = lcd.grad = lcd.complex = lcd.prgm = true;
    redraw(state, lcd);
}

} // namespace

BENCHMARK(BM_LCDRedrawNewCalculator)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LCDRedrawEverySegmentAndAnnunciator)->Unit(benchmark::kMicrosecond);
