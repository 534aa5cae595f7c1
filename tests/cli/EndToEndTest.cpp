/*
 * Starts the vexor-cli binary through the shell and checks what a user would see: the exit status,
 * standard output and standard error. runBinary does this for most tests and gives each run its
 * own scratch folder for the redirected streams, so two runs share nothing unless a test hands
 * both the same path, as the save and load test does. The rows with unwritable output build their
 * own command, because there standard output must go to a device and not to a captured file. The
 * statuses expected are 0 for success, 2 for refused input or output and 3 for a reached step
 * bound.
 */
#include "CliTestSupport.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <sys/wait.h>

namespace vexor {
namespace {

// What a finished run left behind; status is the exit code, or -1 if the command did not end by
// exiting.
struct Process {
    int status;
    std::string out;
    std::string err;
};

// Runs the real vexor-cli with the arguments (already shell-quoted where
// needed) and standard input from `input`, capturing both output streams.
Process runBinary(const std::string& arguments, const std::string& input = "") {
    // Holds the three stream files, so it has to stay in scope until the return statement has read
    // them back.
    test::ScratchFolder dir;
    test::writeWholeFile(dir.file("in"), input);
    // The paths stand in single quotes while the arguments go in bare, so that the shell splits
    // them into words. None of the paths may therefore contain a single quote.
    const std::string command = std::string("'") + VEXOR_CLI_PATH + "' " + arguments + " <'" + dir.file("in") + "' >'" +
                                dir.file("out") + "' 2>'" + dir.file("err") + "'";
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, and WEXITSTATUS has a meaning only when
    // WIFEXITED holds. Exit codes lie between 0 and 255, so -1 can match no expected status.
    const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return {status, test::readWholeFile(dir.file("out")), test::readWholeFile(dir.file("err"))};
}

TEST(EndToEnd, Help) {
    const Process p = runBinary("--help");
    EXPECT_EQ(p.status, 0);
    // rfind with position 0 can match only at the very start, so this fixes the usage line and
    // leaves the rest of the help text free to change.
    EXPECT_EQ(
        p.out.rfind("Usage: vexor-cli [--state FILE] [--save FILE] [--import-program FILE] [--export-program FILE] "
                    "[--json] [--trace] [--registers] [--tape FILE] [--max-steps N] [TOKEN ...]\n",
                    0),
        0u);
    EXPECT_EQ(p.err, "");
}

TEST(EndToEnd, Version) {
    const Process p = runBinary("--version");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, "vexor-cli 0.1.0\n");
}

TEST(EndToEnd, KeystrokesFromArgumentsAndStandardInput) {
    const Process args = runBinary("d3 enter d4 shiftF d8 d2");
    EXPECT_EQ(args.status, 0);
    // Two lines come out: the display, here with an exponent field of 00, and then the
    // annunciators, which are empty because none is lit.
    EXPECT_EQ(args.out, " 4.00     00\n\n");
    // With no token arguments the keystrokes are read from standard input, and both ways must
    // print the same.
    const Process in = runBinary("", "d3 enter d4 shiftF d8 d2\n");
    EXPECT_EQ(in.out, args.out);
}

TEST(EndToEnd, JsonAndTrace) {
    const Process p = runBinary("--json --trace shiftG d8 d2");
    EXPECT_EQ(p.status, 0);
    std::vector<nlohmann::json> objects;
    std::size_t start = 0;
    // Each object is taken from one newline to the next. A last line without a newline would not
    // be parsed and would show up as a wrong count below.
    for (std::size_t end; (end = p.out.find('\n', start)) != std::string::npos; start = end + 1) {
        objects.push_back(nlohmann::json::parse(p.out.substr(start, end - start)));
    }
    // Three tokens give three trace objects, and the fourth is the final result.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0]["token"], "shiftG");
    EXPECT_EQ(objects[0]["annunciators"], nlohmann::json::array({"g"}));
    EXPECT_EQ(objects[1]["annunciators"], nlohmann::json::array({"RAD"}));
    EXPECT_EQ(objects[2]["display"], " 2         ");
    EXPECT_EQ(objects[3]["display"], " 2         ");
    EXPECT_EQ(objects[3]["annunciators"], nlohmann::json::array({"RAD"}));
    // The state is nested as an object in the result; dumped back to text it must be a document
    // that decodeState accepts.
    EXPECT_EQ(decodeState(objects[3]["state"].dump()).trigMode, Calculator::TrigMode::radians);
}

TEST(EndToEnd, UnknownToken) {
    const Process p = runBinary("d1 d2 squareroot");
    EXPECT_EQ(p.status, 2);
    // The bad word is the third token, yet nothing is printed for the two digits before it.
    EXPECT_EQ(p.out, "");
    EXPECT_NE(p.err.find("\"squareroot\""), std::string::npos);
}

TEST(EndToEnd, BadStateFileIsRefusedAndKept) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    // These are 11 bytes that break off inside an array, so the text runs out at byte 12, the
    // position the message below gives.
    test::writeWholeFile(path, "{\"x\": [1, 2");
    // Load and save name the same file, so a save after the failed load would destroy the
    // document.
    const Process p = runBinary("--state '" + path + "' --save '" + path + "' d1");
    EXPECT_EQ(p.status, 2);
    EXPECT_EQ(p.out, "");
    EXPECT_EQ(p.err, "vexor-cli: " + path +
                         " is not a Vexor calculator: it ends early, at byte 12; it was left as it "
                         "is and nothing was run\n");
    EXPECT_EQ(test::readWholeFile(path), "{\"x\": [1, 2");
}

TEST(EndToEnd, SaveThenState) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    EXPECT_EQ(runBinary("--save '" + path + "' d8 enter d9 shiftG d9").status, 0);
    const Calculator saved = decodeState(test::readWholeFile(path));
    EXPECT_EQ(saved.trigMode, Calculator::TrigMode::grads);
    // The saved stack has 9 in X and 8 in Y. rollDown brings the 8 into X, which shows that the
    // second process got the whole stack back and not just X.
    const Process p = runBinary("--state '" + path + "' rollDown");
    EXPECT_EQ(p.status, 0);
    EXPECT_EQ(p.out, " 8.0000     \nGRAD\n");
}

TEST(EndToEnd, StepBound) {
    // gsb sqrt starts the endless program at label A. A d1 carried out after the stop would show
    // 1, so the 0.0000 below proves that tokens after a reached bound are not run.
    const Process p = runBinary("--max-steps 1000 " + std::string(test::kEndlessLoop) + " gsb sqrt d1");
    EXPECT_EQ(p.status, 3);
    EXPECT_EQ(p.out, " 0.0000     \n\n");
}

// Output that cannot be written (here /dev/full, as a full disk) is an error
// with one line on stderr, never a silent success with an empty file.
struct UnwritableOutputRow {
    const char* name;
    std::string arguments;
    std::string err;
    const char* output = "/dev/full"; // where standard output goes
};

class UnwritableOutput : public ::testing::TestWithParam<UnwritableOutputRow> {};

TEST_P(UnwritableOutput, ExitsTwoWithOneLine) {
    test::ScratchFolder dir;
    const std::string command = std::string("'") + VEXOR_CLI_PATH + "' " + GetParam().arguments + " </dev/null >" +
                                GetParam().output + " 2>'" + dir.file("err") + "'";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_EQ(test::readWholeFile(dir.file("err")), GetParam().err);
}

// Writes to /dev/full fail with ENOSPC, whose system text ends this message. The rows that leave
// output at its default expect it. The last two rows name the device as the file to write instead,
// and send standard output to /dev/null so that only the refusal of that file can fail the run.
const std::string kFullOutput = "vexor-cli: cannot write to standard output: No space left on device\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, UnwritableOutput,
    ::testing::Values(
        UnwritableOutputRow{"Display", "d1 enter d2", kFullOutput},
        UnwritableOutputRow{"JsonWithTrace", "--json --trace d1 enter d2", kFullOutput},
        UnwritableOutputRow{"ListingToStandardOutput", "--export-program - d1", kFullOutput},
        UnwritableOutputRow{"Registers", "--registers d1", kFullOutput},
        UnwritableOutputRow{"Help", "--help", kFullOutput}, UnwritableOutputRow{"Version", "--version", kFullOutput},
        UnwritableOutputRow{"ExportedFile", "--export-program /dev/full d1",
                            "vexor-cli: /dev/full is a character device, not a saved document; the program was not "
                            "exported and the file is as it was\n",
                            "/dev/null"},
        UnwritableOutputRow{"SavedFile", "--save /dev/full d1",
                            "vexor-cli: /dev/full is a character device, not a saved document; the state was not saved "
                            "and the file is as it was\n",
                            "/dev/null"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor
