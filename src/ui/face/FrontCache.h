#pragma once

#include "engine/Key.h"
#include "engine/LCD.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <optional>

class QPainter;

namespace vexor::face {

class FrontPictureStore;

// The front drawn from a cached picture of its unchanging layers (body,
// keyboard panel, brackets, legends and key caps at rest, the display band
// with its badge), so that a paint lays out no legend: only the display
// window and a pressed key are drawn live over it. The picture is made at the first paint for a size in device
// pixels (the face's size in points times the paint device's pixel ratio)
// and made again whenever that size changes; `invalidate` forgets it.
// What it paints matches paintFront (FacePainter.h) pixel for pixel up to
// antialiasing at the edge of the pressed key. With a store, a start takes
// its first picture from the one the previous start kept (FrontPictureStore.h).
class FrontCache {
public:
    // The first picture of a run is taken from `store` when it keeps one
    // drawn for the same size, and given to it when it had to be drawn.
    void setStore(FrontPictureStore* store) { store_ = store; }

    // Paints the front filling (0, 0, size) in the painter's coordinates,
    // which must be unscaled logical pixels of the device (a widget's own).
    void paint(QPainter& painter, QSizeF size, const LCD& lcd, std::optional<Key> pressed);
    void invalidate() { picture_ = QImage(); }

    // How many times the picture was drawn (for tests).
    int drawings() const { return drawings_; }

private:
    void makePicture(const QPainter& painter, QSizeF size, QSize pixels, double dpr, const LCD& lcd);

    QImage picture_;
    int drawings_ = 0;
    FrontPictureStore* store_ = nullptr;
    bool firstPicture_ = true;
};

} // namespace vexor::face
