#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include <sys/types.h>

class QSocketNotifier;

namespace vexor {

class DocumentLock;

// One calculator per user and session. The running instance listens on a
// local socket in the user's runtime folder ($XDG_RUNTIME_DIR, private to the
// user; else a folder of our own in the temporary folder, made owner-only and
// checked to be the user's alone), named by the session (the Wayland socket
// or the X display), so a launch on another display reaches no window it
// cannot show. A later launch on the same session connects, asks the running
// one to show itself (passing its activation token) and ends.
//
// The socket only finds the running window; the saved state is guarded by
// the lock on the state file (DocumentLock). A launch that reaches the same
// state by another way (another TMPDIR, another display) finds the lock held
// and, unless it can hand over, runs without saving (Claim::elsewhere); two
// launches racing over a stale socket settle by the lock the same way. A
// socket that cannot be made (no private folder, a path too long for a
// socket) never stops the start: the calculator runs without hand-over
// (Claim::alone) and reason() says why.
class SingleInstance : public QObject {
public:
    enum class Claim {
        running,    // this is the running instance, listening
        handedOver, // the running instance was asked to show itself: end this launch
        alone,      // runs, but a later launch cannot find it (reason())
        elsewhere,  // another instance holds the state and cannot be reached: run without saving
    };
    // What a later launch passes on, so the window system lets the running
    // window take the focus: XDG_ACTIVATION_TOKEN on Wayland, DESKTOP_STARTUP_ID
    // on X11 (either may be empty).
    struct Activation {
        QByteArray xdgToken;
        QByteArray startupId;
    };

    // The socket is `name` in `folder`.
    explicit SingleInstance(QString folder = defaultFolder(), QString name = defaultName());

    // This launch's tokens from its environment. To be read before the
    // QApplication exists: Qt's X11 plugin takes DESKTOP_STARTUP_ID out of
    // the environment as it starts.
    static Activation launchTokens();
    // The tokens a hand-over passes on (by default, launchTokens() as the
    // object is made).
    void setLaunchTokens(Activation tokens) { launch_ = std::move(tokens); }
    ~SingleInstance() override;

    // The user's runtime folder when it is private to the user, else the
    // fallback "vexor-<uid>" in the temporary folder (made and checked by
    // claim()).
    static QString defaultFolder();
    // "vexor-" and the session: the Wayland socket's name, or the X display
    // without its screen number, or else the platform's name.
    static QString defaultName();

    // Becomes the running instance or hands over, as above. `state` is the
    // lock of the state file this launch would save to (none in tests of the
    // socket alone). Waits at most a few seconds for the other side.
    Claim claim(DocumentLock* state = nullptr);
    // How long a launch that finds the state held waits for its holder to
    // answer (tests of the outcome without a holder shorten it).
    static constexpr int kHolderWaitMilliseconds = 2000;
    void setHolderWait(int milliseconds) { holderWait_ = milliseconds; }
    // Why the last claim ran alone (for the log).
    const QString& reason() const { return reason_; }
    QByteArray path() const;

    // Called in the running instance when a later launch asks it to show.
    void setActivation(std::function<void(const Activation&)> activate) { activate_ = std::move(activate); }

private:
    struct Connection;

    QString socketProblem();
    bool handOver();
    bool listen();
    void acceptConnections();
    void readRequest(Connection* connection);

    QString folder_;
    QString name_;
    QString reason_;
    Activation launch_;
    int holderWait_ = kHolderWaitMilliseconds;
    int listener_ = -1; // the listening socket, once this is the running instance
    ino_t inode_ = 0;   // its file's, so that only our own file is removed at the end
    QSocketNotifier* listenerNotifier_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::function<void(const Activation&)> activate_;
};

} // namespace vexor
