// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels/tape/TapeWindow.h"

#include "engine/ComplexMode.h"
#include "engine/NumberText.h"
#include "ui/panels/tape/TapeExport.h"
#include "ui/panels/tape/TapeListModel.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QThreadPool>
#include <QVBoxLayout>

namespace vexor {

namespace {

// Lays out the tape window and connects its list, search field and buttons to the calculator model
// and its tape. The tape feeds the list through TapeListModel; moving the current line runs
// showMoment(), which shows the stack from the live calculator or from the tape's state at that
// line. lineAdded() keeps the newest line current and sets following_ during that move to choose
// the live calculator. Commands act on the current line or the sorted selection and report through
// say() or a returned message. An export is written on another thread, and its result comes back
// by a queued call.
QString text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The imaginary part is held apart from the value, so it is added only for a number and only in
// complex mode. A value that is not a Number is named as a matrix, without its elements.
QString valueText(const Value& value, const DecimalFloat& imaginary, bool complex) {
    if (const auto* number = std::get_if<valuecase::Number>(&value)) {
        QString shown = text(numberText(number->value));
        if (complex) shown += QStringLiteral(" i ") + text(numberText(imaginary));
        return shown;
    }
    return QCoreApplication::translate("TapeWindow", "a matrix");
}

// Enter and Return on the list enter the current line's X; Ctrl+C copies
// every chosen line (the list alone would copy only the current one).
class EnterFilter : public QObject {
public:
    EnterFilter(TapeWindow* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                window_->enterX(window_->list()->currentIndex());
                // True ends the event here, so the list does not handle the same key as well.
                return true;
            }
            if (key->matches(QKeySequence::Copy)) {
                window_->copySelection();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TapeWindow* window_;
};

} // namespace

TapeWindow::TapeWindow(CalculatorModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), lines_(new TapeListModel(model.tape(), this)),
      list_(new QListView(this)), moment_(new QLabel(this)), note_(new QLabel(this)), find_(new QLineEdit(this)),
      private_(new QPushButton(QCoreApplication::translate("TapeWindow", "Private"), this)) {
    setObjectName(QStringLiteral("tapeWindow"));
    setWindowTitle(QCoreApplication::translate("TapeWindow", "Tape")); // the window system adds the application's name
    list_->setModel(lines_);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setUniformItemSizes(true); // long tapes lay out at once
    list_->setAccessibleName(QCoreApplication::translate("TapeWindow", "Tape"));
    list_->installEventFilter(new EnterFilter(this));
    moment_->setObjectName(QStringLiteral("moment"));
    moment_->setTextFormat(Qt::PlainText);
    moment_->setAccessibleName(QCoreApplication::translate("TapeWindow", "Stack at that moment"));
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    find_->setPlaceholderText(QCoreApplication::translate("TapeWindow", "Find (Ctrl+F)"));
    find_->setAccessibleName(QCoreApplication::translate("TapeWindow", "Find in the tape"));
    private_->setCheckable(true);
    private_->setToolTip(QCoreApplication::translate("TapeWindow", "While on, nothing is written on the tape"));

    auto* goBack = new QPushButton(QCoreApplication::translate("TapeWindow", "Go Back Here"), this);
    auto* marker = new QPushButton(QCoreApplication::translate("TapeWindow", "Add Marker…"), this);
    auto* copy = new QPushButton(QCoreApplication::translate("TapeWindow", "Copy"), this);
    auto* program = new QPushButton(QCoreApplication::translate("TapeWindow", "Make Program…"), this);
    auto* exportButton = new QPushButton(QCoreApplication::translate("TapeWindow", "Export…"), this);
    auto* clearButton = new QPushButton(QCoreApplication::translate("TapeWindow", "Clear"), this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {goBack, program, marker, copy, exportButton, clearButton, private_}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(find_);
    layout->addWidget(list_, 1);
    layout->addWidget(moment_);
    layout->addLayout(buttons);
    layout->addWidget(note_);

    auto* findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    addAction(findAction);
    QObject::connect(findAction, &QAction::triggered, this, [this] {
        find_->setFocus();
        find_->selectAll();
    });

    QObject::connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(find_->text()); });
    // textEdited comes only from the user's editing, not from setText(). Searching from the
    // current line lets a growing word stay on a line that still matches: going from "si" to "sin"
    // need not move.
    QObject::connect(find_, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty()) findNext(t, true);
    });
    QObject::connect(goBack, &QPushButton::clicked, this, &TapeWindow::goBackHere);
    QObject::connect(marker, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString t = QInputDialog::getText(this, QCoreApplication::translate("TapeWindow", "Add Marker"),
                                                QCoreApplication::translate("TapeWindow", "Marker text:"),
                                                QLineEdit::Normal, {}, &ok);
        if (ok && !t.trimmed().isEmpty()) addMarker(t.trimmed());
    });
    QObject::connect(copy, &QPushButton::clicked, this, &TapeWindow::copySelection);
    QObject::connect(program, &QPushButton::clicked, this, [this] {
        const QString refusal = makeProgram();
        if (!refusal.isEmpty())
            QMessageBox::information(this, QCoreApplication::translate("TapeWindow", "Make Program"), refusal);
    });
    QObject::connect(exportButton, &QPushButton::clicked, this, [this] {
        QString filter;
        const QString csvFilter = QStringLiteral("CSV (*.csv)");
        const QString path = QFileDialog::getSaveFileName(
            this, QCoreApplication::translate("TapeWindow", "Export Tape"), QStringLiteral("tape.csv"),
            csvFilter + QStringLiteral(";;") + QCoreApplication::translate("TapeWindow", "Text (*.txt)"), &filter);
        // The format follows the filter picked in the dialog, not the ending typed in the name; a
        // cancelled dialog gives an empty path.
        if (!path.isEmpty()) exportTo(path, filter == csvFilter);
    });
    QObject::connect(clearButton, &QPushButton::clicked, this, &TapeWindow::clear);
    QObject::connect(private_, &QPushButton::toggled, this, &TapeWindow::setPrivate);
    QObject::connect(list_, &QListView::doubleClicked, this, &TapeWindow::enterX);
    // Must come after setModel(), which gives the list the selection model used here; another
    // setModel() would bring a new one without this connection.
    QObject::connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TapeWindow::showMoment);
    QObject::connect(lines_, &QAbstractItemModel::rowsInserted, this, &TapeWindow::lineAdded);
    // Set after the toggled connection: a tape that is already private runs setPrivate(true) and
    // shows its note, while one that is not leaves the button unchanged and sends nothing.
    private_->setChecked(model_.tape().isPrivate());
    resize(420, 480);
    if (lines_->rowCount() > 0) {
        // Set while the newest line is picked so that showMoment() reads the live calculator; the
        // signal is handled inside setCurrentIndex().
        following_ = true;
        list_->setCurrentIndex(lines_->index(lines_->rowCount() - 1));
        following_ = false;
    }
    list_->scrollToBottom();
}

std::vector<std::size_t> TapeWindow::selectedRows() const {
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    // The selection model promises no tape order: rows given as 7, 2, 5 must become 2, 5, 7 for
    // the copied text and for the program's steps.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void TapeWindow::showMoment() {
    const QModelIndex index = list_->currentIndex();
    if (!index.isValid()) {
        moment_->clear();
        return;
    }
    // Following the newest line, the moment is the live calculator: no
    // replay on every key.
    const std::optional<Calculator> state = following_
                                                ? std::optional<Calculator>(model_.calculator())
                                                : model_.tape().stateAfter(static_cast<std::size_t>(index.row()));
    if (!state) {
        moment_->setText(QCoreApplication::translate("TapeWindow", "That moment is no longer kept."));
        return;
    }
    // Asked of the state being shown, not of the live calculator, since the mode may have changed
    // after that line.
    const bool complex = isComplexMode(*state);
    moment_->setText(QStringLiteral("X: %1\nY: %2\nZ: %3\nT: %4\nLAST X: %5")
                         .arg(valueText(state->x, state->xi, complex), valueText(state->y, state->yi, complex),
                              valueText(state->z, state->zi, complex), valueText(state->t, state->ti, complex),
                              valueText(state->lastX, state->lastXi, complex)));
}

void TapeWindow::goBackHere() {
    const QModelIndex index = list_->currentIndex();
    if (!index.isValid()) return;
    if (!model_.goBackTo(static_cast<std::size_t>(index.row()))) {
        say(QCoreApplication::translate("TapeWindow",
                                        "The calculator could not be brought back to that line; nothing was changed."));
    }
}

void TapeWindow::enterX(const QModelIndex& index) {
    if (!index.isValid()) return;
    // Takes the X with all its digits, so what is entered is not cut to the display's rounding.
    const QString x = index.data(TapeListModel::fullXRole).toString();
    if (x.isEmpty()) {
        say(QCoreApplication::translate("TapeWindow", "That line left no number to enter."));
        return;
    }
    // A result that tests true means the paste was refused; success says nothing.
    if (model_.paste(x.toStdString())) {
        say(QCoreApplication::translate("TapeWindow", "The calculator cannot take a number now; nothing was entered."));
    }
}

// Hands the chosen rows to the model in tape order and sorts its answer into three: done, which is
// said in the note and returns an empty string; not possible now; or refused because of certain
// lines, whose names are listed. An empty selection is answered before the model is asked.
QString TapeWindow::makeProgram() {
    const std::vector<std::size_t> rows = selectedRows();
    if (rows.empty())
        return QCoreApplication::translate("TapeWindow", "Choose the lines to make into a program first.");
    const CalculatorModel::MadeProgram made = model_.makeProgram(rows);
    if (made.done) {
        say(QCoreApplication::translate("TapeWindow",
                                        "The lines were put into program memory after the current line."));
        return {};
    }
    if (made.notNow) {
        return QCoreApplication::translate(
            "TapeWindow", "The calculator cannot take program lines now (a program runs, an error or a half-keyed "
                          "instruction is shown); nothing was changed.");
    }
    QStringList names;
    for (const std::string& name : made.refused) names << text(name);
    return QCoreApplication::translate("TapeWindow", "These lines cannot be program lines: %1. Nothing was changed.")
        .arg(names.join(QStringLiteral("; ")));
}

void TapeWindow::copySelection() {
    const std::string copied = tapeAsText(model_.tape(), selectedRows());
    if (!copied.empty()) QGuiApplication::clipboard()->setText(text(copied));
}

void TapeWindow::addMarker(const QString& markerText) { model_.tape().marker(markerText.toStdString()); }

bool TapeWindow::findNext(const QString& wanted, bool fromCurrent) {
    const int rows = lines_->rowCount();
    if (rows == 0 || wanted.isEmpty()) return false;
    const int start = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    // At most one round: with 5 rows and current row 3, steps 1 to 5 try rows 4, 0, 1, 2, 3, so
    // the current line comes last. With fromCurrent, step 0 tries it first.
    for (int step = fromCurrent ? 0 : 1; step <= rows; ++step) {
        const int row = (start + step + rows) % rows;
        const QModelIndex index = lines_->index(row);
        // Matches the text as the list shows it, so the displayed X and a marker's leading "# "
        // count, but the time and the full digits do not.
        if (index.data(Qt::DisplayRole).toString().contains(wanted, Qt::CaseInsensitive)) {
            list_->setCurrentIndex(index);
            list_->scrollTo(index);
            return true;
        }
    }
    say(QCoreApplication::translate("TapeWindow", "No line holds \"%1\".").arg(wanted));
    return false;
}

void TapeWindow::exportTo(const QString& path, bool csv) {
    // The text is made here, the file written on a worker.
    const std::string bytes = csv ? tapeAsCsv(model_.tape()) : tapeAsText(model_.tape(), [this] {
        std::vector<std::size_t> all(model_.tape().size());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        return all;
    }());
    QPointer<TapeWindow> self(this);
    // The job captures copies of the path and the bytes, so it does not read the tape while new
    // lines are being added.
    QThreadPool::globalInstance()->start([self, path, bytes] {
        // QSaveFile writes to a temporary file and replaces the target only on commit(), so a
        // failed or short write leaves an earlier export as it was.
        QSaveFile file(path);
        const bool written =
            file.open(QIODevice::WriteOnly) &&
            file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) &&
            file.commit();
        // The answer is queued to the application object's thread, where widgets may be used. The
        // window may have been deleted during the write, so self is tested there and not on the
        // worker.
        QMetaObject::invokeMethod(
            qApp,
            [self, path, written] {
                if (!self) return;
                self->say(written ? QCoreApplication::translate("TapeWindow", "The tape was exported to %1.").arg(path)
                                  : QCoreApplication::translate(
                                        "TapeWindow", "The tape could not be written to %1; nothing was changed there.")
                                        .arg(path));
            },
            Qt::QueuedConnection);
    });
}

void TapeWindow::clear() {
    model_.tape().clear();
    // When the list's model is reset, the selection model drops its current row without sending
    // currentChanged, so showMoment() does not run and the label is emptied here.
    moment_->clear();
}

void TapeWindow::setPrivate(bool on) {
    model_.tape().setPrivate(on);
    // From the button the two states already agree. From other code setChecked() sends toggled,
    // which calls this method once more; that second call finds them equal and goes no deeper.
    if (private_->isChecked() != on) private_->setChecked(on);
    say(on ? QCoreApplication::translate("TapeWindow",
                                         "Private: nothing is written on the tape until Private is turned off.")
           : QString());
}

QString TapeWindow::note() const { return note_->text(); }

void TapeWindow::say(const QString& words) {
    note_->setText(words);
    QAccessibleEvent event(note_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TapeWindow::lineAdded() {
    // Follows the newest line while the last one was current (or none was),
    // so a screen reader on the list reads each new line as it arrives.
    const int rows = lines_->rowCount();
    const QModelIndex current = list_->currentIndex();
    if (!isVisible()) return;
    // The new line is already counted: when a tenth line arrives rows is 10, and the line that was
    // last has row 8, which is rows - 2. A user on row 5 is left in place.
    if (!current.isValid() || current.row() >= rows - 2) {
        const QModelIndex last = lines_->index(rows - 1);
        following_ = true;
        list_->setCurrentIndex(last);
        following_ = false;
        list_->scrollTo(last);
    }
}

} // namespace vexor
