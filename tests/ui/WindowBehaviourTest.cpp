// The window's manners: a turn never shows its target side flat, a held
// computer key strokes once whatever the auto-repeat does, one calculator
// per user, and an opaque window shaped like the face where nothing
// composites.
#include "FaceFixture.h"

#include "ui/face/FaceStyle.h"
#include "ui/window/MainWindow.h"
#include "ui/window/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTest>
#include <QUuid>

#include <future>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexor::test {
namespace {

using WindowBehaviour = FaceFixture;

// The mean difference of two images of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            const QRgb q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// The first frame after the badge is clicked is the side being left, at
// the start of its turn, never the side turned to.
TEST_F(WindowBehaviour, ATurnStartsFromTheSideItLeaves) {
    view->show();
    const QImage front = view->grab().toImage();
    view->turnOver();
    ASSERT_TRUE(view->showingBack());
    const QImage firstFrame = view->grab().toImage();
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->angle() == 180; }));
    const QImage back = view->grab().toImage();
    ASSERT_GT(meanDifference(front, back), 20.0);
    EXPECT_LT(meanDifference(firstFrame, front), 2.0);

    view->turnOver();
    const QImage firstFrameBack = view->grab().toImage();
    EXPECT_LT(meanDifference(firstFrameBack, back), 2.0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return view->angle() == 0; }));
}

// An unflagged event of the 5 key at `timestamp` (milliseconds).
void send(QWidget* view, QEvent::Type type, quint64 timestamp) {
    QKeyEvent event(type, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"), false);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(view, &event);
}

// What a key held 1.5 s sends under the three kinds of auto-repeat; each
// is one stroke of 5.
struct RepeatRow {
    std::string name;
    std::vector<std::pair<QEvent::Type, quint64>> events;
};

class HeldKey : public FaceFixture, public testing::WithParamInterface<RepeatRow> {};

TEST_P(HeldKey, StrokesOnce) {
    view->show();
    for (const auto& [type, time] : GetParam().events) send(view.get(), type, time);
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 5000000000, 0}));
    EXPECT_EQ(model->calculator().entry.mantissa, "5");
    // Another stroke of 5 afterwards is a stroke again.
    send(view.get(), QEvent::KeyPress, 9000);
    send(view.get(), QEvent::KeyRelease, 9100);
    EXPECT_EQ(model->calculator().entry.mantissa, "55");
}

INSTANTIATE_TEST_SUITE_P(AutoRepeat, HeldKey,
                         testing::Values(RepeatRow{"PressesWithoutReleases",
                                                   {{QEvent::KeyPress, 1000},
                                                    {QEvent::KeyPress, 1500},
                                                    {QEvent::KeyPress, 1533},
                                                    {QEvent::KeyPress, 1566},
                                                    {QEvent::KeyRelease, 2500}}},
                                         RepeatRow{"UnflaggedReleasePressPairs",
                                                   {{QEvent::KeyPress, 1000},
                                                    {QEvent::KeyRelease, 1500},
                                                    {QEvent::KeyPress, 1500},
                                                    {QEvent::KeyRelease, 1533},
                                                    {QEvent::KeyPress, 1533},
                                                    {QEvent::KeyRelease, 1566},
                                                    {QEvent::KeyPress, 1566},
                                                    {QEvent::KeyRelease, 2500}}}),
                         [](const testing::TestParamInfo<RepeatRow>& info) { return info.param.name; });

TEST_F(WindowBehaviour, AKeyHeldWhenTheFaceLosesTheKeyboardStrokesAgainLater) {
    view->show();
    send(view.get(), QEvent::KeyPress, 1000);
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(view.get(), &out);
    // Its release went elsewhere; the next press is a new stroke.
    send(view.get(), QEvent::KeyPress, 5000);
    EXPECT_EQ(model->calculator().entry.mantissa, "55");
}

QString uniqueName() { return QStringLiteral("vexor-test-") + QUuid::createUuid().toString(QUuid::Id128); }

TEST(SingleInstance, ALaterLaunchHandsOverAndTheFirstShowsItself) {
    const QString name = uniqueName();
    SingleInstance first(name);
    int shown = 0;
    first.setActivation([&shown] { ++shown; });
    ASSERT_TRUE(first.claim());
    auto later = std::async(std::launch::async, [name] {
        SingleInstance second(name);
        return second.claim();
    });
    EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown == 1; }));
    EXPECT_FALSE(later.get());
    EXPECT_EQ(shown, 1);
}

// A crashed calculator leaves its socket file behind with nobody listening.
TEST(SingleInstance, ASocketLeftByACrashIsTakenOver) {
    const QString name = uniqueName();
    const QByteArray path = QDir(QDir::tempPath()).filePath(name).toLocal8Bit();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

    SingleInstance instance(name);
    EXPECT_TRUE(instance.claim());
}

// No other user may reach the running calculator's socket, nor find it
// half set up: it is owner-only from the moment it has its name.
TEST(SingleInstance, TheSocketIsTheUsersAlone) {
    const QString name = uniqueName();
    SingleInstance instance(name);
    ASSERT_TRUE(instance.claim());
    struct stat status {};
    ASSERT_EQ(::stat(QDir(QDir::tempPath()).filePath(name).toLocal8Bit().constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);
    EXPECT_EQ(status.st_uid, ::getuid());
}

// Another user's calculator has a name of its own, so that neither finds the
// other's socket: the name as a child process sees it after taking another
// user's id (which needs root, as CI has).
TEST(SingleInstance, TheNameIsPerUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "taking another user's id needs root";
    constexpr uid_t kOtherUser = 65534;
    ASSERT_NE(::getuid(), kOtherUser);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        const bool switched = ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0;
        const QByteArray name = switched ? SingleInstance::defaultName().toUtf8() : QByteArray();
        const bool written =
            ::write(pipeEnds[1], name.constData(), static_cast<std::size_t>(name.size())) == name.size();
        ::_exit(switched && written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    QByteArray otherName;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) otherName.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not become user " << kOtherUser;
    EXPECT_FALSE(otherName.isEmpty());
    EXPECT_NE(otherName.toStdString(), SingleInstance::defaultName().toStdString());
}

TEST_F(WindowBehaviour, WithoutCompositingTheWindowIsTheFaceAlone) {
    MainWindow window(false);
    window.setFace(view.release());
    EXPECT_FALSE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window.size(), window.face()->size());
    EXPECT_EQ(window.face()->pos(), QPoint(0, 0));
    window.show();
    // Shaped to the rounded body: the corners are outside, the edges' middles inside.
    const QRegion shape = window.mask();
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(window.width() - 1, window.height() - 1)));
    EXPECT_TRUE(shape.contains(QPoint(window.width() / 2, 0)));
    EXPECT_TRUE(shape.contains(QPoint(0, window.height() / 2)));
    // The face still works in it.
    QTest::mouseClick(window.face(), Qt::LeftButton, Qt::NoModifier, face::keyHitRect(Key::d4).center().toPoint());
    EXPECT_EQ(model->calculator().x, Value(DecimalFloat{false, 4000000000, 0}));
    delete window.face(); // before the model goes
}

} // namespace
} // namespace vexor::test
