#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace vexor::cli {

// A state file that cannot be read or written, with the reason.
class StateFileError : public std::runtime_error {
public:
    explicit StateFileError(const std::string& message) : std::runtime_error(message) {}
};

// The bytes of the file, or nothing when there is no such file. Any other
// failure to read it throws StateFileError.
std::optional<std::string> readStateFile(const std::string& path);

// Replaces the file's contents in one step: the bytes go to a new temporary
// file in the same directory, which is flushed to disk and then renamed over
// `path`, so a reader sees the old document or the new one, never a part.
// On failure the temporary file is removed, `path` is untouched, and
// StateFileError is thrown.
void writeStateFileAtomically(const std::string& path, const std::string& bytes);

} // namespace vexor::cli
