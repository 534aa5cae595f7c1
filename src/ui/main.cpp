// The desktop application: one calculator window around the face, the model
// restored from the user's data folder and saved after every change.
#include "model/CalculatorModel.h"
#include "persistence/DocumentLock.h"
#include "ui/menus/Updater.h"
#include "ui/panels/tape/TapeStore.h"
#include "ui/sound/KeySound.h"
#include "ui/stores/AppSettings.h"
#include "ui/stores/CalculatorStore.h"
#include "ui/stores/FrontPictureStore.h"
#include "ui/window/Activation.h"
#include "ui/window/CalculatorView.h"
#include "ui/window/CommandLine.h"
#include "ui/window/Compositing.h"
#include "ui/window/FacePictures.h"
#include "ui/window/FirstFrame.h"
#include "ui/window/MainWindow.h"
#include "ui/window/ManualSections.h"
#include "ui/window/QtScheduler.h"
#include "ui/window/QuitSignals.h"
#include "ui/window/SingleInstance.h"
#include "ui/window/Translations.h"
#include "ui/window/WindowZoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <memory>
#include <optional>

int main(int argc, char* argv[]) {
    const vexor::CommandLine command = vexor::CommandLine::parse(argc, argv);
    if (!command.needsApplication()) return command.print(); // --help, --version, usage errors
    command.prepareApplication();
    const vexor::SingleInstance::Activation launchTokens = vexor::SingleInstance::launchTokens();
    QApplication app(argc, argv);
    const vexor::Translations translations(app);
    QApplication::setOrganizationName(QStringLiteral("Vexor"));
    QApplication::setApplicationName(QStringLiteral("Vexor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vexor"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vexor.Vexor"));
    if (command.action() == vexor::CommandLine::Action::facePictures) {
        return vexor::writeFacePictures(command.facePicturesFolder());
    }

    // A logout, a service stop, a closed terminal or Ctrl+C quits like Quit:
    // the last state is written and the socket removed. In place from here to
    // the very end, so that a signal during the last write waits for it.
    vexor::QuitSignals quitSignals([](int) { QApplication::quit(); });

    // One calculator per user and session: a second launch shows the running
    // one and ends; one that reaches the same state from elsewhere runs
    // without saving. (--help and --version returned above; a screenshot only
    // draws and never hands over.)
    const QString dataFolder = vexor::CalculatorStore::defaultFolder();
    std::optional<vexor::DocumentLock> stateLock;
    vexor::SingleInstance instance;
    instance.setLaunchTokens(launchTokens);
    vexor::CalculatorStore::Access access = vexor::CalculatorStore::Access::save;
    if (command.opensWindow()) {
        QDir().mkpath(dataFolder);
        stateLock.emplace(vexor::CalculatorStore::documentPathIn(dataFolder).toStdString());
        switch (instance.claim(&*stateLock)) {
        case vexor::SingleInstance::Claim::handedOver: return 0;
        case vexor::SingleInstance::Claim::running: break;
        case vexor::SingleInstance::Claim::alone:
            qWarning("vexor: a later launch will not find this calculator (%s); it runs on its own.",
                     qUtf8Printable(instance.reason()));
            break;
        case vexor::SingleInstance::Claim::elsewhere:
            qWarning("vexor: another running Vexor holds %s and cannot be reached from here; "
                     "this one does not save.",
                     qUtf8Printable(vexor::CalculatorStore::documentPathIn(dataFolder)));
            access = vexor::CalculatorStore::Access::readOnly;
            break;
        }
    }
    // Hidden, the calculator keeps running until it is quit; closed by the
    // window manager, it quits (MainWindow).
    QApplication::setQuitOnLastWindowClosed(false);

    vexor::AppSettings settings;
    auto scheduler = std::make_shared<vexor::QtScheduler>();
    // A screenshot only reads the saved calculator: no store, nothing is
    // written, moved aside or migrated.
    std::unique_ptr<vexor::CalculatorStore> store;
    std::optional<std::string> peeked;
    if (command.savesState()) {
        store = std::make_unique<vexor::CalculatorStore>(dataFolder, settings, access);
    } else {
        peeked = vexor::CalculatorStore::peek(dataFolder, settings);
    }
    const std::optional<std::string>& saved = store ? store->savedDocument() : peeked;
    auto model = std::make_unique<vexor::CalculatorModel>(
        scheduler, saved ? std::optional<std::string_view>(*saved) : std::nullopt,
        store ? store->storeFunction() : vexor::CalculatorModel::StoreFunction([](const vexor::Calculator&) {}));
    if (store) store->adopt(*model);
    model->setBeep([] { QApplication::beep(); });
    // The tape is kept only where the calculator is.
    std::unique_ptr<vexor::TapeStore> tapeStore;
    if (store && access == vexor::CalculatorStore::Access::save) {
        tapeStore = std::make_unique<vexor::TapeStore>(dataFolder, model->tape());
    }

    vexor::FeedUpdater updater(settings.updateFeedUrl());
    vexor::KeySound sound([&settings] { return settings.keyClick(); });
    // The face as the last start drew it, when nothing it was drawn with
    // has changed; it outlives the window, whose first paint may write it.
    vexor::face::FrontPictureStore pictures(vexor::face::FrontPictureStore::defaultFolder(),
                                            vexor::face::FrontPictureStore::defaultShippedFolder());
    vexor::MainWindow window(vexor::compositingAvailable(),
                             QGuiApplication::platformName() != QLatin1String("wayland"));
    // There is no dock icon to bring a windowless process back: closing the
    // window from the window manager quits (everything is saved already).
    window.setCloseAction([] { QApplication::quit(); });
    vexor::ShellActions actions;
    actions.about = [&window] {
        QApplication::setActiveWindow(&window);
        QMessageBox::about(
            &window, QCoreApplication::translate("About", "About Vexor"),
            QCoreApplication::translate("About", "<b>Vexor</b> %1<br>A programmable RPN scientific calculator.")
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
    instance.setActivation([&window](const vexor::SingleInstance::Activation& launch) {
        vexor::activateForLaunch(window, launch.xdgToken, launch.startupId);
    });
    if (command.reportsFirstFrame()) vexor::reportFirstFrame(window);
    window.show();
    window.activateWindow();
    // Messages about the saved calculator wait for the window.
    QTimer::singleShot(0, &window, [&store, &window] { store->showNoticesOn(&window); });
    if (tapeStore && !tapeStore->notice().isEmpty()) {
        QTimer::singleShot(0, &window, [&tapeStore, &window] {
            QMessageBox::information(&window, QStringLiteral("Vexor"), tapeStore->notice());
        });
    }

    // Shows the calculator window if nothing put it on the screen.
    QTimer::singleShot(500, &window, [&window] {
        if (!window.isVisible()) window.show();
    });

    const int status = QApplication::exec();
    delete window.face(); // the face observes the model: it goes first
    tapeStore.reset();    // the last of the tape written, before its model goes
    model.reset();
    return status; // the store writes the last state when it goes, just after this
}
