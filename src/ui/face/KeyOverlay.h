// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Key.h"
#include "ui/input/KeyMap.h"

#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace vexor::face {

// The computer keys shown on the front while Ctrl is held: over the top of
// each cap that has a computer key in the map, a tag in the keyboard
// panel's colour covering the cap's top face, edged and lettered in gold
// like the f legends, naming the key to type (its first row in KeyMap.h). Painted in face points over a
// finished front; keys without a computer key keep their caps as they are.
void paintKeyOverlay(QPainter& painter, KeyMapChoice map);

// What the tag of a key reads, if it has one.
std::optional<QString> overlayCaption(Key key, KeyMapChoice map);

// The tag of a key, over its cap's top face, in face points.
QRectF overlayTagRect(Key key);

} // namespace vexor::face
