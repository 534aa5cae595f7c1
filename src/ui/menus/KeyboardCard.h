// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Key.h"
#include "ui/input/KeyMap.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace vexor {

// One calculator key and the computer keys that stand for it: its name in
// words ("square root"), its keys in the short map and with "Type Every Key"
// ("Q"; empty where that map has none). One line per calculator key, in the
// keyboard's order: the keyboard card, the README and the manual's KEYS
// section list these.
struct KeyboardCardLine {
    Key key;
    std::string name;
    std::string shortMap;
    std::string everyKey;
};
std::vector<KeyboardCardLine> keyboardCardLines();

// The lines as a Markdown table (with a heading row), as the README shows it.
std::string keyboardCardMarkdown();

// The keyboard card: a small window listing every calculator key with its
// computer keys in both maps, naming the map in use and how to change it.
class KeyboardCard : public QDialog {
public:
    KeyboardCard(KeyMapChoice inUse, QWidget* parent);
};

// Puts the entry "Keyboard…" into `menu` before `before` (at the end when
// null), beside the user guide's; it opens the card, one at a time, for the
// map that `inUse` names when it opens. Returns the entry.
QAction* addKeyboardCardEntry(QMenu& menu, QAction* before, QWidget& face, std::function<KeyMapChoice()> inUse);

} // namespace vexor
