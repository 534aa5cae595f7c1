/*
 * Connects the calculator face and its menu to the system clipboard. Copy and Paste are owned by
 * the view and added to it as well as to the menu, so their shortcuts work while the menu is
 * closed. Text passes through the model in both directions, and a refusal comes back as a value
 * that pasteRefusalText turns into a note. The handlers hold references to the view and the model,
 * so the model must live as long as the actions can fire.
 */
#include "ui/menus/ClipboardActions.h"

#include "model/CalculatorModel.h"
#include "ui/window/CalculatorView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>

namespace vexor {

QString pasteRefusalText(CalculatorModel::PasteRefusal why) {
    using Refusal = CalculatorModel::PasteRefusal;
    // Without a default, a compiler can warn when a new refusal has no text; a value outside the
    // enum falls through to an empty string.
    switch (why) {
    case Refusal::notANumber: return QCoreApplication::translate("ClipboardActions", "Not pasted: not a number");
    case Refusal::tooManyDigits:
        return QCoreApplication::translate("ClipboardActions", "Not pasted: more than ten digits");
    case Refusal::outOfRange:
        return QCoreApplication::translate("ClipboardActions", "Not pasted: too large or too small");
    case Refusal::complexOff:
        return QCoreApplication::translate("ClipboardActions", "Not pasted: a complex number needs complex mode");
    case Refusal::programMode:
        return QCoreApplication::translate("ClipboardActions", "Not pasted: not in program mode");
    case Refusal::notNow:
        return QCoreApplication::translate("ClipboardActions", "Not pasted: the calculator cannot take a number now");
    }
    return {};
}

void addClipboardActions(CalculatorView& view, CalculatorModel& model, QMenu* menu, QAction* before) {
    auto* copy = new QAction(QCoreApplication::translate("ClipboardActions", "Copy"), &view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &view, [&view, &model] {
        const std::optional<std::string> text = model.copyText();
        // Returning before setText leaves the clipboard's earlier contents in place.
        if (!text) {
            QApplication::beep();
            view.showNote(
                QCoreApplication::translate("ClipboardActions", "Nothing copied: the display shows no number"));
            return;
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    });

    auto* paste = new QAction(QCoreApplication::translate("ClipboardActions", "Paste"), &view);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(paste, &QAction::triggered, &view, [&view, &model] {
        // The model beeps; the note says why for those who hear no beep.
        const auto refused = model.paste(QGuiApplication::clipboard()->text().toStdString());
        // An empty result means the model took the text, so no note is shown.
        if (refused) view.showNote(pasteRefusalText(*refused));
    });

    // In the menu, Copy is greyed while there is nothing to copy; the key
    // stays live between menus and says so itself.
    QObject::connect(menu, &QMenu::aboutToShow, copy,
                     [copy, &model] { copy->setEnabled(model.copyText().has_value()); });
    // A disabled action ignores its shortcut too, so without this Ctrl+C would stay dead after the
    // menu closed on a display with no number.
    QObject::connect(menu, &QMenu::aboutToHide, copy, [copy] { copy->setEnabled(true); });

    view.addAction(copy);
    view.addAction(paste);
    // Each insertion lands directly ahead of `before`, so the order of these calls is the order in
    // the menu.
    menu->insertAction(before, copy);
    menu->insertAction(before, paste);
    menu->insertSeparator(before);
}

} // namespace vexor
