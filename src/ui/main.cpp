// The desktop application: one calculator window around the face, the model
// restored from the user's settings and saved after every change.
#include "model/CalculatorModel.h"
#include "ui/AppSettings.h"
#include "ui/CalculatorView.h"
#include "ui/Compositing.h"
#include "ui/KeySound.h"
#include "ui/MainWindow.h"
#include "ui/QtScheduler.h"
#include "ui/SingleInstance.h"
#include "ui/Updater.h"
#include "ui/WindowZoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Vexor"));
    QApplication::setApplicationName(QStringLiteral("Vexor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vexor"));

    // One calculator per user: a second launch shows the running one and
    // ends. (Options that only print or draw return before this point.)
    vexor::SingleInstance instance;
    if (!instance.claim()) return 0;
    // Hidden or closed, the calculator keeps running until it is quit.
    QApplication::setQuitOnLastWindowClosed(false);

    vexor::AppSettings settings;
    auto scheduler = std::make_shared<vexor::QtScheduler>();
    const std::optional<std::string> saved = settings.calculatorState();
    auto model = std::make_unique<vexor::CalculatorModel>(
        scheduler, saved ? std::optional<std::string_view>(*saved) : std::nullopt,
        [&settings](std::string_view document) { settings.storeCalculatorState(document); });
    model->setBeep([] { QApplication::beep(); });

    vexor::FeedUpdater updater(settings.updateFeedUrl());
    vexor::KeySound sound([&settings] { return settings.keyClick(); });
    vexor::MainWindow window(vexor::compositingAvailable());
    vexor::ShellActions actions;
    actions.about = [&window] {
        QApplication::setActiveWindow(&window);
        QMessageBox::about(&window, QStringLiteral("About Vexor"),
                           QStringLiteral("<b>Vexor</b> %1<br>A programmable RPN scientific calculator.")
                               .arg(QStringLiteral(VEXOR_VERSION)));
    };
    // A later launch of the application brings a hidden calculator back.
    actions.hide = [&window] { window.hide(); };
    actions.quit = [] { QApplication::quit(); };
    actions.refreshShadow = [&window](double seconds) { window.refreshShadow(seconds); };
    actions.canCheckForUpdates = [&updater] { return updater.canCheckForUpdates(); };
    actions.checkForUpdates = [&updater] { updater.checkForUpdates(); };
    auto* face = new vexor::CalculatorView(*model, sound, settings, actions);
    window.setFace(face);
    QSettings placement;
    vexor::WindowZoom zoom(window, placement);
    zoom.addTo(*face);
    zoom.restore();
    instance.setActivation([&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    window.activateWindow();

    // Shows the calculator window if nothing put it on the screen.
    QTimer::singleShot(500, &window, [&window] {
        if (!window.isVisible()) window.show();
    });

    const int status = QApplication::exec();
    delete window.face(); // the face observes the model: it goes first
    model.reset();
    return status;
}
