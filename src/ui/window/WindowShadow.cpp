// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/WindowShadow.h"

#include "ui/drawing/Shapes.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vexor {

namespace {

constexpr int kLayers = 12;
constexpr double kSpread = 1.6; // points, per layer
constexpr double kDrop = 6;     // points, downwards
constexpr int kOpacity = 9;     // of 255, per layer

} // namespace

void paintShadowLayers(QPainter& painter, const QRectF& body, double radius) {
    for (int i = kLayers; i >= 1; --i) {
        const double spread = i * kSpread;
        const QRectF r = body.adjusted(-spread, -spread + kDrop, spread, spread + kDrop);
        painter.fillPath(roundedRectPath(r, radius + spread), QColor(0, 0, 0, kOpacity));
    }
}

QImage restingShadow(QSize window, const QRectF& body, double radius, double devicePixelRatio, QRect part) {
    const double dpr = devicePixelRatio;
    const QRect whole(QPoint(0, 0), (QSizeF(window) * dpr).toSize());
    part = part.isNull() ? whole : part & whole;
    QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(dpr);
    const int left = part.left(), top = part.top();
    // The outline's corner radius as roundedRectPath limits it.
    const double r = std::min(radius, std::min(body.width(), body.height()) / 2);
    const QPointF centre = body.center() + QPointF(0, kDrop);
    const double halfWidth = body.width() / 2 - r;
    const double halfHeight = body.height() / 2 - r;
    const double perLayer = kOpacity / 255.0;
    // What a pixel keeps of what lies under it after n whole layers.
    std::array<double, kLayers + 1> throughWhole{};
    for (int n = 0; n <= kLayers; ++n) throughWhole[static_cast<std::size_t>(n)] = std::pow(1 - perLayer, n);
    const auto toPixel = [](double opacity) {
        const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
        return a << 24; // black, premultiplied
    };
    // A pixel every layer covers whole, and the distances (in points, from
    // the outline) inside and beyond which a pixel is covered by every
    // layer, or by none.
    const std::uint32_t fullPixel = toPixel(1 - throughWhole[kLayers]);
    const double halfPixel = 0.5 / dpr;
    const double allInside = kSpread - halfPixel;
    const double noneBeyond = kLayers * kSpread + halfPixel;
    // The pixel for a signed distance from the dropped outline (negative
    // inside): layer i covers it by (i × spread − distance) pixels plus a
    // half, clamped to [0, 1], so whole from `firstWhole` on, partly within
    // the pixel's width before that, and not at all before that again.
    const auto shade = [&](double distance) -> std::uint32_t {
        if (distance <= allInside) return fullPixel;
        if (distance >= noneBeyond) return 0;
        const int firstWhole =
            std::clamp(static_cast<int>(std::ceil((distance + halfPixel) / kSpread)), 1, kLayers + 1);
        const int firstPart = std::max(1, static_cast<int>(std::floor((distance - halfPixel) / kSpread)) + 1);
        double clear = throughWhole[static_cast<std::size_t>(kLayers + 1 - firstWhole)];
        for (int i = firstPart; i < firstWhole; ++i) {
            const double cover = std::clamp((i * kSpread - distance) * dpr + 0.5, 0.0, 1.0);
            clear *= 1 - perLayer * cover;
        }
        return toPixel(1 - clear);
    };
    // By the outline's straight stretches: a pixel beside the stretch down
    // is as far from the outline as it is across from it, one above or below
    // the stretch across as far as it is down from it. Only the corners'
    // pixels need both.
    const auto across = [&](int x) { return std::abs((x + left + 0.5) / dpr - centre.x()) - halfWidth; };
    // In the image's own columns.
    const int insideLeft = std::max(0, static_cast<int>(std::ceil((centre.x() - halfWidth) * dpr - 0.5)) - left);
    const int insideRight =
        std::min(image.width() - 1, static_cast<int>(std::floor((centre.x() + halfWidth) * dpr - 0.5)) - left);
    std::vector<std::uint32_t> beside(static_cast<std::size_t>(image.width()), fullPixel);
    for (int x = 0; x < image.width(); ++x) {
        if (x < insideLeft || x > insideRight) beside[static_cast<std::size_t>(x)] = shade(across(x) - r);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const double qy = std::abs((y + top + 0.5) / dpr - centre.y()) - halfHeight;
        if (qy < 0) {
            std::copy(beside.begin(), beside.end(), line);
            continue;
        }
        if (insideLeft <= insideRight) std::fill(line + insideLeft, line + insideRight + 1, shade(qy - r));
        for (int x = 0; x < image.width(); ++x) {
            if (x == insideLeft && insideLeft <= insideRight) {
                x = insideRight;
                continue;
            }
            const double qx = across(x);
            const double ox = std::max(qx, 0.0);
            line[x] = shade(std::sqrt(ox * ox + qy * qy) - r);
        }
    }
    return image;
}

std::vector<ShadowPiece> restingShadowAround(QSize window, const QRectF& body, double radius, double faceRadius,
                                             double devicePixelRatio) {
    const double dpr = devicePixelRatio;
    const QSize pixels = (QSizeF(window) * dpr).toSize();
    // In device pixels, with two of margin for the face's antialiased edge.
    const QRectF device(body.topLeft() * dpr, body.size() * dpr);
    const int corner = static_cast<int>(std::ceil(faceRadius * dpr)) + 2;
    const int top = static_cast<int>(std::ceil(device.top())) + corner;
    const int bottom = static_cast<int>(std::floor(device.bottom())) - corner;
    const int left = static_cast<int>(std::ceil(device.left())) + 2;
    const int right = static_cast<int>(std::floor(device.right())) - 2;
    std::vector<ShadowPiece> pieces;
    for (const QRect& part :
         {QRect(0, 0, pixels.width(), top), QRect(0, bottom, pixels.width(), pixels.height() - bottom),
          QRect(0, top, left, bottom - top), QRect(right, top, pixels.width() - right, bottom - top)}) {
        if (part.isEmpty()) continue;
        QImage image = restingShadow(window, body, radius, dpr, part);
        image.setDevicePixelRatio(1);
        pieces.push_back({part.topLeft(), std::move(image)});
    }
    return pieces;
}

} // namespace vexor
