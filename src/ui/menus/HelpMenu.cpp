// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/HelpMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

namespace vexor {

namespace {
// The constructor gives this name to the object and of() searches for it, so both depend on the
// one constant.
constexpr auto kObjectName = "vexor-help-menu";
} // namespace

HelpMenu::HelpMenu(QWidget& view, QMenu& menu, QAction* before)
    : QObject(&menu), view_(view), guide_(new QAction(QCoreApplication::translate("HelpMenu", "User Guide"), &view)),
      path_(guidePath()) {
    setObjectName(QString::fromLatin1(kObjectName));
    guide_->setShortcut(QKeySequence::HelpContents);
    guide_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(guide_, &QAction::triggered, this, [this] { openGuide(); });
    // An action's shortcut listens through the widgets the action is added to, so adding it to the
    // view as well lets the key act while the menu is closed.
    view.addAction(guide_);
    menu.insertAction(before, guide_);
}

HelpMenu* HelpMenu::of(const QMenu& menu) {
    // The class declares no Q_OBJECT, so findChild cannot pick it by type. The name selects the
    // child and the cast confirms what it is; null results when either does not match.
    return dynamic_cast<HelpMenu*>(menu.findChild<QObject*>(QString::fromLatin1(kObjectName)));
}

QString HelpMenu::guidePath() {
    return pageIn(
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" VEXOR_GUIDE_RELATIVE_PATH)),
        QLocale());
}

QString HelpMenu::pageIn(const QString& page, const QLocale& locale) {
    const QFileInfo english(page);
    // completeBaseName() drops only the last suffix, so "/g/index.html" gives the stem "/g/index."
    // and a language and suffix are appended to it.
    const QString stem = english.path() + u'/' + english.completeBaseName() + u'.';
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        // Drops one part from the end per round: "zh-Hans-CN" tries zh_Hans_CN, zh_Hans and zh
        // before the next language has its turn.
        for (;;) {
            QString candidate = stem + language + u'.' + english.suffix();
            if (QFileInfo(candidate).isFile()) return candidate;
            const qsizetype cut = language.lastIndexOf(u'_');
            if (cut <= 0) break;
            language.truncate(cut);
        }
    }
    return page;
}

void HelpMenu::openGuide() {
    const auto tell = [this](const QString& message) {
        const QString title = QCoreApplication::translate("HelpMenu", "User Guide");
        if (report_) report_(title, message);
        else QMessageBox::information(&view_, title, message);
    };
    // Tested at every call rather than once at construction, so a page that appears later, or a
    // path set later, is honoured.
    if (!QFileInfo(path_).isFile()) {
        tell(QCoreApplication::translate("HelpMenu", "The user guide is not installed: Vexor looked for it at %1.")
                 .arg(path_));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path_);
    const bool opened = open_ ? open_(url) : QDesktopServices::openUrl(url);
    if (!opened) {
        tell(QCoreApplication::translate("HelpMenu",
                                         "No program to show web pages could be started. The user guide is at %1.")
                 .arg(path_));
    }
}

} // namespace vexor
