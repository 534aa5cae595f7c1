// The undo and redo tokens: a run with them ends in the same whole state as
// the run of the keystrokes they leave standing, and --help tells of them.

#include "CliTestSupport.h"
#include "cli/Cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vexor::cli {
namespace {

// The saved state after the tokens, through the whole runner.
nlohmann::json finalState(std::string_view tokens) {
    std::istringstream in;
    std::ostringstream out, err;
    std::vector<std::string> args = test::words(tokens);
    args.insert(args.begin(), "--json");
    EXPECT_EQ(runCli(args, in, out, err), kExitOk) << err.str();
    return nlohmann::json::parse(out.str()).at("state");
}

struct Equivalence {
    const char* name;
    const char* withHistory;
    const char* plain;       // the keystrokes left standing
    bool takesSomethingBack; // the undos and redos leave a different state than none
};

// The same tokens with every undo and redo left out.
std::string withoutHistory(std::string_view tokens) {
    std::string kept;
    for (const std::string& word : test::words(tokens)) {
        if (word != "undo" && word != "redo") kept += word + " ";
    }
    return kept;
}

class UndoTokens : public ::testing::TestWithParam<Equivalence> {};

TEST_P(UndoTokens, EndInTheStateOfTheKeystrokesLeftStanding) {
    const Equivalence& row = GetParam();
    const nlohmann::json expected = finalState(row.plain);
    EXPECT_EQ(finalState(row.withHistory), expected);
    EXPECT_EQ(finalState(withoutHistory(row.withHistory)) != expected, row.takesSomethingBack);
}

const Equivalence kRows[] = {
    {"UndoTheLastKey", "d2 enter d3 add undo", "d2 enter d3", true},
    {"UndoTwiceRedoOnce", "d2 enter d3 add undo undo redo", "d2 enter d3", true},
    // STO 1 is one keystroke: the undo takes back its STO too.
    {"StoreTakenBack", "d5 sto d1 d7 sto d1 undo undo", "d5 sto d1", true},
    {"APendingPrefixIsTakenBackAlone", "d5 sto undo d7", "d5 d7", true},
    {"RedoAfterANewKeyDoesNothing", "d4 undo d6 redo", "d6", true},
    {"UndoAtTheStartDoesNothing", "undo d8 redo", "d8", false},
    {"AKeyStillDownIsTakenBackWhole", "d1 down:d5 undo up", "d1", true},
    {"AHeldStrokeIsOneKeystroke", "d7 sto d2 on on+subtract undo", "d7 sto d2 on", true},
    {"ARunIsOneStep", "shiftG rs shiftF sst sqrt d1 d2 shiftG gsb shiftG rs d3 gsb sqrt undo",
     "shiftG rs shiftF sst sqrt d1 d2 shiftG gsb shiftG rs d3", true},
    {"ARunRedone", "shiftG rs shiftF sst sqrt d1 d2 shiftG gsb shiftG rs d3 gsb sqrt undo redo",
     "shiftG rs shiftF sst sqrt d1 d2 shiftG gsb shiftG rs d3 gsb sqrt", false},
    {"ProgramLineTakenBack", "shiftG rs d1 d2 undo shiftG rs", "shiftG rs d1 shiftG rs", true},
};

INSTANTIATE_TEST_SUITE_P(Cli, UndoTokens, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UndoTokens, HelpNamesThem) {
    const std::string usage = usageText();
    EXPECT_NE(usage.find("\n  undo "), std::string::npos);
    EXPECT_NE(usage.find("\n  redo "), std::string::npos);
}

} // namespace
} // namespace vexor::cli
