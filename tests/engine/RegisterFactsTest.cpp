// SPDX-License-Identifier: GPL-3.0-or-later
// The register facts of a table of sessions: every row read back against the
// calculator's own state, and the rows each session is known to leave.
#include "engine/RegisterFacts.h"
#include "EngineTestSupport.h"
#include "KeystrokeSupport.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vexor {
namespace {

using Group = RegisterFact::Group;

// Matrix indexes count from 0, so 0 gives "A" and 2 gives "C".
std::string letter(int m) { return std::string(1, static_cast<char>('A' + m)); }

// A value's fact read back: a number, both parts in complex mode, or a
// descriptor.
void expectValue(const std::string& text, const Value& value, const DecimalFloat& imaginary, bool complex,
                 const std::string& name) {
    // A negative matrixIndex marks a plain number. A descriptor is compared as whole text and
    // returns here, because the number reader below cannot apply to it.
    if (value.matrixIndex() >= 0) {
        EXPECT_EQ(text, "matrix " + letter(value.matrixIndex())) << name;
        return;
    }
    const NumberForX read = readNumberForX(text, false, complex);
    // ASSERT returns from this helper alone, so one unreadable value does not stop the caller from
    // checking the rows after it.
    ASSERT_TRUE(read.real.has_value()) << name << " = \"" << text << "\"";
    EXPECT_EQ(*read.real, *value.number()) << name;
    // Outside complex mode the caller's imaginary part is ignored and the text must read back with
    // a zero one, whatever the calculator still holds there.
    EXPECT_EQ(read.imaginary, complex ? imaginary : DecimalFloat::zero()) << name;
    // The suffix is required even for a zero imaginary part: 3 in complex mode is written "3+0i".
    if (complex) {
        EXPECT_EQ(text.back(), 'i') << name;
    }
}

// Every row against the calculator it was made from, in the documented order.
void expectFactsAgreeWithState(const Calculator& c, const std::vector<RegisterFact>& facts) {
    // Cursor into the facts. Each call of next consumes one row, so the order of the calls below
    // is itself the expected row order.
    std::size_t at = 0;
    const auto next = [&](Group group, const std::string& name) -> const RegisterFact& {
        // Static because next returns a reference, which must stay valid after the call when the
        // rows have run out.
        static const RegisterFact missing{Group::memory, "", ""};
        if (at >= facts.size()) {
            ADD_FAILURE() << "no row for " << name;
            return missing;
        }
        // The cursor moves on even when the name is wrong, so one extra or lost row makes the
        // later rows fail as well; the first failure is the one to read.
        const RegisterFact& fact = facts[at++];
        EXPECT_EQ(fact.name, name);
        EXPECT_EQ(fact.group, group) << name;
        return fact;
    };
    const bool complex = c.flags[8];
    expectValue(next(Group::stack, "X").value, c.x, c.xi, complex, "X");
    expectValue(next(Group::stack, "Y").value, c.y, c.yi, complex, "Y");
    expectValue(next(Group::stack, "Z").value, c.z, c.zi, complex, "Z");
    expectValue(next(Group::stack, "T").value, c.t, c.ti, complex, "T");
    expectValue(next(Group::stack, "LASTX").value, c.lastX, c.lastXi, complex, "LASTX");
    // dataRegisters is the highest register number, not a count, hence the inclusive bound: 19
    // gives twenty rows, R0 to R.9.
    for (int r = 0; r <= c.dataRegisters; ++r) {
        // Registers 10 to 19 are named with a point and their last digit, so 13 is "R.3", while 20
        // goes back to the plain form "R20".
        const std::string name = r < 10   ? "R" + std::to_string(r)
                                 : r < 20 ? "R." + std::to_string(r - 10)
                                          : "R" + std::to_string(r);
        expectValue(next(Group::storage, name).value, c.registers[static_cast<std::size_t>(r)], DecimalFloat::zero(),
                    false, name);
    }
    expectValue(next(Group::index, "I").value, c.indexRegister, DecimalFloat::zero(), false, "I");
    for (int m = 0; m < Calculator::kMatrixCount; ++m) {
        const Matrix& matrix = c.matrices[static_cast<std::size_t>(m)];
        EXPECT_EQ(next(Group::matrix, letter(m)).value,
                  std::to_string(matrix.rows) + "x" + std::to_string(matrix.columns) + (matrix.pivots ? " LU" : ""));
        // Names count rows and columns from 1. A 0x0 matrix skips both loops and so must have no
        // element rows.
        for (int row = 1; row <= matrix.rows; ++row) {
            for (int column = 1; column <= matrix.columns; ++column) {
                const std::string name = letter(m) + "(" + std::to_string(row) + "," + std::to_string(column) + ")";
                const std::string& text = next(Group::element, name).value;
                const std::optional<DecimalFloat> read = readNumber(text, false);
                ASSERT_TRUE(read.has_value()) << name << " = \"" << text << "\"";
                // Elements are stored row by row from index 0: in a 2x3 matrix (2,1) is at (2 - 1)
                // * 3 + 1 - 1 = 3.
                EXPECT_EQ(*read, matrix.elements[static_cast<std::size_t>((row - 1) * matrix.columns + column - 1)])
                    << name;
            }
        }
    }
    EXPECT_EQ(next(Group::matrix, "RESULT").value, letter(c.resultMatrix));
    // Numbers of the set flags in ascending order with single spaces between them: flags 1 and 3
    // give "1 3", no set flag gives an empty value.
    std::string flags;
    for (int f = 0; f < Calculator::kFlagCount; ++f) {
        if (c.flags[static_cast<std::size_t>(f)]) flags += (flags.empty() ? "" : " ") + std::to_string(f);
    }
    EXPECT_EQ(next(Group::flags, "FLAGS").value, flags);
    int pool = 0;
    for (const char* name :
         {"MEM.DATA", "MEM.FREE", "MEM.PROGRAM", "MEM.PROGRAMBYTES", "MEM.MATRICES", "MEM.COMPLEX", "MEM.SOLVER"}) {
        const std::string value = next(Group::memory, name).value;
        // The byte count is another measure of the program's share, so adding it would count the
        // program twice. A new calculator sums to 19 + 46 = 65; with a program of fifteen bytes it
        // is 19 + 43 + 3. A missing row has an empty value, on which stoi throws.
        if (std::string(name) != "MEM.PROGRAMBYTES") pool += std::stoi(value);
    }
    EXPECT_EQ(pool, 65) << "the pool's registers are all accounted for";
    EXPECT_EQ(at, facts.size()) << "rows after the last expected one";
}

// One calculator state with literal expectations. These complement the comparison with the state,
// which derives its expected text from the same calculator.
struct Session {
    // Also the suffix of the generated test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    const char* keys;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*setUp)(Calculator&); // applied after the keys; may be null
    // Row name to exact text. It need not be complete; rows left out here are still compared with
    // the state.
    std::map<std::string, std::string> known;
    std::vector<std::string> absent;
};

void print(const Session& s, std::ostream* os) { *os << s.name; }
// GoogleTest finds this overload by argument-dependent lookup and prints the session's name in
// place of its raw bytes.
void PrintTo(const Session& s, std::ostream* os) { print(s, os); }

class RegisterFactsOfASession : public ::testing::TestWithParam<Session> {};

TEST_P(RegisterFactsOfASession, AgreeWithTheState) {
    const Session& s = GetParam();
    Calculator c = test::afterKeys(s.keys);
    // Runs on the finished state, which lets a row place a decomposed matrix or a solver workspace
    // directly instead of keying it in.
    if (s.setUp != nullptr) s.setUp(c);
    const std::vector<RegisterFact> facts = registerFacts(c, MatrixElements::listed);
    expectFactsAgreeWithState(c, facts);

    std::map<std::string, std::string> byName;
    for (const RegisterFact& fact : facts) byName[fact.name] = fact.value;
    for (const auto& [name, value] : s.known) {
        // The check has to precede the lookup: operator[] would insert an empty value for a
        // missing name, and a session expecting empty FLAGS would then pass without the row.
        ASSERT_TRUE(byName.contains(name)) << name;
        EXPECT_EQ(byName[name], value) << name;
    }
    for (const std::string& name : s.absent) EXPECT_FALSE(byName.contains(name)) << name;

    // Without elements: the same rows less the element rows.
    std::vector<RegisterFact> withoutElements;
    // Filtering keeps the order of the rows, so the vector comparison below also requires the
    // omitted form to list the rest in the same sequence.
    for (const RegisterFact& fact : facts) {
        if (fact.group != Group::element) withoutElements.push_back(fact);
    }
    EXPECT_EQ(registerFacts(c, MatrixElements::omitted), withoutElements);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, RegisterFactsOfASession,
    ::testing::Values(
        Session{"NewCalculator",
                "",
                nullptr,
                {{"X", "0"},
                 {"LASTX", "0"},
                 {"R0", "0"},
                 {"R.9", "0"},
                 {"I", "0"},
                 {"A", "0x0"},
                 {"RESULT", "A"},
                 {"FLAGS", ""},
                 {"MEM.DATA", "19"},
                 {"MEM.FREE", "46"},
                 {"MEM.PROGRAM", "0"},
                 {"MEM.COMPLEX", "0"},
                 {"MEM.SOLVER", "0"}},
                {"R20", "A(1,1)"}},
        // All ten digits, whatever FIX 4 shows.
        Session{"FullPrecisionWhateverTheDisplay",
                "d1 dot d2 d3 d4 d5 d6 d7 d8 d9 d1 eex chs d1 d2 sto dot d3 d2 enter d3 add d7 chs sto tan",
                nullptr,
                {{"R.3", "1.234567891e-12"},
                 {"X", "-7"},
                 {"Y", "5"},
                 {"Z", "1.234567891e-12"},
                 {"LASTX", "3"},
                 {"I", "-7"}},
                {}},
        Session{"ComplexMode",
                "d1 enter d2 shiftF tan d3 add",
                nullptr,
                {{"X", "4+2i"}, {"LASTX", "3+0i"}, {"FLAGS", "8"}, {"MEM.COMPLEX", "5"}, {"MEM.FREE", "41"}},
                {}},
        Session{"ComplexNegativeImaginary", "d1 enter d2 chs shiftF tan", nullptr, {{"X", "1-2i"}, {"R0", "0"}}, {}},
        Session{"MatrixDimensionedWithAnElementAndADescriptor",
                "d2 enter d3 shiftF sin sqrt d7 sto chs sqrt d1 sto d0 d2 sto d1 d9 sto sqrt rcl chs sqrt sto d4",
                nullptr,
                {{"A", "2x3"},
                 {"A(1,1)", "7"},
                 {"A(1,2)", "9"},
                 {"A(2,3)", "7"},
                 {"R4", "matrix A"},
                 {"X", "matrix A"},
                 {"MEM.MATRICES", "6"},
                 {"MEM.FREE", "40"}},
                {"A(3,1)"}},
        Session{"DecomposedMatrix",
                "",
                [](Calculator& c) {
                    // Index 2 is matrix C. The third stored element is C(2,1), and having pivots
                    // is what adds " LU" to the dimensions. Its four elements reduce the free
                    // registers from 46 to 42.
                    c.matrices[2] =
                        Matrix{2,
                               2,
                               {test::decimal("2"), test::decimal("1"), test::decimal("0.5"), test::decimal("2.5")},
                               std::vector<int>{0, 1}};
                    c.resultMatrix = 2;
                },
                {{"C", "2x2 LU"}, {"C(2,1)", "0.5"}, {"RESULT", "C"}, {"MEM.FREE", "42"}},
                {}},
        // Fifteen one-byte lines take three registers of the pool.
        Session{"ProgramTakesRegisters",
                "shiftG rs d1 d2 d3 d4 d5 d6 d7 d8 d9 d0 d1 d2 d3 d4 d5 shiftG rs",
                nullptr,
                {{"MEM.PROGRAM", "3"}, {"MEM.PROGRAMBYTES", "15"}, {"MEM.FREE", "43"}},
                {}},
        Session{"MoreStorageRegisters",
                "d3 d0 shiftF sin cos d2 d5 sto tan d8 sto cos",
                nullptr,
                {{"R25", "8"}, {"R30", "0"}, {"MEM.DATA", "30"}, {"MEM.FREE", "35"}},
                {"R31"}},
        Session{
            "FewerStorageRegisters", "d5 shiftF sin cos", nullptr, {{"R5", "0"}, {"MEM.FREE", "60"}}, {"R6", "R.0"}},
        Session{"SetFlags", "shiftG d4 d1 shiftG d4 d3", nullptr, {{"FLAGS", "1 3"}}, {}},
        Session{"SolveWorkspace",
                "",
                [](Calculator& c) { c.solve = SolveState{}; },
                {{"MEM.SOLVER", "5"}, {"MEM.FREE", "41"}},
                {}},
        Session{"IntegrationWorkspace",
                "",
                [](Calculator& c) {
                    // Both workspaces are present, yet the expected use is 23 registers and not 5
                    // + 23, which leaves 46 - 23 = 23 free.
                    c.solve = SolveState{};
                    c.integrate = IntegrateState{};
                },
                {{"MEM.SOLVER", "23"}, {"MEM.FREE", "23"}},
                {}}),
    [](const ::testing::TestParamInfo<Session>& info) { return std::string(info.param.name); });

TEST(RegisterFacts, LineIsNameTabValue) {
    // The separator is a tab, and the second case shows that it stays when the value is empty.
    EXPECT_EQ(factLine({Group::stack, "X", "1.5e-7"}), "X\t1.5e-7");
    EXPECT_EQ(factLine({Group::flags, "FLAGS", ""}), "FLAGS\t");
}

} // namespace
} // namespace vexor
