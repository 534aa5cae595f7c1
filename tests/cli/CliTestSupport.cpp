/*
 * Runs the command line or a bare calculator inside the test process, with string streams in place
 * of the standard ones, so tests need no separate program.
 */
#include "CliTestSupport.h"

#include "cli/Cli.h"
#include "cli/Runner.h"
#include "cli/Token.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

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
        const auto token = cli::parseToken(w);
        if (!token) throw std::invalid_argument("not a token: " + w);
        // The bound of 1,000,000 steps applies to each token; a program that does not end makes
        // the test fail with an exception instead of hanging.
        if (cli::applyToken(c, *token, 1'000'000) != cli::RunEnd::finished) {
            throw std::runtime_error("a program ran into the step bound at " + w);
        }
    }
    return c;
}

CliResult run(const std::vector<std::string>& arguments, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::runCli(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

CliResult run(std::string_view arguments, const std::string& input) { return run(words(arguments), input); }

} // namespace vexor::test
