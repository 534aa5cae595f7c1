#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

namespace vexor {

// The glue between the dispatcher and the matrix operations; refused loudly
// until the matrix operations are written.
void executeMatrixOperation(Calculator&, const Op& op, bool, bool) {
    throw NotYetBuilt(opCaseName(op));
}

void negateMatrixInX(Calculator&) { throw NotYetBuilt("chs of a matrix descriptor"); }

} // namespace vexor
