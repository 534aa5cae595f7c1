// The desktop application: one calculator window around the face, the model
// restored from the user's data folder and saved after every change.
#include "model/CalculatorModel.h"
#include "ui/stores/AppSettings.h"
#include "ui/stores/CalculatorStore.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/CommandLine.h"
#include "ui/window/ManualSections.h"
#include "ui/window/Compositing.h"
#include "ui/stores/FrontPictureStore.h"
#include "ui/sound/KeySound.h"
#include "ui/window/MainWindow.h"
#include "ui/window/QtScheduler.h"
#include "ui/window/SingleInstance.h"
#include "ui/window/Translations.h"
#include "ui/menus/Updater.h"
#include "ui/window/WindowZoom.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <memory>

int main(int argc, char* argv[]) {
    const vexor::CommandLine command = vexor::CommandLine::parse(argc, argv);
    if (!command.needsApplication()) return command.print(); // --help, --version, usage errors
    command.prepareApplication();
    QApplication app(argc, argv);
    const vexor::Translations translations(app);
    QApplication::setOrganizationName(QStringLiteral("Vexor"));
    QApplication::setApplicationName(QStringLiteral("Vexor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vexor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexor.Vexor"));

    // One calculator per user: a second launch shows the running one and
    // ends. (--help and --version
    // returned above; a screenshot only draws and never hands over.)
    vexor::SingleInstance instance;
    if (command.opensWindow() && !instance.claim()) return 0;
    // Hidden or closed, the calculator keeps running until it is quit.
    QApplication::setQuitOnLastWindowClosed(false);

    vexor::AppSettings settings;
    auto scheduler = std::make_shared<vexor::QtScheduler>();
    // A screenshot only reads the saved calculator: no store, nothing is
    // written, moved aside or migrated.
    std::unique_ptr<vexor::CalculatorStore> store;
    std::optional<std::string> peeked;
    if (command.savesState()) {
        store = std::make_unique<vexor::CalculatorStore>(vexor::CalculatorStore::defaultFolder(), settings);
    } else {
        peeked = vexor::CalculatorStore::peek(vexor::CalculatorStore::defaultFolder(), settings);
    }
    const std::optional<std::string>& saved = store ? store->savedDocument() : peeked;
    auto model = std::make_unique<vexor::CalculatorModel>(
        scheduler, saved ? std::optional<std::string_view>(*saved) : std::nullopt,
        store ? store->storeFunction() : vexor::CalculatorModel::StoreFunction([](const vexor::Calculator&) {}));
    if (store) store->adopt(*model);
    model->setBeep([] { QApplication::beep(); });

    vexor::FeedUpdater updater(settings.updateFeedUrl());
    vexor::KeySound sound([&settings] { return settings.keyClick(); });
    // The face as the last start drew it, when nothing it was drawn with
    // has changed; it outlives the window, whose first paint may write it.
    vexor::face::FrontPictureStore pictures(vexor::face::FrontPictureStore::defaultFolder());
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
    face->keepFrontPictureIn(pictures);
    window.setFace(face);
    if (command.action() == vexor::CommandLine::Action::screenshot) {
        const int status = command.writeScreenshot(window);
        delete window.face(); // the face observes the model: it goes first
        return status;
    }
    QSettings placement;
    vexor::WindowZoom zoom(window, placement);
    zoom.addTo(*face);
    if (command.action() == vexor::CommandLine::Action::manualSections) {
        const int status =
            vexor::writeManualSections(command.manualFile(), *face->contextMenu(),
                                       vexor::keptFiles(settings, placement, pictures, *face->contextMenu()));
        delete window.face();
        return status;
    }
    zoom.restore();
    instance.setActivation([&window] {
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
    window.show();
    window.activateWindow();
    // Messages about the saved calculator wait for the window.
    QTimer::singleShot(0, &window, [&store, &window] { store->showNoticesOn(&window); });

    // Shows the calculator window if nothing put it on the screen.
    QTimer::singleShot(500, &window, [&window] {
        if (!window.isVisible()) window.show();
    });

    const int status = QApplication::exec();
    delete window.face(); // the face observes the model: it goes first
    model.reset();
    return status; // the store writes the last state when it goes, just after this
}
