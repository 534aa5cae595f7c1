/*
 * Builds the painter paths of the display's segments and marks from fixed coordinates. Each
 * segment outline goes through insetPolygon, then slant, then polygonPath, and the results stay in
 * one static that preparedSegmentVertices and segmentPath read. A character reaches these shapes
 * through segmentsFor, whose letters are the arguments for segmentPath. The marks skip that route
 * and are each built on first use. Returned references, spans and views point into static storage,
 * so callers may keep them.
 */
#include "ui/display/LCDGeometry.h"

#include "ui/drawing/Shapes.h"

#include <cmath>

namespace vexor::lcd {

namespace {

constexpr double W = kCellWidth;
constexpr double H = kCellHeight;
constexpr double M = 0.8;    // width of a segment's outer bevel
constexpr double IW = W - M; // 2.038125, inner right edge
constexpr double HH = H / 2; // 2.525, the middle line

// Neighbouring outlines share a bevel edge, such as (W, 0) to (IW, M) between a and b, so an inset
// of 0.065 on both sides leaves a gap of 0.13. Moving a shared corner means moving it in both
// outlines.
const std::array<QPointF, 4> kA{{{0, 0}, {W, 0}, {IW, M}, {M, M}}};
const std::array<QPointF, 4> kB{{{W, 0}, {W, HH}, {IW, 2.125}, {IW, M}}};
const std::array<QPointF, 4> kC{{{W, HH}, {W, H}, {IW, 4.25}, {IW, 2.925}}};
const std::array<QPointF, 4> kD{{{M, 4.25}, {IW, 4.25}, {W, H}, {0, H}}};
const std::array<QPointF, 4> kE{{{0, HH}, {M, 2.925}, {M, 4.25}, {0, H}}};
const std::array<QPointF, 4> kF{{{0, 0}, {M, M}, {M, 2.125}, {0, HH}}};
// The bar reaches 0.4 above and below HH, and its tips stop 0.12 short of the cell's sides (W -
// 0.12 = 2.718125).
const std::array<QPointF, 6> kG{{{0.12, HH}, {M, 2.125}, {IW, 2.125}, {2.718125, HH}, {IW, 2.925}, {M, 2.925}}};

int segmentIndex(char segment) {
    const auto at = kSegmentLetters.find(segment);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

struct AlphabetEntry {
    char character;
    std::string_view segments;
};

// Letters the seven segments can show. R, u, n and i stand in the upper half
// of the cell; r, o and U in the lower half; g looks like 9.
constexpr std::array<AlphabetEntry, 29> kAlphabet{{
    {'0', "abcdef"}, {'1', "bc"},    {'2', "abdeg"},   {'3', "abcdg"},  {'4', "bcfg"},   {'5', "acdfg"},
    {'6', "acdefg"}, {'7', "abc"},   {'8', "abcdefg"}, {'9', "abcdfg"}, {'A', "abcefg"}, {'b', "cdefg"},
    {'C', "adef"},   {'d', "bcdeg"}, {'E', "adefg"},   {'F', "aefg"},   {'h', "cefg"},   {'o', "cdeg"},
    {'r', "eg"},     {'P', "abefg"}, {'-', "g"},       {'R', "af"},     {'u', "bfg"},    {'U', "cde"},
    {'H', "bcefg"},  {'L', "def"},   {'n', "abf"},     {'i', "b"},      {'g', "abcdfg"},
}};

// Direct lookup by character code: one load per cell on every redraw.
const std::array<std::string_view, 256>& alphabetTable() {
    static const std::array<std::string_view, 256> table = [] {
        std::array<std::string_view, 256> t{};
        // The cast keeps a negative char from becoming a huge index; segmentsFor has to use the
        // same one.
        for (const AlphabetEntry& entry : kAlphabet) t[static_cast<unsigned char>(entry.character)] = entry.segments;
        return t;
    }();
    return table;
}

struct Prepared {
    std::array<std::vector<QPointF>, 7> vertices;
    std::array<QPainterPath, 7> paths;
};

const Prepared& prepared() {
    static const Prepared shapes = [] {
        Prepared p;
        for (int i = 0; i < 7; ++i) {
            // Inset comes before slant, so the distance is measured on the upright outline; the
            // lean then shears the gaps along with the segments.
            std::vector<QPointF> points =
                insetPolygon(segmentOutline(kSegmentLetters[static_cast<std::size_t>(i)]), kSegmentInset);
            for (QPointF& point : points) point = slant(point);
            p.paths[static_cast<std::size_t>(i)] = polygonPath(points);
            // Moved last, because polygonPath above still needs the points.
            p.vertices[static_cast<std::size_t>(i)] = std::move(points);
        }
        return p;
    }();
    return shapes;
}

} // namespace

std::span<const QPointF> segmentOutline(char segment) {
    switch (segment) {
    case 'a': return kA;
    case 'b': return kB;
    case 'c': return kC;
    case 'd': return kD;
    case 'e': return kE;
    case 'f': return kF;
    case 'g': return kG;
    default: return {};
    }
}

std::vector<QPointF> insetPolygon(std::span<const QPointF> polygon, double distance) {
    const std::size_t n = polygon.size();
    if (n < 3) return {polygon.begin(), polygon.end()};
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p = polygon[i];
        const QPointF& q = polygon[(i + 1) % n];
        // Shoelace sum: twice the signed area, of which only the sign is used.
        area += p.x() * q.y() - q.x() * p.y();
    }
    // With y downwards, a positive area means clockwise on screen, where the normal (-dy, dx)
    // points inwards. The top edge of a runs along (W, 0), so its normal is (0, 1), down into the
    // segment.
    const double side = area > 0 ? 1.0 : -1.0;

    // Each edge i, from vertex i to i+1, moved along its normal.
    std::vector<QPointF> starts(n), directions(n);
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF d = polygon[(i + 1) % n] - polygon[i];
        const double length = std::hypot(d.x(), d.y());
        // A repeated vertex gives an edge of length zero; its zero normal avoids a division by
        // zero, and the parallel case below then handles it.
        const QPointF normal = length > 0 ? QPointF(-d.y(), d.x()) / length : QPointF(0, 0);
        starts[i] = polygon[i] + normal * side * distance;
        directions[i] = d;
    }
    std::vector<QPointF> result(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping at i = 0.
        const std::size_t prev = (i + n - 1) % n;
        const QPointF& p = starts[prev];
        const QPointF& r = directions[prev];
        const QPointF& q = starts[i];
        const QPointF& s = directions[i];
        const double cross = r.x() * s.y() - r.y() * s.x();
        if (std::abs(cross) <= 1e-9) {
            result[i] = q;
            continue;
        }
        const QPointF qp = q - p;
        // Solves p + r·t = q + s·u for t by crossing both sides with s. For a's corner (0, 0) and
        // distance 0.065, the shifted edges meet at about (0.157, 0.065).
        const double t = (qp.x() * s.y() - qp.y() * s.x()) / cross;
        result[i] = p + r * t;
    }
    return result;
}

QPointF slant(QPointF point) { return {point.x() + (kCellHeight - point.y()) * kSlant, point.y()}; }

std::span<const QPointF> preparedSegmentVertices(char segment) {
    const int i = segmentIndex(segment);
    if (i < 0) return {};
    return prepared().vertices[static_cast<std::size_t>(i)];
}

const QPainterPath& segmentPath(char segment) {
    static const QPainterPath empty;
    const int i = segmentIndex(segment);
    if (i < 0) return empty;
    return prepared().paths[static_cast<std::size_t>(i)];
}

std::string_view segmentsFor(char character) { return alphabetTable()[static_cast<unsigned char>(character)]; }

std::string_view alphabet() {
    static const std::string letters = [] {
        std::string s;
        for (const AlphabetEntry& entry : kAlphabet) s += entry.character;
        return s;
    }();
    return letters;
}

const QPainterPath& decimalPointPath() {
    // Lies to the right of the segments, from x 3.5 to 4.45, and ends at y 4.67; the comma tail
    // starts 0.13 lower, at 4.8, so the two pieces never overlap.
    static const QPainterPath path = continuousRoundedRectPath(QRectF(3.5, 3.72, 0.95, 0.95), 0.22);
    return path;
}

const QPainterPath& commaTailPath() {
    static const QPainterPath path = [] {
        const std::array<QPointF, 4> tail{{{3.84, 4.8}, {4.45, 4.8}, {3.88, 5.97}, {3.42, 5.97}}};
        return polygonPath(tail);
    }();
    return path;
}

const QPainterPath& minusPath() {
    static const QPainterPath path = [] {
        QPainterPath p;
        // Centred on y 5.835, which is kCellY + HH, so the bar lines up with the middle segments
        // of the digits.
        p.addRect(QRectF(0.9709375, 5.5, 2.35, 0.67));
        return p;
    }();
    return path;
}

// Cell 1 starts at x 3.82 and cell 10 at 52.42, where a decimal point ends at 56.87, still inside
// the 57.06 width with its 0.16 shadow.
QPointF cellOrigin(int digitCell) { return {(digitCell - 1) * kCellPitch + kFirstCellX, kCellY}; }

} // namespace vexor::lcd
