#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace vexor {

// One calculator per user. The first instance listens on a local socket
// whose name holds the user's id; a later launch connects to it, asks it to
// show its window and ends, so that two calculators never work on the same
// memory. The socket is the user's alone (owner-only permissions). A socket
// left behind by a crashed instance is found dead (nothing answers) and
// taken over.
class SingleInstance : public QObject {
public:
    // `name` is the socket's name; the default, defaultName(), is per user.
    explicit SingleInstance(QString name = defaultName());
    ~SingleInstance() override;

    // The socket name of the current user's calculator.
    static QString defaultName();

    // Becomes the running instance (true), or hands over to the instance
    // already running (false: it has been asked to show itself and this
    // launch should end). Waits at most a few seconds for the other side.
    bool claim();

    // Called in the running instance when a later launch asks it to show.
    void setActivation(std::function<void()> activate) { activate_ = std::move(activate); }

private:
    struct Connection;

    // Where the socket lives: `name` in the temporary folder.
    QByteArray path() const;
    bool handOver();
    bool listen();
    void acceptConnections();
    void readRequest(Connection* connection);

    QString name_;
    int listener_ = -1; // the listening socket, once this is the running instance
    QSocketNotifier* listenerNotifier_ = nullptr;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::function<void()> activate_;
};

} // namespace vexor
