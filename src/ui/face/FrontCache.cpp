#include "ui/face/FrontCache.h"

#include "ui/face/FacePainter.h"
#include "ui/face/FaceStyle.h"
#include "ui/stores/FrontPictureStore.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace vexor::face {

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

void FrontCache::paint(QPainter& painter, QSizeF size, const LCD& lcd, std::optional<Key> pressed) {
    const double dpr = painter.device()->devicePixelRatioF();
    const QSize pixels = (size * dpr).toSize();
    if (picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != dpr) {
        makePicture(painter, size, pixels, dpr, lcd);
    }
    painter.drawImage(QPointF(0, 0), picture_);

    painter.save();
    painter.scale(size.width() / kWidth, size.height() / kHeight);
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
