/*
 * Prepares what the command-line tests start from: calculators driven through the runner's own
 * token parser, and files in a directory that lasts for one test.
 */
#include "CliTestSupport.h"

#include "cli/Runner.h"
#include "cli/Token.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>

namespace vexor::test {

std::vector<std::string> words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

Calculator afterTokens(std::string_view tokens) {
    Calculator c;
    for (const std::string& w : words(tokens)) {
        // A mistyped token or an endless program throws, so a wrong set-up fails its test at once.
        const auto token = cli::parseToken(w);
        if (!token) throw std::invalid_argument("not a token: " + w);
        if (cli::applyToken(c, *token, 1'000'000) != cli::RunEnd::finished) {
            throw std::runtime_error("a program ran into the step bound at " + w);
        }
    }
    return c;
}

ScratchDirectory::ScratchDirectory() {
    // mkdtemp overwrites the six X in place, so it needs a writable string of its own.
    std::string pattern = ::testing::TempDir() + "vexor-cli-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch directory");
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchDirectory::entries() const {
    std::vector<std::string> names;
    // The order is that of the file system; sort before comparing several names.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    return names;
}

// A file that cannot be opened reads as empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back at
// once.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

} // namespace vexor::test
