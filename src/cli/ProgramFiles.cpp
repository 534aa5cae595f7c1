#include "cli/ProgramFiles.h"

#include "cli/StateFile.h"
#include "persistence/ProgramListing.h"

#include <ostream>

namespace vexor::cli {

void importProgramFile(Calculator& calculator, const std::string& path) {
    const std::optional<std::string> text = readStateFile(path);
    if (!text) throw StateFileError("cannot open " + path + ": no such file");
    importListing(calculator, *text);
}

void exportProgramFile(const Calculator& calculator, const std::string& path, std::ostream& out) {
    const std::string listing = writeListing(calculator.program);
    if (path == "-") {
        out << listing;
        return;
    }
    writeStateFileAtomically(path, listing);
}

} // namespace vexor::cli
