#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

#include <string>

namespace vexor {

// The function owner is written with the numeric routines; until then every
// function it owns is refused loudly.

void executeFunction(Calculator&, Fn fn, bool) {
    throw NotYetBuilt("function " + std::string(caseName(fn)));
}

void executeHyperbolic(Calculator&, Trig trig, bool inverse) {
    throw NotYetBuilt(std::string(inverse ? "inverseHyperbolic " : "hyperbolic ") +
                      std::string(caseName(trig)));
}

void storeRandomSeed(Calculator&) { throw NotYetBuilt("stoRandom"); }

void recallRandomSeed(Calculator&) { throw NotYetBuilt("rclRandom"); }

} // namespace vexor
