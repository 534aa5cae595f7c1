// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/program/ProgramPanel.h"

#include "engine/Listing.h"
#include "ui/panels/program/ProgramTableModel.h"
#include "ui/panels/program/TypedLine.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QShowEvent>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace vexor::program {

namespace {

constexpr auto kShownKey = "programView/shown";
constexpr auto kBreakpointsKey = "programView/breakpoints";

std::set<int> readBreakpoints(const QString& file) {
    std::set<int> lines;
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString& text : settings.value(QLatin1StringView(kBreakpointsKey)).toStringList()) {
        bool ok = false;
        const int line = text.toInt(&ok);
        if (ok && line > 0 && line <= 999) lines.insert(line);
    }
    return lines;
}

// The size is passed along, so the text does not end at a null byte inside it.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A sentence from a reason: capital first letter, full stop.
QString sentence(QString text) {
    // The empty check is needed because text[0] must exist. "no such key" becomes "No such key.";
    // a reason that already ends in a full stop gets no second one.
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    if (!text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}

// Searches the key table for the key with this digit value. Callers pass 0 to 9; a number without
// a match falls back to the 0 key.
Key digitKey(int digit) {
    for (const KeyInfo& info : kKeyTable) {
        if (digitValue(info.key) == digit) return info.key;
    }
    return Key::d0;
}

} // namespace

// The closing refresh needs the table, the view and the frame timer, so it comes after all of
// them. No stop condition is set here: applyStops hands over marks only once the window is
// visible.
ProgramPanel::ProgramPanel(CalculatorModel& model, const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), settingsFile_(settingsFile) {
    setWindowTitle(QCoreApplication::translate("ProgramPanel", "Program"));
    setObjectName(QStringLiteral("programPanel"));
    table_ = new ProgramTableModel(this);
    // setBreakpoints does not call the hook, so the marks just read are not written straight back.
    table_->setBreakpoints(readBreakpoints(settingsFile_));
    table_->setBreakpointsChanged([this] { breakpointsChanged(); });

    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("programLines"));
    view_->setAccessibleName(QCoreApplication::translate("ProgramPanel", "Program memory"));
    view_->setModel(table_);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell opens an editor, yet the check boxes still toggle, since the item delegate handles
    // their clicks apart from editing.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setShowGrid(false);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view_->installEventFilter(this);
    QObject::connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) { clicked(index); });

    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("programEntry"));
    entry_->setAccessibleName(QCoreApplication::translate("ProgramPanel", "Type a program line"));
    entry_->setPlaceholderText(
        QCoreApplication::translate("ProgramPanel", "Type a line to insert: STO 1, 44 1, f LBL A"));
    // A refused line stays in the edit so that it can be corrected; only an accepted one is
    // cleared.
    QObject::connect(entry_, &QLineEdit::returnPressed, this, [this] {
        if (typeLine(entry_->text()).isEmpty()) entry_->clear();
    });

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("programMessage"));
    message_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(entry_);
    layout->addWidget(message_);
    resize(420, 520);

    frame_ = new QTimer(this);
    frame_->setSingleShot(true);
    frame_->setInterval(kFrame);
    QObject::connect(frame_, &QTimer::timeout, this, [this] { refresh(); });

    refresh();
}

// The stop condition is held by the model and would go on halting runs after the window is gone.
ProgramPanel::~ProgramPanel() { model_.setStopBefore({}); }

bool ProgramPanel::wasShown(const QString& settingsFile) {
    return QSettings(settingsFile, QSettings::IniFormat).value(QLatin1StringView(kShownKey), false).toBool();
}

void ProgramPanel::rememberShown(const QString& settingsFile, bool shown) {
    QSettings settings(settingsFile, QSettings::IniFormat);
    settings.setValue(QLatin1StringView(kShownKey), shown);
    // Writes the file now instead of leaving it to Qt's later flush.
    settings.sync();
}

void ProgramPanel::modelChanged() {
    // However often a run notifies, the table follows once a frame.
    if (!frame_->isActive()) frame_->start();
}

void ProgramPanel::refresh() {
    // A direct call makes a pending frame redundant; the next modelChanged starts the timer anew.
    frame_->stop();
    ++refreshes_;
    // When neither the program nor the current line has changed, the user's own scroll position is
    // left alone.
    if (!table_->update(model_.calculator())) return;
    const QModelIndex current = table_->index(table_->currentRow(), ProgramTableModel::numberColumn);
    view_->scrollTo(current);
}

QString ProgramPanel::message() const { return message_->text(); }

void ProgramPanel::applyStops() {
    // Without marks, or out of sight, the run asks nothing at all.
    std::set<int> marks = isVisible() ? table_->breakpoints() : std::set<int>();
    // The condition holds its own copy of the marks, so a later tick or move reaches a run only
    // when applyStops is called again.
    if (marks.empty()) model_.setStopBefore({});
    else model_.setStopBefore([marks = std::move(marks)](int line) { return marks.contains(line); });
}

void ProgramPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // isVisible is already true when the show event arrives, so applyStops finds the marks and
    // hands them over.
    applyStops();
}

void ProgramPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    applyStops();
}

// Runs after a tick in the table and also when an edit moves the marks. The model gets the new set
// before the file is written. The marks are stored as decimal texts in ascending order, such as
// "3", "12", which readBreakpoints turns back into numbers.
void ProgramPanel::breakpointsChanged() {
    applyStops();
    QStringList texts;
    for (int line : table_->breakpoints()) texts << QString::number(line);
    QSettings settings(settingsFile_, QSettings::IniFormat);
    settings.setValue(QLatin1StringView(kBreakpointsKey), texts);
    settings.sync();
}

// Gives the first reason why keys cannot be sent now, or an empty text. typeLine,
// deleteCurrentLine and goToRow ask it before tapping keys, because the same keys would mean
// something else in another state: after a half-keyed sequence, for instance, they would be taken
// as its continuation.
QString ProgramPanel::refusalNow() const {
    const Calculator& c = model_.calculator();
    if (model_.programRuns())
        return QCoreApplication::translate("ProgramPanel", "A program is running: stop it first (R/S).");
    if (!c.isOn) return QCoreApplication::translate("ProgramPanel", "The calculator is switched off.");
    if (!c.programMode)
        return QCoreApplication::translate("ProgramPanel",
                                           "Program memory is edited in program mode: press g P/R first.");
    if (c.error || c.powerError)
        return QCoreApplication::translate("ProgramPanel",
                                           "The display shows an error: press a key to clear it first.");
    if (!c.entryKeys.empty())
        return QCoreApplication::translate("ProgramPanel",
                                           "A key sequence is half keyed on the calculator: finish it first.");
    return {};
}

void ProgramPanel::tapKeys(const std::vector<Key>& keys) {
    // Whole strokes at once: nothing here is held for its display to be read.
    for (Key key : keys) {
        model_.keyDown(key);
        model_.keyUp();
    }
    // Does not wait for the frame timer, so the table already shows the result when the caller
    // goes on.
    refresh();
}

// Parsing comes first, so a misspelt line is reported as such even when the calculator is off.
// Then follow the calculator's state, the user mark, the insertion check and the search for keys.
// Keys are tapped only when all of these pass, so a refused line changes nothing.
QString ProgramPanel::typeLine(const QString& text) {
    const auto read = readTypedLine(text.toStdString());
    QString refusal;
    if (const auto* reason = std::get_if<std::string>(&read)) {
        refusal = sentence(fromUtf8(*reason));
    } else if (refusal = refusalNow(); refusal.isEmpty()) {
        const TypedLine& line = std::get<TypedLine>(read);
        const Calculator& c = model_.calculator();
        // Keyed, the line carries the user mark exactly when user mode is on.
        const bool keyedUser = c.userMode && canCarryUserFlag(line.instruction.op);
        // A line typed with u while USER is off would arrive without its mark. The reverse is let
        // through: with USER on, a line typed without u gets the mark if its instruction can carry
        // one.
        if (line.instruction.user && !keyedUser) {
            refusal = QCoreApplication::translate(
                "ProgramPanel", "A line marked u is keyed in user mode: turn USER on first (f USER).");
        } else if (const std::string full = refusalToInsert(c, {line.instruction.op, keyedUser}); !full.empty()) {
            refusal = sentence(fromUtf8(full));
        } else if (const auto keys = keysInMode(line, c.userMode)) {
            tapKeys(*keys);
        } else {
            refusal = QCoreApplication::translate(
                "ProgramPanel", "This line cannot be keyed in user mode: turn USER off first (f USER).");
        }
    }
    // On success the refusal is empty, which also wipes an older message.
    message_->setText(refusal);
    return refusal;
}

// Removes the line at the calculator's program counter, whichever row is selected in the table.
void ProgramPanel::deleteCurrentLine() {
    QString refusal = refusalNow();
    if (refusal.isEmpty() && model_.calculator().pc <= 0)
        refusal = QCoreApplication::translate("ProgramPanel", "Line 000 cannot be deleted.");
    message_->setText(refusal);
    if (refusal.isEmpty()) tapKeys({Key::bsp});
}

void ProgramPanel::goToRow(int row) {
    if (row < 0 || row >= table_->rowCount()) return;
    view_->scrollTo(table_->index(row, ProgramTableModel::numberColumn));
    // Only program mode moves the calculator: in run mode a click only reads.
    if (!refusalNow().isEmpty()) return;
    // The line is keyed as three digits with leading zeros: row 57 gives 57 / 100 = 0, 57 / 10 %
    // 10 = 5 and 57 % 10 = 7.
    tapKeys({Key::gto, Key::chs, digitKey(row / 100), digitKey(row / 10 % 10), digitKey(row % 10)});
}

void ProgramPanel::clicked(const QModelIndex& index) {
    // A click in the Stop column belongs to its check box and must not move the calculator.
    if (!index.isValid() || index.column() == ProgramTableModel::markColumn) return;
    const QVariant target = table_->data(index, ProgramTableModel::TargetRole);
    if (index.column() == ProgramTableModel::mnemonicColumn && target.isValid()) {
        const int row = target.toInt();
        // Selecting the target row marks it even in run mode, where goToRow does no more than
        // scroll.
        view_->selectRow(row);
        goToRow(row);
        return;
    }
    goToRow(index.row());
}

void ProgramPanel::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Only the user's own close (the window system's, spontaneous) hides the
    // view for good; quitting closes every window too, and the view is to
    // come back at the next start.
    if (event->spontaneous() && closed_) closed_();
}

bool ProgramPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            deleteCurrentLine();
            return true;
        }
        // Enter acts as a click on the current cell, so links can be followed from the keyboard.
        // Without a current cell the index is invalid and clicked ignores it.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            clicked(view_->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vexor::program
