#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

namespace vexor {

// The glue between the dispatcher and the root finder and integrator; refused
// loudly until they are written.
void executeSolve(Calculator&, int, bool) { throw NotYetBuilt("solve"); }

void executeIntegrate(Calculator&, int, bool) { throw NotYetBuilt("integrate"); }

} // namespace vexor
