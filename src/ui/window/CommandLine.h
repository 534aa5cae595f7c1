#pragma once

#include <QString>
#include <QStringList>

namespace vexor {

class MainWindow;

// The desktop application's command line (Qt's parser, no display needed):
//   vexor                      opens the calculator window
//   vexor --help | --version   prints and exits
//   vexor --screenshot FILE [--back] [--scale N]
//                              draws the window exactly as it first appears
//                              (the user's saved calculator, front or back)
//                              at N device pixels per point, writes a PNG
//                              and exits; no window is shown and the saved
//                              state is never written.
//   vexor --manual-sections FILE  (not in --help: for the build) writes the
//                              parts of the manual page read from the
//                              application itself (ManualSections.h), the
//                              same way: off-screen, nothing saved.
//   vexor --face-pictures FOLDER  (not in --help: for the build) writes the
//                              pictures of the face the installation ships
//                              (FacePictures.h), off-screen, nothing saved.
//   vexor --first-frame        (not in --help: for the start-up benchmark)
//                              starts exactly as a plain start does, prints
//                              the CPU time and peak memory used until the
//                              window's first frame (FirstFrame.h), quits.
// Anything else (an unknown option, a stray argument, a scale outside the
// bounds in CommandLine.cpp, --back or --scale without --screenshot) is a
// usage error: a message on stderr and exit status 2.
class CommandLine {
public:
    enum class Action { openWindow, printHelp, printVersion, screenshot, manualSections, facePictures, usageError };

    // `arguments` includes the program name first, as argv does.
    static CommandLine parse(const QStringList& arguments);
    static CommandLine parse(int argc, char* argv[]);

    Action action() const { return action_; }
    // Only a plain start opens a window (and may hand over to a running
    // instance); the other actions only print or draw.
    bool opensWindow() const { return action_ == Action::openWindow; }
    // Whether a QApplication is needed at all (not for help, version, errors).
    bool needsApplication() const {
        return action_ == Action::openWindow || action_ == Action::screenshot || action_ == Action::manualSections ||
               action_ == Action::facePictures;
    }
    // Whether the calculator's state may be saved by this run.
    bool savesState() const { return action_ == Action::openWindow; }

    QString screenshotFile() const { return screenshotFile_; }
    // Where --manual-sections writes.
    QString manualFile() const { return manualFile_; }
    // The folder --face-pictures writes into.
    QString facePicturesFolder() const { return facePicturesFolder_; }
    bool back() const { return back_; }
    // A plain start that reports its first frame and quits (--first-frame).
    bool reportsFirstFrame() const { return reportsFirstFrame_; }
    double scale() const { return scale_; }
    // The help text, the version line or the error message.
    QString text() const { return text_; }

    // For help, version and errors: prints the text (stdout, or stderr for an
    // error) and yields the exit status (0, or 2 for an error).
    int print() const;
    // Before the QApplication exists: a screenshot is drawn on Qt's
    // off-screen platform, so it works without a display and never shows.
    void prepareApplication() const;
    // Draws `window` (face set, never shown) as requested and writes the PNG.
    // Yields the exit status: 0, or 1 with a message when the file cannot be
    // written.
    int writeScreenshot(MainWindow& window) const;

private:
    Action action_ = Action::openWindow;
    QString screenshotFile_;
    QString manualFile_;
    QString facePicturesFolder_;
    bool back_ = false;
    bool reportsFirstFrame_ = false;
    double scale_ = 1;
    QString text_;
};

} // namespace vexor
