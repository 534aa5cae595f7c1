// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace vexor {

// The menu entry "User Guide" (and F1 on the face): opens the user guide,
// the HTML page installed with the application, in the desktop's browser.
// When the page is not there (a build that was never installed) or nothing
// can show it, a message says so and where the page was looked for.
class HelpMenu : public QObject {
public:
    // Opens a page; false when nothing could. The default asks the desktop.
    using Opener = std::function<bool(const QUrl&)>;
    // Tells the user what went wrong. The default opens an information box.
    using Reporter = std::function<void(const QString& title, const QString& message)>;

    // Puts the entry into `menu` before `before` (at the end when null); the
    // key works while `view` has the focus. Lives as a child of the menu.
    HelpMenu(QWidget& view, QMenu& menu, QAction* before);

    // The instance that `menu` carries, or null.
    static HelpMenu* of(const QMenu& menu);

    // Where the guide is installed: share/vexor/guide/index.html under the
    // prefix, found from the program's own folder, or the page beside it in
    // the user's language when there is one (pageIn).
    static QString guidePath();
    // The page `page` (".../index.html") in the first of the locale's
    // languages that has one beside it (".../index.de.html"), tried as the
    // translations are ("de_DE", then "de"); `page` itself otherwise.
    static QString pageIn(const QString& page, const QLocale& locale);

    void setOpener(Opener opener) { open_ = std::move(opener); }
    void setReporter(Reporter reporter) { report_ = std::move(reporter); }
    // The page looked for (guidePath() unless a test sets another).
    void setGuidePath(QString path) { path_ = std::move(path); }

    QAction* guideAction() const { return guide_; }
    void openGuide();

private:
    QWidget& view_;
    QAction* guide_;
    QString path_;
    Opener open_;
    Reporter report_;
};

} // namespace vexor
