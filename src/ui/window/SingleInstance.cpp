#include "ui/window/SingleInstance.h"

#include "persistence/DocumentLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

// The socket is a plain Unix-domain stream socket watched by the event
// loop, not a QLocalServer: that class would link the network library and
// its Kerberos and proxy dependencies into every start-up (about 1 MiB of
// memory and their relocations) for one local socket.

namespace vexor {

namespace {

constexpr int kWaitMilliseconds = 2000;
constexpr int kRetryMilliseconds = 50;
constexpr qsizetype kLongestRequest = 512;
constexpr qsizetype kLongestToken = 200;
const QByteArray kShow = QByteArrayLiteral("show");
const QByteArray kXdgField = QByteArrayLiteral(" xdg=");
const QByteArray kStartupField = QByteArrayLiteral(" startup=");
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

// A token passes only as one short word of visible ASCII: it goes to the
// window system and nowhere else, but nothing longer or stranger is a token.
bool isToken(const QByteArray& token) {
    return !token.isEmpty() && token.size() <= kLongestToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

QByteArray request(const SingleInstance::Activation& tokens) {
    QByteArray line = kShow;
    if (isToken(tokens.xdgToken)) line += kXdgField + tokens.xdgToken;
    if (isToken(tokens.startupId)) line += kStartupField + tokens.startupId;
    return line + '\n';
}

// The request line without its newline, or nothing when it is not ours.
std::optional<SingleInstance::Activation> parseRequest(const QByteArray& line) {
    if (!line.startsWith(kShow)) return std::nullopt;
    SingleInstance::Activation activation;
    QByteArray rest = line.mid(kShow.size());
    while (!rest.isEmpty()) {
        QByteArray* field = nullptr;
        qsizetype skip = 0;
        if (rest.startsWith(kXdgField)) {
            field = &activation.xdgToken;
            skip = kXdgField.size();
        } else if (rest.startsWith(kStartupField)) {
            field = &activation.startupId;
            skip = kStartupField.size();
        } else {
            return std::nullopt;
        }
        rest = rest.mid(skip);
        const qsizetype end = rest.indexOf(' ');
        *field = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QByteArray() : rest.mid(end);
        if (!isToken(*field)) return std::nullopt;
    }
    return activation;
}

QString systemError(const char* what, const QByteArray& path) {
    return QStringLiteral("%1 %2: %3")
        .arg(QLatin1String(what), QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)));
}

// Why `folder` is no place for the socket, or nothing: it must be a folder
// (not a link to one) of this user that nobody else may enter.
QString folderProblem(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) return systemError("cannot use", path);
    if (!S_ISDIR(status.st_mode)) return QStringLiteral("%1 is not a folder").arg(folder);
    if (status.st_uid != ::getuid()) return QStringLiteral("%1 belongs to another user").arg(folder);
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return QStringLiteral("%1 is open to other users").arg(folder);
    return {};
}

QString sessionName() {
    const QString platform = qGuiApp != nullptr ? QGuiApplication::platformName() : QString();
    QByteArray session;
    if (platform == QLatin1String("wayland")) {
        session = qgetenv("WAYLAND_DISPLAY");
        if (session.isEmpty()) session = "wayland-0";
        session = session.mid(session.lastIndexOf('/') + 1); // it may be a path
    } else if (platform == QLatin1String("xcb") || (platform.isEmpty() && qEnvironmentVariableIsSet("DISPLAY"))) {
        session = qgetenv("DISPLAY");
        // ":0" and ":0.1" are one server: one calculator.
        const qsizetype colon = session.lastIndexOf(':');
        const qsizetype dot = session.indexOf('.', colon < 0 ? 0 : colon);
        if (dot >= 0) session.truncate(dot);
        session = "x11" + session;
    } else {
        session = platform.isEmpty() ? QByteArrayLiteral("session") : platform.toUtf8();
    }
    for (char& c : session) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == ':';
        if (!plain) c = '_';
    }
    return QString::fromLatin1(session);
}

} // namespace

// One accepted connection: it sends one request line and gets the answer.
struct SingleInstance::Connection {
    int fd;
    QSocketNotifier* notifier;
    QByteArray received;
};

SingleInstance::SingleInstance(QString folder, QString name)
    : folder_(std::move(folder)), name_(std::move(name)), launch_(launchTokens()) {}

SingleInstance::Activation SingleInstance::launchTokens() {
    return {qgetenv("XDG_ACTIVATION_TOKEN"), qgetenv("DESKTOP_STARTUP_ID")};
}

SingleInstance::~SingleInstance() {
    // Each socket leaves the event loop before it is closed.
    for (const auto& connection : connections_) {
        delete connection->notifier;
        ::close(connection->fd);
    }
    if (listener_ >= 0) {
        delete listenerNotifier_;
        ::close(listener_);
        // Only our own file: a later instance may have put its own there.
        struct stat status {};
        const QByteArray file = path();
        if (::lstat(file.constData(), &status) == 0 && status.st_ino == inode_) ::unlink(file.constData());
    }
}

QString SingleInstance::defaultFolder() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && folderProblem(runtime).isEmpty()) return runtime;
    return QDir(QDir::tempPath()).filePath(QStringLiteral("vexor-%1").arg(::getuid()));
}

QString SingleInstance::defaultName() { return QStringLiteral("vexor-") + sessionName(); }

QByteArray SingleInstance::path() const { return QFile::encodeName(QDir(folder_).filePath(name_)); }

QString SingleInstance::socketProblem() {
    // The fallback folder is made here, owner-only; whether made now or
    // found, it is then checked, as another user may have made it first.
    if (!folder_.isEmpty()) ::mkdir(QFile::encodeName(folder_).constData(), S_IRWXU);
    if (folder_.isEmpty()) return QStringLiteral("no folder for the socket");
    if (QString problem = folderProblem(folder_); !problem.isEmpty()) return problem;
    if (!addressOf(path())) {
        return QStringLiteral("the socket's path %1 is longer than a socket's %2 bytes")
            .arg(QFile::decodeName(path()))
            .arg(sizeof(sockaddr_un::sun_path) - 1);
    }
    return {};
}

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
    // Only a calculator of this user may be handed the launch, and it counts
    // as handed only once the running instance has answered.
    bool handed = connected && peerIsThisUser(fd) && sendAll(fd, request(launch_), deadline);
    if (handed) {
        QByteArray answer;
        while (handed && !answer.endsWith('\n') && answer.size() < kAnswer.size()) {
            char buffer[8];
            handed = waitFor(fd, POLLIN, deadline);
            const ssize_t n = handed ? ::recv(fd, buffer, sizeof(buffer), 0) : -1;
            if (n > 0) answer.append(buffer, n);
            else if (!(n < 0 && (errno == EINTR || errno == EAGAIN))) handed = false;
        }
        handed = handed && answer == kAnswer;
    }
    ::close(fd);
    return handed;
}

bool SingleInstance::listen() {
    const QByteArray target = path();
    const auto address = addressOf(target);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The folder is the user's alone; the socket is made owner-only too.
    // bind fails where the name is taken (another launch got there first,
    // or a socket was left behind).
    bool ok = address && fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
    if (!ok) reason_ = systemError("cannot make the socket", target);
    ok = ok && ::chmod(target.constData(), S_IRUSR | S_IWUSR) == 0 && ::listen(fd, 8) == 0;
    struct stat status {};
    ok = ok && ::lstat(target.constData(), &status) == 0;
    if (!ok) {
        if (reason_.isEmpty()) reason_ = systemError("cannot listen on", target);
        if (fd >= 0) ::close(fd);
        return false;
    }
    reason_.clear();
    inode_ = status.st_ino;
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
    char buffer[128];
    bool open = true;
    for (;;) {
        const ssize_t n = ::recv(connection->fd, buffer, sizeof(buffer), 0);
        if (n > 0) {
            connection->received.append(buffer, n);
            if (connection->received.size() > kLongestRequest) break;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        open = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
    }
    const qsizetype end = connection->received.indexOf('\n');
    if (end >= 0) {
        const std::optional<Activation> activation = parseRequest(connection->received.left(end));
        if (activation) {
            if (activate_) activate_(*activation);
            sendAll(connection->fd, kAnswer, QDeadlineTimer(kWaitMilliseconds));
        }
        open = false;
    } else if (connection->received.size() > kLongestRequest) {
        open = false; // not a request of ours
    }
    if (open) return;
    connection->notifier->setEnabled(false);
    connection->notifier->deleteLater();
    ::close(connection->fd);
    std::erase_if(connections_, [connection](const auto& c) { return c.get() == connection; });
}

SingleInstance::Claim SingleInstance::claim(DocumentLock* state) {
    reason_ = socketProblem();
    const bool reachable = reason_.isEmpty();
    if (reachable && handOver()) return Claim::handedOver;
    bool ours = true;
    if (state != nullptr && !state->take() && state->heldElsewhere()) {
        // The holder may be starting still: it listens once it holds the
        // lock. Until then, and if it lets go, ask again.
        ours = false;
        const QDeadlineTimer deadline(reachable ? holderWait_ : 0);
        while (!ours && !deadline.hasExpired()) {
            ::poll(nullptr, 0, kRetryMilliseconds);
            if (handOver()) return Claim::handedOver;
            ours = state->take();
        }
    }
    if (!reachable) return ours ? Claim::alone : Claim::elsewhere;
    // Holding the state, a socket that did not answer is one left behind.
    // Without it (a launch elsewhere), or where someone else listens, only
    // a free name is taken.
    bool listening = listen();
    if (!listening && handOver()) return Claim::handedOver;
    if (!listening && ours) {
        ::unlink(path().constData());
        listening = listen();
    }
    if (!ours) return Claim::elsewhere;
    return listening ? Claim::running : Claim::alone;
}

} // namespace vexor
