// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/Activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef VEXOR_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace vexor {

namespace {

#ifdef VEXOR_HAVE_XCB
// The property is written only when the application really runs on X11 and both atoms exist;
// otherwise the window stays untouched and activation goes on without it.
void setStartupId(QWidget& window, const QByteArray& id) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) -> xcb_atom_t {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        // The reply is null when the request fails. Turning that into XCB_ATOM_NONE lets one test
        // below cover both failures.
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    };
    const xcb_atom_t property = atom("_NET_STARTUP_ID");
    const xcb_atom_t type = atom("UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE) return;
    // The 8 is the item size in bits, so the length counts bytes, without a terminating zero.
    // Asking for winId() creates the native window if there is none yet.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), property, type, 8,
                        static_cast<std::uint32_t>(id.size()), id.constData());
    // xcb only queues requests; the flush sends the property now.
    xcb_flush(connection);
}
#endif

} // namespace

void activateForLaunch(QWidget& window, const QByteArray& xdgToken, const QByteArray& startupId) {
    const QString platform = QGuiApplication::platformName();
    // This also brings back a minimised window, which raise() alone would not do.
    window.showNormal();
    window.raise();
    if (platform == QLatin1String("wayland") && !xdgToken.isEmpty()) qputenv("XDG_ACTIVATION_TOKEN", xdgToken);
#ifdef VEXOR_HAVE_XCB
    if (platform == QLatin1String("xcb") && !startupId.isEmpty()) setStartupId(window, startupId);
#else
    (void)startupId;
#endif
    window.activateWindow();
}

} // namespace vexor
