#include "engine/NotYetBuilt.h"
#include "engine/Owners.h"

#include <string>

namespace vexor {

// Program control, the run-mode program keys and the program step are refused
// loudly until program execution is written.
void executeProgramControl(Calculator&, const Op& op, bool) {
    if (const auto* fn = std::get_if<Op::Fn>(&op)) {
        throw NotYetBuilt("function " + std::string(caseName(fn->function)));
    }
    throw NotYetBuilt(opCaseName(op));
}

void runModeProgramKey(Calculator&, const Op& op) {
    if (const auto* fn = std::get_if<Op::Fn>(&op)) {
        throw NotYetBuilt("keyboard " + std::string(caseName(fn->function)));
    }
    throw NotYetBuilt("keyboard " + std::string(opCaseName(op)));
}

void programStep(Calculator&) { throw NotYetBuilt("program step"); }

} // namespace vexor
