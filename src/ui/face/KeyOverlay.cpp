// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/face/KeyOverlay.h"

#include "ui/drawing/Fonts.h"
#include "ui/drawing/Shapes.h"
#include "ui/face/FaceStyle.h"
#include "ui/legends/Keyboard.h"

#include <QPainter>
#include <QPen>

namespace vexor::face {

namespace {

constexpr double kTagInset = 2.5; // from the edges of the cap's top face
constexpr double kTagRadius = 4;
constexpr double kFontSize = 16;
constexpr double kSmallFontSize = 12; // for the names of keys ("Return")
constexpr std::string_view kFont = "HelveticaNeue-Medium";

QFont tagFont(const QString& caption, const QPaintDevice* device) {
    return platformFont(kFont, caption.size() > 1 ? kSmallFontSize : kFontSize, device);
}

} // namespace

std::optional<QString> overlayCaption(Key key, KeyMapChoice map) {
    for (const ComputerKey* row : computerKeysOf(key, map)) {
        if (!row->cap.empty()) return QString::fromUtf8(row->cap.data(), static_cast<qsizetype>(row->cap.size()));
    }
    return std::nullopt;
}

QRectF overlayTagRect(Key key) {
    const QRectF cap = keyboard::capRect(keyFace(key)).translated(kKeysLeft, kKeysTop);
    // Over the cap's top face, hiding its label; the front face below keeps
    // the blue legend readable. ENTER's tall cap gets it at the height of
    // its neighbours' tags.
    const double topFace = keyboard::kCapHeight - (key == Key::on ? 0 : kFrontFaceHeight);
    return QRectF(cap.left(), cap.top(), cap.width(), topFace).adjusted(kTagInset, kTagInset, -kTagInset, -kTagInset);
}

void paintKeyOverlay(QPainter& painter, KeyMapChoice map) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const KeyFace& keyCap : keyFaces()) {
        const std::optional<QString> caption = overlayCaption(keyCap.key, map);
        if (!caption) continue;
        const QRectF tag = overlayTagRect(keyCap.key);
        const QPainterPath shape = roundedRectPath(tag, kTagRadius);
        painter.fillPath(shape, kPanel.toQColor());
        QPen edge(kGold.toQColor(), 1);
        painter.strokePath(shape, edge);
        painter.setPen(kGold.toQColor());
        painter.setFont(tagFont(*caption, painter.device()));
        painter.drawText(tag, Qt::AlignCenter, *caption);
    }
    painter.restore();
}

} // namespace vexor::face
