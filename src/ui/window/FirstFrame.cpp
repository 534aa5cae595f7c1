// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/FirstFrame.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>

namespace vexor {

namespace {

// Sits as an event filter on the window that is also its parent, so it lives no longer than that
// window. Only the first paint event starts a report; seen_ keeps later ones from starting
// another.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // A zero timer runs once the paint, and the flush that follows it
            // in the same pass, are over.
            QTimer::singleShot(0, this, [this, watched] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                // Whole seconds and microseconds are summed apart: 0 s + 150000 us of user time
                // and 0 s + 50000 us of system time give 0.2.
                const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
                const QWidget* window = static_cast<QWidget*>(watched);
                std::printf("first-frame %.6f %ld %dx%d\n", cpu, usage.ru_maxrss, window->width(), window->height());
                std::fflush(stdout);
                QApplication::quit();
                deleteLater();
            });
        }
        // The event is passed on, so the window still paints itself.
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

void reportFirstFrame(QWidget& window) { window.installEventFilter(new FirstPaintWatch(&window)); }

} // namespace vexor
