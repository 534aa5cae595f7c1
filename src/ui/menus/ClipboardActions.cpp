#include "ui/menus/ClipboardActions.h"

#include "model/CalculatorModel.h"
#include "ui/window/CalculatorView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>

namespace vexor {

void addClipboardActions(CalculatorView& view, CalculatorModel& model, QMenu* menu, QAction* before) {
    auto* copy = new QAction(QStringLiteral("Copy"), &view);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, &view, [&model] {
        const std::optional<std::string> text = model.copyText();
        if (!text) {
            QApplication::beep();
            return;
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    });

    auto* paste = new QAction(QStringLiteral("Paste"), &view);
    paste->setShortcut(QKeySequence::Paste);
    paste->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(paste, &QAction::triggered, &view,
                     [&model] { model.paste(QGuiApplication::clipboard()->text().toStdString()); });

    view.addAction(copy);
    view.addAction(paste);
    menu->insertAction(before, copy);
    menu->insertAction(before, paste);
    menu->insertSeparator(before);
}

} // namespace vexor
