#pragma once

class QMenu;
class QAction;

namespace vexor {

class CalculatorModel;
class CalculatorView;

// Copy and Paste on the face: Ctrl+C and the menu's "Copy" put X on the
// system clipboard as other programs read it (a matrix descriptor beeps and
// leaves the clipboard alone); Ctrl+V and "Paste" enter the clipboard's text
// as a number through the model, which beeps when it refuses the text.
// The two entries go into `menu` before `before`, followed by a divider.
// Only text moves here; what it says is the model's business.
void addClipboardActions(CalculatorView& view, CalculatorModel& model, QMenu* menu, QAction* before);

} // namespace vexor
