#include "engine/NotYetBuilt.h"
#include "engine/UserFunction.h"

namespace vexor {

// The resume steps belong to the root finder and the integrator; until they
// are written, a return that pops their marker is refused loudly.

void resumeSolve(Calculator&) { throw NotYetBuilt("SOLVE resume"); }

void resumeIntegrate(Calculator&) { throw NotYetBuilt("integration resume"); }

} // namespace vexor
