/*
 * Pins down the text form of a program in both directions: writeListing turns instructions into
 * text, readListing turns text back, and importListing puts the result into a calculator or leaves
 * that calculator as it was. Tables of rows drive the accepted, refused and quoted-text cases. The
 * import tests also run an imported program and fill program memory to its limit. The round-trip
 * tests take their input from everyInstruction, which asks the decoder itself, so a key sequence
 * the decoder learns is covered without a new row.
 */
#include "persistence/ProgramListing.h"

#include "engine/Decoder.h"
#include "engine/Engine.h"
#include "engine/Listing.h"
#include "engine/OpRanges.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vexor {
namespace {

using Instruction = Calculator::Instruction;
using R = Register;

// --- writing ----------------------------------------------------------------------

TEST(ProgramListingWrite, GivesTheHeaderAndOneAlignedLinePerProgramLine) {
    // The lines have from one to three key codes, because the alignment depends on that width.
    // Direct{13} is the register written .3: ten plus the digit after the point.
    const std::vector<Instruction> program = {
        {Op::Label{20}, false},
        {Op::Sto{R::Matrix{0}, std::nullopt}, true},
        {Op::Sto{R::Direct{13}, Arithmetic::multiply}, false},
        {Op::Digit{7}, false},
        {Op::Fn{Fn::rtn}, false},
    };
    // The u takes the first of the two spaces after the number, and the codes are padded to ten
    // characters, so the mnemonics start in one column: 42 21 11 is followed by two spaces, 7 by
    // nine.
    EXPECT_EQ(writeListing(program), "# Vexor program listing 1\n"
                                     "001  42 21 11  LBL A\n"
                                     "002u 44 11     STO A\n"
                                     "003  44 20 .3  STO * .3\n"
                                     "004  7         7\n"
                                     "005  43 32     RTN\n");
}

TEST(ProgramListingWrite, AnEmptyProgramIsTheHeaderAlone) {
    // kListingHeader carries no line end of its own, so it is added here.
    EXPECT_EQ(writeListing({}), std::string(kListingHeader) + "\n");
}

// --- reading: listings that are taken ------------------------------------------------

struct GoodRow {
    // Becomes the last part of the test name, so it must be unique in its table; GoogleTest
    // rejects duplicates and names with spaces or hyphens.
    const char* name;
    const char* text;
    std::vector<Instruction> program;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the row.
std::ostream& operator<<(std::ostream& out, const GoodRow& row) { return out << row.name; }

class ProgramListingGood : public ::testing::TestWithParam<GoodRow> {};

TEST_P(ProgramListingGood, ReadsTheProgram) {
    const GoodRow& row = GetParam();
    EXPECT_EQ(readListing(row.text), row.program);
}

// The key codes alone decide the program; header, numbers, mnemonics, blank lines and comments may
// be absent. In the second row 2 is the digit and 20 is the multiply key, so a code is read as a
// whole and not digit by digit. The \xBF escape is followed by #; a hexadecimal digit there would
// be taken into the escape and change the byte.
const GoodRow kGood[] = {
    {"headerNumbersAndMnemonics",
     "# Vexor program listing 1\n001  42 21 11  LBL A\n002  43 32  RTN\n",
     {{Op::Label{20}, false}, {Op::Fn{Fn::rtn}, false}}},
    {"noHeaderNoNumbersNoMnemonics",
     "42 21 0\n2\n20\n",
     {{Op::Label{0}, false}, {Op::Digit{2}, false}, {Op::Fn{Fn::multiply}, false}}},
    {"blankLinesAndComments", "\n# squares X\n   \n001 43 11 x^2\n\t# done\n", {{Op::Fn{Fn::square}, false}}},
    {"mnemonicSpacingAndCaseDoNotMatter",
     "001 45 40 .1   rcl   +  .1\n",
     {{Op::Rcl{R::Direct{11}, Arithmetic::add}, false}}},
    {"carriageReturnsAndByteOrderMark",
     "\xEF\xBB\xBF# Vexor program listing 1\r\n001  26  EEX\r\n",
     {{Op::Eex{}, false}}},
    {"userMarkAfterTheNumber", "001u 45 24  RCL (i)\n", {{Op::Rcl{R::Indirect{}, std::nullopt}, true}}},
    {"userMarkAlone", "u 44 15\n", {{Op::Sto{R::Matrix{4}, std::nullopt}, true}}},
    {"digitWithItsDigitMnemonic", "001 0 0\n002 48 .\n", {{Op::Digit{0}, false}, {Op::Dot{}, false}}},
    {"labelByIndirectionAndLoopByI",
     "22 25 GTO I\n42 6 25\n",
     {{Op::Gto{std::nullopt}, false}, {Op::Isg{R::Index{}}, false}}},
    {"displayPlacesFromI", "42 9 25 ENG I\n", {{Op::Display{DecimalFloat::Format::eng, std::nullopt}, false}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ProgramListingGood, ::testing::ValuesIn(kGood),
                         [](const auto& info) { return std::string(info.param.name); });

// --- reading: listings that are refused ---------------------------------------------

struct BadRow {
    const char* name;
    const char* text;
    int line;           // the text line named
    const char* reason; // part of the message after "line N: "
};

std::ostream& operator<<(std::ostream& out, const BadRow& row) { return out << row.name; }

class ProgramListingBad : public ::testing::TestWithParam<BadRow> {};

TEST_P(ProgramListingBad, NamesTheLineAndTheReasonAndChangesNothing) {
    const BadRow& row = GetParam();
    Calculator calculator;
    // A program and a counter that differ from a new calculator's, so that clearing either before
    // the refusal would show in the comparison at the end.
    calculator.program = {{Op::Label{1}, false}, {Op::Digit{4}, false}};
    calculator.pc = 2;
    // The encoded document serves as the snapshot, so the comparison covers whatever the codec
    // stores and not just the program.
    const std::string before = encodeState(calculator);
    try {
        importListing(calculator, row.text);
        // FAIL returns from the test body, so a listing that is wrongly taken ends the test here,
        // before the state comparison.
        FAIL() << "the listing was taken";
    } catch (const ListingError& e) {
        EXPECT_EQ(e.textLine(), row.line);
        const std::string message = e.what();
        const std::string prefix = "line " + std::to_string(row.line) + ": ";
        // The prefix must open the message, while the reason may stand anywhere in it. A message
        // shorter than the prefix just compares unequal, as substr from 0 does not throw.
        EXPECT_EQ(message.substr(0, prefix.size()), prefix);
        EXPECT_NE(message.find(row.reason), std::string::npos) << message;
    }
    EXPECT_EQ(encodeState(calculator), before);
}

// Codes that decode are still refused when the listing spells them differently: 44 48 3 must be
// written 44 .3. In "1 2" the key 1 is already a whole instruction, so the 2 is read as its
// mnemonic and does not match. A number must equal the count of program lines so far, which is why
// 003 fails where 002 belongs.
const BadRow kBad[] = {
    {"unknownKeyCode", "001 42 21 1\n002 47\n", 2, "there is no key with the code 47"},
    {"onKeyIsNoCode", "41\n", 1, "there is no key with the code 41"},
    {"threeDigitCode", "# c\n001 420\n", 2, "no key codes"},
    {"incomplete", "001 44\n", 1, "the keys 44 are not a whole instruction"},
    {"invalidSequence", "001 42 21 25\n", 1, "the keys 42 21 25 are no instruction"},
    {"neverStored", "001 42 33\n", 1, "the keys 42 33 are never stored"},
    {"gotoLineNeverStored", "22 16 0 0 1\n", 1, "never stored"},
    {"notHowItIsListed", "001 42 11\n", 1, "the keys 42 11 are listed as 32 11"},
    {"pointAsSeparateKey", "001 44 48 3\n", 1, "are listed as 44 .3"},
    {"mnemonicDisagrees", "001 44 1 STO 2\n", 1,
     "the mnemonic \"STO 2\" does not match the keys 44 1, which are STO 1"},
    {"trailingCodeTakenAsMnemonic", "\n1 2\n", 2, "the mnemonic \"2\" does not match"},
    {"numberOutOfPlace", "001 1\n003 2\n", 2, "numbered 003 where program line 002 belongs"},
    {"userMarkOnPlainRegister", "001u 44 1\n", 1, "the user mark"},
    {"userMarkWithArithmetic", "u 44 40 11\n", 1, "the user mark"},
    {"textWhereCodesBelong", "001 LBL A\n", 1, "no key codes"},
    {"otherFormatVersion", "# Vexor program listing 2\n001 1\n", 1, "format \"2\""},
};

INSTANTIATE_TEST_SUITE_P(Rows, ProgramListingBad, ::testing::ValuesIn(kBad),
                         [](const auto& info) { return std::string(info.param.name); });

// --- importing into a calculator ------------------------------------------------------

TEST(ProgramListingImport, ReplacesTheProgramAtLine000WithNothingPending) {
    Calculator calculator;
    calculator.program = {{Op::Label{1}, false}, {Op::Fn{Fn::rtn}, false}};
    calculator.pc = 2;
    // A pending return and a counter at the last line, both of which the import has to clear.
    calculator.returnStack = {1};
    // The mantissa has ten digits with the point after the first, so this is 3.
    calculator.x = Value(DecimalFloat{false, 3'000'000'000ULL, 0});
    // LBL A, 2, multiply, RTN: the run below doubles X, from 3 to 6.
    importListing(calculator, "42 21 11\n2\n20\n43 32\n");
    const std::vector<Instruction> expected = {
        {Op::Label{20}, false}, {Op::Digit{2}, false}, {Op::Fn{Fn::multiply}, false}, {Op::Fn{Fn::rtn}, false}};
    EXPECT_EQ(calculator.program, expected);
    EXPECT_EQ(calculator.pc, 0);
    EXPECT_TRUE(calculator.returnStack.empty());
    // The rest of the calculator is kept: the imported program runs on it.
    // f A (user mode off) runs the imported subroutine A on the 3 in X.
    press(calculator, Key::shiftF);
    press(calculator, Key::sqrt);
    releaseHeldKey(calculator);
    while (calculator.running) step(calculator);
    ASSERT_FALSE(calculator.error);
    // number() gives a null pointer when X holds no number, so this must be an ASSERT: the next
    // line dereferences the result.
    ASSERT_NE(calculator.x.number(), nullptr);
    EXPECT_EQ(*calculator.x.number(), (DecimalFloat{false, 6'000'000'000ULL, 0}));
}

// With 46 free registers, 322 one-byte lines fill program memory: the 323rd
// is refused, as it would be when keyed.
TEST(ProgramListingImport, ALineBeyondTheFreeRegistersIsRefusedAtItsTextLine) {
    Calculator calculator;
    // The counts below rest on this: 46 registers at seven one-byte lines each give 322 lines. If
    // a new calculator had another number free, the test stops here and not at a confusing later
    // check.
    ASSERT_EQ(freeRegisters(calculator), 46);
    std::string fits = std::string(kListingHeader) + "\n";
    for (int i = 0; i < 322; ++i) fits += "34\n";
    // The full listing goes into a copy, so the original is still empty when the longer listing is
    // tried on it.
    Calculator taken = calculator;
    importListing(taken, fits);
    EXPECT_EQ(taken.program.size(), 322U);

    const std::string before = encodeState(calculator);
    try {
        importListing(calculator, fits + "# one more\n33\n");
        FAIL() << "the listing was taken";
    } catch (const ListingError& e) {
        EXPECT_EQ(e.textLine(), 325);
        EXPECT_NE(std::string(e.what()).find("program memory is full"), std::string::npos);
    }
    EXPECT_EQ(encodeState(calculator), before);
}

// --- outside text in the reasons, and listings past line 999 ---------------------------

struct OutsideTextRow {
    const char* name;
    // A function and not a string, so the four-megabyte text is built only while its own test runs
    // and is not kept in the table.
    std::function<std::string()> text;
    std::string message; // the whole message
};

class ProgramListingOutsideText : public ::testing::TestWithParam<OutsideTextRow> {};

// A refused listing is quoted only as a short excerpt with every byte that
// would not print escaped: nothing in it can steer a terminal, cut the
// message at a NUL, or make a dialog taller than the screen.
TEST_P(ProgramListingOutsideText, IsQuotedShortAndEscaped) {
    try {
        (void)readListing(GetParam().text());
        FAIL() << "the listing was taken";
    } catch (const ListingError& e) {
        const std::string message = e.what();
        // The whole message is compared, not a part as in the table of refusals, so an extra
        // unescaped byte anywhere fails.
        EXPECT_EQ(message, GetParam().message);
        EXPECT_LT(message.size(), 200u);
        // The cast matters where char is signed: the bytes of the ellipsis, such as 0xE2, would
        // otherwise be negative and fail the check.
        for (char c : message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << message;
    }
}

std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", i % 1000);
        text += std::string(i > 999 ? "1000" : number) + " 34\n";
    }
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ProgramListingOutsideText,
    ::testing::Values(
        OutsideTextRow{"TerminalSequenceInAMnemonic", [] { return std::string("001 43 11 x\033]0;owned\007\n"); },
                       "line 1: the mnemonic \"x\\x1B]0;owned\\x07\" does not match the keys 43 11, which are x^2"},
        OutsideTextRow{"NulByteInALine", [] { return std::string("hello\0world\n", 12); },
                       "line 1: no key codes where a program line belongs: \"hello\\x00world\""},
        OutsideTextRow{"FourMegabyteLine", [] { return std::string(std::size_t{4} << 20, 'x'); },
                       "line 1: no key codes where a program line belongs: \"" + std::string(60, 'x') +
                           "\xE2\x80\xA6\""},
        OutsideTextRow{"HeaderOfAnotherFormat", [] { return std::string("# Vexor program listing 2\033[2J\n34\n"); },
                       "line 1: this is a program listing of format \"2\\x1B[2J\"; this version reads format 1"},
        OutsideTextRow{"ThousandLinesUnnumbered",
                       [] {
                           std::string text;
                           for (int i = 0; i < 1000; ++i) text += "34\n";
                           return text;
                       },
                       "line 1000: there is no program line 1000: program memory holds at most 448 lines"},
        OutsideTextRow{"NumberedPastNineHundredNinetyNine", [] { return "# numbered\n" + numberedLines(1000); },
                       "line 1001: there is no program line 1000: program memory holds at most 448 lines"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- every instruction the decoder can produce ------------------------------------------

// Every key sequence, extended key by key while the decoder wants more, in
// both user modes; the complete ones that can be stored are the instructions.
std::vector<Instruction> everyInstruction() {
    // Holds the encoded operation, with a u added for a marked line, so an instruction reached by
    // several key sequences or in both modes is listed once.
    std::set<std::string> seen;
    std::vector<Instruction> result;
    for (bool userMode : {false, true}) {
        std::vector<std::vector<Key>> pending;
        for (int k = 0; k < kKeyCount; ++k) pending.push_back({static_cast<Key>(k)});
        while (!pending.empty()) {
            std::vector<Key> keys = std::move(pending.back());
            pending.pop_back();
            const Decoded decoded = decode(keys, userMode);
            if (decoded.outcome == Decoded::Outcome::incomplete) {
                // One more key of each kind is tried after an unfinished sequence. The search ends
                // only because decode stops answering incomplete after a limited number of keys.
                for (int k = 0; k < kKeyCount; ++k) {
                    std::vector<Key> longer = keys;
                    longer.push_back(static_cast<Key>(k));
                    pending.push_back(std::move(longer));
                }
                continue;
            }
            if (decoded.outcome != Decoded::Outcome::complete || !isProgrammable(decoded.op)) continue;
            for (bool user : {false, true}) {
                // A marked line counts only when it was decoded in user mode and the operation can
                // carry the mark. Such an operation gives two instructions, one plain and one
                // marked.
                if (user && !(userMode && canCarryUserFlag(decoded.op))) continue;
                if (seen.insert(encodeOp(decoded.op) + (user ? "u" : "")).second) result.push_back({decoded.op, user});
            }
        }
    }
    return result;
}

TEST(ProgramListingRoundTrip, EveryInstructionComesBackLineForLine) {
    const std::vector<Instruction> all = everyInstruction();
    // Labels, every register form, flags, tests: several hundred instructions.
    ASSERT_GT(all.size(), 300U);
    // The instructions in programs of 150 lines at a time.
    std::size_t begin = 0;
    while (begin < all.size()) {
        // The last batch may be shorter: 320 instructions would give 0 to 150, 150 to 300 and 300
        // to 320. Numbering starts again at 001 in each batch.
        const std::size_t end = std::min(all.size(), begin + 150);
        const std::vector<Instruction> program(all.begin() + static_cast<std::ptrdiff_t>(begin),
                                               all.begin() + static_cast<std::ptrdiff_t>(end));
        const std::string text = writeListing(program);
        EXPECT_EQ(readListing(text), program) << text;
        // Compares text with text, so it would also show a difference that the equality of
        // instructions lets through.
        EXPECT_EQ(writeListing(readListing(text)), text);
        begin = end;
    }
}

TEST(ProgramListingRoundTrip, MnemonicsTellEveryInstructionApart) {
    std::map<std::string, Op> byMnemonic;
    for (const Instruction& line : everyInstruction()) {
        const std::string text = mnemonic(line.op);
        ASSERT_FALSE(text.empty()) << encodeOp(line.op);
        // emplace keeps the first operation when the mnemonic is already there. Meeting the same
        // operation again is fine, since a plain and a marked line share it; a different operation
        // under the same text is the failure.
        const auto [at, added] = byMnemonic.emplace(text, line.op);
        EXPECT_TRUE(added || at->second == line.op)
            << text << " names " << encodeOp(at->second) << " and " << encodeOp(line.op);
    }
}

} // namespace
} // namespace vexor
