#pragma once

#include "model/CalculatorModel.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace vexor {

class AppSettings;
class StateWriter;

// Where the application keeps the calculator: the document file
// "calculator.json" in the user's data folder, handed to a StateWriter after
// every key-down, key-up and run end and written off the window's thread, at
// most 50 ms later (the writer's gathering period and the write). The last
// state is written before the store is destroyed.
//
// Launch. The document is read from the file; when there is none, from the
// value earlier versions kept in the settings ("calculatorState"), which is
// moved to the file once the model has it and removed from the settings only
// after the file is written (at that launch, or at the first launch that
// finds the file).
//
// Nothing the user made is lost without a word. A document the calculator
// refuses (damaged, written by a later version, not a regular file, larger
// than the bound) is moved aside beside the file under a dated name
// (calculator.refused-2026-12-16T13-45-00.json, UTC), the calculator starts
// anew, and a message naming that file is shown once. If it cannot be moved
// aside, saving stays off so that the document is not overwritten, and the
// message says so. A failed save (read-only folder, full disk) shows a
// message once per episode; it closes when a save succeeds again.
//
// Read-only. While another running calculator holds the document (its lock,
// DocumentLock.h) and this launch could not hand over to it, the store reads
// the document as it is, never writes, moves or migrates anything, and says
// so in a message.
class CalculatorStore : public QObject {
public:
    enum class Access { save, readOnly };

    // The document file "calculator.json" in `folder` (created when
    // missing); `settings` holds the value of earlier versions.
    CalculatorStore(const QString& folder, AppSettings& settings, Access access = Access::save);
    ~CalculatorStore() override;
    CalculatorStore(const CalculatorStore&) = delete;
    CalculatorStore& operator=(const CalculatorStore&) = delete;

    // The application's data folder (QStandardPaths::AppDataLocation).
    static QString defaultFolder();
    // The document's path in `folder`.
    static QString documentPathIn(const QString& folder);

    // The saved document as a launch in `folder` would read it (the file, or
    // else the value of earlier versions), for a run that only draws: nothing
    // is created, moved aside, migrated or written. A file that cannot be read
    // gives nothing.
    static std::optional<std::string> peek(const QString& folder, const AppSettings& settings);

    // The document to give the model at construction; nothing for a new
    // calculator.
    const std::optional<std::string>& savedDocument() const noexcept { return saved_; }

    // What the model calls after every change: hands the state to the writer.
    CalculatorModel::StoreFunction storeFunction();

    // Settles the launch once the model exists: keeps a document the model
    // refused aside, or finishes moving the old settings value to the file.
    void adopt(const CalculatorModel& model);

    // Messages are shown from now on, parented to `window`; one that waited
    // for the window (a refused document) is shown now.
    void showNoticesOn(QWidget* window);

    // Waits until every state handed over has been written or has failed.
    // The outcome reaches the window's thread through its event queue.
    void flush();

    QString documentPath() const { return path_; }
    // The message about a refused document, and the one about failed saves,
    // while they are open; for tests.
    QMessageBox* refusalNotice() const { return refusalNotice_; }
    QMessageBox* saveFailureNotice() const { return saveFailureNotice_; }
    QMessageBox* readOnlyNotice() const { return readOnlyNotice_; }
    // The file a refused document was moved to at this launch, if any.
    const std::optional<QString>& setAsidePath() const noexcept { return setAside_; }
    bool saving() const noexcept { return writer_ != nullptr; }

private:
    enum class Source { none, file, settings };

    void keepAside(const std::string& reason);
    void saveOutcome(const std::optional<std::string>& failure);
    QMessageBox* notice(const QString& title, const QString& text);

    AppSettings& settings_;
    QString path_;
    Source source_ = Source::none;
    std::optional<std::string> saved_;
    std::optional<QString> setAside_;
    std::optional<QString> pendingRefusal_;
    bool readOnly_ = false;
    bool pendingReadOnly_ = false;
    QPointer<QMessageBox> readOnlyNotice_;
    QPointer<QWidget> window_;
    bool showing_ = false;
    QPointer<QMessageBox> refusalNotice_;
    QPointer<QMessageBox> saveFailureNotice_;
    std::unique_ptr<StateWriter> writer_; // last: its thread reports to the members above
};

} // namespace vexor
