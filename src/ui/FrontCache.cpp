#include "ui/FrontCache.h"

#include "ui/FacePainter.h"
#include "ui/FaceStyle.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace vexor::face {

void FrontCache::paint(QPainter& painter, QSizeF size, const LCD& lcd, std::optional<Key> pressed) {
    const double dpr = painter.device()->devicePixelRatioF();
    const QSize pixels = (size * dpr).toSize();
    if (picture_.isNull() || picture_.size() != pixels || picture_.devicePixelRatio() != dpr) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(dpr);
        picture_.fill(Qt::transparent);
        QPainter cache(&picture_);
        cache.setRenderHints(painter.renderHints());
        cache.scale(size.width() / kWidth, size.height() / kHeight);
        paintFront(cache, lcd, std::nullopt);
        ++drawings_;
    }
    painter.drawImage(QPointF(0, 0), picture_);

    painter.save();
    painter.scale(size.width() / kWidth, size.height() / kHeight);
    // The band is opaque over its whole area: the live display covers the
    // cached one. It is drawn only on the device pixels it covers whole, as
    // the brush streaks run past its right edge and its edge pixels are
    // blended with the body: those stay as the picture has them.
    painter.save();
    const QRectF band = painter.deviceTransform().mapRect(kBand);
    const QRect whole(
        QPoint(static_cast<int>(std::ceil(band.left())), static_cast<int>(std::ceil(band.top()))),
        QPoint(static_cast<int>(std::floor(band.right())) - 1, static_cast<int>(std::floor(band.bottom())) - 1));
    painter.setClipRect(painter.deviceTransform().inverted().mapRect(QRectF(whole)), Qt::IntersectClip);
    paintDisplayBand(painter, lcd);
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
