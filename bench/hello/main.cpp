// The yardstick for the application's start-up: a Qt Widgets hello-world
// that does what `vexor --screenshot` does with its own window (parse the
// command line, create the application on the off-screen platform, build
// one window, draw it as it first appears into a PNG and exit), or what
// `vexor --first-frame` does (show the window on the platform in use, print
// "first-frame CPU_SECONDS PEAK_KIB WIDTHxHEIGHT" once its first frame has
// been painted and flushed, and quit), measured the same way as the
// application; `--size WIDTHxHEIGHT` gives its window the application's size.
#include <sys/resource.h>

#include <cstdio>

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// As the application's reportFirstFrame (src/ui/window/FirstFrame.cpp),
// which this yardstick does not link.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [watched] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
                const QWidget* window = static_cast<QWidget*>(watched);
                std::printf("first-frame %.6f %ld %dx%d\n", cpu, usage.ru_maxrss, window->width(), window->height());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    bool shown = false;
    for (int i = 1; i < argc; ++i) shown = shown || qstrcmp(argv[i], "--first-frame") == 0;
    if (!shown) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Write the window to <file>."),
                                        QStringLiteral("file"));
    const QCommandLineOption firstFrame(QStringLiteral("first-frame"),
                                        QStringLiteral("Report the first frame's CPU time and quit."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The window's size."),
                                  QStringLiteral("WIDTHxHEIGHT"), QStringLiteral("850x610"));
    parser.addOptions({screenshot, firstFrame, size});
    parser.process(app);
    const QStringList sides = parser.value(size).split(u'x');
    const QSize windowSize = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    if (windowSize.isEmpty()) {
        std::fprintf(stderr, "vexor-hello: --size needs WIDTHxHEIGHT\n");
        return 2;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Hello"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world!")));
    layout->addWidget(new QPushButton(QStringLiteral("Quit")));
    window.resize(windowSize);
    if (parser.isSet(firstFrame)) window.installEventFilter(new FirstPaintWatch(&window));
    if (!parser.isSet(screenshot)) {
        window.show();
        return QApplication::exec();
    }
    window.ensurePolished();
    layout->activate();
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    window.render(&image);
    return image.save(parser.value(screenshot), "png") ? 0 : 1;
}
