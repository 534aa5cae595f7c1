// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <vector>

class QPainter;

namespace vexor {

// The shadow the translucent window draws under the face: twelve rounded
// rectangles, each 1.6 points wider on every side than the last and a
// little rounder, all dropped 6 points, each laid in black at an opacity of
// 9 in 255. `body` is the face's outline in the painter's coordinates,
// `radius` its corner radius.
void paintShadowLayers(QPainter& painter, const QRectF& body, double radius);

// The same shadow under the face at rest, as an image of `window` points
// at `devicePixelRatio` (transparent black with the shadow's opacity), or
// of the `part` of it given in device pixels (a null part: the whole). Each
// layer is the set of points within its spread of the dropped outline, so
// a pixel's cover by each layer follows from its distance to that outline
// alone: worked out here, not rasterised. Why: Qt's raster engine hands
// every large antialiased fill to its thread pool, and waking eight threads
// for each of the layers made the window's first frame cost several times
// a plain window's; this image is made on the window's thread in one pass
// and laid with a plain copy. It matches paintShadowLayers to within one
// step of opacity wherever the two are compared (WindowShadowTest).
QImage restingShadow(QSize window, const QRectF& body, double radius, double devicePixelRatio, QRect part = {});

// A piece of that image, placed in device pixels (its own ratio is 1).
struct ShadowPiece {
    QPoint at;
    QImage image;
};

// The resting shadow only where it can show beside an opaque face of
// outline `body` with corners of `faceRadius`: the bands above and below
// it, which take in its rounded corners, and the strips left and right of
// it. The rest lies under the face.
std::vector<ShadowPiece> restingShadowAround(QSize window, const QRectF& body, double radius, double faceRadius,
                                             double devicePixelRatio);

} // namespace vexor
