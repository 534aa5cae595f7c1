/*
 * Moves program listings between the calculator and files, leaving the format to the listing
 * functions and the file access to the document functions.
 */
#include "cli/ProgramFiles.h"

#include "persistence/DocumentFile.h"
#include "persistence/ProgramListing.h"

#include <ostream>

namespace vexor::cli {

void importProgramFile(Calculator& calculator, const std::string& path) {
    const std::optional<std::string> text = readDocumentFile(path);
    // Throwing before the import starts leaves the calculator's program as it was.
    if (!text) throw DocumentFileError("cannot open " + path + ": no such file");
    importListing(calculator, *text);
}

void exportProgramFile(const Calculator& calculator, const std::string& path, std::ostream& out) {
    const std::string listing = writeListing(calculator.program);
    if (path == "-") {
        out << listing;
        return;
    }
    writeDocumentFile(path, listing);
}

} // namespace vexor::cli
