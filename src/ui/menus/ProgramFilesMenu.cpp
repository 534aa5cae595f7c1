#include "ui/menus/ProgramFilesMenu.h"

#include "model/CalculatorModel.h"
#include "persistence/DocumentFile.h"
#include "persistence/Excerpt.h"
#include "persistence/ProgramListing.h"
#include "persistence/StateCodec.h"
#include "ui/stores/AppSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

#include <memory>
#include <optional>

namespace vexor {

namespace {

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
        return QString::fromStdString(e.what());
    }
    return {};
}

// The whole file, or the reason it cannot be read: like a saved calculator,
// only a regular file within the document bound is read.
QString readFile(const QString& path, QByteArray& bytes) {
    try {
        const std::optional<std::string> text = readDocumentFile(path.toStdString());
        if (!text) return QStringLiteral("no such file");
        bytes = bytesOf(*text);
    } catch (const DocumentFileError& e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// Writes the document to a new dated file in `directory`; yields the reason
// on failure.
QString setAside(const QString& directory, const QDateTime& when, const QByteArray& document) {
    if (!QDir().mkpath(directory)) return QStringLiteral("cannot create the folder %1").arg(directory);
    const QString stem = QStringLiteral("calculator-%1").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = QDir(directory).filePath(stem + QStringLiteral(".json"));
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(directory).filePath(QStringLiteral("%1-%2.json").arg(stem).arg(n));
    const QString reason = writeFileAtomically(path, document);
    return reason.isEmpty() ? QString() : QStringLiteral("cannot write %1: %2").arg(path, reason);
}

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A file's name as a message shows it, with any control bytes escaped.
QString shown(const QString& path) { return QString::fromStdString(printable(path.toStdString())); }

// What a refused Open or Import leaves as it was.
const QString kUnchanged = QStringLiteral("\n\nYour calculator has not changed.");
// What a failed Export or Save As leaves as it was.
const QString kFileUnchanged = QStringLiteral("\n\nA file already there was left as it was.");

} // namespace

ProgramFilesMenu::ProgramFilesMenu(QMenu& menu, CalculatorModel& model, AppSettings& settings, QWidget* dialogParent)
    : QObject(&menu), model_(model), settings_(settings), dialogParent_(dialogParent) {
    setObjectName(QString::fromLatin1(kObjectName));
    worker_.setMaxThreadCount(1);
    choosePath_ = [this](Dialog dialog) {
        const QString listings = QStringLiteral("Program listings (*.txt);;All files (*)");
        const QString calculators = QStringLiteral("Calculators (*.json);;All files (*)");
        switch (dialog) {
        case Dialog::importProgram:
            return QFileDialog::getOpenFileName(dialogParent_, text("Import Program"), QString(), listings);
        case Dialog::exportProgram:
            return QFileDialog::getSaveFileName(dialogParent_, text("Export Program"), QStringLiteral("program.txt"),
                                                listings);
        case Dialog::openCalculator:
            return QFileDialog::getOpenFileName(dialogParent_, text("Open Calculator"), QString(), calculators);
        case Dialog::saveCalculator:
            return QFileDialog::getSaveFileName(dialogParent_, text("Save Calculator As"),
                                                QStringLiteral("calculator.json"), calculators);
        }
        return QString();
    };
    report_ = [this](const QString& title, const QString& message) {
        QMessageBox::warning(dialogParent_, title, message);
    };

    import_ = menu.addAction(text("Import Program…"));
    connect(import_, &QAction::triggered, this,
            [this] { ask(Dialog::importProgram, &ProgramFilesMenu::importProgram); });
    export_ = menu.addAction(text("Export Program…"));
    connect(export_, &QAction::triggered, this,
            [this] { ask(Dialog::exportProgram, &ProgramFilesMenu::exportProgram); });
    menu.addSeparator();
    open_ = menu.addAction(text("Open Calculator…"));
    connect(open_, &QAction::triggered, this,
            [this] { ask(Dialog::openCalculator, &ProgramFilesMenu::openCalculator); });
    save_ = menu.addAction(text("Save Calculator As…"));
    connect(save_, &QAction::triggered, this,
            [this] { ask(Dialog::saveCalculator, &ProgramFilesMenu::saveCalculatorAs); });
    menu.addSeparator();
    fullSpeed_ = menu.addAction(text("Run Programs at Full Speed"));
    fullSpeed_->setCheckable(true);
    fullSpeed_->setChecked(settings_.fullSpeed());
    model_.setFullSpeed(settings_.fullSpeed());
    connect(fullSpeed_, &QAction::toggled, this, [this](bool on) {
        settings_.setFullSpeed(on);
        model_.setFullSpeed(on);
    });
}

ProgramFilesMenu::~ProgramFilesMenu() { worker_.waitForDone(); }

ProgramFilesMenu* ProgramFilesMenu::of(const QMenu& menu) {
    return dynamic_cast<ProgramFilesMenu*>(menu.findChild<QObject*>(QString::fromLatin1(kObjectName)));
}

QString ProgramFilesMenu::setAsideDirectory() const {
    return QDir(settings_.directory()).filePath(QStringLiteral("Calculators Set Aside"));
}

void ProgramFilesMenu::ask(Dialog dialog, void (ProgramFilesMenu::*then)(const QString&)) {
    const QString path = choosePath_ ? choosePath_(dialog) : QString();
    if (!path.isEmpty()) (this->*then)(path);
}

void ProgramFilesMenu::inBackground(std::function<void()> work, std::function<void()> done) {
    worker_.start([this, work = std::move(work), done = std::move(done)] {
        work();
        // Queued to this object: dropped if it is gone by then (it waits for
        // the worker before it goes, and takes its pending events along).
        QMetaObject::invokeMethod(this, done, Qt::QueuedConnection);
    });
}

void ProgramFilesMenu::waitForJobs() {
    worker_.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void ProgramFilesMenu::fail(const QString& title, const QString& message) {
    if (report_) report_(title, message);
}

void ProgramFilesMenu::importProgram(const QString& path) {
    struct Job {
        QString error;
        std::string listing;
    };
    auto job = std::make_shared<Job>();
    // A program memory that holds something is set aside with the whole
    // calculator before the listing replaces it.
    std::optional<QByteArray> aside;
    if (!model_.calculator().program.empty()) aside = bytesOf(encodeState(model_.calculator()));
    const QString directory = setAsideDirectory();
    const QDateTime when = QDateTime::currentDateTime();
    inBackground(
        [job, path, aside, directory, when] {
            QByteArray bytes;
            if (const QString reason = readFile(path, bytes); !reason.isEmpty()) {
                job->error =
                    QStringLiteral("The program in %1 could not be read: %2.").arg(shown(path), reason) + kUnchanged;
                return;
            }
            job->listing.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            try {
                (void)readListing(job->listing); // refused before anything is set aside
            } catch (const ListingError& e) {
                job->error = QStringLiteral("%1 is not a program listing Vexor can read: %2.")
                                 .arg(shown(path), QString::fromUtf8(e.what())) +
                             kUnchanged;
                return;
            }
            if (aside) job->error = setAside(directory, when, *aside);
        },
        [this, job, path] {
            const QString title = text("Import Program");
            if (!job->error.isEmpty()) return fail(title, job->error);
            Calculator calculator = model_.calculator();
            try {
                importListing(calculator, job->listing);
            } catch (const ListingError& e) {
                return fail(title, QStringLiteral("The program in %1 was not imported: %2.")
                                           .arg(shown(path), QString::fromUtf8(e.what())) +
                                       kUnchanged);
            }
            model_.replaceCalculator(std::move(calculator));
        });
}

void ProgramFilesMenu::exportProgram(const QString& path) {
    auto error = std::make_shared<QString>();
    const QByteArray listing = bytesOf(writeListing(model_.calculator().program));
    inBackground([error, path, listing] { *error = writeFileAtomically(path, listing); },
                 [this, error, path] {
                     if (!error->isEmpty())
                         fail(text("Export Program"),
                              QStringLiteral("The program was not exported to %1: %2.").arg(shown(path), *error) +
                                  kFileUnchanged);
                 });
}

void ProgramFilesMenu::openCalculator(const QString& path) {
    struct Job {
        QString error;
        Calculator calculator;
    };
    auto job = std::make_shared<Job>();
    const QByteArray aside = bytesOf(encodeState(model_.calculator()));
    const QString directory = setAsideDirectory();
    const QDateTime when = QDateTime::currentDateTime();
    inBackground(
        [job, path, aside, directory, when] {
            QByteArray bytes;
            if (const QString reason = readFile(path, bytes); !reason.isEmpty()) {
                job->error =
                    QStringLiteral("The calculator in %1 could not be read: %2.").arg(shown(path), reason) + kUnchanged;
                return;
            }
            try {
                job->calculator =
                    decodeState(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            } catch (const StateDecodingError& e) {
                // The place in the document is for the log; the message says
                // what is wrong in a reader's terms.
                qWarning("Open Calculator refused %s: %s %s", qPrintable(path), e.what(), e.logDetail().c_str());
                job->error = QStringLiteral("%1 is not a Vexor calculator: %2.")
                                 .arg(shown(path), QString::fromStdString(plainReason(e))) +
                             kUnchanged;
                return;
            }
            // The live calculator is kept before it is replaced.
            job->error = setAside(directory, when, aside);
        },
        [this, job] {
            if (!job->error.isEmpty()) return fail(text("Open Calculator"), job->error);
            model_.replaceCalculator(std::move(job->calculator));
        });
}

void ProgramFilesMenu::saveCalculatorAs(const QString& path) {
    auto error = std::make_shared<QString>();
    const QByteArray document = bytesOf(encodeState(model_.calculator()));
    inBackground([error, path, document] { *error = writeFileAtomically(path, document); },
                 [this, error, path] {
                     if (!error->isEmpty())
                         fail(text("Save Calculator As"),
                              QStringLiteral("The calculator was not saved as %1: %2.").arg(shown(path), *error) +
                                  kFileUnchanged);
                 });
}

} // namespace vexor
