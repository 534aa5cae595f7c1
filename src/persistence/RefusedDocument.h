#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace vexor {

// A saved document the calculator refuses (damaged, written by a later
// version, not a regular file, too large) is never destroyed: it is kept
// beside the store under a dated name, and the calculator starts anew.

// The name a refused document gets beside `path`, for the moment `when` in
// UTC: "/d/calculator.json" becomes "/d/calculator.refused-2026-12-16T13-45-00.json".
// `attempt` 0 gives that name; 1, 2, ... add "-2", "-3", ... before the
// extension for when several documents are refused within one second.
std::string refusedDocumentPath(const std::string& path, std::chrono::system_clock::time_point when, int attempt = 0);

// Moves the file at `path` (whatever it is) to the first free refused name
// and returns that name. Throws DocumentFileError when it cannot be moved; the
// caller must then leave the file alone and not save over it.
std::string setAsideRefusedDocument(const std::string& path, std::chrono::system_clock::time_point when);

// Writes `document`, which came from somewhere other than the file at `path`
// (the old settings store), to the first free refused name beside `path` and
// returns that name. Throws DocumentFileError.
std::string keepRefusedDocument(const std::string& path, std::string_view document,
                                std::chrono::system_clock::time_point when);

} // namespace vexor
