#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <string>
#include <thread>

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
class FrontPictureStore {
public:
    explicit FrontPictureStore(QString folder);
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

    // The file's path in the folder.
    QString path() const;

    // The header the picture would be written with now (for tests).
    static std::string header(QSize pixels, double devicePixelRatio, int renderHints);

private:
    void join();

    QString folder_;
    std::thread writer_;
};

} // namespace vexor::face
