#pragma once

#include "engine/History.h"
#include "model/CalculatorModel.h"

#include <QObject>
#include <QString>

class QAction;
class QKeyEvent;
class QMenu;

namespace vexor {

// The keystroke named as the keys' legends read, words separated by spaces:
// "SIN", "STO 1", "SIN⁻¹" (g SIN), "FIX 2", "STO A". A shift key takes the
// following key's gold or blue legend; a key standing for a register or
// matrix letter after a prefix (A to E, (i), I) is named by that letter.
QString keystrokeLabel(const Keystroke& keystroke);

// A step of the history by name: its keystroke's label, or the menu
// command's name ("Paste", "Open Calculator", "Import Program").
QString stepLabel(const Step& step);

// Undo and Redo for the face: two entries at the top of its context menu,
// "Undo SIN", "Redo STO 1" and "Undo Paste" naming the step they act on (plain "Undo"
// and "Redo", disabled, when there is none), refreshed whenever the menu
// opens; and the keys Ctrl+Z (undo), Ctrl+Shift+Z and Ctrl+Y (redo), which
// the menu shows beside its entries.
class HistoryMenu : public QObject {
public:
    // Puts the entries and a separator at the top of `menu`, which owns them.
    HistoryMenu(CalculatorModel& model, QMenu* menu);

    // Carries out Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y; true when the event (key
    // press or release) is one of them and has been dealt with.
    bool handleKey(const QKeyEvent& event, bool release);

    // Sets the entries' text and enabled state from the model.
    void refresh();

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }

private:
    CalculatorModel& model_;
    QAction* undo_;
    QAction* redo_;
};

} // namespace vexor
