#pragma once

#include "engine/Calculator.h"

#include <iosfwd>
#include <string>

namespace vexor::cli {

// --import-program: replaces the calculator's program memory with the
// listing in the file at `path` (line 000 afterwards). Throws DocumentFileError
// when the file cannot be read (a missing file included) and ListingError
// ("line N: reason") when the listing is refused; the calculator is then
// unchanged.
void importProgramFile(Calculator& calculator, const std::string& path);

// --export-program: writes the program listing to the file at `path`,
// replaced in one step, or to `out` when `path` is "-". Throws
// DocumentFileError when the file cannot be written.
void exportProgramFile(const Calculator& calculator, const std::string& path, std::ostream& out);

} // namespace vexor::cli
