// Every example program of examples/ imported through the real vexor-cli,
// run on the inputs of tests/data/examples.txt and checked against the
// answers gen_examples.py computed independently with mpmath.
#include "CliTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>

namespace vexor {
namespace {

// One line of the table: the listing to import, the tokens keyed after it and the answers expected
// in the final state.
struct ExampleRow {
    std::string name;
    std::string listing;
    std::string tokens;
    std::vector<std::pair<std::string, long double>> expected; // stack level, value
    // Relative for answers larger than 1 in size, absolute for smaller ones.
    long double tolerance = 0;
};

// gtest prints a parameter with this operator; without it a failure would show the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const ExampleRow& row) { return out << row.name; }

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    // Empty text and text of spaces only must leave here, since substr would throw
    // std::out_of_range for a start of npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<ExampleRow> readRows() {
    std::ifstream in(std::string(VEXOR_TEST_DATA_DIR) + "/examples.txt");
    std::vector<ExampleRow> rows;
    // Counts the rows of each listing, so that several rows for one listing get different test
    // names.
    std::map<std::string, int> seen;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            // The separator is a bar with a space on both sides, three characters in all; a bar
            // without the spaces stays part of its field.
            const std::size_t bar = line.find(" | ", start);
            fields.push_back(trim(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 3;
        }
        // Only lines of exactly four fields become rows. A listing left without any row shows up
        // in the coverage test at the end.
        if (fields.size() != 4) continue;
        ExampleRow row;
        row.listing = fields[0];
        row.tokens = fields[1];
        std::istringstream values(fields[2]);
        for (std::string item; values >> item;) {
            // An item is level=value. For x=1.5 the sign is at index 1, so the level is x and the
            // number is read from index 2.
            const std::size_t equals = item.find('=');
            row.expected.emplace_back(item.substr(0, equals), std::strtold(item.c_str() + equals + 1, nullptr));
        }
        row.tolerance = std::strtold(fields[3].c_str(), nullptr);
        // gtest names may hold only letters, digits and underscores and must be unique: a-b.txt
        // becomes a_b_1 for its first row and a_b_2 for its second.
        std::string stem = row.listing.substr(0, row.listing.find('.'));
        for (char& c : stem) {
            if (c == '-') c = '_';
        }
        row.name = stem + "_" + std::to_string(++seen[stem]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The number a stack level of the JSON state holds.
long double numberAt(const nlohmann::json& state, const std::string& level) {
    const nlohmann::json& n = state.at(level).at("number").at("_0");
    // The mantissa is a whole number with the decimal point after the first of its ten digits,
    // hence the 9: 2.5 is 2500000000 with exponent 0, and 2500000000 times 10 to the -9 gives 2.5
    // again.
    const long double magnitude = static_cast<long double>(n.at("mantissa").get<std::uint64_t>()) *
                                  std::pow(10.0L, n.at("exponent").get<int>() - 9);
    return n.at("negative").get<bool>() ? -magnitude : magnitude;
}

class Examples : public ::testing::TestWithParam<ExampleRow> {};

TEST_P(Examples, ImportedThroughTheRunnerGiveTheIndependentAnswer) {
    const ExampleRow& row = GetParam();
    test::ScratchFolder dir;
    // The tokens stay unquoted so that the shell splits them. --json gives the stored numbers,
    // which would otherwise be rounded to the display.
    const std::string command = std::string("'") + VEXOR_CLI_PATH + "' --json --import-program '" + VEXOR_EXAMPLES_DIR +
                                "/" + row.listing + "' " + row.tokens + " >'" + dir.file("out") + "' 2>'" +
                                dir.file("err") + "' </dev/null";
    const int raw = std::system(command.c_str());
    // Without a successful run there is no result to parse, so the test ends here and shows what
    // was written to standard error.
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << test::readWholeFile(dir.file("err"));
    const nlohmann::json output = nlohmann::json::parse(test::readWholeFile(dir.file("out")));
    const nlohmann::json& state = output.at("state");
    ASSERT_FALSE(state.contains("error")) << output.at("display");
    for (const auto& [level, expected] : row.expected) {
        const long double got = numberAt(state, level);
        // With a tolerance of 1e-9 an answer of 500 may be off by 5e-7, and one of 0.02 by 1e-9.
        // Without the floor of 1 an expected 0 would demand an exact match.
        EXPECT_LE(std::fabs(got - expected), row.tolerance * std::max(1.0L, std::fabs(expected)))
            << level << " = " << static_cast<double>(got) << ", expected " << static_cast<double>(expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Examples, ::testing::ValuesIn(readRows()),
                         [](const auto& info) { return info.param.name; });

TEST(ExamplesTable, CoversEveryListingOfTheExamplesFolder) {
    std::set<std::string> covered;
    for (const ExampleRow& row : readRows()) covered.insert(row.listing);
    std::set<std::string> listings;
    for (const auto& entry : std::filesystem::directory_iterator(VEXOR_EXAMPLES_DIR)) {
        if (entry.path().extension() == ".txt") listings.insert(entry.path().filename().string());
    }
    // An empty folder and an empty table would compare equal below, so this has to be checked on
    // its own.
    EXPECT_FALSE(listings.empty());
    // Fails both ways: for a listing that no row runs and for a row whose listing is not in the
    // folder.
    EXPECT_EQ(covered, listings);
}

} // namespace
} // namespace vexor
