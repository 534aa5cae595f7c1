/*
 * Names the steps of the history in words and offers undo and redo both as menu entries and as
 * keys. Either way in calls the model and then refresh(), which asks the model for the next step
 * in each direction and has stepLabel() name it for the entry's text. keystrokeLabel() does the
 * harder part of that naming, choosing for each key the legend that applies at its place in the
 * sequence. The history itself stays in the model; only the two actions are kept here, so the
 * entries are right only after a refresh().
 */
#include "ui/menus/HistoryMenu.h"

#include "ui/legends/Keyboard.h"
#include "ui/legends/LegendMarkup.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>

namespace vexor {

namespace {

// Superscript letters and digits of the legends, as text characters.
QString superscripted(const QString& text) {
    QString raised;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 'x': raised += QChar(0x02E3); break;
        case 'y': raised += QChar(0x02B8); break;
        case '2': raised += QChar(0x00B2); break;
        // A character without a raised form here passes through unchanged, so the result may mix
        // raised and normal characters.
        default: raised += c;
        }
    }
    return raised;
}

// A legend's markup as plain text.
QString plainLegend(std::string_view markup) {
    // The point key's cap shows a bullet; in a name it is the point.
    if (markup == "•") return QStringLiteral(".");
    QString text;
    // The legend is split into runs of one style each; only superscript runs are converted, and
    // other styles lose their styling but keep their text.
    for (const Legend::Run& run : legendRuns(QString::fromUtf8(markup.data(), static_cast<qsizetype>(markup.size())))) {
        text += run.style == Legend::Style::superscript ? superscripted(run.text) : run.text;
    }
    return text;
}

} // namespace

// Goes through the keys once, holding a shift back until the next key uses it up. For g SIN the
// first round only stores the shift, and the second adds SIN's g legend as a single word.
QString keystrokeLabel(const Keystroke& keystroke) {
    QStringList words;
    const auto keys = keystroke.sequence();
    std::optional<Key> shift;
    bool operand = false;    // past the key that chose the operation
    bool hyperbolic = false; // after HYP or HYP⁻¹ the trigonometric keys keep their names
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Key key = keys[i];
        const bool isShift = key == Key::shiftF || key == Key::shiftG;
        // A shift that ends the sequence has no key to colour, so it falls through and is named by
        // its own legend.
        if (isShift && i + 1 < keys.size()) {
            shift = key;
            continue;
        }
        const KeyFace& keyCap = keyFace(key);
        std::string_view legend = keyCap.label;
        // An actual shift takes precedence. Without one, a key after the first that can serve as
        // an operand takes its f legend, which is how STO followed by a letter key reads "STO A";
        // if it has no f legend, its plain label stays.
        if (shift == Key::shiftF && keyCap.fLabel) legend = *keyCap.fLabel;
        else if (shift == Key::shiftG && keyCap.gLabel) legend = *keyCap.gLabel;
        else if (operand && !hyperbolic && keyInfo(key).operand != KeyOperand::none && keyCap.fLabel)
            legend = *keyCap.fLabel;
        // Set after this key's own legend has been chosen, so it affects only the keys that
        // follow.
        if (shift && key == Key::gto) hyperbolic = true;
        words << plainLegend(legend);
        // A shift covers one key; left set, it would colour the rest of the sequence too.
        shift.reset();
        operand = true;
    }
    return words.join(QLatin1Char(' '));
}

QString stepLabel(const Step& step) {
    switch (step.command) {
    case Command::keystroke: return keystrokeLabel(step.keystroke);
    case Command::paste: return QCoreApplication::translate("HistoryMenu", "Paste");
    case Command::openCalculator: return QCoreApplication::translate("HistoryMenu", "Open Calculator");
    case Command::importProgram: return QCoreApplication::translate("HistoryMenu", "Import Program");
    case Command::goBack: return QCoreApplication::translate("HistoryMenu", "Go Back Here");
    case Command::makeProgram: return QCoreApplication::translate("HistoryMenu", "Make Program");
    }
    return {};
}

HistoryMenu::HistoryMenu(CalculatorModel& model, QMenu* menu) : QObject(menu), model_(model) {
    // Taken before anything is inserted, so that undo, redo and the separator all land above it in
    // that order. In an empty menu it is null, and the insertions append instead.
    QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    undo_ = new QAction(QCoreApplication::translate("HistoryMenu", "Undo"), menu);
    redo_ = new QAction(QCoreApplication::translate("HistoryMenu", "Redo"), menu);
    // Shown in the menu; the face carries the keys out itself (handleKey).
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undo_->setShortcutContext(Qt::WidgetShortcut);
    redo_->setShortcutContext(Qt::WidgetShortcut);
    menu->insertAction(first, undo_);
    menu->insertAction(first, redo_);
    menu->insertSeparator(first);
    QObject::connect(undo_, &QAction::triggered, this, [this] {
        model_.undo();
        refresh();
    });
    QObject::connect(redo_, &QAction::triggered, this, [this] {
        model_.redo();
        refresh();
    });
    QObject::connect(menu, &QMenu::aboutToShow, this, &HistoryMenu::refresh);
    refresh();
}

bool HistoryMenu::handleKey(const QKeyEvent& event, bool release) {
    // Other modifier bits, such as the keypad's, are masked out, while the comparisons below are
    // exact: Ctrl+Alt+Z is not taken for Ctrl+Z.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool undo = event.key() == Qt::Key_Z && modifiers == Qt::ControlModifier;
    const bool redo = (event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
                      (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier);
    if (!undo && !redo) return false;
    // Each press acts, auto-repeat included; the release has nothing to do.
    if (!release) {
        if (undo) model_.undo();
        else model_.redo();
        refresh();
    }
    // The release is claimed as well, so the caller can keep both halves of the key from its other
    // handling.
    return true;
}

void HistoryMenu::refresh() {
    const std::optional<Step> undoable = model_.undoStep();
    const std::optional<Step> redoable = model_.redoStep();
    undo_->setText(undoable ? QCoreApplication::translate("HistoryMenu", "Undo %1").arg(stepLabel(*undoable))
                            : QCoreApplication::translate("HistoryMenu", "Undo"));
    redo_->setText(redoable ? QCoreApplication::translate("HistoryMenu", "Redo %1").arg(stepLabel(*redoable))
                            : QCoreApplication::translate("HistoryMenu", "Redo"));
    undo_->setEnabled(undoable.has_value());
    redo_->setEnabled(redoable.has_value());
}

} // namespace vexor
