// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menus/KeyboardCard.h"

#include "ui/accessibility/KeyWords.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vexor {

namespace {

// Names every computer key that stands for `key` in `map`, parted by " or ", or yields an empty
// string when there is none. Nameless rows are skipped before the separator is added, so "Q", ""
// and "W" give "Q or W". markdownCell() splits on this same separator, so the two must change
// together.
std::string joined(Key key, KeyMapChoice map) {
    std::string names;
    for (const ComputerKey* row : computerKeysOf(key, map)) {
        if (row->name.empty()) continue;
        if (!names.empty()) names += " or ";
        names += row->name;
    }
    return names;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Each computer key in its own code span; a bar would end the table cell.
std::string markdownCell(const std::string& names) {
    if (names.empty()) return "—";
    std::string cell = "`";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Closes one code span and opens the next around the separator: "Q or W" becomes `Q` or
        // `W`. The separator has four characters; three are skipped here and the loop's own step
        // takes the fourth.
        if (names.compare(i, 4, " or ") == 0) {
            cell += "` or `";
            i += 3;
        } else {
            if (names[i] == '|') cell += '\\';
            cell += names[i];
        }
    }
    return cell + "`";
}

} // namespace

std::vector<KeyboardCardLine> keyboardCardLines() {
    std::vector<KeyboardCardLine> lines;
    // Relies on the values of Key running from 0 to kKeyCount - 1 without gaps; their order is the
    // order of the lines.
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        lines.push_back({key, std::string(keyWords(key).name), joined(key, KeyMapChoice::shortMap),
                         joined(key, KeyMapChoice::everyKey)});
    }
    return lines;
}

std::string keyboardCardMarkdown() {
    std::string text = "| Calculator key | Computer key | With Type Every Key |\n|---|---|---|\n";
    for (const KeyboardCardLine& line : keyboardCardLines()) {
        // Compares the plain names, before any markup is added. A key without a computer key in
        // either map also counts as equal.
        const std::string every = line.everyKey == line.shortMap ? "same" : markdownCell(line.everyKey);
        text += "| " + line.name + " | " + markdownCell(line.shortMap) + " | " + every + " |\n";
    }
    return text;
}

KeyboardCard::KeyboardCard(KeyMapChoice inUse, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("KeyboardCard", "Keyboard"));
    setAccessibleName(QCoreApplication::translate("KeyboardCard", "Vexor keyboard"));
    auto* layout = new QVBoxLayout(this);
    // The text is chosen once, from the map in use at construction; a card that stays open does
    // not follow a later change.
    auto* intro = new QLabel(
        inUse == KeyMapChoice::everyKey
            ? QCoreApplication::translate("KeyboardCard",
                                          "Type Every Key is on: every key of the calculator has a computer key. "
                                          "Hold Ctrl to see them on the keys.")
            : QCoreApplication::translate("KeyboardCard",
                                          "The computer keys of the short map work now; turn on Type Every Key in the "
                                          "calculator's menu for the others. Hold Ctrl to see them on the keys."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    const std::vector<KeyboardCardLine> lines = keyboardCardLines();
    auto* table = new QTableWidget(static_cast<int>(lines.size()), 3, this);
    table->setObjectName(QStringLiteral("keyboardTable"));
    table->setAccessibleName(QCoreApplication::translate("KeyboardCard", "Computer keys"));
    table->setHorizontalHeaderLabels({QCoreApplication::translate("KeyboardCard", "Calculator key"),
                                      QCoreApplication::translate("KeyboardCard", "Computer key"),
                                      QCoreApplication::translate("KeyboardCard", "With Type Every Key")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table was created with one row per line, so every row number is a valid index into
    // `lines`.
    for (int row = 0; row < table->rowCount(); ++row) {
        const KeyboardCardLine& line = lines[static_cast<std::size_t>(row)];
        table->setItem(row, 0, new QTableWidgetItem(q(line.name)));
        table->setItem(row, 1, new QTableWidgetItem(line.shortMap.empty() ? QStringLiteral("—") : q(line.shortMap)));
        table->setItem(row, 2, new QTableWidgetItem(q(line.everyKey)));
    }
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setMinimumSize(460, 420);
    layout->addWidget(table);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it arrives as rejected().
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    // Closing destroys the card, which clears the QPointer in addKeyboardCardEntry() and lets the
    // next request build a new one. The card must therefore be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
}

QAction* addKeyboardCardEntry(QMenu& menu, QAction* before, QWidget& face, std::function<KeyMapChoice()> inUse) {
    auto* entry = new QAction(QCoreApplication::translate("KeyboardCard", "Keyboard…"), &menu);
    menu.insertAction(before, entry);
    // The pointer to the open card is shared because the handler's captures are const: it can
    // assign through the shared pointer, but not to a QPointer captured directly. The QPointer
    // turns null by itself when the card is deleted.
    auto card = std::make_shared<QPointer<KeyboardCard>>();
    // With the face as context the connection ends when the face is destroyed, so the captured
    // reference is not used after that.
    QObject::connect(entry, &QAction::triggered, &face, [card, inUse = std::move(inUse), &face] {
        // The map is asked for only when a card is built. If one is still open, it is just brought
        // to the front with its text as it was.
        if (card->isNull()) *card = new KeyboardCard(inUse(), face.window());
        (*card)->show();
        (*card)->raise();
        (*card)->activateWindow();
    });
    return entry;
}

} // namespace vexor
