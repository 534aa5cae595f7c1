// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/FacePictures.h"

#include "engine/LCD.h"
#include "ui/drawing/Fonts.h"
#include "ui/face/FrontCache.h"
#include "ui/stores/FrontPictureStore.h"
#include "ui/window/CalculatorView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <vector>

#include <cstdio>

namespace vexor {

namespace {

// The pixel ratios of nearly every desktop screen.
constexpr double kShippedRatios[] = {1, 2};

// Each face of the font table and its fallback, in the weight and slant
// asked for.
std::vector<face::FrontPictureStore::FontRequest> faceFonts() {
    std::vector<face::FrontPictureStore::FontRequest> fonts;
    for (const FontFace& face : fontTable()) {
        for (const QString& family : {face.family, fallbackFontFamily(face)}) {
            fonts.push_back({family, static_cast<int>(face.weight), face.italic});
        }
    }
    return fonts;
}

} // namespace

int writeFacePictures(const QString& folder) {
    const QSize size = CalculatorView::usualSize();
    QStringList written;
    for (const double ratio : kShippedRatios) {
        // The image is sized in device pixels: a view of 300 x 600 points would need 600 x 1200 at
        // ratio 2. With the ratio set on the image, the painter still works in points.
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new QImage holds undefined pixels, so whatever the face leaves unpainted must be
        // cleared first.
        image.fill(Qt::transparent);
        // A new cache for each ratio, so that no picture drawn for the other size is reused.
        face::FrontCache cache;
        QPainter painter(&image);
        CalculatorView::prepare(painter);
        cache.paint(painter, QSizeF(size), LCD{}, std::nullopt);
        const int hints = static_cast<int>(painter.renderHints().toInt());
        if (!face::FrontPictureStore::ship(cache.picture(), hints, folder, faceFonts())) {
            // All or nothing: when ratio 2 fails after ratio 1 was shipped, the first file is
            // removed again.
            for (const QString& file : written) QFile::remove(file);
            std::fprintf(stderr,
                         "vexor: the face's pictures were not written to %s: a font family of the face is not "
                         "installed (scripts/install-deps installs them), the program has no build identifier, or "
                         "the folder cannot be written\n",
                         qPrintable(QDir::toNativeSeparators(folder)));
            return 1;
        }
        // Noted only after success, under the path for this size in device pixels, so that a later
        // failure can undo it.
        written << face::FrontPictureStore::shippedPath(folder, image.size());
    }
    return 0;
}

} // namespace vexor
