// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/DocumentRefusal.h"

#include "persistence/StateCodec.h"

#include <QCoreApplication>

namespace vexor {

// Picks a sentence by the kind of damage and fills it with either the byte position or the error's
// own text, which goes in untranslated. Damage of kind notJson at byte 17 reads "it is damaged or
// another kind of file: unreadable at byte 17".
QString documentRefusal(const StateDecodingError& error) {
    const QString at = QString::number(error.byte());
    QString detail = QString::fromStdString(error.what());
    // Qt's string extraction cannot follow text through this parameter, so each literal is marked
    // with QT_TRANSLATE_NOOP where it stands. The context there must equal the one here, or the
    // lookup misses and the English text is shown.
    const auto say = [](const char* text) { return QCoreApplication::translate("DocumentRefusal", text); };
    switch (error.kind()) {
    case DocumentDamage::endsEarly:
        // The number is put in after the lookup, because the translation is found by the sentence
        // with its %1 still in place.
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "it ends early, at byte %1")).arg(at);
    case DocumentDamage::notJson:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "it is damaged or another kind of file: unreadable at byte %1"))
            .arg(at);
    case DocumentDamage::nulByte:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "it holds a zero byte, at byte %1")).arg(at);
    case DocumentDamage::textAfterward:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "something else follows the calculator, at byte %1")).arg(at);
    case DocumentDamage::duplicatedKey:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "it says one thing twice (%1)")).arg(detail);
    case DocumentDamage::tooDeep:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "it is nested deeper than any calculator file"));
    case DocumentDamage::newerVersion:
        return say(QT_TRANSLATE_NOOP(
                       "DocumentRefusal",
                       "it was saved by a newer version of Vexor, in a format this version cannot read (%1)"))
            .arg(detail);
    case DocumentDamage::unknownMember:
        return say(QT_TRANSLATE_NOOP(
                       "DocumentRefusal",
                       "it holds something this version of Vexor does not know, which would be lost (%1)"))
            .arg(detail);
    case DocumentDamage::wrongForm:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "a part is missing or has the wrong form (%1)")).arg(detail);
    case DocumentDamage::impossibleState:
        return say(QT_TRANSLATE_NOOP("DocumentRefusal", "it describes a calculator that could not exist (%1)"))
            .arg(detail);
    }
    // Reached only by a kind outside the cases above; the raw error text is returned rather than
    // nothing.
    return detail;
}

} // namespace vexor
