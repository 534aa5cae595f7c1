// Programs keyed and run through the real headless runner: its output is the
// display text on one line and the lit annunciators on the next.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct CliRun {
    int status = -1; // the runner's exit status
    std::string display;
    std::string annunciators;
};

// Runs vexor-cli with the arguments (tokens, no shell metacharacters).
CliRun runCli(const std::string& arguments) {
    CliRun run;
    const std::string command = std::string(VEXOR_CLI) + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string output;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const std::size_t first = output.find('\n');
    run.display = output.substr(0, first);
    if (first != std::string::npos) {
        const std::size_t second = output.find('\n', first + 1);
        run.annunciators =
            output.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    }
    return run;
}

std::string repeat(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// LBL A; 1.100 STO 1; 0 STO 2; LBL 1; RCL 1 INT STO + 2; ISG 1; GTO 1; RCL 2; RTN.
const std::string kSumProgram = "shiftF sst sqrt d1 dot d1 d0 d0 sto d1 d0 sto d2 "
                                "shiftF sst d1 rcl d1 shiftG sto sto add d2 shiftF d6 d1 gto d1 rcl d2 shiftG gsb ";

TEST(ProgramsThroughTheRunner, LoopSumsOneToAHundred) {
    const CliRun run = runCli("shiftG rs " + kSumProgram + "shiftG rs gsb sqrt");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.display, " 5,050.0000  ");
    EXPECT_EQ(run.annunciators, "");
}

// Eight levels of LBL n, GSB n+1: the eighth GSB (line 16) stops with error 5,
// and program mode then shows that line.
TEST(ProgramsThroughTheRunner, SubroutineNestStopsAtTheDepthLimit) {
    std::string program = "shiftF sst sqrt gsb d1 ";
    for (int level = 1; level < 8; ++level) {
        program += "shiftF sst d" + std::to_string(level) + " gsb d" + std::to_string(level + 1) + " ";
    }
    program += "shiftF sst d8 shiftG gsb ";
    const CliRun stopped = runCli("shiftG rs " + program + "shiftG rs gsb sqrt");
    EXPECT_EQ(stopped.status, 0);
    EXPECT_EQ(stopped.display, "  Error  5 ");
    const CliRun shown = runCli("shiftG rs " + program + "shiftG rs gsb sqrt bsp shiftG rs");
    EXPECT_EQ(shown.display, " 016-  32 8");
    EXPECT_EQ(shown.annunciators, "PRGM");
}

// LBL B; STO 0; 2 STO 1; LBL 2; RCL 1 x^2 RCL 0 TEST 8 GTO 3; RCL 0 RCL 1 /
// FRAC x=0 GTO 4; 1 STO + 1 GTO 2; LBL 3 1 RTN; LBL 4 0 RTN.
const std::string kPrimeProgram = "shiftF sst ex sto d0 d2 sto d1 "
                                  "shiftF sst d2 rcl d1 shiftG sqrt rcl d0 shiftG subtract d8 gto d3 "
                                  "rcl d0 rcl d1 divide shiftF sto shiftG multiply gto d4 d1 sto add d1 gto d2 "
                                  "shiftF sst d3 d1 shiftG gsb shiftF sst d4 d0 shiftG gsb ";

TEST(ProgramsThroughTheRunner, PrimeTest) {
    struct Case {
        const char* digits;
        const char* display;
    };
    for (const Case& row : {Case{"d9 d7", " 1.0000     "}, Case{"d9 d1", " 0.0000     "},
                            Case{"d7 d9 d1 d9", " 1.0000     "}, Case{"d7 d9 d2 d1", " 0.0000     "}}) {
        SCOPED_TRACE(row.digits);
        const CliRun run = runCli("shiftG rs " + kPrimeProgram + "shiftG rs " + row.digits + " gsb ex");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.display, row.display);
    }
}

// One program per test: flag 1 records whether TEST n held for Y = 3, X = 5,
// and F? 1 decides whether the program ends showing 1 or 0.
TEST(ProgramsThroughTheRunner, FlagsAndEveryTest) {
    struct Case {
        int test;
        const char* display; // after Y = 3, X = 5
    };
    const Case cases[] = {{0, " 1.0000     "}, {1, " 1.0000     "}, {2, " 0.0000     "}, {3, " 1.0000     "},
                          {4, " 0.0000     "}, {5, " 0.0000     "}, {6, " 1.0000     "}, {7, " 1.0000     "},
                          {8, " 0.0000     "}, {9, " 1.0000     "}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.test);
        // LBL C; CF 1; 3 ENTER 5; TEST n; SF 1; 0; F? 1; 1; RTN.
        const std::string program = "shiftF sst tenx shiftG d5 d1 d3 enter d5 shiftG subtract d" +
                                    std::to_string(row.test) + " shiftG d4 d1 d0 shiftG d6 d1 d1 shiftG gsb ";
        const CliRun run = runCli("shiftG rs " + program + "shiftG rs gsb tenx");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.display, row.display);
    }
}

// LBL E; 1 ENTER 0 /; 5: the division by zero stops the program on line 5.
TEST(ProgramsThroughTheRunner, ErrorStopsAndProgramModeShowsTheLine) {
    const std::string keys = "shiftG rs shiftF sst inv d1 enter d0 divide d5 shiftG rs gsb inv";
    const CliRun stopped = runCli(keys);
    EXPECT_EQ(stopped.status, 0);
    EXPECT_EQ(stopped.display, "  Error  0 ");
    const CliRun shown = runCli(keys + " bsp shiftG rs");
    EXPECT_EQ(shown.display, " 005-    10");
    EXPECT_EQ(shown.annunciators, "PRGM");
}

TEST(ProgramsThroughTheRunner, StepBoundStopsAnEndlessLoop) {
    // LBL 1; GTO 1 never ends: the bound stops it with exit status 3.
    const CliRun run = runCli("--max-steps 1000 shiftG rs shiftF sst d1 gto d1 shiftG rs rs " + repeat("d1 ", 3));
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.display, " 0.0000     "); // stopped as a key stops it; X untouched
}

} // namespace
