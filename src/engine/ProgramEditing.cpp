#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

#include <string>

namespace vexor {

// Program mode is refused loudly until program editing is written.
bool programModeKey(Calculator&, const Op& op) {
    throw NotYetBuilt("program mode " + std::string(opCaseName(op)));
}

} // namespace vexor
