#pragma once

class QAccessibleEvent;

namespace vexor {

class CalculatorView;

// The face for assistive technology. The face is one drawn widget; to a
// screen reader it is a group of 40 children: child 0 is the display, a
// static text whose name and value are the display as read aloud
// (DisplayReading.h), and children 1 to 39 are the keys in the order of Key,
// each a button named in words with its gold and blue functions in its
// description (KeyWords.h). A key's press action is a whole stroke through
// the model's tap (no click, the 1.2 s release of a temporary display); it
// does nothing while the back shows, where the keys are invisible, or while
// the mouse holds a key down.

// Registers the face's accessible interface with Qt; called once by every
// face, later calls do nothing.
void installFaceAccessibility();

// Tells assistive technology that the display changed (a name change and a
// value change of the display child) when what it reads has changed since
// the last call; nothing at all while no assistive technology listens.
void announceDisplayChange(CalculatorView& view);

// Where the announcements go: to Qt's accessibility bridge, unless a sink
// is set here (null restores the bridge). Qt hands events to the bridge only
// while its platform reports assistive technology; tests set a sink and
// switch listening on with QAccessible::setActive.
using AnnouncementSink = void (*)(QAccessibleEvent* event);
void setAnnouncementSink(AnnouncementSink sink);

} // namespace vexor
