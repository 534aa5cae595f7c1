/*
 * Makes one pass over the text, with `next` tying each mark to the cell filled before it.
 */
#include "ui/display/DisplayText.h"

namespace vexor {

LCD displayFromText(std::string_view text) {
    LCD lcd;
    std::size_t next = 0; // the cell the next character fills
    for (char c : text) {
        if (c == '.' || c == ',') {
            if (next == 0) continue;
            LCD::Cell& cell = lcd.cells[next - 1];
            (c == '.' ? cell.dot : cell.comma) = true;
            continue;
        }
        // Marks after surplus characters still light the last cell.
        if (next >= lcd.cells.size()) continue;
        lcd.cells[next++].character = c;
    }
    return lcd;
}

} // namespace vexor
