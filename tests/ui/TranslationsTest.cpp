// SPDX-License-Identifier: GPL-3.0-or-later
// The application in each of its languages: Qt's catalogue and its own are
// loaded, the menu shows the translated entry, and the program started in
// that language shows it too.
#include "FaceFixture.h"

#include "ui/menus/HelpMenu.h"
#include "ui/window/Translations.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace vexor::test {
namespace {

// One language and the texts its menu must show. Each row runs through both tests: one loads the
// catalogues into this process and uses only the guide's entry, the other starts the program
// itself and looks for all four. The texts are UTF-8 and have to match the catalogue exactly.
struct LanguageRow {
    const char* locale;
    const char* userGuide; // the menu entries, as translations/vexor_<locale>.ts gives them
    const char* undo;
    const char* copy;
    const char* quit;
};

// FaceFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class InLanguage : public FaceFixture, public ::testing::WithParamInterface<LanguageRow> {};

// The catalogues count only while the Translations object lives, so the inner block sets how long
// the language lasts, and the check after it shows that nothing stays behind for later tests.
TEST_P(InLanguage, TheCataloguesAreLoadedAndTheMenuIsTranslated) {
    const QLocale locale(QString::fromLatin1(GetParam().locale));
    {
        const Translations translations(*QCoreApplication::instance(), locale);
        EXPECT_TRUE(translations.applicationCatalogue().endsWith(QStringLiteral(".qm")));
        EXPECT_FALSE(translations.qtCatalogue().isEmpty()) << "Qt's catalogue for " << GetParam().locale;
        // A text of Qt's own dialogs comes from Qt's catalogue.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        // The menu is made anew while the catalogues are loaded, so that its entries are in the
        // language.
        relaunch();
        EXPECT_EQ(HelpMenu::of(*view->contextMenu())->guideAction()->text(), QString::fromUtf8(GetParam().userGuide));
    }
    // Gone with the object: English again.
    relaunch();
    // The text in the source, which Qt shows when no catalogue translates it.
    EXPECT_EQ(HelpMenu::of(*view->contextMenu())->guideAction()->text(), QStringLiteral("User Guide"));
}

// Starts the built program with an environment of its own and reads the menu from the manual
// sections it writes, so the choice of language at startup is tested as well as the catalogues.
TEST_P(InLanguage, TheProgramStartsAndShowsItsMenuInIt) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString out = home.filePath(QStringLiteral("menu.h2m"));
    QProcess vexor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, and the XDG folders over those under HOME,
    // so left in place they would override the values set below. The tests' own platform setting
    // is not passed on either.
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(GetParam().locale));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(GetParam().locale) + QStringLiteral(".UTF-8"));
    vexor.setProcessEnvironment(environment);
    vexor.start(QStringLiteral(VEXOR_APP_PATH), {QStringLiteral("--manual-sections"), out});
    // False if the program could not be started as well as when it runs longer than a minute.
    ASSERT_TRUE(vexor.waitForFinished(60000));
    EXPECT_EQ(vexor.exitCode(), 0) << vexor.readAllStandardError().toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Keeps only what comes before the keyboard section, so that an entry named there cannot pass
    // for one in the menu.
    const QString menu = QString::fromUtf8(file.readAll()).section(QStringLiteral("[KEYBOARD]"), 0, 0);
    // The page's text escapes what is not ASCII; compare in the same form.
    const auto escaped = [](const char* utf8) {
        QString text;
        // Goes by whole code points, not UTF-16 units, so a character outside the basic plane
        // would give one escape and not two.
        for (const char32_t c : QString::fromUtf8(utf8).toUcs4()) {
            // Upper-case hex, padded to four digits: ü is U+00FC and becomes \[u00FC], while 用
            // becomes \[u7528]. ASCII stays as it is.
            text += c < 0x80 ? QString(QChar(static_cast<char16_t>(c)))
                             : QStringLiteral("\\[u%1]").arg(
                                   QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
        }
        return text;
    };
    const LanguageRow& row = GetParam();
    // Each name is in bold with its shortcut after it. The quit entry is matched without the
    // closing bracket, so more may follow Ctrl+Q there.
    for (const QString& entry : {QStringLiteral("\\fB%1\\fR (F1)").arg(escaped(row.userGuide)),
                                 QStringLiteral("\\fB%1\\fR (Ctrl+Z)").arg(escaped(row.undo)),
                                 QStringLiteral("\\fB%1\\fR (Ctrl+C)").arg(escaped(row.copy)),
                                 QStringLiteral("\\fB%1\\fR (Ctrl+Q").arg(escaped(row.quit))})
        EXPECT_TRUE(menu.contains(entry)) << entry.toStdString() << " in\n" << menu.toStdString();
}

// The locale becomes the end of the test's name, where GoogleTest takes only letters, digits and
// underscores: pt_BR works, pt-BR would not. It must also be unique among the rows.
INSTANTIATE_TEST_SUITE_P(
    Translations, InLanguage,
    ::testing::Values(LanguageRow{"de", "Benutzerhandbuch", "Rückgängig", "Kopieren", "Vexor beenden"},
                      LanguageRow{"fr", "Guide de l’utilisateur", "Annuler", "Copier", "Quitter Vexor"},
                      LanguageRow{"es", "Guía del usuario", "Deshacer", "Copiar", "Salir de Vexor"},
                      LanguageRow{"it", "Guida utente", "Annulla", "Copia", "Esci da Vexor"},
                      LanguageRow{"pt_BR", "Guia do usuário", "Desfazer", "Copiar", "Sair do Vexor"},
                      LanguageRow{"ja", "ユーザーガイド", "元に戻す", "コピー", "Vexor を終了"},
                      LanguageRow{"zh_CN", "用户指南", "撤销", "复制", "退出 Vexor"}),
    [](const auto& info) { return std::string(info.param.locale); });

} // namespace
} // namespace vexor::test
