// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace vexor {

// The application in the user's language: Qt's own catalogue (its dialogs'
// buttons and standard texts, from Qt's translations folder) and the
// application's (built in, from translations/*.ts), for the first of the
// locale's languages that has one. English needs none; a language without a
// catalogue stays English. The calculator's own texts are not translated.
class Translations {
public:
    // Needs the application object: translators are installed on it.
    explicit Translations(QCoreApplication& application, const QLocale& locale = QLocale());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The catalogue files in use, empty when none was found.
    QString qtCatalogue() const { return qt_.filePath(); }
    QString applicationCatalogue() const { return application_.filePath(); }

private:
    QTranslator qt_;
    QTranslator application_;
};

} // namespace vexor
