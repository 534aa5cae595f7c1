// SPDX-License-Identifier: GPL-3.0-or-later
// The tape: the lines the application's model and the headless runner write
// for the same keystrokes, and the whole state behind every line.

#include "engine/Tape.h"
#include "ModelTestSupport.h"
#include "cli/Cli.h"
#include "model/CalculatorModel.h"
#include "model/testing/ManualScheduler.h"
#include "persistence/ProgramListing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexor {
namespace {

// Checks that the model and the command line runner write the same tape for the same keystrokes,
// and that a line of the tape can give back the whole calculator. Token strings drive both sides:
// perform taps them on a ModelRig, while cliLines hands them to runCli as arguments, and both
// results are compared as text with one expected list. The later tests work on the model's tape
// directly: going back to a line, the limit on its length, writing to a file, turning lines into a
// program and pausing the recording.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) found.push_back(word);
    return found;
}

// Each token of the runner's kind (KEY, undo, redo) on the model: a key goes
// down and up, and a program it started runs to its end on virtual time.
void perform(test::ModelRig& rig, std::string_view tokens) {
    for (const std::string& word : words(tokens)) {
        if (word == "undo") rig.model().undo();
        else if (word == "redo") rig.model().redo();
        else {
            const std::optional<Key> key = keyNamed(word);
            // A fatal assertion returns only from this helper, which must therefore be void; the
            // rest of the tokens are skipped but the calling test goes on.
            ASSERT_TRUE(key) << word;
            rig.model().keyDown(*key);
            rig.model().keyUp();
        }
        // Waiting after every token keeps the next key from landing in a running program and
        // stopping it. The count bounds the wait for a program that never ends.
        for (int i = 0; i < 100000 && rig.model().programRuns(); ++i) rig.wait(100);
    }
}

std::vector<std::string> modelLines(std::string_view tokens) {
    test::ModelRig rig;
    perform(rig, tokens);
    std::vector<std::string> lines;
    const Tape& tape = rig.model().tape();
    for (std::size_t i = 0; i < tape.size(); ++i) lines.push_back(tapeText(tape.line(i)));
    return lines;
}

std::vector<std::string> cliLines(std::string_view tokens) {
    std::vector<std::string> args = words(tokens);
    // The option goes in front of the keystrokes, and "-" sends the tape to the output stream,
    // where the loop below reads it.
    args.insert(args.begin(), {"--tape", "-"});
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCli(args, in, out, err), cli::kExitOk) << err.str();
    std::vector<std::string> lines;
    std::istringstream text(out.str());
    // An empty annunciator row still counts as a line: " 0.0872     \n\n" yields two strings, the
    // second one empty.
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // The display and the annunciators follow the tape.
    if (lines.size() >= 2) lines.resize(lines.size() - 2);
    return lines;
}

// One line of the tape is the instruction, a tab and the display it left. Digits get no line of
// their own: they open the line of the instruction that ends their entry, as in "3 +".
struct TapeRow {
    const char* name;
    const char* tokens;
    std::vector<std::string> lines;
};

class TapeLines : public ::testing::TestWithParam<TapeRow> {};

// Both sides are held to the same literal list, so a change of format has to be made in the model
// and the runner alike.
TEST_P(TapeLines, ModelAndRunnerWriteTheLinesOfTheOperations) {
    const TapeRow& row = GetParam();
    EXPECT_EQ(modelLines(row.tokens), row.lines);
    EXPECT_EQ(cliLines(row.tokens), row.lines);
}

// The program of these rows: LBL A, 1, +, RTN (four steps from line 000 or A).
#define PROGRAM "shiftG rs shiftF sst sqrt d1 add shiftG gsb shiftG rs "

// CHS and the back arrow within an entry are folded into its number: 12, back arrow, CHS gives "-1
// ENTER". A run is one line with its steps counted: LBL A, 1, + and RTN are the 4 steps that turn
// 5 into 6. PROGRAM joins the literal after it, so its closing space is needed to keep the tokens
// apart.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TapeLines,
    ::testing::Values(
        TapeRow{
            "entry", "d2 enter d3 add d1 d2 bsp chs enter", {"2 ENTER\t2.0000", "3 +\t5.0000", "-1 ENTER\t-1.0000"}},
        TapeRow{"exponent", "d1 dot d5 chs eex d3 enter", {"-1.5e3 ENTER\t-1,500.0000"}},
        TapeRow{"functions", "d3 d0 sin shiftG sqrt", {"30 SIN\t0.5000", "g x²\t0.2500"}},
        TapeRow{"prefixes", "d7 sto add d1 shiftF d7 d2 rcl d1", {"7 STO + 1\t7.0000", "f FIX 2\t7.00", "RCL 1\t7.00"}},
        TapeRow{"gsb",
                PROGRAM "d5 gsb sqrt",
                {"g P/R\t000-", "f LBL A\t001-42,21,11", "1\t002-     1", "+\t003-    40", "g RTN\t004- 43 32",
                 "g P/R\t0.0000", "5 GSB A (4 steps)\t6.0000"}},
        TapeRow{"run",
                PROGRAM "gto sqrt d2 rs",
                {"g P/R\t000-", "f LBL A\t001-42,21,11", "1\t002-     1", "+\t003-    40", "g RTN\t004- 43 32",
                 "g P/R\t0.0000", "GTO A\t0.0000", "2 R/S (4 steps)\t3.0000"}},
        TapeRow{"error", "d0 inv bsp", {"0 1/x\tError  0", "←\t0.0000"}},
        TapeRow{"complex",
                "d1 enter d2 shiftF subtract add",
                {"1 ENTER\t1.0000", "2 f Re≷Im\t0.0000 i 2.0000", "+\t1.0000 i 2.0000"}},
        TapeRow{"undoRedo",
                "d2 enter d3 add undo redo",
                {"2 ENTER\t2.0000", "3 +\t5.0000", "Undo +\t3", "Redo +\t5.0000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A worked session: entry, functions, registers, a program keyed and run
// (with a pause), complex mode, a paste, an undo.
constexpr const char* kSession =
    "d2 enter d3 add sin sto d1 d4 sqrt shiftF d8 d3 rcl add d1 " PROGRAM
    "shiftG rs shiftF sst tenx shiftF rs d2 multiply shiftG gsb shiftG rs "
    "d5 gsb sqrt d9 gsb tenx shiftF d7 d4 d1 enter d2 shiftF subtract d3 multiply shiftG d5 d8 "
    "d6 d6 enter enter multiply multiply undo rollDown swap shiftG enter d1 d2 d3 d4 d5 d6 sto d2 d0 inv bsp "
    "shiftG tan d4 d2 shiftF d7 d2 divide d7 shiftG sin cos tan d1 d0 d0 shiftF swap";

TEST(TapeGoBack, EveryLineGivesBackTheWholeStateItLeft) {
    test::ModelRig rig;
    std::vector<Calculator> after; // the live calculator as each line was written
    rig.model().tape().setObserver([&](const Tape::Change& change) {
        // The copy is taken while the line is being added, before any later key can change the
        // calculator.
        if (change.added) after.push_back(rig.model().calculator());
    });
    perform(rig, kSession);
    // An empty result means the text was taken; the keys that follow then work on 12.5.
    ASSERT_FALSE(rig.model().paste("12.5"));
    perform(rig, "enter d2 multiply");
    const Tape& tape = rig.model().tape();
    // after[i] belongs to line i only while no line has been dropped, which equal sizes confirm.
    ASSERT_EQ(after.size(), tape.size());
    // The session has to outgrow two snapshot intervals, or the loop would not try lines well
    // beyond the first snapshots.
    ASSERT_GT(tape.size(), 2 * Tape::kSnapshotEvery);
    for (std::size_t i = 0; i < tape.size(); ++i) {
        const std::optional<Calculator> state = tape.stateAfter(i);
        ASSERT_TRUE(state) << "line " << i << ": " << tapeText(tape.line(i));
        EXPECT_TRUE(*state == after[i]) << "line " << i << ": " << tapeText(tape.line(i));
    }
}

TEST(TapeGoBack, GoingBackIsOneStepOfTheHistoryAndALine) {
    test::ModelRig rig;
    perform(rig, kSession);
    const std::size_t lines = rig.model().tape().size();
    const Calculator now = rig.model().calculator();
    // Both states are copies, since going back and undoing replace the live calculator they are
    // compared with.
    const Calculator second = *rig.model().tape().stateAfter(1);
    ASSERT_TRUE(rig.model().goBackTo(1));
    EXPECT_TRUE(rig.model().calculator() == second);
    // Going back cuts nothing off the tape: the later lines stay and one more is added, carrying
    // the X of the line gone back to.
    EXPECT_EQ(rig.model().tape().size(), lines + 1);
    EXPECT_EQ(rig.model().tape().line(lines).instruction, "Go Back Here");
    EXPECT_EQ(rig.model().tape().line(lines).x, rig.model().tape().line(1).x);
    ASSERT_TRUE(rig.model().undoStep());
    EXPECT_EQ(rig.model().undoStep()->command, Command::goBack);
    ASSERT_TRUE(rig.model().undo());
    EXPECT_TRUE(rig.model().calculator() == now);
    // An index equal to the size is one past the last line and is refused. The size is read afresh
    // because an undo writes a line too.
    EXPECT_FALSE(rig.model().goBackTo(rig.model().tape().size()));
}

TEST(TapeBound, TheOldestLinesGoAndTheOldestLeftStillGoesBack) {
    auto scheduler = std::make_shared<ManualScheduler>();
    CalculatorModel model(scheduler, std::nullopt, nullptr);
    std::vector<DecimalFloat> xs; // X after each line
    model.tape().setObserver([&](const Tape::Change& change) {
        // std::get throws unless X holds a plain number, so the keys below stick to roots and sums
        // of positive values.
        if (change.added) xs.push_back(std::get<valuecase::Number>(model.calculator().x).value);
    });
    model.tap(Key::d1);
    // Each turn ends one instruction and so adds one line; the 1 keyed after a root joins the next
    // line. That makes 37 lines more than the tape holds.
    for (std::size_t i = 0; i < Tape::kMaxLines + 37; ++i) {
        model.tap(i % 3 == 0 ? Key::sqrt : Key::add);
        if (i % 3 == 0) model.tap(Key::d1);
    }
    const Tape& tape = model.tape();
    ASSERT_EQ(tape.size(), Tape::kMaxLines);
    // Serials go on counting lines that were dropped: with kMaxLines + 37 written, the oldest one
    // left has serial 37, which is also its index in xs.
    EXPECT_EQ(tape.serial(0), xs.size() - Tape::kMaxLines);
    const std::optional<Calculator> oldest = tape.stateAfter(0);
    // The oldest line must still yield its state although the 37 lines that led up to it are gone.
    ASSERT_TRUE(oldest);
    EXPECT_EQ(std::get<valuecase::Number>(oldest->x).value, xs[xs.size() - Tape::kMaxLines]);
    // 20 shifted left by 20 bits is 20 MiB, or 20,971,520 bytes.
    EXPECT_LT(tape.approximateBytes(), std::size_t{20} << 20);
}

TEST(TapeFile, TheRunnerWritesTheSameLinesToAFile) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "vexor-tape-file";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "tape.txt").string();
    std::istringstream in;
    std::ostringstream out, err;
    const std::vector<std::string> args{"--tape", path, "d2", "enter", "d3", "add", "sin"};
    ASSERT_EQ(cli::runCli(args, in, out, err), cli::kExitOk) << err.str();
    std::ifstream file(path);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // SIN has no number before it because it acts on the 5 already in X; in degrees that gives
    // 0.0872.
    EXPECT_EQ(text, "2 ENTER\t2.0000\n3 +\t5.0000\nSIN\t0.0872\n");
    // With the tape going to a file, the output holds just the display and an empty annunciator
    // row.
    EXPECT_EQ(out.str(), " 0.0872     \n\n");
    std::filesystem::remove_all(folder);
}

// The program Make Program writes from lines, and the one keyed by hand.
std::vector<Calculator::Instruction> keyedProgram(std::string_view names) {
    test::ModelRig rig;
    rig.program(names);
    // The program is returned by value, so it outlives the local rig.
    return rig.calculator().program;
}

TEST(TapeMakeProgram, TheChosenLinesBecomeTheProgramKeyedByHand) {
    test::ModelRig rig;
    perform(rig, "d2 enter d1 d2 dot d5 chs multiply sin shiftF d7 d2 sto add d1 shiftG sqrt");
    const std::size_t lines = rig.model().tape().size();
    rig.model().tape().marker("a worked example");
    // One row more than the lines counted above takes in the marker, which must be neither refused
    // nor turned into an instruction.
    std::vector<std::size_t> rows(lines + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    const CalculatorModel::MadeProgram made = rig.model().makeProgram(rows);
    ASSERT_TRUE(made.done);
    EXPECT_TRUE(made.refused.empty());
    // A number on a line becomes its single keys again, so -12.5 is stored as 1, 2, point, 5 and
    // CHS.
    const auto expected = keyedProgram("d2 enter d1 d2 dot d5 chs multiply sin shiftF d7 d2 sto add d1 shiftG sqrt");
    EXPECT_EQ(rig.calculator().program, expected);
    EXPECT_FALSE(rig.calculator().programMode);
    EXPECT_EQ(rig.model().tape().line(rig.model().tape().size() - 1).instruction, "Make Program");
    // The listing format carries it unchanged.
    EXPECT_EQ(readListing(writeListing(rig.calculator().program)), expected);
    // One step of the history takes it all back.
    ASSERT_TRUE(rig.model().undoStep());
    EXPECT_EQ(rig.model().undoStep()->command, Command::makeProgram);
    ASSERT_TRUE(rig.model().undo());
    EXPECT_TRUE(rig.calculator().program.empty());
}

TEST(TapeMakeProgram, InsertsAfterTheCurrentProgramLine) {
    test::ModelRig rig;
    rig.program("shiftF sst sqrt shiftG gsb");
    perform(rig, "gto sqrt d3 multiply");
    const std::size_t last = rig.model().tape().size() - 1;
    ASSERT_TRUE(rig.model().makeProgram({last}).done);
    EXPECT_EQ(rig.calculator().program, keyedProgram("shiftF sst sqrt d3 multiply shiftG gsb"));
}

TEST(TapeMakeProgram, LinesNoProgramCanHoldAreNamedAndNothingChanges) {
    test::ModelRig rig;
    perform(rig, "d2 enter d3 add undo shiftG rs shiftG rs shiftG rcl d4 sqrt");
    ASSERT_FALSE(rig.model().paste("7"));
    const Calculator before = rig.calculator();
    const std::size_t lineCount = rig.model().tape().size();
    std::vector<std::size_t> rows(lineCount);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    const CalculatorModel::MadeProgram made = rig.model().makeProgram(rows);
    EXPECT_FALSE(made.done);
    // The refused lines come in tape order with repeats kept. One of them is enough to stop the
    // whole request, although "2 ENTER" or the root of 4 could have been stored.
    EXPECT_EQ(made.refused, (std::vector<std::string>{"Undo +", "g P/R", "g P/R", "g MEM", "Paste"}));
    EXPECT_TRUE(rig.calculator() == before);
    EXPECT_EQ(rig.model().tape().size(), lineCount);
}

TEST(TapePrivate, NothingIsRecordedUntilItIsTurnedOff) {
    test::ModelRig rig;
    perform(rig, "d2 enter");
    rig.model().tape().setPrivate(true);
    perform(rig, "d3 add d4");
    rig.model().tape().setPrivate(false);
    perform(rig, "multiply");
    const Tape& tape = rig.model().tape();
    ASSERT_EQ(tape.size(), 2U);
    // The sum 2 + 3 and the 4 were keyed in private, so the line shows the product 5 × 4 = 20 but
    // not the 4 that went into it.
    EXPECT_EQ(tapeText(tape.line(1)), "×\t20.0000");
    // Replaying the recorded keys from the first line would miss the private ones, yet the state
    // must match the live calculator in full.
    EXPECT_TRUE(*tape.stateAfter(1) == rig.model().calculator());
}

} // namespace
} // namespace vexor
