#pragma once

#include "engine/LCD.h"

#include <QWidget>

namespace vexor {

// The calculator's display: paints one LCD record and nothing else. The
// record is the view's only state; a new record schedules a repaint (an
// equal one does not). The display keeps its aspect ratio: it is fitted,
// centred, into whatever space the parent gives, and the area around it is
// left unpainted. Drawing is vector throughout, so it stays crisp at any
// device pixel ratio.
class LCDView : public QWidget {
public:
    explicit LCDView(const LCD& lcd = {}, QWidget* parent = nullptr);

    const LCD& lcd() const { return lcd_; }
    void setLCD(const LCD& lcd);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LCD lcd_;
};

} // namespace vexor
