// SPDX-License-Identifier: GPL-3.0-or-later
// One calculator per user and session: a later launch hands over (with its
// activation token), a socket left by a crash is taken over, the socket is
// the user's alone, a socket that cannot be made never stops the start, and
// the state's lock lets no two calculators save one state, whichever way
// they reach it and however their starts race.
#include "ui/window/SingleInstance.h"
#include "persistence/DocumentLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vexor::test {
namespace {

using Claim = SingleInstance::Claim;

// A private runtime folder and a state file of their own for each test.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        runtime = dir_.filePath(QStringLiteral("runtime"));
        ASSERT_EQ(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
        state = dir_.filePath(QStringLiteral("calculator.json")).toStdString();
    }
    QTemporaryDir dir_;
    QString runtime;
    std::string state;
};

// A socket file with nobody listening, as a crashed instance leaves it.
void leaveDeadSocket(const QByteArray& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

TEST_F(SingleInstanceTest, ALaterLaunchHandsOverItsActivationTokenAndTheFirstShowsItself) {
    DocumentLock firstLock(state);
    SingleInstance first(runtime, QStringLiteral("vexor-x11:5"));
    std::vector<SingleInstance::Activation> shown;
    first.setActivation([&shown](const SingleInstance::Activation& a) { shown.push_back(a); });
    ASSERT_EQ(first.claim(&firstLock), Claim::running);
    qputenv("XDG_ACTIVATION_TOKEN", "token-1_a.b");
    qputenv("DESKTOP_STARTUP_ID", "launcher-42_TIME1234");
    auto later = std::async(std::launch::async, [this] {
        DocumentLock lock(state);
        SingleInstance second(runtime, QStringLiteral("vexor-x11:5"));
        return second.claim(&lock);
    });
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown.size() == 1; }));
    EXPECT_EQ(later.get(), Claim::handedOver);
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qunsetenv("DESKTOP_STARTUP_ID");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].xdgToken, QByteArray("token-1_a.b"));
    EXPECT_EQ(shown[0].startupId, QByteArray("launcher-42_TIME1234"));
}

// A crashed calculator leaves its socket file behind with nobody listening;
// a pre-made file of another kind at the name goes the same way, as the
// folder is the user's alone.
TEST_F(SingleInstanceTest, ASocketLeftBehindIsTakenOverAndTheSocketIsTheUsersAlone) {
    SingleInstance instance(runtime, QStringLiteral("vexor-wayland-1"));
    leaveDeadSocket(instance.path());
    DocumentLock lock(state);
    ASSERT_EQ(instance.claim(&lock), Claim::running);
    struct stat status {};
    ASSERT_EQ(::lstat(instance.path().constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);
    EXPECT_EQ(status.st_uid, ::getuid());
}

TEST_F(SingleInstanceTest, QuittingRemovesTheSocket) {
    QByteArray path;
    {
        SingleInstance instance(runtime, QStringLiteral("vexor-x11:0"));
        path = instance.path();
        ASSERT_EQ(instance.claim(), Claim::running);
        ASSERT_TRUE(QFile::exists(QFile::decodeName(path)));
    }
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path)));
}

// Where the socket cannot be made, the calculator runs anyway, alone, and
// says why.
struct Unusable {
    const char* name;
    // Prepares the test's folder and gives the folder and name of the socket.
    std::function<std::pair<QString, QString>(const QString& dir)> prepare;
    bool needsRoot = false;
    bool needsUser = false;
};

class UnusableSocket : public ::testing::TestWithParam<Unusable> {};

TEST_P(UnusableSocket, TheCalculatorRunsAloneAndSaysWhy) {
    const Unusable& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root can make a folder another user owns";
    if (c.needsUser && ::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto [folder, name] = c.prepare(dir.path());
    DocumentLock lock(QDir(dir.path()).filePath(QStringLiteral("calculator.json")).toStdString());
    SingleInstance instance(folder, name);
    EXPECT_EQ(instance.claim(&lock), Claim::alone);
    EXPECT_FALSE(instance.reason().isEmpty());
    EXPECT_TRUE(lock.held());
    ::chmod(QFile::encodeName(folder).constData(), 0700); // for the cleanup
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableSocket,
                         ::testing::Values(
                             // The fallback folder made first by another user, as anyone can in /tmp.
                             Unusable{"AFolderOfAnotherUser",
                                      [](const QString& dir) {
                                          const QString folder = QDir(dir).filePath(QStringLiteral("vexor-1002"));
                                          ::mkdir(QFile::encodeName(folder).constData(), 0700);
                                          [[maybe_unused]] const int ignored =
                                              ::chown(QFile::encodeName(folder).constData(), 65534, 65534);
                                          return std::pair{folder, QStringLiteral("vexor-x11:0")};
                                      },
                                      true},
                             Unusable{"AFolderOpenToOthers",
                                      [](const QString& dir) {
                                          const QString folder = QDir(dir).filePath(QStringLiteral("open"));
                                          ::mkdir(QFile::encodeName(folder).constData(), 0700);
                                          ::chmod(QFile::encodeName(folder).constData(), 0777);
                                          return std::pair{folder, QStringLiteral("vexor-x11:0")};
                                      }},
                             Unusable{"AFileWhereTheFolderShouldBe",
                                      [](const QString& dir) {
                                          const QString folder = QDir(dir).filePath(QStringLiteral("file"));
                                          QFile file(folder);
                                          file.open(QIODevice::WriteOnly);
                                          return std::pair{folder, QStringLiteral("vexor-x11:0")};
                                      }},
                             Unusable{"ALinkToAFolder",
                                      [](const QString& dir) {
                                          const QString target = QDir(dir).filePath(QStringLiteral("target"));
                                          const QString folder = QDir(dir).filePath(QStringLiteral("link"));
                                          ::mkdir(QFile::encodeName(target).constData(), 0700);
                                          [[maybe_unused]] const int ignored =
                                              ::symlink(QFile::encodeName(target).constData(),
                                                        QFile::encodeName(folder).constData());
                                          return std::pair{folder, QStringLiteral("vexor-x11:0")};
                                      }},
                             // One byte beyond what a socket's address holds (107 and the end).
                             Unusable{"APathTooLongForASocket",
                                      [](const QString& dir) {
                                          const QString folder = QDir(dir).filePath(QStringLiteral("r"));
                                          ::mkdir(QFile::encodeName(folder).constData(), 0700);
                                          const qsizetype room = 108 - (folder.size() + 1);
                                          return std::pair{folder, QString(room, QLatin1Char('n'))};
                                      }},
                             Unusable{"AReadOnlyFolder",
                                      [](const QString& dir) {
                                          const QString folder = QDir(dir).filePath(QStringLiteral("ro"));
                                          ::mkdir(QFile::encodeName(folder).constData(), 0500);
                                          return std::pair{folder, QStringLiteral("vexor-x11:0")};
                                      },
                                      false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstancePath, TheLongestPathASocketHoldsStillWorks) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("r"));
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
    SingleInstance instance(folder, QString(107 - (folder.size() + 1), QLatin1Char('n')));
    ASSERT_EQ(instance.path().size(), 107);
    EXPECT_EQ(instance.claim(), Claim::running) << instance.reason().toStdString();
}

// Another TMPDIR or another display gives another socket, but the same
// state: the later launch cannot reach the running one and must not save.
TEST_F(SingleInstanceTest, ALaunchThatReachesTheStateFromElsewhereDoesNotSave) {
    std::optional<DocumentLock> firstLock(std::in_place, state);
    std::optional<SingleInstance> first(std::in_place, runtime, QStringLiteral("vexor-x11:377"));
    ASSERT_EQ(first->claim(&*firstLock), Claim::running);
    const QString otherTmp = dir_.filePath(QStringLiteral("other-tmp"));
    ASSERT_EQ(::mkdir(QFile::encodeName(otherTmp).constData(), 0700), 0);
    for (const auto& [folder, name] :
         {std::pair{runtime, QStringLiteral("vexor-x11:378")}, std::pair{otherTmp, QStringLiteral("vexor-x11:377")}}) {
        DocumentLock lock(state);
        SingleInstance later(folder, name);
        later.setHolderWait(100); // nothing there will answer however long it waits
        EXPECT_EQ(later.claim(&lock), Claim::elsewhere) << name.toStdString();
        EXPECT_FALSE(lock.held());
    }
    // Once the first has ended, a launch there saves again.
    first.reset();
    firstLock.reset();
    DocumentLock lock(state);
    SingleInstance later(runtime, QStringLiteral("vexor-x11:378"));
    EXPECT_EQ(later.claim(&lock), Claim::running);
    EXPECT_TRUE(lock.held());
}

// Two launches at once over a socket left behind: one runs and the other
// hands over to it, every time.
TEST_F(SingleInstanceTest, TwoLaunchesRacingOverAStaleSocketEndWithOneCalculator) {
    for (int round = 0; round < 8; ++round) {
        const QString name = QStringLiteral("vexor-race-%1").arg(round);
        leaveDeadSocket(QFile::encodeName(QDir(runtime).filePath(name)));
        std::atomic<bool> done{false};
        std::atomic<int> ready{0};
        std::atomic<int> finished{0};
        std::array<std::atomic<Claim>, 2> claims{Claim::alone, Claim::alone};
        // Threads of Qt's, for the running one's socket to be watched there.
        const auto launch = [&](int which) {
            return QThread::create([&, which] {
                DocumentLock lock(state);
                SingleInstance instance(runtime, name);
                ++ready;
                while (ready < 2) std::this_thread::yield();
                const Claim claim = instance.claim(&lock);
                claims[which] = claim;
                ++finished;
                // The running one answers later launches until the round ends.
                QEventLoop loop;
                while (claim == Claim::running && !done) loop.processEvents(QEventLoop::AllEvents, 10);
            });
        };
        std::unique_ptr<QThread> a(launch(0));
        std::unique_ptr<QThread> b(launch(1));
        a->start();
        b->start();
        // The loser has handed over once its claim returns; were both
        // running, neither would end on its own.
        const QDeadlineTimer deadline(10000);
        while (finished < 2 && !deadline.hasExpired()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        done = true;
        a->wait();
        b->wait();
        const std::optional<Claim> first = claims[0].load();
        const std::optional<Claim> second = claims[1].load();
        EXPECT_EQ((*first == Claim::running) + (*second == Claim::running), 1) << "round " << round;
        EXPECT_TRUE(*first == Claim::handedOver || *second == Claim::handedOver) << "round " << round;
    }
}

TEST(SingleInstanceName, TheNameFollowsTheSession) {
    // The tests run on the off-screen platform: its name stands for the session.
    EXPECT_EQ(SingleInstance::defaultName(), QStringLiteral("vexor-offscreen"));
    const QString folder = SingleInstance::defaultFolder();
    EXPECT_FALSE(folder.isEmpty());
}

} // namespace
} // namespace vexor::test
