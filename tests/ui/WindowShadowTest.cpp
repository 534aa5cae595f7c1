// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow under the face at rest, worked out pixel by pixel, against the
// same layers rasterised by Qt's painter: the same to within a step or two
// of opacity everywhere, at the usual size and zoomed, on ordinary and
// dense screens; and transparent well away from the face.
#include "ui/window/WindowShadow.h"
#include "ui/face/FaceStyle.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace vexor::test {
namespace {

struct ShadowCase {
    const char* name;
    QSize face;
    int margin;
    double dpr;
};

class WindowShadow : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(WindowShadow, MatchesTheLayersAsThePainterDrawsThem) {
    const ShadowCase& c = GetParam();
    const QSize window = c.face + QSize(2 * c.margin, 2 * c.margin);
    const QRectF body(QPointF(c.margin, c.margin), QSizeF(c.face));
    const QImage worked = restingShadow(window, body, face::kBodyRadius, c.dpr);
    QImage drawn((QSizeF(window) * c.dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(c.dpr);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing, true);
        paintShadowLayers(painter, body, face::kBodyRadius);
    }
    ASSERT_EQ(worked.size(), drawn.size());
    int worst = 0;
    QPoint at;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = worked.pixel(x, y), b = drawn.pixel(x, y);
            EXPECT_EQ(qRed(a) | qGreen(a) | qBlue(a), 0) << "black";
            const int difference = std::abs(qAlpha(a) - qAlpha(b));
            if (difference > worst) {
                worst = difference;
                at = QPoint(x, y);
            }
        }
    }
    EXPECT_LE(worst, 2) << "at " << at.x() << "," << at.y();
    // The corners of the window lie beyond every layer; the middle of the
    // face is under all of them.
    EXPECT_EQ(qAlpha(worked.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(worked.pixel(worked.width() / 2, worked.height() / 2)),
              qAlpha(drawn.pixel(drawn.width() / 2, drawn.height() / 2)));
    EXPECT_GT(qAlpha(worked.pixel(worked.width() / 2, worked.height() / 2)), 80);
}

TEST_P(WindowShadow, APartIsThatPartOfTheWhole) {
    const ShadowCase& c = GetParam();
    const QSize window = c.face + QSize(2 * c.margin, 2 * c.margin);
    const QRectF body(QPointF(c.margin, c.margin), QSizeF(c.face));
    const QImage whole = restingShadow(window, body, face::kBodyRadius, c.dpr);
    // Across the corner, down the side, and one reaching past the edge.
    for (const QRect part : {QRect(3, 5, 90, 70), QRect(0, 300, 40, 200), QRect(whole.width() - 30, 40, 60, 20)}) {
        const QImage piece = restingShadow(window, body, face::kBodyRadius, c.dpr, part);
        const QRect inside = part & whole.rect();
        ASSERT_EQ(piece.size(), inside.size());
        EXPECT_TRUE(piece == whole.copy(inside)) << part.x() << "," << part.y();
    }
}

// The pieces kept beside an opaque face hold the whole shadow wherever the
// face does not cover it: beside it and under its rounded corners.
TEST_P(WindowShadow, ThePiecesAroundTheFaceHoldAllThatShows) {
    const ShadowCase& c = GetParam();
    const QSize window = c.face + QSize(2 * c.margin, 2 * c.margin);
    const QRectF body(QPointF(c.margin, c.margin), QSizeF(c.face));
    const double faceRadius = 12;
    const QImage whole = restingShadow(window, body, face::kBodyRadius, c.dpr);
    QImage laid(whole.size(), QImage::Format_ARGB32_Premultiplied);
    laid.fill(Qt::transparent);
    {
        QPainter painter(&laid);
        for (const ShadowPiece& piece : restingShadowAround(window, body, face::kBodyRadius, faceRadius, c.dpr))
            painter.drawImage(piece.at, piece.image);
    }
    // Where the face is opaque for certain: inside its outline, clear of
    // its corners' squares and of its antialiased edge.
    QRectF covered(body.topLeft() * c.dpr, body.size() * c.dpr);
    covered.adjust(2, faceRadius * c.dpr + 2, -2, -faceRadius * c.dpr - 2);
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (covered.contains(QPointF(x + 0.5, y + 0.5))) continue;
            if (laid.pixel(x, y) != whole.pixel(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowShadow,
                         ::testing::Values(ShadowCase{"usual", {802, 562}, 24, 1},
                                           ShadowCase{"dense", {802, 562}, 24, 2},
                                           ShadowCase{"zoomedFractional", {1003, 703}, 24, 1.25},
                                           ShadowCase{"small", {602, 422}, 24, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor::test
