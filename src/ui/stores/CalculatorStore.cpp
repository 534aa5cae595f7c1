#include "ui/stores/CalculatorStore.h"

#include "persistence/DocumentFile.h"
#include "persistence/RefusedDocument.h"
#include "persistence/StateWriter.h"
#include "ui/stores/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QMetaObject>
#include <QStandardPaths>

#include <chrono>

namespace vexor {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

QString CalculatorStore::documentPathIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("calculator.json"));
}

std::optional<std::string> CalculatorStore::peek(const QString& folder, const AppSettings& settings) {
    const QString path = documentPathIn(folder);
    try {
        if (std::optional<std::string> document = readDocumentFile(path.toStdString())) return document;
    } catch (const DocumentFileError&) {
        return std::nullopt;
    }
    return settings.calculatorState();
}

CalculatorStore::CalculatorStore(const QString& folder, AppSettings& settings, Access access)
    : settings_(settings), path_(documentPathIn(folder)) {
    if (access == Access::readOnly) {
        // The other calculator's document, as it last saved it; its own
        // store alone moves, migrates or writes.
        readOnly_ = true;
        pendingReadOnly_ = true;
        saved_ = peek(folder, settings);
        return;
    }
    // A folder that cannot be made shows up as a failed save at the first key.
    QDir().mkpath(folder);
    const std::string path = path_.toStdString();
    bool keepSaving = true;
    try {
        saved_ = readDocumentFile(path);
        if (saved_) {
            source_ = Source::file;
            // A move from the settings that could not write the file at its
            // launch left the old value; the file, written since, is newer.
            if (settings_.calculatorState()) settings_.removeCalculatorState();
        }
    } catch (const DocumentFileError& e) {
        // Not a document the calculator can read at all: the model never
        // sees it, and it is kept aside like a refused one.
        source_ = Source::file;
        keepAside(e.what());
        keepSaving = setAside_.has_value();
    }
    if (source_ == Source::none) {
        saved_ = settings_.calculatorState();
        if (saved_) source_ = Source::settings;
    }
    if (keepSaving) {
        writer_ = std::make_unique<StateWriter>(path, [this](const std::optional<std::string>& failure) {
            // On the writer's thread: the outcome goes to the window's
            // thread; it is dropped if the store is gone by then.
            QMetaObject::invokeMethod(
                this, [this, failure] { saveOutcome(failure); }, Qt::QueuedConnection);
        });
    }
}

CalculatorStore::~CalculatorStore() {
    // Writes the last state before anything else goes.
    writer_.reset();
    delete refusalNotice_;
    delete saveFailureNotice_;
    delete readOnlyNotice_;
}

QString CalculatorStore::defaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

CalculatorModel::StoreFunction CalculatorStore::storeFunction() {
    return [this](const Calculator& calculator) {
        if (writer_) writer_->handOver(calculator);
    };
}

void CalculatorStore::adopt(const CalculatorModel& model) {
    if (readOnly_) return;
    if (model.refusal()) {
        keepAside(*model.refusal());
        if (!setAside_) writer_.reset(); // never save over a document not yet kept
        return;
    }
    if (source_ != Source::settings || !saved_) return;
    // Moving from the settings: the document goes to its file as it was,
    // and the old value goes only once the file holds it.
    try {
        writeDocumentFile(path_.toStdString(), *saved_);
        settings_.removeCalculatorState();
        source_ = Source::file;
    } catch (const DocumentFileError&) {
        // The writer tries again, and reports the failed save (and its end)
        // like any other; the old value stays until a launch finds the file.
        if (writer_) writer_->handOver(model.calculator());
    }
}

void CalculatorStore::keepAside(const std::string& reason) {
    const auto now = std::chrono::system_clock::now();
    const std::string path = path_.toStdString();
    QString text;
    try {
        if (source_ == Source::settings) {
            setAside_ = fromStd(keepRefusedDocument(path, *saved_, now));
            settings_.removeCalculatorState();
        } else {
            setAside_ = fromStd(setAsideRefusedDocument(path, now));
        }
        text = QCoreApplication::translate("CalculatorStore", "Your saved calculator %1 could not be restored: %2.\n\n"
                                                              "It was kept as %3, and a new calculator was started.")
                   .arg(path_, fromStd(reason), *setAside_);
    } catch (const DocumentFileError& e) {
        text =
            QCoreApplication::translate(
                "CalculatorStore", "Your saved calculator could not be restored (%1), nor kept aside (%2).\n\n"
                                   "A new calculator was started; it will not be saved, so that %3 stays as it is. "
                                   "Move that file away and start the calculator again.")
                .arg(fromStd(reason), fromStd(e.what()),
                     source_ == Source::settings ? QCoreApplication::translate("CalculatorStore", "the old saved value")
                                                 : path_);
    }
    pendingRefusal_ = text;
    if (showing_) showNoticesOn(window_);
}

void CalculatorStore::showNoticesOn(QWidget* window) {
    window_ = window;
    showing_ = true;
    if (pendingReadOnly_) {
        pendingReadOnly_ = false;
        readOnlyNotice_ =
            notice(QCoreApplication::translate("CalculatorStore", "Calculator open elsewhere"),
                   QCoreApplication::translate("CalculatorStore",
                                               "Vexor is already running with this calculator in another session or "
                                               "on another display, and this launch could not reach it.\n\n"
                                               "This window shows the calculator as it was last saved. Nothing you do "
                                               "here is saved, so that the other window's work is kept. To go on with "
                                               "your calculator, use the other window, or quit it and start Vexor "
                                               "again here."));
    }
    if (pendingRefusal_) {
        refusalNotice_ =
            notice(QCoreApplication::translate("CalculatorStore", "Calculator not restored"), *pendingRefusal_);
        pendingRefusal_.reset();
    }
}

void CalculatorStore::flush() {
    if (writer_) writer_->flush();
}

void CalculatorStore::saveOutcome(const std::optional<std::string>& failure) {
    if (!failure) {
        if (saveFailureNotice_) saveFailureNotice_->close();
        delete saveFailureNotice_;
        return;
    }
    if (saveFailureNotice_) return; // one message per episode
    saveFailureNotice_ =
        notice(QCoreApplication::translate("CalculatorStore", "Calculator not saved"),
               QCoreApplication::translate("CalculatorStore",
                                           "The calculator could not be saved: %1\n\n"
                                           "It keeps working, and it is saved again as soon as saving works; "
                                           "until then, what you do now would be lost when it ends.")
                   .arg(fromStd(*failure)));
}

QMessageBox* CalculatorStore::notice(const QString& title, const QString& text) {
    // Not modal and not waited for: the calculator stays usable, and the
    // message stays until it is read.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    return box;
}

} // namespace vexor
