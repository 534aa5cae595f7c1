#include "persistence/Restore.h"

#include "persistence/StateCodec.h"

namespace vexor {

void resetForLaunch(Calculator& c) noexcept {
    c.transient.reset();
    c.heldAction.reset();
    c.programMode = false;
    c.running = false;
    c.pausing = false;
    c.wakingWithOn.reset();
    c.entryKeys.clear();
}

Calculator restoreForLaunch(std::optional<std::string_view> saved) {
    if (!saved) return Calculator{};
    Calculator calculator = decodeState(*saved);
    resetForLaunch(calculator);
    return calculator;
}

} // namespace vexor
