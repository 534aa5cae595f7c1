/*
 * Carries out the menu's file actions on programs and whole calculators, and keeps the full-speed
 * switch in step with the settings. An entry goes through ask(), which obtains a path and passes
 * it to the action's method. That method takes what it needs from the model on the window's
 * thread, and inBackground() then runs the file work on a worker and queues the outcome back to
 * the window's thread. Import and Open first read and check the file, then replaceKeeping() writes
 * the live calculator aside where needed, and only then does replaceNow() change the model.
 * Results travel between the threads in shared objects that both callbacks hold.
 */
#include "ui/menus/ProgramFilesMenu.h"

#include "model/CalculatorModel.h"
#include "persistence/DocumentFile.h"
#include "persistence/Excerpt.h"
#include "persistence/ProgramListing.h"
#include "persistence/StateCodec.h"
#include "ui/menus/DocumentRefusal.h"
#include "ui/stores/AppSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include <exception>
#include <memory>
#include <optional>

namespace vexor {

namespace {

// The constructor sets this name and of() looks for it.
constexpr auto kObjectName = "programFilesMenu";

QByteArray bytesOf(const std::string& text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Replaces the file at `path` in one step, through the same writer as the
// store and vexor-cli (sync, rename, sync of the folder; modes and links
// kept). Yields the reason on failure, empty on success.
QString writeFileAtomically(const QString& path, const QByteArray& bytes) {
    try {
        writeDocumentFile(path.toStdString(),
                          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const DocumentFileError& e) {
        // Only this exception becomes a reason; others pass on to inBackground(), which reports a
        // general failure.
        return QString::fromStdString(e.what());
    }
    return {};
}

// The whole file, or the reason it cannot be read: like a saved calculator,
// only a regular file within the document bound is read.
QString readFile(const QString& path, QByteArray& bytes) {
    try {
        const std::optional<std::string> text = readDocumentFile(path.toStdString());
        // A missing file arrives as an empty optional, not as an exception. It is turned into a
        // reason too, so callers need only test for a non-empty string.
        if (!text) return QCoreApplication::translate("ProgramFilesMenu", "no such file");
        bytes = bytesOf(*text);
    } catch (const DocumentFileError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Writes the document to `path`, or, when it is empty, to a new dated file
// in `directory`, whose name it is then given; yields the reason on failure.
QString setAside(const QString& directory, const QDateTime& when, const QByteArray& document, QString& path) {
    // mkpath() also succeeds when the folder already exists, so this fails only when the folder
    // cannot be had.
    if (!QDir().mkpath(directory))
        return QCoreApplication::translate("ProgramFilesMenu", "cannot create the folder %1").arg(directory);
    // A path already given is written again as it is, so a repeated copy replaces the earlier one
    // instead of leaving a second file.
    if (path.isEmpty()) {
        const QString stem = QStringLiteral("calculator-%1").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
        path = QDir(directory).filePath(stem + QStringLiteral(".json"));
        // Two copies within one second would share a name. The search then goes on from
        // calculator-STAMP.json to calculator-STAMP-2.json, calculator-STAMP-3.json and so on
        // until a name is free.
        for (int n = 2; QFile::exists(path); ++n)
            path = QDir(directory).filePath(QStringLiteral("%1-%2.json").arg(stem).arg(n));
    }
    const QString reason = writeFileAtomically(path, document);
    return reason.isEmpty() ? QString()
                            : QCoreApplication::translate("ProgramFilesMenu", "cannot write %1: %2").arg(path, reason);
}

// A file's name as a message shows it, with any control bytes escaped.
QString shown(const QString& path) { return QString::fromStdString(printable(path.toStdString())); }

// What a refused Open or Import leaves as it was.
QString unchanged() {
    return QStringLiteral("\n\n") + QCoreApplication::translate("ProgramFilesMenu", "Your calculator has not changed.");
}
// What a failed Export or Save As leaves as it was.
QString fileUnchanged() {
    return QStringLiteral("\n\n") +
           QCoreApplication::translate("ProgramFilesMenu", "A file already there was left as it was.");
}

} // namespace

ProgramFilesMenu::ProgramFilesMenu(QMenu& menu, CalculatorModel& model, AppSettings& settings, QWidget* dialogParent)
    : QObject(&menu), model_(model), settings_(settings), dialogParent_(dialogParent) {
    setObjectName(QString::fromLatin1(kObjectName));
    // With one thread the jobs run one after another in the order they were started, so two file
    // actions never write at the same time.
    worker_.setMaxThreadCount(1);
    choosePath_ = [this](Dialog dialog) {
        const QString listings =
            QCoreApplication::translate("ProgramFilesMenu", "Program listings (*.txt);;All files (*)");
        const QString calculators =
            QCoreApplication::translate("ProgramFilesMenu", "Calculators (*.json);;All files (*)");
        // Each dialog opens in the folder where the last one chose a file.
        const QDir folder(startFolder());
        // The dialogs for saving start with a proposed file name, those for opening with the
        // folder alone. A cancelled dialog yields an empty string, which ask() takes as no choice.
        switch (dialog) {
        case Dialog::importProgram:
            return QFileDialog::getOpenFileName(dialogParent_,
                                                QCoreApplication::translate("ProgramFilesMenu", "Import Program"),
                                                folder.path(), listings);
        case Dialog::exportProgram:
            return QFileDialog::getSaveFileName(dialogParent_,
                                                QCoreApplication::translate("ProgramFilesMenu", "Export Program"),
                                                folder.filePath(QStringLiteral("program.txt")), listings);
        case Dialog::openCalculator:
            return QFileDialog::getOpenFileName(dialogParent_,
                                                QCoreApplication::translate("ProgramFilesMenu", "Open Calculator"),
                                                folder.path(), calculators);
        case Dialog::saveCalculator:
            return QFileDialog::getSaveFileName(dialogParent_,
                                                QCoreApplication::translate("ProgramFilesMenu", "Save Calculator As"),
                                                folder.filePath(QStringLiteral("calculator.json")), calculators);
        }
        return QString();
    };
    report_ = [this](const QString& title, const QString& message) {
        QMessageBox::warning(dialogParent_, title, message);
    };

    import_ = menu.addAction(QCoreApplication::translate("ProgramFilesMenu", "Import Program…"));
    connect(import_, &QAction::triggered, this,
            [this] { ask(Dialog::importProgram, &ProgramFilesMenu::importProgram); });
    export_ = menu.addAction(QCoreApplication::translate("ProgramFilesMenu", "Export Program…"));
    connect(export_, &QAction::triggered, this,
            [this] { ask(Dialog::exportProgram, &ProgramFilesMenu::exportProgram); });
    menu.addSeparator();
    open_ = menu.addAction(QCoreApplication::translate("ProgramFilesMenu", "Open Calculator…"));
    connect(open_, &QAction::triggered, this,
            [this] { ask(Dialog::openCalculator, &ProgramFilesMenu::openCalculator); });
    save_ = menu.addAction(QCoreApplication::translate("ProgramFilesMenu", "Save Calculator As…"));
    connect(save_, &QAction::triggered, this,
            [this] { ask(Dialog::saveCalculator, &ProgramFilesMenu::saveCalculatorAs); });
    menu.addSeparator();
    fullSpeed_ = menu.addAction(QCoreApplication::translate("ProgramFilesMenu", "Run Programs at Full Speed"));
    fullSpeed_->setCheckable(true);
    // The stored choice is applied before toggled is connected, so restoring it does not write the
    // settings again. The model therefore has to be told separately below.
    fullSpeed_->setChecked(settings_.fullSpeed());
    model_.setFullSpeed(settings_.fullSpeed());
    connect(fullSpeed_, &QAction::toggled, this, [this](bool on) {
        settings_.setFullSpeed(on);
        model_.setFullSpeed(on);
    });
}

// Jobs that are running or still waiting hold `this`, so the object may not go before the worker
// has finished them all. Results queued by then are dropped with the object, and their callbacks
// do not run.
ProgramFilesMenu::~ProgramFilesMenu() { worker_.waitForDone(); }

ProgramFilesMenu* ProgramFilesMenu::of(const QMenu& menu) {
    // Null when the menu has no child of that name or the child is of another type.
    return dynamic_cast<ProgramFilesMenu*>(menu.findChild<QObject*>(QString::fromLatin1(kObjectName)));
}

QString ProgramFilesMenu::setAsideDirectory() const {
    return QDir(settings_.directory()).filePath(QStringLiteral("Calculators Set Aside"));
}

QString ProgramFilesMenu::startFolder() const {
    QString remembered = settings_.lastFolder();
    // The remembered folder may have been removed or renamed since, so it is checked on each use,
    // with the home folder as the fallback.
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
    return QDir::homePath();
}

// The common path of the four file entries: choose a file, remember its folder, then call the
// method given as `then`. An empty path, from a cancelled dialog or for want of a chooser, ends it
// without changing the settings.
void ProgramFilesMenu::ask(Dialog dialog, void (ProgramFilesMenu::*then)(const QString&)) {
    const QString path = choosePath_ ? choosePath_(dialog) : QString();
    if (path.isEmpty()) return;
    // Remembered before the action runs, so the folder is kept even when the action then fails.
    settings_.setLastFolder(QFileInfo(path).absolutePath());
    (this->*then)(path);
}

// `work` runs on the worker thread and must keep away from the model and the widgets; `done` runs
// later on the window's thread and may use both. `done` is skipped when `work` throws, so a
// failure that needs its own message has to be stored by `work` in an object that the two share.
void ProgramFilesMenu::inBackground(const QString& title, std::function<void()> work, std::function<void()> done) {
    // Counted before the job is handed over, so waitForJobs() sees it even while it is still
    // waiting for the thread. The count is taken back once per job: in the queued callback, or
    // below if that could not be queued.
    ++jobs_;
    worker_.start([this, title, work = std::move(work), done = std::move(done)] {
        // Nothing thrown here may end the process: whatever goes wrong is
        // reported as a failed file action on the window's thread.
        bool failed = false;
        try {
            work();
        } catch (const std::exception& e) {
            qWarning("%s: the file action failed: %s", qUtf8Printable(title), e.what());
            failed = true;
        } catch (...) {
            qWarning("%s: the file action failed", qUtf8Printable(title));
            failed = true;
        }
        try {
            // Queued to this object: dropped if it is gone by then (it waits
            // for the worker before it goes, and takes its pending events
            // along).
            QMetaObject::invokeMethod(
                this,
                [this, title, failed, done] {
                    // Lowered before done() runs, since done() may start a further job that counts
                    // for itself.
                    --jobs_;
                    if (failed) {
                        fail(title,
                             QCoreApplication::translate("ProgramFilesMenu", "Vexor could not finish this file action. "
                                                                             "Your calculator has not changed."));
                        return;
                    }
                    done();
                },
                Qt::QueuedConnection);
        } catch (...) {
            --jobs_;
            qWarning("%s: the result of the file action was lost", qUtf8Printable(title));
        }
    });
}

// Yields true when the action must stop, in which case the user has already been told; callers
// simply return.
bool ProgramFilesMenu::refuseWhileRunning(const QString& title) {
    if (!model_.programRuns()) return false;
    fail(title,
         QCoreApplication::translate("ProgramFilesMenu", "A program is running. Stop it with any key, then try again. "
                                                         "Your calculator has not changed."));
    return true;
}

// Sets the live calculator aside if needed and then replaces it. `asidePath` is empty on the first
// call and names the copy already written when the method calls itself again.
void ProgramFilesMenu::replaceKeeping(const std::shared_ptr<const Replacement>& replacement, QString asidePath) {
    // Checked here although the actions checked at their start, because a program may have been
    // started while the file was being read or the copy written.
    if (refuseWhileRunning(replacement->title)) return;
    const Calculator& live = model_.calculator();
    // Without keepAlways only a program is worth a copy: when the program memory is empty, the
    // replacement happens at once, with no job.
    if (!replacement->keepAlways && live.program.empty()) return replaceNow(*replacement);
    // The copy is taken here, on the window's thread, and written by the
    // worker; the calculator is replaced only if it is still the one set
    // aside, or a new copy is taken (into the same file).
    auto aside = std::make_shared<const QByteArray>(bytesOf(encodeState(live)));
    // Starts as the path given; setAside() fills in the new name if it was empty, and the callback
    // passes that name on if another round is needed.
    auto written = std::make_shared<QString>(std::move(asidePath));
    auto error = std::make_shared<QString>();
    const QString directory = setAsideDirectory();
    const QDateTime when = QDateTime::currentDateTime();
    inBackground(
        replacement->title,
        [aside, written, error, directory, when] { *error = setAside(directory, when, *aside, *written); },
        [this, replacement, aside, written, error] {
            // Without a written copy there is no replacement: the calculator stays as it is and
            // the reason is shown.
            if (!error->isEmpty()) return fail(replacement->title, *error);
            // The state is encoded again and compared byte for byte with the copy. If a key was
            // pressed during the write, the two can differ; the next round then writes the newer
            // state into the same file and compares again. If a program is running by now, the
            // repeated call refuses, and the copy already written stays on disk.
            if (model_.programRuns() || bytesOf(encodeState(model_.calculator())) != *aside) {
                return replaceKeeping(replacement, *written);
            }
            replaceNow(*replacement);
        });
}

void ProgramFilesMenu::replaceNow(const Replacement& replacement) {
    // `make` works on a copy, so when it fails halfway the model has not been touched; the copy is
    // moved in only after success.
    Calculator calculator = model_.calculator();
    QString error;
    if (!replacement.make(calculator, error)) return fail(replacement.title, error);
    model_.replaceCalculator(std::move(calculator), replacement.command);
}

void ProgramFilesMenu::waitForJobs() {
    // A result may start the next job (the set-aside copy after a read).
    while (jobs_ > 0) {
        worker_.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void ProgramFilesMenu::fail(const QString& title, const QString& message) {
    // With no reporter set, the message is dropped.
    if (report_) report_(title, message);
}

void ProgramFilesMenu::importProgram(const QString& path) {
    const QString title = QCoreApplication::translate("ProgramFilesMenu", "Import Program");
    // Refused before the file is read; replaceKeeping() asks again once the reading is over.
    if (refuseWhileRunning(title)) return;
    struct Job {
        QString error;
        std::string listing;
    };
    // The worker fills this object and the callback reads it only after the work has ended, so the
    // two never use it at once.
    auto job = std::make_shared<Job>();
    inBackground(
        title,
        [job, path] {
            QByteArray bytes;
            if (const QString reason = readFile(path, bytes); !reason.isEmpty()) {
                job->error = QCoreApplication::translate("ProgramFilesMenu", "The program in %1 could not be read: %2.")
                                 .arg(shown(path), reason) +
                             unchanged();
                return;
            }
            // The text is kept as read, because the callback imports from it later, when the file
            // itself may have changed.
            job->listing.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            try {
                (void)readListing(job->listing); // refused before anything is set aside
            } catch (const ListingError& e) {
                job->error =
                    QCoreApplication::translate("ProgramFilesMenu", "%1 is not a program listing Vexor can read: %2.")
                        .arg(shown(path), QString::fromUtf8(e.what())) +
                    unchanged();
            }
        },
        [this, job, path, title] {
            // One test covers both an unreadable file and a refused listing, since either leaves
            // its message in `error`.
            if (!job->error.isEmpty()) return fail(title, job->error);
            auto replacement = std::make_shared<Replacement>();
            replacement->title = title;
            replacement->command = Command::importProgram;
            // A program memory that holds something is set aside with the
            // whole calculator before the listing replaces it.
            replacement->keepAlways = false;
            // Runs on the window's thread, inside replaceNow(). The listing has been read
            // successfully once, but importing it into this calculator can still be refused;
            // returning false then keeps the model as it was.
            replacement->make = [job, path](Calculator& calculator, QString& error) {
                try {
                    importListing(calculator, job->listing);
                } catch (const ListingError& e) {
                    error = QCoreApplication::translate("ProgramFilesMenu", "The program in %1 was not imported: %2.")
                                .arg(shown(path), QString::fromUtf8(e.what())) +
                            unchanged();
                    return false;
                }
                return true;
            };
            // The empty path makes setAside() choose a new dated file.
            replaceKeeping(replacement, QString());
        });
}

void ProgramFilesMenu::exportProgram(const QString& path) {
    auto error = std::make_shared<QString>();
    // The listing is made here, on the window's thread, so the worker gets finished bytes and
    // later changes to the program do not reach the file. A running program does not hold this
    // action back, as it only reads the model.
    const QByteArray listing = bytesOf(writeListing(model_.calculator().program));
    inBackground(
        QCoreApplication::translate("ProgramFilesMenu", "Export Program"),
        [error, path, listing] { *error = writeFileAtomically(path, listing); },
        [this, error, path] {
            // Success passes without a message; only a failure is reported.
            if (!error->isEmpty())
                fail(QCoreApplication::translate("ProgramFilesMenu", "Export Program"),
                     QCoreApplication::translate("ProgramFilesMenu", "The program was not exported to %1: %2.")
                             .arg(shown(path), *error) +
                         fileUnchanged());
        });
}

void ProgramFilesMenu::openCalculator(const QString& path) {
    const QString title = QCoreApplication::translate("ProgramFilesMenu", "Open Calculator");
    if (refuseWhileRunning(title)) return;
    struct Job {
        QString error;
        Calculator calculator;
    };
    // Holds the decoded calculator until the callback has it put in place. When `error` is set,
    // the calculator in it is not used.
    auto job = std::make_shared<Job>();
    inBackground(
        title,
        [job, path] {
            QByteArray bytes;
            if (const QString reason = readFile(path, bytes); !reason.isEmpty()) {
                job->error =
                    QCoreApplication::translate("ProgramFilesMenu", "The calculator in %1 could not be read: %2.")
                        .arg(shown(path), reason) +
                    unchanged();
                return;
            }
            try {
                // Decoded into the job and not into the model, so a document that is refused
                // partway leaves the live calculator alone.
                job->calculator =
                    decodeState(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            } catch (const StateDecodingError& e) {
                // The place in the document is for the log; the message says
                // what is wrong in a reader's terms.
                qWarning("Open Calculator refused %s: %s %s", qPrintable(path), e.what(), e.logDetail().c_str());
                job->error = QCoreApplication::translate("ProgramFilesMenu", "%1 is not a Vexor calculator: %2.")
                                 .arg(shown(path), documentRefusal(e)) +
                             unchanged();
                return;
            }
        },
        [this, job, title] {
            if (!job->error.isEmpty()) return fail(title, job->error);
            auto replacement = std::make_shared<Replacement>();
            replacement->title = title;
            replacement->command = Command::openCalculator;
            // The live calculator is always kept before it is replaced.
            replacement->keepAlways = true;
            // Overwrites the whole copy that replaceNow() hands in, and cannot be refused:
            // everything that could be wrong with the document was found while decoding.
            replacement->make = [job](Calculator& calculator, QString&) {
                calculator = job->calculator;
                return true;
            };
            replaceKeeping(replacement, QString());
        });
}

void ProgramFilesMenu::saveCalculatorAs(const QString& path) {
    auto error = std::make_shared<QString>();
    // Encoded here for the same reason as the listing of an export: the file shows the calculator
    // as it was when the path was chosen, whatever is pressed during the write. The encoding is
    // the one replaceKeeping() uses for its copies, so those can be opened in the same way.
    const QByteArray document = bytesOf(encodeState(model_.calculator()));
    inBackground(
        QCoreApplication::translate("ProgramFilesMenu", "Save Calculator As"),
        [error, path, document] { *error = writeFileAtomically(path, document); },
        [this, error, path] {
            if (!error->isEmpty())
                fail(QCoreApplication::translate("ProgramFilesMenu", "Save Calculator As"),
                     QCoreApplication::translate("ProgramFilesMenu", "The calculator was not saved as %1: %2.")
                             .arg(shown(path), *error) +
                         fileUnchanged());
        });
}

} // namespace vexor
