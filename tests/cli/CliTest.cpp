/*
 * Checks the command line from the outside: options, tokens, output, exit status and state files.
 * Apart from the option parser, called directly, and the last test, which needs a failing stream,
 * the tests pass arguments and input to test::run() and compare the status and the two streams it
 * returns. Displays are compared with their trailing blanks, so a change in padding fails here
 * too. Tests that touch files work in a ScratchFolder and check what is left in it.
 */
#include "cli/Cli.h"
#include "CliTestSupport.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace vexor::cli {
namespace {

using Result = test::CliResult;
using test::run;

// The newline at the end of the text adds no entry, but an empty line before it does: a display
// without annunciators gives two entries, the second empty.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Options, ParsedAnywhereInBothSpellings) {
    // What follows the bare "--" is a token even if it looks like an option, so "--help" ends up
    // in tokens and help stays false.
    const std::vector<std::string> args{"d1",      "--state=a.json", "--save", "b.json", "--json",
                                        "--trace", "--max-steps",    "25",     "--",     "--help"};
    const Options o = parseOptions(args);
    EXPECT_EQ(o.stateFile, "a.json");
    EXPECT_EQ(o.saveFile, "b.json");
    EXPECT_TRUE(o.json && o.trace);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.maxSteps, 25u);
    EXPECT_EQ(o.tokens, (std::vector<std::string>{"d1", "--help"}));
    EXPECT_EQ(parseOptions(std::vector<std::string>{}).maxSteps, 10'000'000u);
}

TEST(Options, RefusedWithStatusTwo) {
    // A value is taken as it comes: "-5" is refused as a number, not as an unknown option, and
    // "--max-steps=" has a value, an empty one.
    const std::pair<const char*, const char*> rows[] = {
        {"--frobnicate d1", "unknown option --frobnicate"},
        {"d1 --state", "--state needs a value"},
        {"--max-steps ten", "--max-steps needs a whole number, not \"ten\""},
        {"--max-steps -5", "--max-steps needs a whole number, not \"-5\""},
        {"--max-steps=", "--max-steps needs a whole number, not \"\""},
        {"--json=yes", "--json takes no value"},
    };
    for (const auto& [arguments, message] : rows) {
        SCOPED_TRACE(arguments);
        const Result r = run(arguments);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        // rfind() from position 0 tests for a beginning, so more text may follow the message.
        EXPECT_EQ(r.err.rfind(std::string("vexor-cli: ") + message + "\n", 0), 0u) << r.err;
    }
}

TEST(Cli, TokensFromArgumentsOrStandardInput) {
    const std::string expected = " 12.0000    \n\n";
    // The same tokens give the same output as arguments, from standard input when there are no
    // arguments, and from standard input asked for by "-". The second, empty line is for the
    // annunciators.
    EXPECT_EQ(run("d1 d2 enter").out, expected);
    EXPECT_EQ(run("", "d1 d2\n\tenter  \n").out, expected);
    EXPECT_EQ(run("-", "d1 d2 enter").out, expected);
    EXPECT_EQ(run("").out, " 0.0000     \n\n");
}

TEST(Cli, UnknownTokenRunsNothing) {
    test::ScratchFolder dir;
    const std::string save = dir.file("state.json");
    // The bad token comes third, yet there is no trace line for d1 or d2 and no saved file: the
    // tokens are checked before the first is run.
    const Result r = run("d1 d2 plus enter --trace --save " + save);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vexor-cli: unknown token \"plus\"; nothing was run\n");
    EXPECT_TRUE(dir.entries().empty());
}

TEST(Cli, TraceGivesOneLinePerTokenBeforeTheFinalOutput) {
    const Result r = run("--trace d7 enter d2 chs shiftG");
    EXPECT_EQ(r.status, kExitOk);
    // Five tokens give five lines of token, display and annunciators parted by tabs; the final
    // display and annunciators follow on lines of their own.
    EXPECT_EQ(lines(r.out),
              (std::vector<std::string>{"d7\t 7         \t", "enter\t 7.0000     \t", "d2\t 2         \t",
                                        "chs\t-2         \t", "shiftG\t-2         \tg", "-2         ", "g"}));
}

TEST(Cli, JsonTraceAndFinalObject) {
    const Result r = run("--json --trace d5 shiftG d9");
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], R"({"token":"d5","display":" 5         ","annunciators":[]})");
    EXPECT_EQ(out[1], R"({"token":"shiftG","display":" 5         ","annunciators":["g"]})");
    // The shifted d9 sets grads instead of entering a digit: g goes out, GRAD comes on, and the 5
    // is shown as a finished number.
    EXPECT_EQ(out[2], R"({"token":"d9","display":" 5.0000     ","annunciators":["GRAD"]})");
    const auto final = nlohmann::json::parse(out[3]);
    EXPECT_EQ(final["display"], " 5.0000     ");
    EXPECT_EQ(final["annunciators"], nlohmann::json::array({"GRAD"}));
    EXPECT_EQ(decodeState(final["state"].dump()).trigMode, Calculator::TrigMode::grads);
}

TEST(Cli, StepBoundEndsTheRunWithStatusThree) {
    const std::string tokens = std::string(test::kEndlessLoop) + " gsb sqrt d5 d6";
    const Result r = run("--trace --max-steps 50 " + tokens);
    EXPECT_EQ(r.status, kExitStepBound);
    const std::vector<std::string> out = lines(r.out);
    // One trace line for each token up to sqrt, none for d5 and d6, then the
    // final output of the stopped calculator.
    const std::size_t run = test::words(tokens).size() - 2;
    ASSERT_EQ(out.size(), run + 2);
    EXPECT_EQ(out[run - 1].rfind("sqrt\t", 0), 0u);
    EXPECT_EQ(out[run], " 0.0000     ");
    EXPECT_EQ(r.err, "vexor-cli: the program was stopped after 50 steps; the remaining tokens were not run\n");
}

TEST(Cli, StateFileRestoredAsAtLaunch) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    // Saved while a program ran in program mode with a prefix pending.
    Calculator saved = test::afterTokens(std::string(test::kEndlessLoop) + " d3 enter");
    // Set by hand, since afterTokens() returns only once its tokens have finished. Loading must
    // clear these four and keep the program and the 3 in X.
    saved.running = true;
    saved.programMode = true;
    saved.entryKeys = {Key::sto};
    saved.heldAction = Calculator::HeldAction::run;
    test::writeWholeFile(path, encodeState(saved));
    const Result r = run("--json --state " + path);
    EXPECT_EQ(r.status, kExitOk);
    const Calculator restored = decodeState(nlohmann::json::parse(r.out)["state"].dump());
    EXPECT_FALSE(restored.running || restored.programMode || restored.heldAction);
    EXPECT_TRUE(restored.entryKeys.empty());
    EXPECT_EQ(restored.program, saved.program);
    EXPECT_EQ(nlohmann::json::parse(r.out)["display"], " 3.0000     ");
}

TEST(Cli, MissingStateFileGivesANewCalculator) {
    test::ScratchFolder dir;
    // Without --save the missing file is not created either, as the empty folder shows.
    const Result r = run("--state " + dir.file("none.json") + " d2");
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.out, " 2         \n\n");
    EXPECT_TRUE(dir.entries().empty());
}

TEST(Cli, UndecodableStateFileIsLeftUntouched) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    // Has an x but no y, which is the part the message names. Saving to the same path would
    // replace the file if the refusal came too late.
    const std::string damaged = R"({"x":{"number":{"_0":{"negative":false,"mantissa":5,"exponent":0}}}})";
    test::writeWholeFile(path, damaged);
    const Result r = run("--state " + path + " --save " + path + " d1");
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "vexor-cli: " + path +
                  " is not a Vexor calculator: a part is missing or has the wrong form (y: missing); it was left "
                  "as it is and nothing was run\n");
    EXPECT_EQ(test::readWholeFile(path), damaged);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"state.json"});
}

TEST(Cli, UnreadableStateFileIsRefused) {
    test::ScratchFolder dir;
    const Result r = run("--state " + dir.file("") + " d1"); // a directory
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("is a directory"), std::string::npos) << r.err;
}

TEST(Cli, SaveThenContinueFromTheSavedState) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    // Leaves 7 in X and 6 in Y, so the swap in the second run shows 6 only if both were saved and
    // loaded.
    EXPECT_EQ(run("--save " + path + " d6 enter d7").status, kExitOk);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"state.json"}); // no temporary file left
    const Result r = run("--state " + path + " --save " + path + " swap");
    EXPECT_EQ(r.out, " 6.0000     \n\n");
    const Calculator c = decodeState(test::readWholeFile(path));
    // The mantissa holds ten digits with the point after the first, so 6'000'000'000 with exponent
    // 0 is 6.
    EXPECT_EQ(c.x, Value(DecimalFloat{false, 6'000'000'000, 0}));
    EXPECT_EQ(c.y, Value(DecimalFloat{false, 7'000'000'000, 0}));
}

TEST(Cli, FailedSaveIsReported) {
    test::ScratchFolder dir;
    const Result r = run("--save " + dir.file("no/such/dir/state.json") + " d1");
    EXPECT_EQ(r.status, kExitUsage);
    // The tokens have run, so their display is given although the status reports the failed save.
    EXPECT_EQ(r.out, " 1         \n\n");
    EXPECT_NE(r.err.find("cannot open the folder of " + dir.file("no/such/dir/state.json") + ": No such file"),
              std::string::npos)
        << r.err;
}

TEST(Cli, HelpAndVersion) {
    const Result help = run("--help d1");
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_EQ(help.out, usageText());
    const Result version = run("--version");
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out.rfind("vexor-cli ", 0), 0u);
}

// A stream that takes nothing, as standard output on a full disk.
class RefusingBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so each character written comes here, and eof makes the
    // stream fail.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Cli, OutputThatCannotBeWrittenExitsTwoWithOneLine) {
    for (const char* arguments : {"d1 enter d2", "--help", "--trace d1"}) {
        SCOPED_TRACE(arguments);
        // runCli() is called directly because test::run() writes to a string stream, which would
        // take the output.
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::istringstream in;
        std::ostringstream err;
        std::vector<std::string> words;
        std::istringstream split(arguments);
        for (std::string word; split >> word;) words.push_back(word);
        EXPECT_EQ(cli::runCli(words, in, out, err), cli::kExitUsage);
        EXPECT_EQ(err.str(), "vexor-cli: cannot write to standard output\n");
    }
}

} // namespace
} // namespace vexor::cli
