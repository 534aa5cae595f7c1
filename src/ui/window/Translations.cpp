// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vexor {

// Installs each catalogue only if it loads, the application's second: Qt searches the latest
// installed translator first, so its texts win over Qt's own.
Translations::Translations(QCoreApplication& /*application*/, const QLocale& locale) {
    if (qt_.load(locale, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    if (application_.load(locale, QStringLiteral("vexor"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&application_);
}

Translations::~Translations() {
    // For a catalogue that never loaded, removeTranslator finds nothing and returns false.
    QCoreApplication::removeTranslator(&application_);
    QCoreApplication::removeTranslator(&qt_);
}

} // namespace vexor
