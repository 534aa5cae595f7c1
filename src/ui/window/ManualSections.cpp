// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/ManualSections.h"

#include "engine/Key.h"
#include "ui/input/ComputerKeys.h"
#include "ui/menus/HistoryMenu.h"
#include "ui/menus/ProgramFilesMenu.h"
#include "ui/stores/AppSettings.h"
#include "ui/stores/CalculatorStore.h"
#include "ui/stores/FrontPictureStore.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QSettings>

#include <array>
#include <cstdio>
#include <map>

namespace vexor {

namespace {

// Text safe in a roff line: backslashes escaped, a leading control
// character neutralised, minus signs as minus signs.
QString roff(QString text) {
    // Backslashes go first: the replacements after this one insert backslashes of their own, which
    // must not be escaped again.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"));
    text.replace(QLatin1Char('-'), QStringLiteral("\\-"));
    // Roff reads a line that starts with a dot or an apostrophe as a request; the zero-width \& in
    // front makes it ordinary text.
    if (text.startsWith(QLatin1Char('.')) || text.startsWith(QLatin1Char('\''))) text.prepend(QStringLiteral("\\&"));
    // Characters beyond ASCII by their code, which every man viewer reads
    // whatever the locale.
    QString out;
    // Going by whole code points keeps a surrogate pair together as one character. The
    // multiplication sign, U+00D7, becomes \[u00D7].
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80) out += QChar(static_cast<char16_t>(c));
        else
            out += QStringLiteral("\\[u%1]").arg(
                QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
    }
    return out;
}

QString bold(const QString& text) { return QStringLiteral("\\fB%1\\fR").arg(roff(text)); }

// The entry's words without the mnemonic marks, and the shortcut a menu
// shows after a tab, if the text carries one.
QString entryText(const QAction& action) {
    QString text = action.text().section(QLatin1Char('\t'), 0, 0);
    // A doubled ampersand stands for a real one, so it is parked as a control character while the
    // single marks are removed: "Cu&t && Paste" becomes "Cut & Paste".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

QString shortcutsOf(const QAction& action) {
    QStringList keys;
    for (const QKeySequence& sequence : action.shortcuts()) keys << sequence.toString(QKeySequence::PortableText);
    const QString inText = action.text().section(QLatin1Char('\t'), 1);
    // The text after the tab counts only when the action has no shortcut of its own, so that no
    // shortcut is listed twice.
    if (keys.isEmpty() && !inText.isEmpty()) keys << inText;
    return keys.join(QStringLiteral(" or "));
}

// Appends one bulleted item for each visible entry and calls itself for submenus, whose items get
// a dash in place of the caller's bullet.
void listEntries(const QMenu& menu, QString& out, const QString& bullet) {
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        out += QStringLiteral(".IP %1 3\n").arg(bullet);
        QString line = bold(entryText(*action));
        if (const QString keys = shortcutsOf(*action); !keys.isEmpty()) line += QStringLiteral(" (%1)").arg(roff(keys));
        // Entries of an exclusive group are choices among each other, not switches, so they get no
        // remark about being ticked.
        const bool oneOfGroup = action->actionGroup() && action->actionGroup()->isExclusive();
        if (action->isCheckable() && !oneOfGroup) line += QStringLiteral(" \\(em a switch, ticked while on");
        out += line + QLatin1Char('\n');
        if (const QMenu* submenu = QMenu::menuInAction(action)) {
            // .RS indents the nested list and the .RE after it takes the indent back; the two must
            // stay paired, or the entries that follow would be set at the wrong depth.
            out += QStringLiteral("(a submenu)\n.RS\n");
            listEntries(*submenu, out, QStringLiteral("\\(en"));
            out += QStringLiteral(".RE\n");
        }
    }
}

// A computer key to try: its Qt key code, the text its press types and its
// name as the keyboard shows it.
struct Probe {
    int qtKey;
    QString text;
    QString name;
};

// Builds the presses to try: the named keys first, then the printable ASCII characters. This order
// is also the order in which the computer keys of one calculator key are listed.
std::vector<Probe> probes() {
    std::vector<Probe> list;
    const std::array<std::pair<Qt::Key, const char*>, 22> special{{
        {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},    {Qt::Key_Backspace, "\b"}, {Qt::Key_Space, " "},
        {Qt::Key_Tab, "\t"},    {Qt::Key_Escape, "\x1b"}, {Qt::Key_Delete, "\x7f"},  {Qt::Key_Insert, ""},
        {Qt::Key_Home, ""},     {Qt::Key_End, ""},        {Qt::Key_PageUp, ""},      {Qt::Key_PageDown, ""},
        {Qt::Key_Left, ""},     {Qt::Key_Right, ""},      {Qt::Key_Up, ""},          {Qt::Key_Down, ""},
        {Qt::Key_F1, ""},       {Qt::Key_F2, ""},         {Qt::Key_F3, ""},          {Qt::Key_F4, ""},
        {Qt::Key_F5, ""},       {Qt::Key_F6, ""},
    }};
    // 22 named keys and the 94 characters from '!' to '~' make 116 entries.
    list.reserve(special.size() + ('~' - '!' + 1));
    for (const auto& [key, text] : special) {
        list.push_back({key, QString::fromLatin1(text), QKeySequence(key).toString(QKeySequence::PortableText)});
    }
    // Printable characters: Qt's key code of a Latin-1 character is the
    // character itself, upper case for letters.
    for (char c = '!'; c <= '~'; ++c) {
        const QChar ch = QLatin1Char(c);
        // Both cases of a letter share a key code and differ in their text: 'a' and 'A' both give
        // code 65, with "a" and "A".
        list.push_back({static_cast<int>(ch.toUpper().unicode()), QString(ch), QString(ch)});
    }
    return list;
}

} // namespace

std::vector<KeptFile> keptFiles(const AppSettings& settings, const QSettings& placement,
                                const face::FrontPictureStore& pictures, const QMenu& menu) {
    std::vector<KeptFile> files;
    files.push_back(
        {settings.fileName(), QStringLiteral("The settings chosen in the menu and the window's zoom and place.")});
    // Two settings objects may share one file, which is then listed once.
    if (placement.fileName() != settings.fileName()) {
        files.push_back({placement.fileName(), QStringLiteral("The window's zoom and place.")});
    }
    files.push_back({CalculatorStore::documentPathIn(CalculatorStore::defaultFolder()),
                     QStringLiteral("The calculator: stack, registers, matrices, programs and modes, written after "
                                    "every change. A file that cannot be read is kept aside, never written over.")});
    // A menu without the program file entries has no such folder to name, and the item is left
    // out.
    if (const ProgramFilesMenu* filesMenu = ProgramFilesMenu::of(menu)) {
        files.push_back({filesMenu->setAsideDirectory(),
                         QStringLiteral("Calculators set aside before another was opened or a program imported over "
                                        "one, in dated files.")});
    }
    files.push_back({pictures.path(), QStringLiteral("A picture of the face, so that the window opens at once; "
                                                     "remade whenever it no longer matches. Safe to delete.")});
    return files;
}

QString manualMenuSection(const QMenu& menu) {
    QString out = QStringLiteral("[MENU]\nA right click on the face opens the menu:\n");
    listEntries(menu, out, QStringLiteral("\\(bu"));
    return out;
}

// Tries each probe on the mapping and gathers the hits by calculator key. Calculator keys that no
// probe reaches do not appear.
QString manualKeyboardSection() {
    // The map is sorted by the key's number, and that sorting alone gives the order of the list.
    std::map<int, QStringList> keysFor; // calculator key (face order) -> computer keys
    bool eitherCase = true;             // every letter does the same in upper and lower case
    for (const Probe& probe : probes()) {
        const std::optional<Key> key = calculatorKeyFor(probe.qtKey, probe.text);
        // Keys that type nothing leave this a null character, which is not a letter, so they skip
        // the comparison of cases.
        const QChar first = probe.text.size() == 1 ? probe.text.front() : QChar();
        if (first.isLetter()) {
            // A lower-case probe is compared with itself here; only the upper-case ones can find a
            // difference. Letters that press nothing in either case count as equal.
            const std::optional<Key> other = calculatorKeyFor(probe.qtKey, QString(first.toLower()));
            if (key != other) eitherCase = false;
            // With 'S' and 's' on the same key, only "s" is listed. If they differ, each is listed
            // under its own key and the closing sentence about case is dropped.
            if (first.isUpper() && key == other) continue; // listed with its lower case
        }
        if (key) keysFor[static_cast<int>(*key)] << bold(probe.name);
    }
    QString out = QStringLiteral("[KEYBOARD]\nWhile the front shows, these keys of the computer press the calculator's "
                                 "keys (a held key strokes once):\n");
    for (const auto& [index, names] : keysFor) {
        // A keystroke of this single key, made only to ask for its label.
        Keystroke stroke;
        stroke.keys[0] = static_cast<Key>(index);
        stroke.count = 1;
        // Both values go into one arg() call, which fills the places in a single pass; chained
        // calls would also search the inserted names for place markers, and '%' is among the keys
        // tried.
        out += QStringLiteral(".TP\n%1\n%2\n").arg(names.join(QStringLiteral(", ")), roff(keystrokeLabel(stroke)));
    }
    if (eitherCase) out += QStringLiteral(".PP\nLetters work in either case.\n");
    return out;
}

QString manualFilesSection(const std::vector<KeptFile>& files) {
    const QString home = QDir::homePath();
    QString out = QStringLiteral("[FILES]\n");
    for (const KeptFile& file : files) {
        QString path = file.path;
        // The slash in the comparison keeps a sibling folder from matching: with the home folder
        // /home/u, "/home/u/x" becomes "~/x", while "/home/u2/x" stays as it is.
        if (path == home || path.startsWith(home + QLatin1Char('/'))) path.replace(0, home.size(), QStringLiteral("~"));
        out += QStringLiteral(".TP\n.I \"%1\"\n%2\n").arg(roff(path), roff(file.what));
    }
    return out;
}

int writeManualSections(const QString& path, const QMenu& menu, const std::vector<KeptFile>& files) {
    // The sections are joined with an empty line between them and encoded before the file is
    // opened, so the byte count can be checked against what was written.
    const QByteArray text = (manualMenuSection(menu) + QLatin1Char('\n') + manualKeyboardSection() + QLatin1Char('\n') +
                             manualFilesSection(files))
                                .toUtf8();
    QFile out(path);
    // The conditions run in order, so nothing is written unless the file opened. QFile buffers its
    // output, and the flush brings out an error, such as a full disk, that write() alone may not
    // report.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size() || !out.flush()) {
        std::fprintf(stderr, "vexor: cannot write %s: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}

} // namespace vexor
