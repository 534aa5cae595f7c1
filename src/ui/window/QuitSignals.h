// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vexor {

// SIGTERM, SIGHUP and SIGINT (a logout, a service stop, a closed terminal,
// Ctrl+C) end the calculator the way Quit does: the handler only writes the
// signal's number into a pipe, and the event loop, reading it, calls `quit`,
// so the last state is written and the socket removed as after Quit. A
// second signal while the first is being handled changes nothing. Only one
// object may exist at a time: a signal handler has nowhere else to write.
class QuitSignals : public QObject {
public:
    explicit QuitSignals(std::function<void(int signal)> quit);
    ~QuitSignals() override; // the default actions come back

    // Whether the handlers are in place (a pipe could be made).
    bool watching() const { return notifier_ != nullptr; }

private:
    void read();

    std::function<void(int)> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vexor
