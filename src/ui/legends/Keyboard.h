#pragma once

#include "engine/Key.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <optional>
#include <string_view>

namespace vexor {

// One key of the keyboard: the key it sends, its legends in legend markup
// (UTF-8) and its place on the grid. The cap label is printed on the top of
// the key, the gold f legend on the plate above it, the blue g legend on the
// front of the cap; ON and the two shift keys have neither f nor g legend.
struct KeyFace {
    Key key;
    std::string_view label;
    std::optional<std::string_view> fLabel;
    std::optional<std::string_view> gLabel;
    int row; // 0 (top) to 3
    int col; // 0 (left) to 9

    friend bool operator==(const KeyFace&, const KeyFace&) = default;
};

// A printed bracket over several keys of one row with a title; when the
// keys under it carry gold legends the bracket sits higher, above them.
struct KeyGroup {
    std::string_view title;
    int row;
    int firstCol;
    int lastCol;
    bool hasLabelsBelow;

    friend bool operator==(const KeyGroup&, const KeyGroup&) = default;
};

// The 39 keys in the order of Key (which is the order cells are created).
const std::array<KeyFace, kKeyCount>& keyFaces();
const KeyFace& keyFace(Key key);

// The brackets (only CLEAR, over the four clearing functions).
const std::array<KeyGroup, 1>& keyGroups();

// Grid geometry in points of the face, origin at the top left of the
// keyboard area, y downwards.
namespace keyboard {

inline constexpr double kColumnPitch = 74;
inline constexpr double kRowPitch = 88;
inline constexpr double kCellWidth = 56;
inline constexpr double kLegendBoxHeight = 22; // the gold legend, aligned to its bottom
inline constexpr double kLegendGap = 4;
inline constexpr double kCapHeight = 54;
inline constexpr double kEnterCapHeight = kCapHeight + kRowPitch; // spans rows 2 and 3
inline constexpr double kCellHeight = kLegendBoxHeight + kLegendGap + kCapHeight;
inline constexpr double kAreaWidth = 9 * kColumnPitch + kCellWidth; // 722
inline constexpr double kAreaHeight = 3 * kRowPitch + kCellHeight;  // 344
inline constexpr double kBracketHeight = 11;

// Top left of the cell of a key at (row, col).
QPointF cellOrigin(int row, int col);
// The whole cell of a key: legend box, gap and cap (taller for ENTER).
QRectF cellRect(const KeyFace& keyCap);
// The gold legend box above the cap.
QRectF legendBoxRect(const KeyFace& keyCap);
// The key cap.
QRectF capRect(const KeyFace& keyCap);
// The frame of a bracket: across its columns, 11 high, just above the gold
// legends when the keys have them, else a little below the row's top.
QRectF bracketRect(const KeyGroup& group);

// The key whose cap contains the point (edges included), if any.
std::optional<Key> keyAt(QPointF point);

} // namespace keyboard
} // namespace vexor
