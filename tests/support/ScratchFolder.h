// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexor::test {

// A fresh folder for the files of one test, removed with its contents by the
// destructor.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const noexcept { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
    // The names in the folder, hidden ones included, sorted.
    std::vector<std::string> entries() const;

private:
    std::string path_;
};

std::string readWholeFile(const std::string& path);
void writeWholeFile(const std::string& path, std::string_view bytes);
// The permission bits of the file at `path` (links followed).
unsigned modeOf(const std::string& path);

} // namespace vexor::test
