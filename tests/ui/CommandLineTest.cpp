// The desktop application's command line: what each form asks for, and
// `vexor --screenshot` run as a program against a private settings store.
#include "ui/window/CommandLine.h"

#include "engine/Key.h"
#include "ui/display/DisplayText.h"
#include "ui/face/BackPainter.h"
#include "ui/face/FaceStyle.h"
#include "ui/face/FrontCache.h"
#include "ui/window/CalculatorView.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <string>

namespace vexor::test {
namespace {

using Action = CommandLine::Action;

// One command line and what it should be read as. Fields that do not apply to the action are not
// compared, so those rows carry plain defaults.
struct ParseCase {
    const char* name;
    QStringList arguments; // after the program name
    Action action;
    bool opensWindow;
    // The output path, whose meaning follows the action: the picture for a screenshot, the text
    // file for the manual sections, the folder for the face pictures.
    QString file;
    bool back;
    double scale;
};

class CommandLineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, Reads) {
    const ParseCase& c = GetParam();
    // The program name is put in front because parse takes the whole argument list, as main
    // receives it.
    const CommandLine command = CommandLine::parse(QStringList{QStringLiteral("vexor")} + c.arguments);
    EXPECT_EQ(command.action(), c.action);
    EXPECT_EQ(command.opensWindow(), c.opensWindow);
    // Saving goes with the window: a run that opens none must not write the calculator's state.
    // The expected value is therefore the same field as in the line above.
    EXPECT_EQ(command.savesState(), c.opensWindow);
    // The accessors are read only for the action they belong to; the rows for other actions say
    // nothing about them.
    if (c.action == Action::screenshot) {
        EXPECT_EQ(command.screenshotFile(), c.file);
        EXPECT_EQ(command.back(), c.back);
        EXPECT_DOUBLE_EQ(command.scale(), c.scale);
    }
    if (c.action == Action::manualSections) {
        EXPECT_EQ(command.manualFile(), c.file);
    }
    if (c.action == Action::facePictures) {
        EXPECT_EQ(command.facePicturesFolder(), c.file);
    }
    // Tied to the row's name and not to a field, so a new row that reports its first frame must be
    // added here too. The std::string makes this a comparison of text and not of pointers.
    EXPECT_EQ(command.reportsFirstFrame(), c.name == std::string("firstFrame"));
    if (c.action == Action::usageError) {
        EXPECT_TRUE(command.text().startsWith(QStringLiteral("vexor: ")));
    }
}

// Values are given both as "--scale=1.5" and as "--scale", "2", and in either order with
// --screenshot. --back and --scale only shape a screenshot, so they are errors without one. An
// empty value, as in "--face-pictures=", counts as missing.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, CommandLineParse,
    ::testing::Values(
        ParseCase{"plain", {}, Action::openWindow, true, {}, false, 1},
        ParseCase{"help", {"--help"}, Action::printHelp, false, {}, false, 1},
        ParseCase{"helpShort", {"-h"}, Action::printHelp, false, {}, false, 1},
        ParseCase{"version", {"--version"}, Action::printVersion, false, {}, false, 1},
        ParseCase{"screenshot", {"--screenshot", "a.png"}, Action::screenshot, false, "a.png", false, 1},
        ParseCase{"screenshotBackScaled",
                  {"--screenshot=b.png", "--back", "--scale", "2"},
                  Action::screenshot,
                  false,
                  "b.png",
                  true,
                  2},
        ParseCase{"fractionalScale",
                  {"--scale=1.5", "--screenshot", "c.png"},
                  Action::screenshot,
                  false,
                  "c.png",
                  false,
                  1.5},
        ParseCase{"unknownOption", {"--frobnicate"}, Action::usageError, false, {}, false, 1},
        ParseCase{"strayArgument", {"file.txt"}, Action::usageError, false, {}, false, 1},
        ParseCase{"backAlone", {"--back"}, Action::usageError, false, {}, false, 1},
        ParseCase{
            "scaleNotANumber", {"--screenshot", "a.png", "--scale", "big"}, Action::usageError, false, {}, false, 1},
        ParseCase{"scaleTooLarge", {"--screenshot", "a.png", "--scale", "9"}, Action::usageError, false, {}, false, 1},
        ParseCase{"screenshotWithoutFile", {"--screenshot"}, Action::usageError, false, {}, false, 1},
        ParseCase{"manualSections", {"--manual-sections", "m.h2m"}, Action::manualSections, false, "m.h2m", false, 1},
        ParseCase{"manualSectionsWithScreenshot",
                  {"--manual-sections", "m.h2m", "--screenshot", "a.png"},
                  Action::usageError,
                  false,
                  {},
                  false,
                  1},
        ParseCase{"facePictures", {"--face-pictures", "faces"}, Action::facePictures, false, "faces", false, 1},
        ParseCase{"facePicturesWithoutFolder", {"--face-pictures="}, Action::usageError, false, {}, false, 1},
        ParseCase{"facePicturesWithScale",
                  {"--face-pictures", "faces", "--scale", "2"},
                  Action::usageError,
                  false,
                  {},
                  false,
                  1},
        // A plain start, reporting its first frame.
        ParseCase{"firstFrame", {"--first-frame"}, Action::openWindow, true, {}, false, 1},
        ParseCase{"firstFrameWithScreenshot",
                  {"--first-frame", "--screenshot", "a.png"},
                  Action::usageError,
                  false,
                  {},
                  false,
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesEveryOption) {
    // Started under a full path, the usage line must still say plain "vexor".
    const QString help = CommandLine::parse({QStringLiteral("/some/path/vexor"), QStringLiteral("--help")}).text();
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: vexor [options]\n")));
    for (const char* option : {"--help", "--version", "--screenshot <file>", "--back", "--scale <n>"}) {
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    }
}

// The program itself: a screenshot of the saved calculator at twice the
// density, front and back, leaves the settings file byte for byte as it was.
struct ScreenshotCase {
    const char* name;
    QStringList extra;
    // Must agree with the --scale in extra, or be 1 when there is none, because the expected
    // picture size is worked out from it.
    double scale;
};

class Screenshot : public ::testing::TestWithParam<ScreenshotCase> {};

TEST_P(Screenshot, DrawsWithoutTouchingTheSavedState) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Where QSettings keeps an application's file on Linux, below XDG_CONFIG_HOME, which is
    // pointed at this directory further down.
    const QString store = home.filePath(QStringLiteral("Vexor/Vexor.conf"));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Vexor"))));
    // Holds an old-style calculatorState, the value a saving launch moves out of the settings. A
    // screenshot run that saved like a windowed one would therefore change these bytes.
    const QByteArray before = "[General]\nkeyClick=true\ncalculatorState=\"{}\"\n";
    {
        // The scope closes the file, which flushes it, before the program starts and reads it.
        QFile file(store);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    const QString png = home.filePath(QStringLiteral("shot.png"));
    QProcess vexor;
    // Starts from the full environment, since the program may need the rest of it to run, and
    // redirects just the settings and cache folders so that the user's own are neither read nor
    // written.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM")); // the program chooses off-screen drawing itself
    vexor.setProcessEnvironment(environment);
    vexor.start(QStringLiteral(VEXOR_APP_PATH), QStringList{QStringLiteral("--screenshot"), png} + GetParam().extra);
    // Returns false on a timeout and also when the program could not be started, so the checks
    // below always concern a finished run.
    ASSERT_TRUE(vexor.waitForFinished(60000));
    // Asked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(vexor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(vexor.exitCode(), 0) << vexor.readAllStandardError().toStdString();

    // A missing or unreadable file gives a null image and no exception, hence the check on the
    // next line.
    const QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    // The face (802 × 562 points, rounded up) and its shadow margin of 24 on each side.
    const double scale = GetParam().scale;
    // 802 + 2 × 24 = 850 and 562 + 2 × 24 = 610 points. At 1.5 that is 1275 × 915 pixels, at 2 it
    // is 1700 × 1220.
    EXPECT_EQ(shot.size(), (QSizeF(850, 610) * scale).toSize());
    // Translucent around the shadow, opaque on the face.
    EXPECT_EQ(qAlpha(shot.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shot.pixel(shot.width() / 2, shot.height() / 2)), 255);
    // The back goes through the size, transparency and settings checks alone; its drawing is
    // compared pixel by pixel in TheBackScreenshotShowsTheBackAtRest.
    if (!GetParam().extra.contains(QStringLiteral("--back"))) {
        // The front at the requested density, pixel for pixel as the face
        // paints itself on such a screen (inside its rounded outline, where
        // no shadow shows through).
        const QSizeF face(802, 562);
        // The size is in device pixels, 1203 × 843 at 1.5, and the device pixel ratio set next
        // lets the painter go on working in points. Without the ratio the face would fill only
        // part of the image.
        QImage expected((face * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        expected.setDevicePixelRatio(scale);
        // A new QImage has undefined contents, so it is cleared before painting.
        expected.fill(Qt::transparent);
        {
            // The painter must be finished before the image is read, which the closing brace sees
            // to.
            face::FrontCache front;
            QPainter painter(&expected);
            CalculatorView::prepare(painter);
            // A new calculator's display, which is what the program is expected to show for the
            // "{}" in its settings.
            front.paint(painter, face, displayFromText(" 0.0000"), std::nullopt);
        }
        // The shadow margin in device pixels: 36 at 1.5, 48 at 2.
        const int margin = static_cast<int>(std::lround(24 * scale));
        // The inset is in device pixels at each scale, so it spans 30 points at scale 1 and 15 at
        // scale 2.
        const QRect inside = QRect(QPoint(0, 0), expected.size()).adjusted(30, 30, -30, -30);
        // QImage equality also compares the format, and a loaded PNG need not be premultiplied, so
        // the shot is converted first. The area is then moved by the margin, because the expected
        // image holds the face without its shadow.
        const QImage shotFace =
            shot.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy(inside.translated(margin, margin));
        EXPECT_TRUE(shotFace == expected.copy(inside)) << "the front at " << scale << " pixels per point";
    }

    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Two starts in a row: the first draws the face and keeps its picture, the
// second shows the kept picture, leaving it as it was, and the two
// screenshots are the same to the byte.
// At the usual size, one or two device pixels per point, the program built
// here finds the picture shipped beside it and keeps none; at any other the
// first start draws and keeps its picture, and the second shows it.
TEST(CommandLine, AStartShowsTheShippedOrTheKeptPicture) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    // A cache folder of the test's own, empty at the start, so a front.picture found later can
    // only come from these runs.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. When the
    // picture is missing the result is an empty array, which the callers check.
    const auto screenshot = [&](const QString& name, const char* scale) {
        QProcess vexor;
        vexor.setProcessEnvironment(environment);
        vexor.start(QStringLiteral(VEXOR_APP_PATH), {QStringLiteral("--screenshot"), home.filePath(name),
                                                     QStringLiteral("--scale"), QLatin1String(scale)});
        EXPECT_TRUE(vexor.waitForFinished(60000));
        EXPECT_EQ(vexor.exitCode(), 0) << vexor.readAllStandardError().toStdString();
        QFile file(home.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QString picture = home.filePath(QStringLiteral("cache/Vexor/Vexor/front.picture"));
    // Has to run before the 1.5 start below, which leaves a kept picture behind and would make
    // these checks fail.
    for (const char* scale : {"1", "2"}) {
        EXPECT_FALSE(screenshot(QStringLiteral("shipped.png"), scale).isEmpty());
        EXPECT_FALSE(QFile::exists(picture)) << "scale " << scale << ": the shipped picture was not used";
    }
    const QByteArray first = screenshot(QStringLiteral("first.png"), "1.5");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(QFile::exists(picture));
    // A second start that drew and kept the picture again would move this time forward even if the
    // bytes came out equal.
    const QDateTime kept = QFileInfo(picture).lastModified();
    EXPECT_EQ(screenshot(QStringLiteral("second.png"), "1.5"), first);
    EXPECT_EQ(QFileInfo(picture).lastModified(), kept);
}

// The back is drawn at rest: the screenshot's face is the back's drawing,
// and it differs from the front's wherever the keyboard is.
TEST(CommandLine, TheBackScreenshotShowsTheBackAtRest) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Both shots are brought to one format, so that their pixels can be compared with each other
    // and with the drawing made below.
    const auto screenshot = [&](const QString& name, const QStringList& extra) {
        QProcess vexor;
        vexor.setProcessEnvironment(environment);
        vexor.start(QStringLiteral(VEXOR_APP_PATH),
                    QStringList{QStringLiteral("--screenshot"), home.filePath(name)} + extra);
        EXPECT_TRUE(vexor.waitForFinished(60000));
        EXPECT_EQ(vexor.exitCode(), 0) << vexor.readAllStandardError().toStdString();
        return QImage(home.filePath(name)).convertToFormat(QImage::Format_ARGB32);
    };
    const QImage front = screenshot(QStringLiteral("front.png"), {});
    const QImage back = screenshot(QStringLiteral("back.png"), {QStringLiteral("--back")});
    ASSERT_EQ(front.size(), back.size());
    // Two missing pictures would have equal sizes, so the size check alone would let them through.
    ASSERT_FALSE(front.isNull());

    // The face sits inside the 24-point shadow margin.
    constexpr int kMargin = 24;
    const QSize faceSize(static_cast<int>(std::ceil(face::kWidth)), static_cast<int>(std::ceil(face::kHeight)));
    QImage drawn(faceSize, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        // The same hints the program's drawing is expected to use. With others, the smoothed edges
        // would differ and the exact comparison would fail.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        paintBack(painter, QSizeF(faceSize));
    }
    // Painted premultiplied, then converted like the screenshots, so that rounding in the
    // conversion falls alike on both sides.
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    // Away from the rounded outline, every pixel is the back's drawing.
    const QRect inside = QRect(QPoint(0, 0), faceSize).adjusted(20, 20, -20, -20);
    // Counts all differing pixels and does not stop at the first, so a failure shows whether one
    // edge or the whole drawing is off.
    int unlikeBack = 0;
    // QRect's bottom and right are the last row and column inside it, hence <= and not <.
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // The drawing has no shadow margin and the screenshot has, so the pixel at (20, 20) in
            // the one is at (44, 44) in the other.
            if (back.pixel(x + kMargin, y + kMargin) != drawn.pixel(x, y)) ++unlikeBack;
        }
    }
    EXPECT_EQ(unlikeBack, 0);

    // On every key, the front's and the back's pictures differ.
    for (const Key key : {Key::sqrt, Key::d7, Key::enter, Key::on, Key::add}) {
        // Key areas are in points from the face's corner. These shots are at scale 1, so a point
        // is a pixel and adding the margin is enough. toAlignedRect rounds outwards to whole
        // pixels.
        const QRect keyArea = face::keyHitRect(key).toAlignedRect().translated(kMargin, kMargin);
        int different = 0;
        for (int y = keyArea.top(); y <= keyArea.bottom(); ++y) {
            for (int x = keyArea.left(); x <= keyArea.right(); ++x) {
                if (front.pixel(x, y) != back.pixel(x, y)) ++different;
            }
        }
        // More than half of the key's area must differ, as parts of the two drawings may happen to
        // share a colour. The key's number in the message tells which one failed.
        EXPECT_GT(different, keyArea.width() * keyArea.height() / 2) << static_cast<int>(key);
    }
}

// Covers the usual density, double and a fractional one, where sizes and the margin have to come
// out in whole pixels.
INSTANTIATE_TEST_SUITE_P(CommandLine, Screenshot,
                         ::testing::Values(ScreenshotCase{"front", {}, 1},
                                           ScreenshotCase{"frontDoubleDensity", {"--scale", "2"}, 2},
                                           ScreenshotCase{"frontOneAndAHalf", {"--scale", "1.5"}, 1.5},
                                           ScreenshotCase{"backDoubleDensity", {"--back", "--scale", "2"}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor::test
