#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

#include <string>

namespace vexor {

// Statistics are refused loudly until their owner is written.
void executeStatistics(Calculator&, Fn fn) {
    throw NotYetBuilt("function " + std::string(caseName(fn)));
}

void recallSigma(Calculator&) { throw NotYetBuilt("rclSigma"); }

} // namespace vexor
