#include "ui/input/ComputerKeys.h"

#include <Qt>

namespace vexor {

namespace {

// The character a key code stands for when the event typed none (Qt's
// letter codes are the capitals, its other printable codes the characters).
QChar characterOfKeyCode(int qtKey) {
    if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde) return QChar(qtKey);
    return QChar();
}

QChar typedCharacter(int qtKey, const QString& text) {
    if (text.size() == 1 && text.at(0).isPrint()) return text.at(0);
    return characterOfKeyCode(qtKey);
}

} // namespace

std::optional<Key> calculatorKeyFor(int qtKey, const QString& text, KeyMapChoice map, bool keypad) {
    for (const ComputerKey& row : keyMap()) {
        if (row.qtKey != 0 && row.qtKey == qtKey && (keypad || !row.keypadOnly) && inMap(row, map)) return row.key;
    }
    const QChar c = typedCharacter(qtKey, text);
    if (c.isNull()) return std::nullopt;
    const char16_t lower = c.toLower().unicode();
    for (const ComputerKey& row : keyMap()) {
        if (row.character != 0 && row.character == lower && inMap(row, map)) return row.key;
    }
    return std::nullopt;
}

bool isPointKey(int qtKey, const QString& text, bool keypad) {
    return calculatorKeyFor(qtKey, text, KeyMapChoice::shortMap, keypad) == Key::dot;
}

bool isMinusKey(int qtKey, const QString& text) { return typedCharacter(qtKey, text) == QChar('-'); }

} // namespace vexor
