// A program that stops ends the number it was keying in: the display shows
// the number formatted, and the next digit keyed starts a new number with
// the usual stack lift. Each row stops `LBL A 2 5 ...` a different way; the
// error is GTO B with no label B.

#include "EngineTestSupport.h"
#include "ProgramTestSupport.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vexor {
namespace {

using test::displayText;
using test::programmed;
using test::runProgram;
using test::stroke;
using test::whole;

struct StopCase {
    std::string name;
    std::string program; // keyed in program mode after LBL A 2 5
    bool stopWithKey;    // a key stops the program right after the 5
    bool stopsOnError;   // the stop shows an error, cleared by a key
};

std::ostream& operator<<(std::ostream& out, const StopCase& row) { return out << row.name; }

class ProgramStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ProgramStop, EndsTheProgramsNumberEntry) {
    const StopCase& row = GetParam();
    Calculator c = programmed("shiftF sst sqrt d2 d5 " + row.program);
    stroke(c, "gsb sqrt"); // GSB A runs at the key's release
    ASSERT_TRUE(c.running);
    if (row.stopWithKey) {
        // LBL A, 2 and 5: the program stands on its next line, entry open.
        step(c);
        step(c);
        step(c);
        ASSERT_TRUE(c.entering);
        ASSERT_TRUE(c.running);
        press(c, Key::d9);
        releaseHeldKey(c);
    } else {
        runProgram(c);
    }
    ASSERT_FALSE(c.running);
    if (row.stopsOnError) {
        ASSERT_TRUE(c.error.has_value());
        stroke(c, "d7"); // a key clears the error and does nothing else
        ASSERT_FALSE(c.error.has_value());
    }
    EXPECT_FALSE(c.entering);
    EXPECT_EQ(displayText(c), " 25.0000    ");
    stroke(c, "d3");
    EXPECT_EQ(c.x, Value(whole(3)));
    EXPECT_EQ(c.y, Value(whole(25)));
}

INSTANTIATE_TEST_SUITE_P(Ways, ProgramStop,
                         ::testing::Values(StopCase{"RunningPastTheEnd", "", false, false},
                                           StopCase{"RunStopLine", "rs", false, false},
                                           StopCase{"ReturnToTheKeyboard", "shiftG gsb", false, false},
                                           StopCase{"Error", "gto ex", false, true},
                                           StopCase{"KeyPressed", "d7", true, false}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

} // namespace
} // namespace vexor
