#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

namespace vexor {

// Storage registers and the index register are refused loudly until their
// owner is written.
void executeRegisterOperation(Calculator&, const Op& op, bool, bool) {
    throw NotYetBuilt(opCaseName(op));
}

} // namespace vexor
