// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <sys/stat.h>

namespace vexor::test {

// Each object owns one new directory from construction to destruction; the free functions work on
// whatever path the caller gives.
ScratchFolder::ScratchFolder() {
    std::string pattern = ::testing::TempDir() + "vexor-files-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name only once this succeeds.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error_code, a failed removal is not thrown out of the destructor, which would
    // terminate the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string readWholeFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeWholeFile(const std::string& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

unsigned modeOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) throw std::runtime_error("cannot examine " + path);
    // Drops the file type bits: 0100644 becomes 0644.
    return status.st_mode & 07777;
}

} // namespace vexor::test
