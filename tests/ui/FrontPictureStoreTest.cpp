// The front's picture kept in the cache folder from one run to the next: a
// run that finds it draws nothing and shows the very same pixels; a picture
// for another size, ratio or rendering, one drawn with anything that has
// changed since, or a damaged file is passed over, the face is drawn, and
// the new picture replaces the old.
#include "UiTestSupport.h"

#include "ui/display/DisplayText.h"
#include "ui/face/FrontCache.h"
#include "ui/stores/FrontPictureStore.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/FacePictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace vexor::test {
namespace {

// In points; the tests multiply it by the pixel ratio to size their images.
const QSizeF kSize(802, 562);

// What one start showed and how often the face was drawn for it: 0 means that the picture came
// from the store, 1 that it had to be made.
struct Start {
    QImage image;
    int drawings;
};

class FrontPictureStoreTest : public ::testing::Test {
public:
    // One start of the application: a new cache with a new store, the front
    // painted once; the store's end waits for the picture being written.
    Start run(double dpr = 1, bool antialiased = true) {
        // The store is declared before the cache, so it is destroyed after it, and its wait for
        // the writing is over before run() returns. Callers can read the file straight away.
        face::FrontPictureStore store(folder.path());
        face::FrontCache cache;
        cache.setStore(&store);
        QImage image((kSize * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is handed back.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, antialiased);
            cache.paint(painter, kSize, displayFromText(" 0.0000"), std::nullopt);
        }
        return {image, cache.drawings()};
    }

    // Asks a short-lived store for the path. It takes no size or ratio, so one folder has a single
    // place for the picture, and a new one replaces whatever was there.
    QString path() const { return face::FrontPictureStore(folder.path()).path(); }

    // Gives an empty array when the file cannot be opened, so a test that relies on its contents
    // has to check for that first.
    QByteArray kept() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Returns nothing because ASSERT_TRUE needs a void function; a failure leaves only this
    // helper, not the test calling it. The bytes are on their way to the file once `file` goes out
    // of scope and closes.
    void replaceKept(const QByteArray& bytes) const {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Each test gets its own fixture and so its own empty folder, which is removed with it. Runs
    // within one test share it, as starts of one installation would.
    QTemporaryDir folder;
};

TEST_F(FrontPictureStoreTest, ASecondRunShowsTheKeptPictureWithoutDrawing) {
    const Start first = run();
    EXPECT_EQ(first.drawings, 1);
    const QByteArray picture = kept();
    ASSERT_FALSE(picture.isEmpty());
    const QDateTime written = QFileInfo(path()).lastModified();

    const Start second = run();
    EXPECT_EQ(second.drawings, 0);
    EXPECT_EQ(second.image, first.image);
    // Finding the picture writes nothing.
    EXPECT_EQ(kept(), picture);
    // The time is compared as well as the bytes, since writing the same picture again would leave
    // the contents equal.
    EXPECT_EQ(QFileInfo(path()).lastModified(), written);
}

// Uses one store and one cache for two ratios, which run() cannot do as it makes new ones for each
// call. The first ratio finds the picture left by run(1), the second has to draw, so the count
// ends at 1.
TEST_F(FrontPictureStoreTest, OnlyTheFirstPictureOfARunIsLookedForOrKept) {
    run(1);
    face::FrontPictureStore store(folder.path());
    face::FrontCache cache;
    cache.setStore(&store);
    for (const double dpr : {1.0, 2.0}) {
        QImage image((kSize * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        cache.paint(painter, kSize, displayFromText(" 0.0000"), std::nullopt);
    }
    EXPECT_EQ(cache.drawings(), 1); // the twice-dense picture, drawn and not kept
    // Had the denser picture been kept, it would have taken the place of this one and the start
    // would have to draw.
    EXPECT_EQ(run(1).drawings, 0);
}

// Opening a pipe for reading normally blocks until someone opens it for writing, and here nobody
// does. A start that simply opened the path would hang, so the test passing at all is part of the
// result.
TEST_F(FrontPictureStoreTest, APipeInThePicturesPlaceHoldsNothingUp) {
    run();
    // Removed first because mkfifo() fails when the path already exists.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    EXPECT_EQ(run().drawings, 1);
    EXPECT_EQ(run().drawings, 0) << "the picture drawn replaces the pipe";
}

TEST_F(FrontPictureStoreTest, TheHeaderNamesWhatDrewThePicture) {
    run();
    const std::string header = face::FrontPictureStore::header(QSize(802, 562), 1, 7);
    ASSERT_FALSE(header.empty());
    // Looked for as one piece, which fixes the order of these lines and that nothing stands
    // between them.
    EXPECT_NE(header.find("size 802 562\nratio 1\nhints 7\nplatform offscreen\n"), std::string::npos) << header;
    // Only the beginning of the library's file name is matched, so version numbers after ".so" do
    // not matter.
    EXPECT_NE(header.find("/libQt6Gui.so"), std::string::npos);
    EXPECT_NE(header.find("/libfreetype.so"), std::string::npos);
    // The faces' fonts and the font configuration.
    EXPECT_NE(header.find("/fonts/"), std::string::npos);
    EXPECT_NE(header.find("/fonts/conf.d"), std::string::npos);
    // The user's own configuration places, there or not.
    EXPECT_NE(header.find("/fontconfig/fonts.conf\n"), std::string::npos);
}

// One reason for a kept picture not to fit. The change works on a copy of the file's bytes, which
// the test then writes back. An empty function as its result means that there is nothing to
// restore.
struct MissCase {
    const char* name;
    // Changes the kept file or the world after the first run; returns how
    // to put the world back.
    std::function<std::function<void()>(FrontPictureStoreTest&, QByteArray&)> change;
    // Used for the starts after the change; the first one takes the defaults of run(). A case can
    // therefore differ in ratio or rendering alone and leave the bytes as they are.
    double dpr = 1;
    bool antialiased = true;
};

class FrontPictureMiss : public FrontPictureStoreTest, public ::testing::WithParamInterface<MissCase> {};

// Makes a picture, spoils it or its surroundings, and starts twice under the same conditions. The
// first start must draw; the second must find what that one kept, which shows that the misfit was
// replaced and not just ignored.
TEST_P(FrontPictureMiss, DrawsAndKeepsTheNewPicture) {
    const MissCase& c = GetParam();
    run();
    QByteArray bytes = kept();
    const std::function<void()> restore = c.change(*this, bytes);
    replaceKept(bytes);

    const Start drawn = run(c.dpr, c.antialiased);
    EXPECT_EQ(drawn.drawings, 1);
    EXPECT_EQ(run(c.dpr, c.antialiased).drawings, 0) << "the picture drawn is kept";
    // Comes after both starts, since the second has to see the same surroundings as the first. The
    // checks above are EXPECT and not ASSERT, so a failure there still reaches this line and the
    // environment does not leak into later tests.
    if (restore) restore();
}

INSTANTIATE_TEST_SUITE_P(
    FrontPictureStore, FrontPictureMiss,
    ::testing::Values(MissCase{"anotherPixelRatio", [](auto&, QByteArray&) { return std::function<void()>(); }, 2},
                      MissCase{"anotherRendering", [](auto&, QByteArray&) { return std::function<void()>(); }, 1,
                               false},
                      MissCase{"aDamagedPixel",
                               [](auto&, QByteArray& bytes) {
                                   // Flips one bit near the end and keeps the length, so neither
                                   // the header nor the file's size gives the damage away.
                                   bytes[bytes.size() - 5] = static_cast<char>(bytes[bytes.size() - 5] ^ 0x10);
                                   return std::function<void()>();
                               }},
                      MissCase{"cutShort",
                               [](auto&, QByteArray& bytes) {
                                   bytes.chop(1);
                                   return std::function<void()>();
                               }},
                      MissCase{"notAPicture",
                               [](auto&, QByteArray& bytes) {
                                   // Leaves a single line of text with no picture after it.
                                   bytes = "Vexor front picture 1\n";
                                   return std::function<void()>();
                               }},
                      MissCase{"aFileItWasDrawnWithHasChanged",
                               [](auto&, QByteArray& bytes) {
                                   // The first file named, as if replaced since.
                                   const qsizetype start = bytes.indexOf("\nfile ") + 6;
                                   // `start` is just past "\nfile ", which is 6 characters long,
                                   // and `end` is the next space, so one field is replaced and the
                                   // rest of the line stays.
                                   const qsizetype end = bytes.indexOf(' ', start);
                                   bytes.replace(start, end - start, "1:2:3:4:5:6:7");
                                   return std::function<void()>();
                               }},
                      MissCase{"aPlaceThatWasMissingNowExists",
                               [](FrontPictureStoreTest& test, QByteArray& bytes) {
                                   // 13 is the length of "\nfile absent ", so `start` is the first
                                   // character of a path recorded as missing.
                                   const qsizetype start = bytes.indexOf("\nfile absent ") + 13;
                                   const qsizetype end = bytes.indexOf('\n', start);
                                   // The test's own folder is put there because it is certain to
                                   // exist, which contradicts the record without creating anything
                                   // in the system's places.
                                   bytes.replace(start, end - start, test.folder.path().toUtf8());
                                   return std::function<void()>();
                               }},
                      MissCase{"anotherLanguage",
                               [](auto&, QByteArray&) {
                                   const QByteArray before = qgetenv("LC_ALL");
                                   // Kept apart from the value because qgetenv() gives an empty
                                   // array both for an unset variable and for one set to nothing.
                                   const bool was = qEnvironmentVariableIsSet("LC_ALL");
                                   // Appending guarantees a different value whatever was set: "C"
                                   // becomes "Cx", and an unset variable becomes "x".
                                   qputenv("LC_ALL", before + "x");
                                   // Captures by copy, as it is called after the function that
                                   // made it has returned.
                                   return std::function<void()>([before, was] {
                                       if (was) {
                                           qputenv("LC_ALL", before);
                                       } else {
                                           qunsetenv("LC_ALL");
                                       }
                                   });
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// The installation's pictures, drawn by this very program: a start with an
// empty cache shows them without drawing and keeps nothing; one that finds
// anything they were drawn with changed draws, as without them.
class ShippedPictureTest : public ::testing::Test {
public:
    // Draws the pictures anew for each test into its own folder, so a test may edit them without
    // affecting another. A failure here ends the test before its body runs.
    void SetUp() override { ASSERT_EQ(writeFacePictures(shipped.path()), 0); }

    // A start as the window's first paint makes it; `withShipped` false: an
    // installation without pictures.
    Start run(double dpr = 1, bool withShipped = true) const {
        // A new folder for each start, so nothing kept by an earlier one can explain a count of 0.
        QTemporaryDir cache;
        face::FrontPictureStore store(cache.path(), withShipped ? shipped.path() : QString());
        face::FrontCache front;
        front.setStore(&store);
        const QSize size = CalculatorView::usualSize();
        QImage image((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            // Sets the painter up with the view's own function, because the render hints are
            // recorded with the picture and have to agree for it to be used.
            CalculatorView::prepare(painter);
            front.paint(painter, QSizeF(size), displayFromText(" 0.0000"), std::nullopt);
        }
        if (front.drawings() == 0) {
            // Hidden files are included, so a leftover whose name begins with a dot would count as
            // something kept.
            EXPECT_TRUE(QDir(cache.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                << "a start that found the shipped picture keeps nothing";
        }
        return {image, front.drawings()};
    }

    // The path depends on the size in device pixels, so each ratio has its own file: 802 by 562
    // for 1 and 1604 by 1124 for 2.
    QString shippedFile(double dpr) const {
        return face::FrontPictureStore::shippedPath(shipped.path(),
                                                    (QSizeF(CalculatorView::usualSize()) * dpr).toSize());
    }

    // Rewrites the picture for one ratio in place. Emptying the file keeps the old tail from
    // surviving a shorter result, and the seek is needed because reading left the position at the
    // old end, where writing would leave a gap of zeros in front.
    void edit(double dpr, const std::function<void(QByteArray&)>& change) const {
        QFile file(shippedFile(dpr));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        change(bytes);
        ASSERT_TRUE(file.resize(0));
        ASSERT_TRUE(file.seek(0));
        file.write(bytes);
    }

    QTemporaryDir shipped;
};

TEST_F(ShippedPictureTest, AFirstStartShowsTheShippedPictureWithoutDrawing) {
    for (const double dpr : {1.0, 2.0}) {
        // The same start without shipped pictures supplies the pixels to compare with, so the
        // shipped picture is held to what the face would look like if drawn now.
        const Start drawn = run(dpr, false);
        EXPECT_EQ(drawn.drawings, 1);
        const Start shippedStart = run(dpr);
        EXPECT_EQ(shippedStart.drawings, 0) << dpr;
        EXPECT_EQ(shippedStart.image, drawn.image) << dpr;
    }
    // Another ratio has no shipped picture: drawn.
    EXPECT_EQ(run(1.5).drawings, 1);
}

TEST_F(ShippedPictureTest, TheHeaderNamesTheProgramQtAndTheFaceFontFiles) {
    QFile file(shippedFile(1));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads only the beginning, where the text of the header stands before the pixels.
    const QByteArray head = file.read(4096);
    EXPECT_TRUE(head.startsWith("Vexor shipped front picture 1\nsize 802 562\nratio 1\nhints 7\nbuild "))
        << head.left(200).toStdString();
    // qVersion() names the Qt library in use at run time, so the expectation follows the installed
    // one.
    EXPECT_TRUE(head.contains("\nqt " + QByteArray(qVersion()) + '\n'));
    // The match stops at the dot, leaving the font's file format open.
    EXPECT_TRUE(head.contains("/NimbusSans-Bold.")) << "the face's sans-serif, bold";
    EXPECT_TRUE(head.contains("/LiberationSerif-BoldItalic.ttf"));
    EXPECT_TRUE(head.contains("/DejaVuSans.ttf")) << "a fallback family";
}

// Unlike MissCase it has nothing to restore: the change touches only a file in the test's
// temporary folder.
struct ShippedMissCase {
    const char* name;
    std::function<void(QByteArray&)> change;
};

class ShippedPictureMiss : public ShippedPictureTest, public ::testing::WithParamInterface<ShippedMissCase> {};

// Edits the picture for ratio 1 alone. The start at ratio 2 shows that the folder is still usable
// and that one unfit picture does not rule out the other.
TEST_P(ShippedPictureMiss, IsPassedOverAndTheFaceDrawn) {
    edit(1, GetParam().change);
    EXPECT_EQ(run(1).drawings, 1);
    EXPECT_EQ(run(2).drawings, 0) << "the other ratio's picture is untouched";
}

// Replaces the rest of the first line starting with `tag`.
std::function<void(QByteArray&)> replaceLine(const char* tag, const char* with) {
    // The pointers are captured, not the text, which suits the string literals passed here since
    // they last as long as the program.
    return [tag, with](QByteArray& bytes) {
        // The search includes the line break before the tag, so the tag counts only at the start
        // of a line and not on the very first one. For "build " the result moves on by 1 and then
        // 6, to the first character of the value.
        const qsizetype start = bytes.indexOf(QByteArray("\n") + tag) + 1 + static_cast<qsizetype>(qstrlen(tag));
        const qsizetype end = bytes.indexOf('\n', start);
        bytes.replace(start, end - start, with);
    };
}

INSTANTIATE_TEST_SUITE_P(FrontPictureStore, ShippedPictureMiss,
                         ::testing::Values(ShippedMissCase{"anotherBuild", replaceLine("build ", "0123456789abcdef")},
                                           ShippedMissCase{"anotherQt", replaceLine("qt ", "5.15.2")},
                                           ShippedMissCase{"anotherRatio", replaceLine("ratio ", "1.25")},
                                           ShippedMissCase{"anotherFontFileSize",
                                                           [](QByteArray& bytes) {
                                                               // "font SIZE:MTIME PATH": one byte more.
                                                               const qsizetype at = bytes.indexOf("\nfont ") + 6;
                                                               // Puts a digit in front of the recorded size, so
                                                               // 5000 would become 15000 while the time and path
                                                               // still agree.
                                                               bytes.insert(at, '1');
                                                           }},
                                           ShippedMissCase{"aFontFileGone",
                                                           [](QByteArray& bytes) {
                                                               // The search starts after "\nfont " so that it finds
                                                               // the space between the size and time and the path,
                                                               // not the one following the tag.
                                                               const qsizetype space =
                                                                   bytes.indexOf(' ', bytes.indexOf("\nfont ") + 6);
                                                               // Turns a path such as /usr/a.ttf into
                                                               // /nowhere/usr/a.ttf, which names no file, without
                                                               // touching the installed font.
                                                               bytes.insert(space + 1, "/nowhere");
                                                           }},
                                           ShippedMissCase{"aDamagedPixel",
                                                           [](QByteArray& bytes) {
                                                               // Flips the lowest bit of one byte, the smallest
                                                               // change a file can have.
                                                               bytes[bytes.size() - 9] =
                                                                   static_cast<char>(bytes[bytes.size() - 9] ^ 0x01);
                                                           }},
                                           ShippedMissCase{"cutShort", [](QByteArray& bytes) { bytes.chop(4); }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls ship() twice with the same picture, hints and folder, so the font list alone decides. An
// unknown family must give false and leave no file behind, not even a partial one; an installed
// one gives the picture at the path for 8 by 8 pixels. The second half needs DejaVu Sans on the
// machine.
TEST(ShippedPicture, IsNotWrittenWhenAFaceFontIsNotInstalled) {
    QTemporaryDir folder;
    QImage picture(8, 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    EXPECT_FALSE(face::FrontPictureStore::ship(picture, 7, folder.path(),
                                               {{QStringLiteral("No Such Family Here"), 400, false}}));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(
        face::FrontPictureStore::ship(picture, 7, folder.path(), {{QStringLiteral("DejaVu Sans"), 400, false}}));
    EXPECT_TRUE(QFileInfo::exists(face::FrontPictureStore::shippedPath(folder.path(), QSize(8, 8))));
}

} // namespace
} // namespace vexor::test
