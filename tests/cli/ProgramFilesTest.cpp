/*
 * Checks how a program travels between calculators as a text listing. Export writes the listing,
 * import puts one in place of the current program before the tokens run, and a saved state shows
 * what the calculator held at the end. One short program, keyed by the same token string, serves
 * as the text to export, as the expected value and as the program that an import must replace. A
 * refused listing is also checked to leave no new file behind.
 */
#include "CliTestSupport.h"
#include "cli/Cli.h"
#include "persistence/ProgramListing.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexor::cli {
namespace {

using Result = test::CliResult;
using test::run;

// LBL A, x^2, 1, +, RTN keyed in program mode.
constexpr std::string_view kSquarePlusOne = "shiftG rs shiftF sst sqrt shiftG sqrt d1 add shiftG gsb shiftG rs";

TEST(ProgramFiles, ExportToStandardOutputGivesTheListingInsteadOfTheDisplay) {
    // The name - stands for standard output. The display has to stay out of it, so that what is
    // printed is a listing and nothing else.
    const Result r = run("--export-program - " + std::string(kSquarePlusOne));
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // Each line has its number, the codes of its keys and its name: shiftF sst sqrt becomes 42 21
    // 11, and a digit is its own code. The shiftG rs at both ends only switches program mode and
    // leaves no line.
    EXPECT_EQ(r.out, "# Vexor program listing 1\n"
                     "001  42 21 11  LBL A\n"
                     "002  43 11     x^2\n"
                     "003  1         1\n"
                     "004  40        +\n"
                     "005  43 32     RTN\n");
}

TEST(ProgramFiles, ExportedFileImportsIntoAnotherCalculatorAndRuns) {
    test::ScratchFolder dir;
    const std::string listing = dir.file("square.txt");
    ASSERT_EQ(run("--export-program " + listing + " " + std::string(kSquarePlusOne)).status, kExitOk);
    // afterTokens keys the same program into a calculator directly, so the file must hold exactly
    // the text that writeListing gives for it.
    EXPECT_EQ(test::readWholeFile(listing), writeListing(test::afterTokens(kSquarePlusOne).program));

    // 7 GSB A: 7 squared plus one.
    const std::string state = dir.file("state.json");
    const Result r = run("--import-program " + listing + " --save " + state + " d7 shiftF sqrt");
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, " 50.0000    \n\n");
    const Calculator c = decodeState(test::readWholeFile(state));
    EXPECT_EQ(c.program, test::afterTokens(kSquarePlusOne).program);
    EXPECT_EQ(c.pc, 0);
}

TEST(ProgramFiles, ImportReplacesTheProgramOfTheStateBeforeTheTokens) {
    test::ScratchFolder dir;
    const std::string state = dir.file("state.json");
    // A listing may do without header, line numbers and names. These codes are LBL A, 2, multiply
    // and RTN.
    test::writeWholeFile(dir.file("double.txt"), "42 21 11\n2\n20\n43 32\n");
    ASSERT_EQ(run("--save " + state + " " + std::string(kSquarePlusOne)).status, kExitOk);
    const Result r = run("--state " + state + " --import-program " + dir.file("double.txt") + " d7 shiftF sqrt");
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // 7 times 2 comes from the imported program; 50 would mean that the program of the saved state
    // was still there.
    EXPECT_EQ(r.out, " 14.0000    \n\n");
}

TEST(ProgramFiles, RefusedListingRunsAndSavesNothing) {
    test::ScratchFolder dir;
    test::writeWholeFile(dir.file("bad.txt"), "# Vexor program listing 1\n001 42 21 11\n002 47\n");
    const Result r = run("--import-program " + dir.file("bad.txt") + " --save " + dir.file("state.json") +
                         " --export-program " + dir.file("out.txt") + " d1");
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("line 3: there is no key with the code 47"), std::string::npos) << r.err;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"bad.txt"});
}

TEST(ProgramFiles, MissingListingAndUnwritableExportAreReported) {
    test::ScratchFolder dir;
    const Result missing = run("--import-program " + dir.file("none.txt") + " d1");
    EXPECT_EQ(missing.status, kExitUsage);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;

    // The folders of this path do not exist, so the file cannot be created.
    const Result unwritable = run("--export-program " + dir.file("no/such/dir/p.txt") + " d1");
    EXPECT_EQ(unwritable.status, kExitUsage);
    EXPECT_NE(unwritable.err.find("p.txt"), std::string::npos) << unwritable.err;
}

TEST(ProgramFiles, HelpNamesBothOptions) {
    const std::string help = usageText();
    EXPECT_NE(help.find("--import-program FILE"), std::string::npos);
    EXPECT_NE(help.find("--export-program FILE"), std::string::npos);
}

} // namespace
} // namespace vexor::cli
