// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/QuitSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace vexor {

namespace {

// Moves a signal from its handler into the event loop. The constructor makes a pipe, then installs
// onSignal, which writes to one end. A notifier on the other end runs read(), which calls quit_.
constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};
int writeEnd = -1; // what the handler may touch: one descriptor
int readEnd = -1;

extern "C" void onSignal(int number) {
    // write may change errno, which the interrupted code may be about to test.
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // Non-blocking: with the pipe full, a quit is already on its way.
    [[maybe_unused]] const ssize_t ignored = ::write(writeEnd, &byte, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(std::function<void(int)> quit) : quit_(std::move(quit)) {
    int ends[2];
    // Returning here leaves notifier_ null, so the destructor won't touch another object's pipe or
    // handlers.
    if (writeEnd >= 0 || ::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readEnd = ends[0];
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals) ::sigaction(number, &action, nullptr);
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    QObject::connect(notifier_, &QSocketNotifier::activated, this, [this] { read(); });
}

QuitSignals::~QuitSignals() {
    if (notifier_ == nullptr) return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // Done before the pipe closes, or a late signal would write to a closed descriptor.
    for (const int number : kSignals) ::sigaction(number, &action, nullptr);
    delete notifier_;
    ::close(readEnd);
    ::close(writeEnd);
    readEnd = writeEnd = -1;
}

void QuitSignals::read() {
    // Drains the pipe, so signals waiting together give one call: bytes 2 then 15 end in
    // quit_(15).
    unsigned char bytes[16];
    ssize_t n = 0;
    int last = 0;
    while ((n = ::read(readEnd, bytes, sizeof bytes)) > 0) last = bytes[n - 1];
    if (last != 0 && quit_) quit_(last);
}

} // namespace vexor
