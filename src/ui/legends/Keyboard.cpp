/*
 * Keeps the legends and grid places of the keys and turns them into rectangles. The table is
 * filled on first use from the engine's key rows and stays constant afterwards. keyAt tests the
 * same capRect that places the caps, so a key answers exactly where its cap lies.
 */
#include "ui/legends/Keyboard.h"

#include "engine/Fn.h"

namespace vexor {

namespace {

std::optional<std::string_view> legendOf(Key key, Shift shift) {
    if (const auto label = keySlotLabel(key, shift)) return label->legend;
    return std::nullopt;
}

} // namespace

const std::array<KeyFace, kKeyCount>& keyFaces() {
    // The legends are the key and function rows of the engine (Key.h, Fn.h).
    static const std::array<KeyFace, kKeyCount> table = [] {
        std::array<KeyFace, kKeyCount> result{};
        for (const KeyInfo& info : kKeyTable) {
            // Stored by key value rather than in table order, because keyFace indexes with it. The
            // plain legend is dereferenced unchecked, so each row must have one.
            result[static_cast<std::size_t>(info.key)] = {info.key,
                                                          *legendOf(info.key, Shift::none),
                                                          legendOf(info.key, Shift::f),
                                                          legendOf(info.key, Shift::g),
                                                          info.row,
                                                          info.col};
        }
        return result;
    }();
    return table;
}

const KeyFace& keyFace(Key key) { return keyFaces()[static_cast<std::size_t>(key)]; }

const std::array<KeyGroup, 1>& keyGroups() {
    static const std::array<KeyGroup, 1> table{{{"CLEAR", 2, 1, 4, true}}};
    return table;
}

namespace keyboard {

QPointF cellOrigin(int row, int col) { return {kColumnPitch * col, kRowPitch * row}; }

QRectF cellRect(const KeyFace& keyCap) {
    // ENTER's cell is 22 + 4 + 142 = 168 high, against 80 for the others.
    const double capHeight = keyCap.key == Key::enter ? kEnterCapHeight : kCapHeight;
    return {cellOrigin(keyCap.row, keyCap.col), QSizeF(kCellWidth, kLegendBoxHeight + kLegendGap + capHeight)};
}

QRectF legendBoxRect(const KeyFace& keyCap) {
    return {cellOrigin(keyCap.row, keyCap.col), QSizeF(kCellWidth, kLegendBoxHeight)};
}

QRectF capRect(const KeyFace& keyCap) {
    const double capHeight = keyCap.key == Key::enter ? kEnterCapHeight : kCapHeight;
    return {cellOrigin(keyCap.row, keyCap.col) + QPointF(0, kLegendBoxHeight + kLegendGap),
            QSizeF(kCellWidth, capHeight)};
}

QRectF bracketRect(const KeyGroup& group) {
    // For CLEAR, columns 1 to 4 of row 2, this gives width 3 * 74 + 56 = 278, x 74 and y 176 - 3 =
    // 173.
    const double width = (group.lastCol - group.firstCol) * kColumnPitch + kCellWidth;
    const double y = kRowPitch * group.row + (group.hasLabelsBelow ? -3 : 8);
    return {kColumnPitch * group.firstCol, y, width, kBracketHeight};
}

// The point is relative to the keyboard area, like capRect. Neighbouring caps stand 18 points
// apart sideways, so a point in that gap finds nothing.
std::optional<Key> keyAt(QPointF point) {
    for (const KeyFace& keyCap : keyFaces()) {
        const QRectF cap = capRect(keyCap);
        if (point.x() >= cap.left() && point.x() <= cap.right() && point.y() >= cap.top() && point.y() <= cap.bottom())
            return keyCap.key;
    }
    return std::nullopt;
}

} // namespace keyboard
} // namespace vexor
