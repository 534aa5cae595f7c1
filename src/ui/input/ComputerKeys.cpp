#include "ui/input/ComputerKeys.h"

#include <Qt>

namespace vexor {

namespace {

std::optional<Key> keyForCharacter(QChar c) {
    switch (c.toLower().unicode()) {
    case '0': return Key::d0;
    case '1': return Key::d1;
    case '2': return Key::d2;
    case '3': return Key::d3;
    case '4': return Key::d4;
    case '5': return Key::d5;
    case '6': return Key::d6;
    case '7': return Key::d7;
    case '8': return Key::d8;
    case '9': return Key::d9;
    case '+': return Key::add;
    case '-': return Key::subtract;
    case '*': return Key::multiply;
    case '/': return Key::divide;
    case '.': return Key::dot;
    case 'e': return Key::eex;
    case 'f': return Key::shiftF;
    case 'g': return Key::shiftG;
    case 's': return Key::sto;
    case 'r': return Key::rcl;
    case 'n': return Key::chs;
    default: return std::nullopt;
    }
}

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

std::optional<Key> calculatorKeyFor(int qtKey, const QString& text) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::enter;
    case Qt::Key_Backspace: return Key::bsp;
    case Qt::Key_Space: return Key::rs;
    default: break;
    }
    const QChar c = typedCharacter(qtKey, text);
    if (c.isNull()) return std::nullopt;
    return keyForCharacter(c);
}

bool isPointKey(int qtKey, const QString& text) { return typedCharacter(qtKey, text) == QChar('.'); }

bool isMinusKey(int qtKey, const QString& text) { return typedCharacter(qtKey, text) == QChar('-'); }

} // namespace vexor
