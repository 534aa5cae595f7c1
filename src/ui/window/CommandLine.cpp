/*
 * Turns the program's arguments into a CommandLine value and carries out the parts that need no
 * running calculator. Parsing never exits or prints: it records one action plus its operands, and
 * a refusal is itself an action whose message waits in text_. print then writes that text and
 * gives the exit status, while writeScreenshot draws a window built by the caller.
 * prepareApplication must run before the QApplication is constructed, because Qt picks its
 * platform plugin there.
 */
#include "ui/window/CommandLine.h"

#include "ui/window/CalculatorView.h"
#include "ui/window/MainWindow.h"

#include <QCommandLineParser>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

namespace vexor {

namespace {

// The --scale bounds: a quarter of the face's points at the least, a poster
// at the most.
constexpr double kMinScale = 0.25;
constexpr double kMaxScale = 8;

// VEXOR_VERSION must be a macro that expands to a string literal, since QStringLiteral pastes its
// argument into a UTF-16 literal at compile time.
QString versionLine() { return QStringLiteral("vexor %1\n").arg(QStringLiteral(VEXOR_VERSION)); }

} // namespace

// Works from argv alone, so it can run before an application object exists. The program name stays
// in as the first entry, which QCommandLineParser skips.
CommandLine CommandLine::parse(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return parse(arguments);
}

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A programmable RPN scientific calculator on the desktop."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Print this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Print the version and exit."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Draw the window as it first appears into the PNG <file> and exit, without showing it "
                       "and without saving the calculator's state."),
        QStringLiteral("file"));
    const QCommandLineOption back(QStringLiteral("back"), QStringLiteral("With --screenshot: draw the back."));
    // The default "1" gives value() a number when the option is absent; isSet() still answers
    // false then, so the default never counts as a stray --scale below.
    const QCommandLineOption scale(QStringLiteral("scale"),
                                   QStringLiteral("With --screenshot: device pixels per point (default 1)."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption manual(QStringLiteral("manual-sections"), QStringLiteral("Write the manual's generated parts."),
                              QStringLiteral("file"));
    manual.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption pictures(QStringLiteral("face-pictures"),
                                QStringLiteral("Write the face's pictures the installation ships."),
                                QStringLiteral("folder"));
    pictures.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption firstFrame(QStringLiteral("first-frame"),
                                  QStringLiteral("Start as usual, report the CPU time until the first frame, quit."));
    firstFrame.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({help, version, screenshot, back, scale, manual, pictures, firstFrame});

    CommandLine command;
    // Overwrites whatever action was chosen earlier, so a branch may set its action first and
    // still refuse on an empty operand. Operands already stored stay in the returned copy; only
    // the action tells that the run was refused.
    const auto refuse = [&command](const QString& message) {
        command.action_ = Action::usageError;
        command.text_ = QStringLiteral("vexor: %1\nTry 'vexor --help'.\n").arg(message);
        return command;
    };
    // parse() rather than process(), which would print and end the process itself. Errors come
    // before --help: an unknown option next to --help is refused, while "--help --scale 99" prints
    // the help because the scale is not read yet.
    if (!parser.parse(arguments)) return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().constFirst()));
    }
    if (parser.isSet(help)) {
        command.action_ = Action::printHelp;
        QString text = parser.helpText();
        // The usage line names the program as it was called; keep it stable.
        const qsizetype end = text.indexOf(u'\n');
        // Only the first line is replaced; mid(end) starts at its newline, so "Usage:
        // /opt/bin/vexor [options]" becomes "Usage: vexor [options]" and the rest follows
        // unchanged.
        command.text_ = QStringLiteral("Usage: vexor [options]") + text.mid(end);
        return command;
    }
    if (parser.isSet(version)) {
        command.action_ = Action::printVersion;
        command.text_ = versionLine();
        return command;
    }
    if (parser.isSet(manual) && !parser.isSet(screenshot) && !parser.isSet(back) && !parser.isSet(scale)) {
        command.action_ = Action::manualSections;
        command.manualFile_ = parser.value(manual);
        if (command.manualFile_.isEmpty()) return refuse(QStringLiteral("--manual-sections needs a file name"));
        return command;
    }
    if (parser.isSet(manual)) return refuse(QStringLiteral("--manual-sections stands alone"));
    if (parser.isSet(pictures)) {
        if (parser.isSet(screenshot) || parser.isSet(back) || parser.isSet(scale) || parser.isSet(firstFrame))
            return refuse(QStringLiteral("--face-pictures stands alone"));
        command.action_ = Action::facePictures;
        command.facePicturesFolder_ = parser.value(pictures);
        if (command.facePicturesFolder_.isEmpty()) return refuse(QStringLiteral("--face-pictures needs a folder"));
        return command;
    }
    if (parser.isSet(firstFrame)) {
        if (parser.isSet(screenshot) || parser.isSet(back) || parser.isSet(scale))
            return refuse(QStringLiteral("--first-frame stands alone"));
        // The action keeps its initial value, the same as for a run without options; only this
        // flag differs.
        command.reportsFirstFrame_ = true;
        return command;
    }
    if (!parser.isSet(screenshot)) {
        if (parser.isSet(back) || parser.isSet(scale))
            return refuse(QStringLiteral("--back and --scale need --screenshot"));
        return command;
    }
    command.action_ = Action::screenshot;
    command.screenshotFile_ = parser.value(screenshot);
    if (command.screenshotFile_.isEmpty()) return refuse(QStringLiteral("--screenshot needs a file name"));
    command.back_ = parser.isSet(back);
    bool ok = false;
    command.scale_ = parser.value(scale).toDouble(&ok);
    if (!ok || !(command.scale_ >= kMinScale && command.scale_ <= kMaxScale)) {
        return refuse(QStringLiteral("--scale must be a number from %1 to %2, not '%3'")
                          .arg(QString::number(kMinScale), QString::number(kMaxScale), parser.value(scale)));
    }
    return command;
}

// Returns the process exit status: 2 with the text on stderr for a usage error, otherwise 0 with
// the text on stdout.
int CommandLine::print() const {
    const QByteArray bytes = text_.toLocal8Bit();
    std::FILE* stream = action_ == Action::usageError ? stderr : stdout;
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
    return action_ == Action::usageError ? 2 : 0;
}

void CommandLine::prepareApplication() const {
    // These actions draw without a screen, so they can run where no display is available. The
    // variable replaces any platform the user had set.
    if (action_ == Action::screenshot || action_ == Action::manualSections || action_ == Action::facePictures)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int CommandLine::writeScreenshot(MainWindow& window) const {
    // The side at rest: turning over would only start the animation.
    if (back_ && window.face()) window.face()->showSideAtRest(true);
    // A widget gets its style and fonts when first shown; this window is never shown, so that is
    // asked for here.
    window.ensurePolished();
    // Size in device pixels: a 400 by 700 window at scale 1.5 gives 600 by 1050. The ratio set
    // next lets the window paint in its own points and still fill the image.
    QImage image((QSizeF(window.size()) * scale_).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale_);
    // A new QImage holds uninitialised pixels, and DrawChildren alone leaves out the window's
    // background, so whatever the children don't cover stays transparent.
    image.fill(Qt::transparent);
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The format is named, so the file is a PNG whatever its suffix.
    QImageWriter writer(screenshotFile_, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "vexor: cannot write %s: %s\n", qPrintable(screenshotFile_),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}

} // namespace vexor
