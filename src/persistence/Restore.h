#pragma once

#include "engine/Calculator.h"

#include <optional>
#include <string_view>

namespace vexor {

// A restored calculator always comes back stopped, in run mode, with no
// temporary display, no held-key action, no ON hold and no half-keyed
// prefix (neither the pending keys nor an f held aside inside them): whatever was in progress when the state was saved
// is not resumed. Everything else (stack, registers, program, pc, an unfinished SOLVE or integration) is kept exactly.
void resetForLaunch(Calculator& calculator) noexcept;

// The calculator to start with from saved bytes: the decoded state reset for
// launch, or the default calculator when there are no bytes. Throws
// StateDecodingError when the bytes do not decode; the caller decides whether
// that falls back to the default calculator or is reported.
Calculator restoreForLaunch(std::optional<std::string_view> saved);

} // namespace vexor
