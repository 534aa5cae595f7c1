// SPDX-License-Identifier: GPL-3.0-or-later
// Why a calculator file was refused, as the Open Calculator message says it:
// in English the same sentence as vexor-cli gives, in another language a
// translated one that still names the byte or the part of the document.
#include "ui/menus/DocumentRefusal.h"
#include "persistence/StateCodec.h"
#include "ui/window/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace vexor::test {
namespace {

class EveryDamage : public ::testing::TestWithParam<DocumentDamage> {};

TEST_P(EveryDamage, ReadsAsTheRunnersSentenceInEnglishAndIsTranslated) {
    const StateDecodingError error(GetParam(), "registers[3].number", 3001);
    const QString english = documentRefusal(error);
    EXPECT_EQ(english, QString::fromStdString(plainReason(error)));
    const Translations german(*QCoreApplication::instance(), QLocale(QStringLiteral("de")));
    const QString translated = documentRefusal(error);
    EXPECT_NE(translated, english);
    const bool namesTheByte = english.contains(QStringLiteral("3001"));
    EXPECT_EQ(translated.contains(QStringLiteral("3001")), namesTheByte) << translated.toStdString();
    EXPECT_EQ(translated.contains(QStringLiteral("registers[3].number")),
              english.contains(QStringLiteral("registers[3].number")))
        << translated.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryDamage,
                         ::testing::Values(DocumentDamage::endsEarly, DocumentDamage::notJson, DocumentDamage::nulByte,
                                           DocumentDamage::textAfterward, DocumentDamage::duplicatedKey,
                                           DocumentDamage::tooDeep, DocumentDamage::newerVersion,
                                           DocumentDamage::unknownMember, DocumentDamage::wrongForm,
                                           DocumentDamage::impossibleState));

} // namespace
} // namespace vexor::test
