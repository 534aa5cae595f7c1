#pragma once

namespace vexor {

// Whether the window system can show a translucent window over what lies
// behind it. On X11 that needs a compositing manager, which by the window
// manager convention owns the selection _NET_WM_CM_S<n> of screen n; without
// one, the transparent margin of a translucent window shows as a solid black
// frame. Asked of the X server on the "xcb" platform; Wayland compositors
// always composite, and the other platforms (the off-screen one of the
// tests among them) draw translucency themselves, so they answer true.
// Asked once, when the window is made: a compositor started or stopped
// later is not followed.
bool compositingAvailable();

} // namespace vexor
