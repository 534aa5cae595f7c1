// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

class QWidget;

namespace vexor {

// Brings the running calculator's window to the front for a later launch,
// with the token that launch was given, so the window system lets it take
// the focus:
// - Wayland: the xdg-activation token. Qt's Wayland plugin activates a
//   window with the token in XDG_ACTIVATION_TOKEN when asked to activate
//   (and then clears the variable), so the token is put there just before.
// - X11: the startup notification id is set as the window's _NET_STARTUP_ID,
//   which window managers read to tie the activation to the launch (and its
//   time stamp) before the usual _NET_ACTIVE_WINDOW request.
void activateForLaunch(QWidget& window, const QByteArray& xdgToken, const QByteArray& startupId);

} // namespace vexor
