// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace vexor {

// For timing start-ups (`vexor --first-frame`): once `window`'s first frame
// has been painted and handed to the window system, prints one line on
// stdout, "first-frame CPU_SECONDS PEAK_KIB WIDTHxHEIGHT" (the whole
// process's CPU time, user and system, all threads, its peak resident
// memory until then, and the window's size in points), then quits the
// application as the menu does. The line is written after
// the paint event returns, when the frame has been flushed.
void reportFirstFrame(QWidget& window);

} // namespace vexor
