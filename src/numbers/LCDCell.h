#pragma once

namespace vexor {

// One character position of the display: the character and the two marks
// that can be lit after it. The number formatter produces these, the engine
// places eleven of them in its display record (LCD::Cell), and the display
// view draws them; the type lives here so that formatting needs no engine.
struct LCDCell {
    char character = ' ';
    bool dot = false;   // decimal point after the character
    bool comma = false; // digit-group comma after the character

    friend bool operator==(const LCDCell&, const LCDCell&) = default;
};

} // namespace vexor
