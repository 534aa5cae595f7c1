#pragma once

#include "engine/History.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace vexor {

class AppSettings;
class CalculatorModel;

// The context-menu entries for programs and calculators as files, and the
// full-speed switch:
//
//   Import Program…  a program listing replaces program memory
//   Export Program…  the program is written as a listing
//   Open Calculator…  a calculator file (the same JSON document vexor-cli
//                     --state and --save use) takes the live one's place
//   Save Calculator As…  the live calculator is written to a file
//   Run Programs at Full Speed  (checkable, remembered, off by default)
//
// Nothing is lost by a misclick: an opened calculator and an imported
// program are each one step of the history ("Undo Open Calculator"), and
// before a calculator is opened, or a program imported over a program memory
// that is not empty, the live calculator is written to a dated file in the
// folder "Calculators Set Aside" beside the store; when that fails the open
// or import does not happen. The copy set aside is the calculator that is
// replaced: it is taken on the window's thread, and if keys change the
// calculator while the copy is written, a new copy is taken. A running
// program is never replaced: the user is asked to stop it first. A file that
// cannot be read, a listing or document that is refused, or a write that
// fails is reported and changes nothing. The file dialogs open in the folder
// of the last file chosen (AppSettings::lastFolder).
//
// Disk work runs on a worker thread of its own, one job at a time in the
// order asked; the results come back to the window's thread, where the model
// changes. Whatever a job throws is caught on the worker and reported as a
// failed file action. The object waits for a running job when it is
// destroyed.
class ProgramFilesMenu : public QObject {
public:
    enum class Dialog { importProgram, exportProgram, openCalculator, saveCalculator };
    // Asks for a path (empty: cancelled). The default opens a file dialog.
    using PathChooser = std::function<QString(Dialog)>;
    // Reports a failure to the user. The default opens a warning box.
    using Reporter = std::function<void(const QString& title, const QString& message)>;

    // Adds the entries and a separator to `menu`, and gives the model the
    // remembered full-speed setting. Lives as a child of the menu.
    ProgramFilesMenu(QMenu& menu, CalculatorModel& model, AppSettings& settings, QWidget* dialogParent);
    ~ProgramFilesMenu() override;

    // The instance that `menu` carries, or null.
    static ProgramFilesMenu* of(const QMenu& menu);

    void setPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }
    void setReporter(Reporter reporter) { report_ = std::move(reporter); }

    QAction* importAction() const { return import_; }
    QAction* exportAction() const { return export_; }
    QAction* openAction() const { return open_; }
    QAction* saveAction() const { return save_; }
    QAction* fullSpeedAction() const { return fullSpeed_; }

    // Where calculators are set aside.
    QString setAsideDirectory() const;

    // The entries' work with the path chosen.
    void importProgram(const QString& path);
    void exportProgram(const QString& path);
    void openCalculator(const QString& path);
    void saveCalculatorAs(const QString& path);

    // Blocks until the jobs asked so far are done and their results are
    // delivered (for tests and for closing).
    void waitForJobs();

private:
    // A calculator that is to take the live one's place.
    struct Replacement {
        QString title;
        Command command = Command::openCalculator;
        bool keepAlways = true; // set aside even an empty program memory
        // Turns a copy of the live calculator into the new one; false, with
        // the reason, when it cannot.
        std::function<bool(Calculator& calculator, QString& error)> make;
    };

    QString startFolder() const;
    void ask(Dialog dialog, void (ProgramFilesMenu::*then)(const QString&));
    // Runs `work` on the worker and `done` on the window's thread after it;
    // when `work` throws, the action named `title` is reported failed
    // instead of `done`.
    void inBackground(const QString& title, std::function<void()> work, std::function<void()> done);
    bool refuseWhileRunning(const QString& title);
    // Sets the live calculator aside (into `asidePath` once chosen) and then
    // replaces it, as the class comment says.
    void replaceKeeping(const std::shared_ptr<const Replacement>& replacement, QString asidePath);
    void replaceNow(const Replacement& replacement);
    void fail(const QString& title, const QString& message);

    CalculatorModel& model_;
    AppSettings& settings_;
    QWidget* dialogParent_;
    PathChooser choosePath_;
    Reporter report_;
    QAction* import_ = nullptr;
    QAction* export_ = nullptr;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* fullSpeed_ = nullptr;
    std::atomic<int> jobs_ = 0; // asked and not yet delivered
    QThreadPool worker_;
};

} // namespace vexor
