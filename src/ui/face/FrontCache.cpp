#include "ui/face/FrontCache.h"

#include "ui/display/LCDGeometry.h"
#include "ui/display/LCDPainter.h"
#include "ui/face/FacePainter.h"
#include "ui/face/FaceStyle.h"
#include "ui/stores/FrontPictureStore.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace vexor::face {

namespace {

constexpr std::size_t kAnnunciatorSlot = 11;

// What a slot shows of a display, as one number: equal numbers, equal pixels.
std::uint32_t slotKey(int slot, const LCD& lcd) {
    std::uint32_t look = 0;
    if (slot == static_cast<int>(kAnnunciatorSlot)) {
        int bit = 0;
        for (const lcd::Annunciator& a : lcd::annunciators()) look |= std::uint32_t{a.lit(lcd)} << bit++;
    } else if (static_cast<std::size_t>(slot) < lcd.cells.size()) {
        const LCD::Cell& cell = lcd.cells[static_cast<std::size_t>(slot)];
        if (slot == 0) {
            look = cell.character == '-';
        } else {
            look = std::uint32_t{static_cast<unsigned char>(cell.character)} << 2 | std::uint32_t{cell.dot} << 1 |
                   std::uint32_t{cell.comma};
        }
    }
    return static_cast<std::uint32_t>(slot) << 24 | look;
}

// The display with only the slot lit as it is in lcd.
LCD onlySlot(int slot, const LCD& lcd) {
    LCD only;
    if (slot == static_cast<int>(kAnnunciatorSlot)) {
        only.user = lcd.user;
        only.f = lcd.f;
        only.g = lcd.g;
        only.rad = lcd.rad;
        only.grad = lcd.grad;
        only.complex = lcd.complex;
        only.prgm = lcd.prgm;
    } else if (static_cast<std::size_t>(slot) < lcd.cells.size()) {
        only.cells[static_cast<std::size_t>(slot)] = lcd.cells[static_cast<std::size_t>(slot)];
    }
    return only;
}

// Every place a digit cell's pieces and their shadow can reach, in cell units.
QRectF digitCellReach() {
    QRectF reach = lcd::decimalPointPath().boundingRect() | lcd::commaTailPath().boundingRect();
    for (char segment : lcd::kSegmentLetters) reach |= lcd::segmentPath(segment).boundingRect();
    return reach | reach.translated(lcd::kShadowOffset, lcd::kShadowOffset);
}

} // namespace

void FrontCache::makePicture(const QPainter& painter, QSizeF size, QSize pixels, double dpr, const LCD& lcd) {
    const int hints = static_cast<int>(painter.renderHints().toInt());
    // Only a start looks in the cache folder: a later size (a zoom, another
    // screen) is drawn, keeping disk work off the window's thread.
    const bool first = std::exchange(firstPicture_, false) && store_ != nullptr;
    if (first) {
        picture_ = store_->take(pixels, dpr, hints);
        if (!picture_.isNull()) return;
    }
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(dpr);
    picture_.fill(Qt::transparent);
    {
        QPainter cache(&picture_);
        cache.setRenderHints(painter.renderHints());
        cache.scale(size.width() / kWidth, size.height() / kHeight);
        paintFront(cache, lcd, std::nullopt);
    }
    ++drawings_;
    if (first) store_->keep(picture_, hints);
}

void FrontCache::placeSlots(const QPainter& painter) {
    tiles_.clear();
    tileBytes_ = 0;
    const QTransform toDevice = painter.deviceTransform();
    const double u = kLCD.width() / lcd::kDisplayWidth;
    const auto toFace = [&](const QRectF& display) {
        return QRectF(kLCD.left() + display.left() * u, kLCD.top() + display.top() * u, display.width() * u,
                      display.height() * u);
    };
    std::array<QRectF, kSlots> reach;
    const QRectF minus = lcd::minusPath().boundingRect();
    reach[0] = toFace(minus | minus.translated(lcd::kShadowOffset, lcd::kShadowOffset));
    const QRectF cell = digitCellReach();
    for (std::size_t i = 1; i < kAnnunciatorSlot; ++i)
        reach[i] = toFace(cell.translated(lcd::cellOrigin(static_cast<int>(i))));
    // The words as paintLCD sets them, each within a box any sans-serif bold
    // face keeps its ink in: from 0.85 em above the baseline to 0.3 em below
    // it, and no wider than an em a letter. Bounds, not the font's own
    // measures: a start that shows no word loads no font at all.
    const double em = lcd::kAnnunciatorSize * u;
    const double baseline = kLCD.top() + lcd::kAnnunciatorBaseline * u;
    QRectF words;
    for (const lcd::Annunciator& a : lcd::annunciators()) {
        const double left = kLCD.left() + (a.left + lcd::kFirstCellX) * u;
        words |=
            QRectF(left - 0.1 * em, baseline - 0.85 * em, (static_cast<double>(a.word.size()) + 0.2) * em, 1.15 * em);
    }
    reach[kAnnunciatorSlot] = words;
    // A pixel of margin for antialiasing, cut to the whole pixels of the
    // window's band clear of its rounded corners that the live window
    // paints (the cells' row across, the words' line down the middle); no
    // two may meet.
    const auto wholePixels = [&toDevice](const QRectF& rect) {
        const QRectF d = toDevice.mapRect(rect);
        return QRect(QPoint(static_cast<int>(std::ceil(d.left())), static_cast<int>(std::ceil(d.top()))),
                     QPoint(static_cast<int>(std::floor(d.right())) - 1, static_cast<int>(std::floor(d.bottom())) - 1));
    };
    const QRect across = wholePixels(kLCD.adjusted(0, kLCDRadius, 0, -kLCDRadius));
    const QRect down = wholePixels(kLCD.adjusted(kLCDRadius, 0, -kLCDRadius, 0));
    tiled_ = true;
    for (std::size_t i = 0; i < kSlots; ++i) {
        const QRect slot = toDevice.mapRect(reach[i]).adjusted(-1, -1, 1, 1).toAlignedRect();
        slots_[i] = slot & (i == kAnnunciatorSlot ? down : across);
        if (slots_[i].isEmpty()) tiled_ = false;
        for (std::size_t j = 0; j < i; ++j) {
            if (slots_[i].intersects(slots_[j])) tiled_ = false;
        }
    }
    faceToDevice_ = toDevice;
    deviceToWidget_ = toDevice.inverted() * painter.worldTransform();
}

const QImage& FrontCache::tile(const QPainter& painter, int slot, const LCD& lcd) {
    const std::uint32_t key = slotKey(slot, lcd);
    const auto found = tiles_.find(key);
    if (found != tiles_.end()) return found->second;
    const QRect rect = slots_[static_cast<std::size_t>(slot)];
    QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
    // The pixel ratio and resolution of the painted device, so that the
    // words get the same font.
    image.setDevicePixelRatio(dpr_);
    const QPaintDevice* device = painter.device();
    image.setDotsPerMeterX(static_cast<int>(std::lround(device->logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(device->logicalDpiY() / 0.0254)));
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.setWorldTransform(faceToDevice_ * QTransform::fromTranslate(-rect.x(), -rect.y()) *
                            QTransform::fromScale(1 / dpr_, 1 / dpr_));
        paintDisplayWindow(p, onlySlot(slot, lcd));
    }
    // The glass is opaque: the tile is copied, not blended.
    image = image.convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    // A budget for the tiles: past it they are all made again as needed.
    if (tileBytes_ + image.sizeInBytes() > kTileBudget) {
        tiles_.clear();
        tileBytes_ = 0;
    }
    tileBytes_ += image.sizeInBytes();
    return tiles_.emplace(key, std::move(image)).first->second;
}

void FrontCache::paintTiles(QPainter& painter, const LCD& lcd) {
    // In device pixels, so that each tile lands on whole pixels: a straight copy.
    const QTransform logicalToDevice = painter.worldTransform().inverted() * painter.deviceTransform();
    painter.save();
    painter.setWorldTransform(logicalToDevice.inverted());
    for (int slot = 0; slot < static_cast<int>(kSlots); ++slot) {
        painter.drawImage(slots_[static_cast<std::size_t>(slot)].topLeft(), tile(painter, slot, lcd));
    }
    painter.restore();
}

std::optional<QRegion> FrontCache::changedArea(const LCD& before, const LCD& after) const {
    if (!tiled_ || picture_.isNull()) return std::nullopt;
    QRegion area;
    for (int slot = 0; slot < static_cast<int>(kSlots); ++slot) {
        if (slotKey(slot, before) != slotKey(slot, after)) {
            area += deviceToWidget_.mapRect(QRectF(slots_[static_cast<std::size_t>(slot)])).toAlignedRect();
        }
    }
    return area;
}

void FrontCache::paintLiveWindow(QPainter& painter, const LCD& lcd) {
    // Of the band only the display window changes. Its glass is opaque, so
    // the live window covers the cached one wherever its rounded outline
    // covers whole device pixels: the two crossing bands of the window
    // clear of the corner radius, each cut to whole pixels. The pixels on
    // its outline and in its corners (glass and frame, no segment reaches
    // them) stay as the picture has them, so no edge is blended twice.
    painter.save();
    const QTransform toDevice = painter.deviceTransform();
    const auto wholePixels = [&toDevice](const QRectF& rect) {
        const QRectF d = toDevice.mapRect(rect);
        return QRectF(QPointF(std::ceil(d.left()), std::ceil(d.top())),
                      QPointF(std::floor(d.right()), std::floor(d.bottom())));
    };
    QPainterPath window;
    window.addRect(wholePixels(kLCD.adjusted(kLCDRadius, 0, -kLCDRadius, 0)));
    window.addRect(wholePixels(kLCD.adjusted(0, kLCDRadius, 0, -kLCDRadius)));
    window.setFillRule(Qt::WindingFill);
    painter.setClipPath(toDevice.inverted().map(window), Qt::IntersectClip);
    paintDisplayWindow(painter, lcd);
    painter.restore();
}

void FrontCache::drawPicture(QPainter& painter) const {
    // A widget's paint is clipped to what needs repainting. Laying the whole
    // picture under that clip costs the raster engine a pass over every line
    // of it (and wakes its fill threads for so many lines), so only the
    // clip's rectangles are copied, in device pixels, where there is one.
    const QPaintEngine* engine = painter.paintEngine();
    const QRegion dirty = engine != nullptr ? engine->systemClip() : QRegion();
    const QTransform toDevice = painter.deviceTransform();
    // Where the picture does not sit on whole device pixels it is laid whole.
    if (dirty.isEmpty() || toDevice.type() > QTransform::TxScale || painter.hasClipping()) {
        painter.drawImage(QPointF(0, 0), picture_);
        return;
    }
    const QPointF origin = toDevice.map(QPointF(0, 0));
    if (origin != origin.toPoint()) {
        painter.drawImage(QPointF(0, 0), picture_);
        return;
    }
    painter.save();
    painter.setWorldTransform(painter.worldTransform() * toDevice.inverted());
    // A copy to whole pixels needs no smoothing, and with it asked for the
    // raster engine leaves its plain blend for a path that wakes its threads.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& rect : dirty) painter.drawImage(QRectF(rect), picture_, QRectF(rect).translated(-origin));
    painter.restore();
}

void FrontCache::paint(QPainter& painter, QSizeF size, const LCD& lcd, std::optional<Key> pressed) {
    // Device pixels per logical pixel as this painter draws: the scale of
    // its device transform. A painter redirected into a denser image
    // (QWidget::render, as --screenshot --scale does) still names the
    // widget as its device, with the screen's ratio.
    const QTransform toDevice = painter.deviceTransform();
    const double dpr = toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0
                           ? toDevice.m11()
                           : painter.device()->devicePixelRatioF();
    const QSize pixels = (size * dpr).toSize();
    if (picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != dpr) {
        makePicture(painter, size, pixels, dpr, lcd);
    }
    drawPicture(painter);

    painter.save();
    painter.scale(size.width() / kWidth, size.height() / kHeight);
    if (painter.deviceTransform() != faceToDevice_ || dpr != dpr_) {
        dpr_ = dpr;
        placeSlots(painter);
    }
    // The picture's own display may differ from this one only inside the
    // slots, which the tiles cover whole.
    if (tiled_) paintTiles(painter, lcd);
    else paintLiveWindow(painter, lcd);
    if (pressed) {
        // The pressed key's cell is drawn again on the panel colour, clipped
        // to whole device pixels around its cap so no edge is blended twice.
        const QRectF device = painter.deviceTransform().mapRect(keyPressArea(*pressed)).adjusted(-1, -1, 1, 1);
        const QRectF area = painter.deviceTransform().inverted().mapRect(QRectF(device.toAlignedRect()));
        painter.setClipRect(area, Qt::IntersectClip);
        painter.fillRect(area, kPanel.toQColor());
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        paintKeyCell(painter, *pressed, true);
    }
    painter.restore();
}

} // namespace vexor::face
