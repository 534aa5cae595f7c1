#include "ui/legends/Keyboard.h"

namespace vexor {

const std::array<KeyFace, kKeyCount>& keyFaces() {
    // Arithmetic signs are the proper characters (÷ × − +, the minus is not
    // a hyphen); the point key shows a bullet; "⁻¹" is superscript minus and
    // superscript one; "{x̄}" is x with a combining macron. Σ, PRGM, REG and
    // PREFIX are the four CLEAR functions under the bracket.
    static const std::array<KeyFace, kKeyCount> table{{
        {Key::sqrt, "√{x}", "A", "{x}²", 0, 0},
        {Key::ex, "{e}<x>", "B", "LN", 0, 1},
        {Key::tenx, "10<x>", "C", "LOG", 0, 2},
        {Key::yx, "{y}<x>", "D", "%", 0, 3},
        {Key::inv, "1/{x}", "E", "Δ%", 0, 4},
        {Key::chs, "CHS", "MATRIX", "ABS", 0, 5},
        {Key::d7, "7", "FIX", "DEG", 0, 6},
        {Key::d8, "8", "SCI", "RAD", 0, 7},
        {Key::d9, "9", "ENG", "GRD", 0, 8},
        {Key::divide, "÷", "SOLVE", "{x}≤{y}", 0, 9},
        {Key::sst, "SST", "LBL", "BST", 1, 0},
        {Key::gto, "GTO", "HYP", "HYP⁻¹", 1, 1},
        {Key::sin, "SIN", "DIM", "SIN⁻¹", 1, 2},
        {Key::cos, "COS", "({i})", "COS⁻¹", 1, 3},
        {Key::tan, "TAN", "|I|", "TAN⁻¹", 1, 4},
        {Key::eex, "EEX", "RESULT", "π", 1, 5},
        {Key::d4, "4", "{x}≷", "SF", 1, 6},
        {Key::d5, "5", "DSE", "CF", 1, 7},
        {Key::d6, "6", "ISG", "F?", 1, 8},
        {Key::multiply, "×", "∫[xy]", "{x}=0", 1, 9},
        {Key::rs, "R/S", "PSE", "P/R", 2, 0},
        {Key::gsb, "GSB", "Σ", "RTN", 2, 1},
        {Key::rollDown, "R↓", "PRGM", "R↑", 2, 2},
        {Key::swap, "{x}≷{y}", "REG", "RND", 2, 3},
        {Key::bsp, "←", "PREFIX", "CL{x}", 2, 4},
        {Key::enter, "ENTER", "RAN #", "LST{x}", 2, 5},
        {Key::d1, "1", "→R", "→P", 2, 6},
        {Key::d2, "2", "→H.MS", "→H", 2, 7},
        {Key::d3, "3", "→RAD", "→DEG", 2, 8},
        {Key::subtract, "−", "Re≷Im", "TEST", 2, 9},
        {Key::on, "ON", std::nullopt, std::nullopt, 3, 0},
        {Key::shiftF, "f", std::nullopt, std::nullopt, 3, 1},
        {Key::shiftG, "g", std::nullopt, std::nullopt, 3, 2},
        {Key::sto, "STO", "FRAC", "INT", 3, 3},
        {Key::rcl, "RCL", "USER", "MEM", 3, 4},
        {Key::d0, "0", "{x}!", "{x̄}", 3, 6},
        {Key::dot, "•", "{ŷ},{r}", "{s}", 3, 7},
        {Key::sigmaPlus, "Σ+", "L.R.", "Σ−", 3, 8},
        {Key::add, "+", "P{y},{x}", "C{y},{x}", 3, 9},
    }};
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
    const double width = (group.lastCol - group.firstCol) * kColumnPitch + kCellWidth;
    const double y = kRowPitch * group.row + (group.hasLabelsBelow ? -3 : 8);
    return {kColumnPitch * group.firstCol, y, width, kBracketHeight};
}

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
