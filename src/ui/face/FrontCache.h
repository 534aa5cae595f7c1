#pragma once

#include "engine/Key.h"
#include "engine/LCD.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QSizeF>
#include <QTransform>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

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
//
// The display window is drawn from tiles: each digit cell, the sign cell and
// the annunciator line have a rectangle of whole device pixels that holds
// every pixel any of their shapes (segments, marks, shadows, words) can
// reach, and no two rectangles meet. A tile is that rectangle of the window
// drawn with only its cell lit as it is now, made once per look and size and
// then copied, so that a paint rasterises no segment, and `changedArea`
// gives the rectangles a new display needs repainted. Where the rectangles
// would meet (a very small window) the window is drawn live instead.
class FrontCache {
public:
    // The first picture of a run is taken from `store` when it keeps one
    // drawn for the same size, and given to it when it had to be drawn.
    void setStore(FrontPictureStore* store) { store_ = store; }

    // Paints the front filling (0, 0, size) in the painter's coordinates,
    // which must be unscaled logical pixels of the device (a widget's own).
    void paint(QPainter& painter, QSizeF size, const LCD& lcd, std::optional<Key> pressed);
    void invalidate() {
        picture_ = QImage();
        tiles_.clear();
        tileBytes_ = 0;
    }

    // The area, in the painted widget's logical pixels, that going from
    // display `before` to `after` changes: the rectangles of the cells and
    // annunciators that differ. No value before the first paint or when the
    // window is drawn live (repaint the whole display then).
    std::optional<QRegion> changedArea(const LCD& before, const LCD& after) const;

    // How many times the picture was drawn (for tests).
    int drawings() const { return drawings_; }
    // The picture of the front at rest the last paint made or took (null
    // before the first paint), for shipping it with the installation.
    const QImage& picture() const { return picture_; }

private:
    // The sign cell, the ten digit cells, then the annunciator line.
    static constexpr std::size_t kSlots = 12;
    // What the tiles may hold: some 600 tiles of the window at its usual
    // size at one device pixel per point, some 160 at two (a session mostly
    // shows a few dozen looks per cell).
    static constexpr qsizetype kTileBudget = 4 << 20;

    void makePicture(const QPainter& painter, QSizeF size, QSize pixels, double dpr, const LCD& lcd);
    void drawPicture(QPainter& painter) const;
    void placeSlots(const QPainter& painter);
    const QImage& tile(const QPainter& painter, int slot, const LCD& lcd);
    void paintTiles(QPainter& painter, const LCD& lcd);
    void paintLiveWindow(QPainter& painter, const LCD& lcd);

    QImage picture_;
    std::array<QRect, kSlots> slots_{}; // device pixels
    bool tiled_ = false;
    double dpr_ = 1;
    QTransform faceToDevice_{0, 0, 0, 0, 0, 0}; // no painter's: the first paint places the slots
    QTransform deviceToWidget_;
    std::unordered_map<std::uint32_t, QImage> tiles_;
    qsizetype tileBytes_ = 0;
    int drawings_ = 0;
    FrontPictureStore* store_ = nullptr;
    bool firstPicture_ = true;
};

} // namespace vexor::face
