/*
 * Checks how data registers, program lines, complex mode, matrices and the solve and integrate
 * states share one pool of registers. Each row changes a new calculator directly, without keys,
 * then compares the free count, the program's share and the memory report.
 */
#include "EngineTestSupport.h"

#include <gtest/gtest.h>

namespace vexor {
namespace {

TEST(FreeRegisters, NewCalculator) {
    const Calculator c;
    EXPECT_EQ(c.dataRegisters, 19);
    EXPECT_EQ(programBytes(c), 0);
    EXPECT_EQ(programRegisters(c), 0);
    EXPECT_EQ(freeRegisters(c), 46);
    EXPECT_EQ(memoryReport(c), "19 46  0-0");
}

TEST(FreeRegisters, EachUseOfThePoolTakesItsShare) {
    struct Row {
        const char* name;
        void (*setUp)(Calculator&);
        int free;
        int programRegisters;
        const char* report;
    };
    // A new calculator has 19 data registers and 46 free ones, 65 in all, so a single data
    // register leaves 64. Complex mode takes 5 and a 2 by 3 matrix one per element: 46 - 5 - 6 =
    // 35.
    const Row rows[] = {
        {"complexMode", [](Calculator& c) { c.flags[8] = true; }, 41, 0, "19 41  0-0"},
        {"complexAndMatrix",
         [](Calculator& c) {
             c.flags[8] = true;
             c.matrices[1].rows = 2;
             c.matrices[1].columns = 3;
             c.matrices[1].elements.resize(6);
         },
         35, 0, "19 35  0-0"},
        {"tenProgramBytes",
         [](Calculator& c) {
             // Four digits of one byte and three labels of two bytes make 10 bytes. At seven bytes
             // to a register that is 2 registers with 4 bytes unused, reported as 2-4.
             for (int i = 0; i < 4; ++i) c.program.push_back({Op::Digit{i}, false});
             for (int i = 0; i < 3; ++i) c.program.push_back({Op::Label{10 + i}, false});
         },
         44, 2, "19 44  2-4"},
        {"sevenBytesFillOneRegister",
         [](Calculator& c) {
             for (int i = 0; i < 7; ++i) c.program.push_back({Op::Digit{i}, false});
         },
         45, 1, "19 45  1-0"},
        {"solve", [](Calculator& c) { c.solve = SolveState{}; }, 41, 0, "19 41  0-0"},
        {"integrateTakesPrecedence",
         [](Calculator& c) {
             // Integrate takes 23 registers and the 5 of solve are not added, which leaves 23.
             c.solve = SolveState{};
             c.integrate = IntegrateState{};
         },
         23, 0, "19 23  0-0"},
        {"fewerDataRegisters", [](Calculator& c) { c.dataRegisters = 1; }, 64, 0, " 1 64  0-0"},
        {"userLinesTakeTwoBytes",
         [](Calculator& c) {
             c.program.push_back({Op::Sto{Register::Indirect{}, std::nullopt}, true});
         },
         45, 1, "19 45  1-5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Calculator c;
        row.setUp(c);
        EXPECT_EQ(freeRegisters(c), row.free);
        EXPECT_EQ(programRegisters(c), row.programRegisters);
        EXPECT_EQ(memoryReport(c), row.report);
    }
}

} // namespace
} // namespace vexor
