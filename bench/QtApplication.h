// SPDX-License-Identifier: GPL-3.0-or-later
// The one application object the Qt benchmarks share: a QApplication, so
// that widgets can be made, on the off-screen platform unless the
// environment chooses one. Made at the first call and kept to the end.
#pragma once

#include <QApplication>

namespace vexor::bench {

inline void ensureApplication() {
    static int argc = 1;
    static char name[] = "vexor-bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

} // namespace vexor::bench
