#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <thread>
#include <vector>

namespace vexor::face {

// The front's picture at rest (FrontCache.h) kept in the cache folder from
// one run to the next, so that a start shows the face without laying out
// a single legend or loading a font.
//
// A kept picture is used only while everything that drew it is as it was:
// the same size in device pixels, pixel ratio and render hints, the same
// platform and font environment, and the same files, by identity (device,
// inode, size, modification and change times): the program and every library it had
// loaded, the font configuration files and folders, and every font file
// the configuration knows. Anything else is a miss and the face is drawn;
// a damaged or cut-short file is a miss too (its pixels carry a checksum).
// The cache holds one picture, the last one a start had to draw.
//
// Beside the cache, the installation ships the pictures of the face at its
// usual size at one and two device pixels per point, drawn by the very
// program at build time (`vexor --face-pictures`), so that the first start
// after an install or an upgrade, or after the font configuration changed,
// draws nothing either. A shipped picture is used when the cache has none
// for the request and everything it was drawn with is as it was: the same
// size, ratio and render hints, the same program (its build identifier),
// the same Qt version, and the same font files the face's fonts were found
// in, by path, size and modification time (the times an installed package
// gives its files). It cannot see a font added since that the
// configuration would now prefer for those fonts; the face is then drawn
// as the package was built.
class FrontPictureStore {
public:
    // A font the face draws with, as it asks for it.
    struct FontRequest {
        QString family;
        int weight; // as QFont::Weight: 400 regular, 700 bold
        bool italic;
    };

    // `shippedFolder`: where the installation keeps its pictures; empty for
    // none.
    explicit FrontPictureStore(QString folder, QString shippedFolder = {});
    ~FrontPictureStore(); // waits for a picture being written
    FrontPictureStore(const FrontPictureStore&) = delete;
    FrontPictureStore& operator=(const FrontPictureStore&) = delete;

    // The kept picture for this size, ratio and hints, or a null image.
    // Start-up reading, like the saved calculator's: a stat call for each
    // file the header names and one read straight into the image.
    QImage take(QSize pixels, double devicePixelRatio, int renderHints) const;

    // Keeps `picture` for later runs. The dependencies are gathered and the
    // file written on a thread of its own, replacing the last picture
    // atomically; failing, it leaves nothing behind and the next start draws.
    void keep(const QImage& picture, int renderHints);

    // The folder the application keeps its picture in.
    static QString defaultFolder();
    // The folder the installation keeps its pictures in, found from the
    // program's own folder.
    static QString defaultShippedFolder();

    // Writes `picture` as a shipped picture into `folder` (at build time),
    // synchronously, naming the file the font configuration gives each of
    // `fonts`. False, with nothing written, when a font's family is not
    // installed (the picture would show another family), the program has no
    // build identifier or the file cannot be written.
    static bool ship(const QImage& picture, int renderHints, const QString& folder,
                     const std::vector<FontRequest>& fonts);
    // The file a shipped picture of this many pixels has in `folder`.
    static QString shippedPath(const QString& folder, QSize pixels);

    // The file's path in the folder.
    QString path() const;

    // The header the picture would be written with now (for tests).
    static std::string header(QSize pixels, double devicePixelRatio, int renderHints);

private:
    void join();

    QString folder_;
    QString shippedFolder_;
    std::thread writer_;
};

} // namespace vexor::face
