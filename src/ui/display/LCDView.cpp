/*
 * Holds one display record and repaints it through paintLCD, fitted to the widget at paint time.
 */
#include "ui/display/LCDView.h"

#include "ui/display/LCDGeometry.h"
#include "ui/display/LCDPainter.h"

#include <QPainter>

#include <cmath>

namespace vexor {

LCDView::LCDView(const LCD& lcd, QWidget* parent) : QWidget(parent), lcd_(lcd) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LCDView::setLCD(const LCD& lcd) {
    if (lcd == lcd_) return;
    lcd_ = lcd;
    // Only queues a paint, so several changes in a row may show just the last record.
    update();
}

QSize LCDView::sizeHint() const { return {400, heightForWidth(400)}; }

QSize LCDView::minimumSizeHint() const { return {57, heightForWidth(57)}; }

// Whole pixels only: 400 gives 88 and 57 gives 12; fittedRect restores the exact ratio.
int LCDView::heightForWidth(int width) const { return static_cast<int>(std::lround(width / lcd::kAspectRatio)); }

void LCDView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    lcd::paintLCD(painter, lcd_, lcd::fittedRect(QRectF(rect())));
}

} // namespace vexor
