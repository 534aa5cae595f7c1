#pragma once

#include <QString>

class QAccessibleEvent;

namespace vexor {

class CalculatorView;

// The face for assistive technology. The face is one drawn widget; to a
// screen reader it is a group whose description is the display as read
// aloud (DisplayReading.h; "off" while the calculator is off), so that the
// focused face says the number, with 42 children: child 0 is the display, a
// static text named by the same reading; children 1 to 39 are the keys in
// the order of Key, each a button named in words with its gold and blue
// functions (KeyWords.h) and its computer key in the map in use (KeyMap.h)
// in its description; child 40 is the button "Turn
// over", the badge on the front and the whole back; child 41 is a
// notification that shows the face's messages (undo, copy, errors). While
// the context menu is open it is child 42. A key's press action is a whole
// stroke through the model's tap (no click, the 1.2 s release of a
// temporary display); it does nothing while the back shows, where the keys
// are invisible, or while the mouse holds a key down. The window is a frame
// named by its title.

// Registers the face's accessible interface with Qt; called once by every
// face, later calls do nothing.
void installFaceAccessibility();

// Tells assistive technology that the display changed, when what it reads
// has changed since the last call: a name change of the display child and,
// unless digits are being keyed (the reader echoes those as typed), a
// description change of the face and the reading shown as the face's
// message, which screen readers speak without being asked (the toolkit has
// no announcement event of its own). Nothing at all while no assistive
// technology listens.
void announceDisplayChange(CalculatorView& view);

// Says a message ("undid SIN") through the face's notification child, which
// is shown anew for each message; nothing while no one listens.
void speak(CalculatorView& view, const QString& message);

// The display as the face reads it aloud ("off" while off).
QString spokenDisplay(const CalculatorView& view);

// Where the announcements go: to Qt's accessibility bridge, unless a sink
// is set here (null restores the bridge). Qt hands events to the bridge only
// while its platform reports assistive technology; tests set a sink and
// switch listening on with QAccessible::setActive.
using AnnouncementSink = void (*)(QAccessibleEvent* event);
void setAnnouncementSink(AnnouncementSink sink);

} // namespace vexor
