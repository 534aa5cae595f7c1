#pragma once

#include "model/CalculatorModel.h"

#include <QString>

class QMenu;
class QAction;

namespace vexor {

class CalculatorView;

// Copy and Paste on the face: Ctrl+C and the menu's "Copy" put X on the
// system clipboard as other programs read it; while the display shows no
// number (a matrix descriptor, an error, program mode, switched off) the
// menu entry is greyed and the key beeps with a note on the face. Ctrl+V and
// "Paste" enter the clipboard's text as a number through the model, which
// beeps when it refuses the text; a note on the face says why
// (pasteRefusalText).
// The two entries go into `menu` before `before`, followed by a divider.
// Only text moves here; what it says is the model's business.
// The note a refused paste shows: "Not pasted: not a number".
QString pasteRefusalText(CalculatorModel::PasteRefusal why);

void addClipboardActions(CalculatorView& view, CalculatorModel& model, QMenu* menu, QAction* before);

} // namespace vexor
