/*
 * Decides whether the X server has to be asked at all: only a build with XCB, running on Qt's
 * "xcb" platform, sends the two requests, over the connection Qt already holds, and everything
 * else answers true. The query leads from the DISPLAY variable to a screen number, from there to
 * an atom, and then to the owner of that selection.
 */
#include "ui/window/Compositing.h"

#include <QGuiApplication>

#ifdef VEXOR_HAVE_XCB
#include <QByteArray>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace vexor {

namespace {

#ifdef VEXOR_HAVE_XCB
// The screen number of the display name ("host:display.screen"); 0 when it
// names none.
int screenNumber() {
    const QByteArray display = qgetenv("DISPLAY");
    const qsizetype colon = display.lastIndexOf(':');
    // The search starts at the last colon, since a host name may hold dots itself: "my.host:0.1"
    // yields screen 1, and "my.host:0" yields 0.
    const qsizetype dot = display.indexOf('.', colon < 0 ? 0 : colon);
    if (dot < 0) return 0;
    bool ok = false;
    const int screen = display.mid(dot + 1).toInt(&ok);
    return ok ? screen : 0;
}

bool compositorOwnsSelection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return true;
    xcb_connection_t* connection = x11->connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber());
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.constData());
    // XCB allocates replies with malloc and leaves them to the caller, hence std::free as the
    // deleter.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &std::free);
    // Without a reply the question stays open, and compositing is assumed.
    if (!atom) return true;
    const xcb_get_selection_owner_cookie_t ownerCookie = xcb_get_selection_owner(connection, atom->atom);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection, ownerCookie, nullptr), &std::free);
    return owner && owner->owner != XCB_NONE;
}
#endif

} // namespace

bool compositingAvailable() {
#ifdef VEXOR_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return compositorOwnsSelection();
#endif
    return true;
}

} // namespace vexor
