#include "ui/menus/ClipboardActions.h"

#include "model/CalculatorModel.h"
#include "ui/window/CalculatorView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace vexor {

QString pasteRefusalText(CalculatorModel::PasteRefusal why) {
    using Refusal = CalculatorModel::PasteRefusal;
    switch (why) {
    case Refusal::notANumber: return QStringLiteral("Not pasted: not a number");
    case Refusal::tooManyDigits: return QStringLiteral("Not pasted: more than ten digits");
    case Refusal::outOfRange: return QStringLiteral("Not pasted: too large or too small");
    case Refusal::complexOff: return QStringLiteral("Not pasted: a complex number needs complex mode");
    case Refusal::programMode: return QStringLiteral("Not pasted: not in program mode");
    case Refusal::notNow: return QStringLiteral("Not pasted: the calculator cannot take a number now");
    }
    return {};
}

void addClipboardActions(CalculatorView& view, CalculatorModel& model, QMenu* menu, QAction* before) {
    auto* copy = new QAction(QStringLiteral("Copy"), &view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &view, [&view, &model] {
        const std::optional<std::string> text = model.copyText();
        if (!text) {
            QApplication::beep();
            view.showNote(QStringLiteral("Nothing copied: the display shows no number"));
            return;
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    });

    auto* paste = new QAction(QStringLiteral("Paste"), &view);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(paste, &QAction::triggered, &view, [&view, &model] {
        // The model beeps; the note says why for those who hear no beep.
        const auto refused = model.paste(QGuiApplication::clipboard()->text().toStdString());
        if (refused) view.showNote(pasteRefusalText(*refused));
    });

    // In the menu, Copy is greyed while there is nothing to copy; the key
    // stays live between menus and says so itself.
    QObject::connect(menu, &QMenu::aboutToShow, copy,
                     [copy, &model] { copy->setEnabled(model.copyText().has_value()); });
    QObject::connect(menu, &QMenu::aboutToHide, copy, [copy] { copy->setEnabled(true); });

    view.addAction(copy);
    view.addAction(paste);
    menu->insertAction(before, copy);
    menu->insertAction(before, paste);
    menu->insertSeparator(before);
}

} // namespace vexor
