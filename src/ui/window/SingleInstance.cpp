#include "ui/window/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

// The socket is a plain Unix-domain stream socket watched by the event
// loop, not a QLocalServer: that class would link the network library and
// its Kerberos and proxy dependencies into every start-up (about 1 MiB of
// memory and their relocations) for one local socket.

namespace vexor {

namespace {

constexpr int kWaitMilliseconds = 2000;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

std::optional<sockaddr_un> addressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) return std::nullopt;
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

// Waits until `fd` is ready for `events`, at most until `deadline`.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        const int result = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (result > 0) return true;
        if (result == 0 || errno != EINTR) return false;
    }
}

bool sendAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline)) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

// The peer at the other end of a connected socket runs as this user.
bool peerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::getuid();
}

} // namespace

// One accepted connection: it sends one request line and gets the answer.
struct SingleInstance::Connection {
    int fd;
    QSocketNotifier* notifier;
    QByteArray received;
};

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    // Each socket leaves the event loop before it is closed.
    for (const auto& connection : connections_) {
        delete connection->notifier;
        ::close(connection->fd);
    }
    if (listener_ >= 0) {
        delete listenerNotifier_;
        ::close(listener_);
        ::unlink(path().constData());
    }
}

QString SingleInstance::defaultName() { return QStringLiteral("vexor-%1").arg(::getuid()); }

QByteArray SingleInstance::path() const { return QFile::encodeName(QDir(QDir::tempPath()).filePath(name_)); }

bool SingleInstance::handOver() {
    const auto address = addressOf(path());
    if (!address) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    const QDeadlineTimer deadline(kWaitMilliseconds);
    // A local connect either succeeds at once or is refused; it asks to
    // try again only while the running instance's queue is full.
    bool connected = false;
    for (;;) {
        connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
        if (connected || (errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) break;
        ::poll(nullptr, 0, 10);
    }
    // Only a calculator of this user may be handed the launch.
    const bool handed = connected && peerIsThisUser(fd) && sendAll(fd, kShowRequest, deadline);
    // The running instance answers once it has taken the request.
    if (handed && waitFor(fd, POLLIN, deadline)) {
        char answer[8];
        while (::recv(fd, answer, sizeof(answer), 0) < 0 && errno == EINTR) {}
    }
    ::close(fd);
    return handed;
}

bool SingleInstance::listen() {
    const QByteArray target = path();
    if (!addressOf(target)) return false;
    // Bound in a private folder, made owner-only and then moved into place,
    // so that no other user can ever reach the socket.
    QByteArray folder = QFile::encodeName(QDir(QDir::tempPath()).filePath(name_ + QStringLiteral(".XXXXXX")));
    if (::mkdtemp(folder.data()) == nullptr) return false;
    const QByteArray inside = folder + "/s";
    const auto address = addressOf(inside);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    bool ok = address && fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
              ::chmod(inside.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 8) == 0;
    // Like a link, the move fails where the name is taken (another
    // launch got there first, or a socket was left behind).
    ok = ok && ::link(inside.constData(), target.constData()) == 0;
    ::unlink(inside.constData());
    ::rmdir(folder.constData());
    if (!ok) {
        if (fd >= 0) ::close(fd);
        return false;
    }
    listener_ = fd;
    listenerNotifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    QObject::connect(listenerNotifier_, &QSocketNotifier::activated, this, [this] { acceptConnections(); });
    return true;
}

void SingleInstance::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        auto connection =
            std::make_unique<Connection>(Connection{fd, new QSocketNotifier(fd, QSocketNotifier::Read, this), {}});
        Connection* raw = connection.get();
        QObject::connect(raw->notifier, &QSocketNotifier::activated, this, [this, raw] { readRequest(raw); });
        connections_.push_back(std::move(connection));
    }
}

void SingleInstance::readRequest(Connection* connection) {
    char buffer[64];
    bool open = true;
    for (;;) {
        const ssize_t n = ::recv(connection->fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            connection->received.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        open = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    const qsizetype end = connection->received.indexOf('\n');
    if (end >= 0) {
        if (connection->received.left(end + 1) == kShowRequest && activate_) activate_();
        sendAll(connection->fd, kAnswer, QDeadlineTimer(kWaitMilliseconds));
        open = false;
    } else if (connection->received.size() > kShowRequest.size()) {
        open = false; // not a request of ours
    }
    if (open) return;
    connection->notifier->setEnabled(false);
    connection->notifier->deleteLater();
    ::close(connection->fd);
    std::erase_if(connections_, [connection](const auto& c) { return c.get() == connection; });
}

bool SingleInstance::claim() {
    if (handOver()) return false;
    if (listen()) return true;
    // The name is taken: either another launch got there first, or a
    // crashed instance left its socket behind.
    if (handOver()) return false;
    ::unlink(path().constData());
    return listen();
}

} // namespace vexor
