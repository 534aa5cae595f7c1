// The yardstick for the application's start-up: a Qt Widgets hello-world
// that does what `vexor --screenshot` does with its own window (parse the
// command line, create the application on the off-screen platform, build
// one window, draw it as it first appears into a PNG and exit).
#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"), QStringLiteral("Write the window to <file>."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(app);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Hello"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello, world!")));
    layout->addWidget(new QPushButton(QStringLiteral("Quit")));
    window.resize(850, 610);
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
