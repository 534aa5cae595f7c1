/*
 * Decides whether a rendered image is close enough to its stored PNG, and gives the test binary
 * the QApplication that rendering needs. matchesReference() loads the reference, compareImages()
 * measures the difference, and the resulting ImageDifference judges itself against the limits and
 * words the failure. In update mode the render is written as the reference and no comparison takes
 * place. The application is created before the first test and deleted after the last.
 */
#include "UiTestSupport.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace vexor::test {

namespace {

// Widgets and fonts need an application object; every test binary of the
// interface gets one, on the headless platform unless told otherwise.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Has to come before the QApplication is constructed, which picks its platform then; a
        // value set by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // If an application already exists app_ stays null, so TearDown() deletes only what was
        // created here.
        if (QApplication::instance() == nullptr) app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    // QApplication keeps referring to argc and argv, so they are members that outlive it.
    int argc_ = 1;
    char name_[16] = "vexor-ui-tests";
    char* argv_[2] = {name_, nullptr};
    QApplication* app_ = nullptr;
};

// Registers during static initialisation, before the tests are run; googletest takes ownership of
// the object.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

bool ImageDifference::withinTolerance() const {
    return sameSize && differingShare <= kMaxDifferingShare && maxBlockDifference <= kMaxBlockDifference;
}

std::string ImageDifference::describe() const {
    std::ostringstream out;
    if (!sameSize) return "image sizes differ";
    out << "differing pixels " << differingShare * 100 << "% (limit " << kMaxDifferingShare * 100
        << "%), worst 8x8 block " << maxBlockDifference << " (limit " << kMaxBlockDifference << ")";
    return out.str();
}

ImageDifference compareImages(const QImage& actualImage, const QImage& expectedImage) {
    ImageDifference result;
    // The untouched defaults have sameSize false, so a null image or a size mismatch can never
    // pass.
    if (actualImage.isNull() || expectedImage.isNull() || actualImage.size() != expectedImage.size()) return result;
    // One common 32-bit format makes the QRgb casts below valid and the channels comparable,
    // whatever formats came in.
    const QImage a = actualImage.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expectedImage.convertToFormat(QImage::Format_ARGB32);
    const int w = a.width(), h = a.height();
    // Rounds up so that edge pixels get a block: a width of 220 gives 28 blocks, the last only 4
    // pixels wide.
    const int bw = (w + 7) / 8, bh = (h + 7) / 8;
    std::vector<double> blockSum(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh) * 4, 0.0);
    std::vector<int> blockCount(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh), 0);
    long differing = 0;
    for (int y = 0; y < h; ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* re = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int d[4] = {qRed(ra[x]) - qRed(re[x]), qGreen(ra[x]) - qGreen(re[x]), qBlue(ra[x]) - qBlue(re[x]),
                              qAlpha(ra[x]) - qAlpha(re[x])};
            int worst = 0;
            const std::size_t block =
                static_cast<std::size_t>(y / 8) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x / 8);
            for (int c = 0; c < 4; ++c) {
                worst = std::max(worst, std::abs(d[c]));
                // Signed, unlike worst: +40 and -40 within one block cancel out, while a mark
                // missing as a whole adds up.
                blockSum[block * 4 + static_cast<std::size_t>(c)] += d[c];
            }
            ++blockCount[block];
            // Counts a pixel once however many channels differ; a difference of 48 still passes,
            // 49 does not.
            if (worst > kPixelTolerance) ++differing;
        }
    }
    double maxBlock = 0;
    // Each block holds at least one pixel, so the division is never by zero. Partial blocks are
    // averaged over their own count.
    for (std::size_t b = 0; b < blockCount.size(); ++b) {
        for (std::size_t c = 0; c < 4; ++c)
            maxBlock = std::max(maxBlock, std::abs(blockSum[b * 4 + c]) / blockCount[b]);
    }
    result.sameSize = true;
    // For an 800 by 176 render the limit of 0.01 allows 1408 differing pixels.
    result.differingShare = static_cast<double>(differing) / (static_cast<double>(w) * h);
    result.maxBlockDifference = maxBlock;
    return result;
}

QString referencePath(const QString& name) {
    return QDir(QStringLiteral(VEXOR_UI_REFERENCE_DIR)).filePath(name + QStringLiteral(".png"));
}

::testing::AssertionResult matchesReference(const QImage& actual, const QString& name) {
    if (actual.isNull()) return ::testing::AssertionFailure() << "nothing was rendered for " << name.toStdString();
    // Tested before the reference is loaded, so a new scene can get its first image this way.
    // Values other than 1 leave the comparison on.
    if (qEnvironmentVariable("VEXOR_UPDATE_REFERENCE") == QStringLiteral("1")) {
        if (!actual.save(referencePath(name), "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << referencePath(name).toStdString();
        return ::testing::AssertionSuccess() << "reference written";
    }
    const QImage expected(referencePath(name));
    if (expected.isNull())
        return ::testing::AssertionFailure() << "no reference image " << referencePath(name).toStdString();
    const ImageDifference difference = compareImages(actual, expected);
    if (difference.withinTolerance()) return ::testing::AssertionSuccess();
    const QDir out(QDir::temp().filePath(QStringLiteral("vexor-ui-actual")));
    // Creates the directory itself if needed; a later failure of the same name overwrites the
    // earlier image.
    out.mkpath(QStringLiteral("."));
    const QString saved = out.filePath(name + QStringLiteral(".png"));
    actual.save(saved, "PNG");
    return ::testing::AssertionFailure() << name.toStdString() << ": " << difference.describe() << "; render saved as "
                                         << saved.toStdString();
}

} // namespace vexor::test
