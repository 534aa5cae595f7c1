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
    // An f held aside inside a prefix belongs to that prefix: left set, it
    // would light f and shift the first key after the restart, although the
    // prefix it belonged to is gone. Everywhere else the pending keys are
    // dropped, it goes with them.
    c.fAfterPrefix.reset();
}

Calculator restoreForLaunch(std::optional<std::string_view> saved) {
    if (!saved) return Calculator{};
    Calculator calculator = decodeState(*saved);
    resetForLaunch(calculator);
    return calculator;
}

} // namespace vexor
