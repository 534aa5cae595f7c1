// SPDX-License-Identifier: GPL-3.0-or-later
// The back's printed label laid out without faults, at one and two device
// pixels per point: no ink on the rubber feet, nothing touching the line
// under the two-result table, and no framed area left empty.

#include "ui/face/BackPainter.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace vexor {
namespace {

QImage renderedBack(double scale) {
    QImage image(static_cast<int>(std::ceil(kBackWidth * scale)), static_cast<int>(std::ceil(kBackHeight * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintBack(painter, QSizeF(image.size()));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The label's ink is a light grey on the dark case; the case's own lines,
// the feet and the faint sketch axes are darker.
bool isInk(QRgb pixel) { return qAlpha(pixel) > 0 && std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) >= 110; }

int inkIn(const QImage& image, const QRectF& points, double scale) {
    const QRect pixels = QRectF(points.topLeft() * scale, points.bottomRight() * scale).toAlignedRect();
    int ink = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) ink += isInk(image.pixel(x, y)) ? 1 : 0;
    }
    return ink;
}

class BackLayout : public ::testing::TestWithParam<double> {};

TEST_P(BackLayout, NoInkOnTheRubberFeet) {
    const double scale = GetParam();
    const QImage back = renderedBack(scale);
    for (const double x : {10.0, 718.0}) {
        for (const double y : {58.0, 452.0}) {
            EXPECT_EQ(inkIn(back, QRectF(x, y, 74, 48).adjusted(1, 1, -1, -1), scale), 0)
                << "foot at " << x << "," << y;
        }
    }
}

TEST_P(BackLayout, NothingTouchesTheLineUnderTheTwoResultTable) {
    const double scale = GetParam();
    const QImage back = renderedBack(scale);
    // The line runs at 400.8 from the box's left edge (135) to its right
    // edge (461); a band just below it, inside the box, holds no ink.
    EXPECT_EQ(inkIn(back, QRectF(QPointF(137.5, 402.8), QPointF(458.5, 406.5)), scale), 0);
}

TEST_P(BackLayout, EveryFramedAreaHoldsSomething) {
    const double scale = GetParam();
    const QImage back = renderedBack(scale);
    const int w = back.width();
    const int h = back.height();
    // The areas between the ink: each one reached from the image's edge is
    // open case; every other one is framed, and must hold some ink.
    std::vector<int> area(static_cast<std::size_t>(w * h), -1);
    const auto at = [w](int x, int y) { return static_cast<std::size_t>(y * w + x); };
    int next = 0;
    std::vector<std::pair<int, int>> stack;
    for (int y0 = 0; y0 < h; ++y0) {
        for (int x0 = 0; x0 < w; ++x0) {
            if (area[at(x0, y0)] >= 0 || isInk(back.pixel(x0, y0))) continue;
            const int id = next++;
            bool open = false;
            int size = 0;
            QRect bounds(x0, y0, 1, 1);
            stack.assign(1, {x0, y0});
            area[at(x0, y0)] = id;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++size;
                bounds = bounds.united(QRect(x, y, 1, 1));
                open = open || x == 0 || y == 0 || x == w - 1 || y == h - 1;
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    if (area[at(nx, ny)] >= 0 || isInk(back.pixel(nx, ny))) continue;
                    area[at(nx, ny)] = id;
                    stack.emplace_back(nx, ny);
                }
            }
            // The insides of letters and the angle's sector are small; a
            // framed box is not.
            if (open || size < 400 * scale * scale) continue;
            const QRect inside = bounds.adjusted(3, 3, -3, -3);
            int ink = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                for (int x = inside.left(); x <= inside.right(); ++x) ink += isInk(back.pixel(x, y)) ? 1 : 0;
            }
            EXPECT_GT(ink, 0) << "an empty framed area at " << bounds.x() / scale << "," << bounds.y() / scale << " of "
                              << bounds.width() / scale << " × " << bounds.height() / scale << " points";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Back, BackLayout, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return info.param == 1.0 ? std::string("Single") : std::string("Double");
});

} // namespace
} // namespace vexor
