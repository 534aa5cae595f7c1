#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <string>

namespace vexor::test {

// How far a render is from its reference image. Font rasterisation differs a
// little between machines (hinting settings, library versions): such
// differences move the edges of glyphs by a fraction of a pixel. A real
// fault (a missing segment, point or word, a wrong font or offset) changes
// whole areas. So the comparison looks at both:
//   - the share of pixels whose colour differs by more than kPixelTolerance
//     in some channel, which must stay under kMaxDifferingShare;
//   - the mean difference over 8 × 8 pixel blocks, which must stay under
//     kMaxBlockDifference in every block (an edge shifted by one pixel moves
//     a block's mean by at most an eighth of the contrast; a missing mark
//     the size of the decimal point fills a block).
struct ImageDifference {
    bool sameSize = false;
    double differingShare = 1;       // 0..1
    double maxBlockDifference = 255; // 0..255, worst block's mean channel difference
    bool withinTolerance() const;
    std::string describe() const;
};

inline constexpr int kPixelTolerance = 48;
inline constexpr double kMaxDifferingShare = 0.01;
inline constexpr double kMaxBlockDifference = 40;

ImageDifference compareImages(const QImage& actual, const QImage& expected);

// The committed reference image of that name (in tests/ui/reference).
QString referencePath(const QString& name);

// Compares a render with its reference. With the environment variable
// VEXOR_UPDATE_REFERENCE=1 the render is written as the new reference
// instead (and the check passes), for regenerating after a deliberate
// change; the images must then be looked at before they are committed.
// On a mismatch the render is saved next to the temporary directory's
// vexor-ui-actual/<name>.png and the message says where.
::testing::AssertionResult matchesReference(const QImage& actual, const QString& name);

} // namespace vexor::test
