/*
 * Lets one process hold a local socket name while later launches ask it to show itself. claim()
 * tries handOver() as a client first and turns to listen() as the server if that fails. Each side
 * sends one line, the request and then the answer.
 */
#include "ui/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace vexor {

namespace {
constexpr int kWaitMilliseconds = 2000;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
} // namespace

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultName() { return QStringLiteral("vexor-%1").arg(::getuid()); }

// True means the request was written, even if no answer follows; each wait can block for two
// seconds.
bool SingleInstance::handOver() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kWaitMilliseconds)) return false;
    socket.write(kShowRequest);
    if (!socket.waitForBytesWritten(kWaitMilliseconds)) return false;
    // The running instance answers once it has taken the request.
    socket.waitForReadyRead(kWaitMilliseconds);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // A request may arrive in pieces; readyRead fires again when more comes.
                if (!socket->canReadLine()) return;
                if (socket->readLine() == kShowRequest && activate_) activate_();
                socket->write("ok\n");
                socket->flush();
            });
        }
    });
    return server_->listen(name_);
}

bool SingleInstance::claim() {
    if (handOver()) return false;
    if (listen()) return true;
    // The name is taken: either another launch got there first, or a
    // crashed instance left its socket behind.
    if (handOver()) return false;
    // Reached only after a second handover fails, since removing the name would cut a live
    // instance off from later launches.
    QLocalServer::removeServer(name_);
    return listen();
}

} // namespace vexor
