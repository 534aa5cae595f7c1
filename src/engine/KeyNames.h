// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Key.h"

#include <span>
#include <string>

namespace vexor {

// An instruction as its keys are keyed, in plain text words separated by
// spaces: "SIN", "STO + 1", "f FIX 4", "g LN", "GSB A". A shift key is
// written as "f" or "g" and the key after it by the legend that shift gives;
// after the key that chose an operation, a key standing for a register or
// matrix letter (A to E, (i), I) is named by that letter.
std::string instructionText(std::span<const Key> keys);

} // namespace vexor
